// What a switch tells the HUD binder: the outgoing hero's health and the
// energy shown on the field, then the team frames rebuilt around the
// incoming hero.
#include <vector>

#include "engine/ui/graphic.h"
#include "game/ui/player_controller.h"
#include "gamemanager_fixture.h"

namespace {

class SwitchingHudTest : public ManagerFixture {
protected:
    RecordingHero* a = nullptr;
    RecordingHero* b = nullptr;
    PlayerController* hud = nullptr;
    std::vector<sky::Image*> healthFills, energyFills;

    void SetUp() override {
        ManagerFixture::SetUp();
        a = Member(1);
        b = Member(2);
        OnField(1);
        sky::SceneObject* h = sky::SceneObject::Create("HUD");
        sky::SceneObject* background = sky::SceneObject::Create(PlayerController::kFrameBackgroundName, h->transform());
        for (const char* name : {"CharFrame1", "CharFrame2"}) {
            sky::SceneObject* frame = sky::SceneObject::Create(name, background->transform());
            healthFills.push_back(sky::SceneObject::Create("HBar", frame->transform())->AddComponent<sky::Image>());
            energyFills.push_back(sky::SceneObject::Create("EnergyBar", frame->transform())->AddComponent<sky::Image>());
        }
        hud = h->AddComponent<PlayerController>();
        engine.Tick(0.02f);  // the binder's first frame shows the hero on the field
    }
    sky::SceneObject* FrameHero(size_t i) const { return hud->characterFrames[i].hero.Get(); }
};

TEST_F(SwitchingHudTest, TheFieldEnergyIsKeptForTheOutgoingHeroAndTheFramesFollowTheSwitch) {
    ASSERT_EQ(FrameHero(1), a->gameObject());
    energyFills[1]->SetFillAmount(0.7f);  // the hero on the field writes its own bar
    const int reportsBefore = hud->healthReports();
    manager->adjustplayer(2);
    ASSERT_EQ(manager->player.Get(), b->gameObject());
    EXPECT_FLOAT_EQ(hud->characterEnergyRatios[a->gameObject()], 0.7f);
    EXPECT_EQ(FrameHero(1), b->gameObject());
    EXPECT_EQ(FrameHero(0), a->gameObject());
    EXPECT_FLOAT_EQ(energyFills[0]->fillAmount(), 0.7f);
    EXPECT_EQ(hud->mappedCurrentPlayer.Get(), b->gameObject());
    EXPECT_EQ(hud->healthReports() - reportsBefore, 1);  // the outgoing hero's health, nothing more
}

TEST_F(SwitchingHudTest, UpdatingOneHerosUiRefreshesItsFrameWithoutAHealthReport) {
    b->health = 25;
    const int reportsBefore = hud->healthReports();
    manager->UpdateCharacterUI(b->gameObject());
    EXPECT_FLOAT_EQ(healthFills[0]->fillAmount(), 0.25f);
    manager->RefreshCharacterUI();
    EXPECT_EQ(hud->healthReports(), reportsBefore);
    EXPECT_EQ(FrameHero(1), a->gameObject());
}

}  // namespace
