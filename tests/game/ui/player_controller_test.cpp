// The HUD binder's team frames: display order, remembered energy across a
// switch, and the bar of a hero that has not entered play yet.
#include "game/ui/player_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/health_bar.h"

namespace {

class PlayerControllerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    PlayerController* hud = nullptr;
    std::map<std::string, sky::SceneObject*> heroes;
    std::vector<sky::Image*> energy;

    void SetUp() override {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        for (const char* name : {"P", "Q", "R", "S"}) {
            sky::SceneObject* o = sky::SceneObject::Create(name);
            auto* m = o->AddComponent<Mainbehavier>();
            m->MaxHealth = m->health = 100;
            heroes[name] = o;
        }
    }
    void TearDown() override { PlayerController::instance = nullptr; }
    void MakeHud(int frames) {
        sky::SceneObject* h = sky::SceneObject::Create("HUD");
        sky::SceneObject* bg = sky::SceneObject::Create(PlayerController::kFrameBackgroundName, h->transform());
        for (int i = 0; i < frames; ++i) {
            sky::SceneObject* f = sky::SceneObject::Create("CharFrame" + std::to_string(i), bg->transform());
            sky::SceneObject::Create("HBar", f->transform())->AddComponent<sky::Image>();
            energy.push_back(sky::SceneObject::Create("EnergyBar", f->transform())->AddComponent<sky::Image>());
        }
        hud = h->AddComponent<PlayerController>();
    }
    std::string Shown() const {
        std::string s;
        for (auto& f : hud->characterFrames) s += f.hero ? f.hero->name() : std::string("-");
        return s;
    }
    void Team(const std::string& members, const std::string& onField) {
        manager->Team.clear();
        for (char c : members) manager->Team.emplace_back(heroes[std::string(1, c)]);
        manager->player = heroes[onField];
    }
};

TEST_F(PlayerControllerTest, FieldHeroIsLastAndTheMembersAfterItFillTheFramesBackwards) {
    struct Case {
        std::string team, onField;
        int frames;
        std::string shown;
    };
    const Case cases[] = {
        {"PQRS", "Q", 4, "PSRQ"},
        {"PQR", "R", 3, "QPR"},
        {"PQ", "P", 4, "--QP"},
        {"PQR", "S", 4, "PRQS"},  // not in the team: the walk starts after entry 0, which comes last
    };
    for (const Case& c : cases) {
        energy.clear();
        MakeHud(c.frames);
        Team(c.team, c.onField);
        hud->RefreshTeamFrames(true);
        EXPECT_EQ(Shown(), c.shown) << c.team << " " << c.onField;
        for (auto& f : hud->characterFrames) EXPECT_EQ(f.root->activeSelf(), f.hero.IsSet());
        sky::Destroy(hud->gameObject());
        engine.Tick(0.02f);
    }
}

TEST_F(PlayerControllerTest, SwitchKeepsTheOutgoingHerosEnergyInItsFrame) {
    MakeHud(3);
    Team("PQR", "Q");
    hud->RefreshTeamFrames(true);
    ASSERT_EQ(hud->GetCurrentEnergyBar(), energy[2]);
    energy[2]->SetFillAmount(0.8f);  // Q writes its own bar on the field
    hud->CaptureCurrentEnergy(heroes["Q"]);
    manager->player = heroes["R"];
    hud->RefreshTeamFrames(true);
    EXPECT_EQ(Shown(), "QPR");
    EXPECT_FLOAT_EQ(energy[0]->fillAmount(), 0.8f);
    hud->ReportCharacterEnergy(heroes["P"], 1.7f);  // clamped
    EXPECT_FLOAT_EQ(energy[1]->fillAmount(), 1.0f);
    hud->ReportCharacterEnergy(nullptr, 0.5f);
}

TEST_F(PlayerControllerTest, HeroBeforeItsFirstFrameShowsAFullBar) {
    sky::SceneObject* barObject = sky::SceneObject::Create("Bar");
    auto* bar = barObject->AddComponent<HealthBar>();
    MakeHud(1);
    hud->HealthBar = barObject;
    Mainbehavier* p = heroes["P"]->GetComponent<Mainbehavier>();
    p->health = 0;
    EXPECT_FLOAT_EQ(PlayerController::GetDisplayedCharacterHealth(*p), 100);
    Team("P", "P");
    hud->UpdatePlayer(heroes["P"], Mainbehavier::Element::无);
    EXPECT_FLOAT_EQ(bar->maxHealth(), 100);
    EXPECT_FLOAT_EQ(bar->shownHealth(), 100);
    EXPECT_EQ(hud->Player.Get(), heroes["P"]);
}

TEST_F(PlayerControllerTest, AFallenHeroIsGreyedOutInItsFrame) {
    MakeHud(2);
    Team("PQ", "Q");
    hud->RefreshTeamFrames(true);
    ASSERT_EQ(Shown(), "PQ");
    auto* portrait = sky::SceneObject::Create("Face", hud->characterFrames[0].root->transform())
                         ->AddComponent<sky::Image>();
    hud->characterFrames[0].portrait = portrait;
    Mainbehavier* p = heroes["P"]->GetComponent<Mainbehavier>();
    p->Initialized = 1;
    p->health = 0;
    hud->ReportCharacterHealth(heroes["P"]);
    EXPECT_FLOAT_EQ(hud->characterFrames[0].healthFill->fillAmount(), 0);
    EXPECT_FLOAT_EQ(energy[0]->color.a, PlayerController::kFallenEnergyAlpha);
    EXPECT_FLOAT_EQ(portrait->color.r, PlayerController::kFallenPortraitTint.r);
    EXPECT_FLOAT_EQ(energy[1]->color.a, 1) << "the living hero's frame stays lit";
}

TEST_F(PlayerControllerTest, WithoutFramesTheBinderHandsOutNoBar) {
    hud = sky::SceneObject::Create("HUD")->AddComponent<PlayerController>();
    EXPECT_EQ(hud->GetCurrentEnergyBar(), nullptr);
    hud->ReportCharacterEnergy(heroes["P"], 0.4f);
    EXPECT_FLOAT_EQ(hud->characterEnergyRatios[heroes["P"]], 0.4f);
}

}  // namespace
