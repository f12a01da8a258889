// The HUD binder's team frames: display order, remembered energy across a
// switch, the bar of a hero that has not entered play yet, the binder's
// look-ups of a hero's data, and a binder that comes before any game manager.
#include "game/ui/player_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "game/team/controlable.h"
#include "engine/render/texture.h"
#include "game/team/gamemanager.h"
#include "game/team/player_script.h"
#include "game/ui/health_bar.h"
#include "game/ui/hero_info.h"
#include "game/ui/in_game_ui.h"

namespace {

// A hero body of a chosen generation (its place in the order hero data is read in).
class GenerationBody : public Mainbehavier, public PlayerScript {
    SKY_COMPONENT(GenerationBody)
public:
    // Lower values are read first: of two bodies on one object with 0 and 2, the one with 0
    // answers as long as it has data.
    int readOrder = 0;
    int InfoReadOrder() const override { return readOrder; }
};

HeroInfoPtr InfoWithBar(const char* id, int bar) {
    auto info = std::make_shared<HeroInfo>();
    info->Id = id;
    info->energyBarSpriteIndex = bar;
    return info;
}

sky::SpritePtr BarSprite() {
    // Each call builds a new sprite on its own texture, so tests can tell sprites apart by
    // pointer.
    return sky::Sprite::CreateNormalized(sky::Texture::Create(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
}

class PlayerControllerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    PlayerController* hud = nullptr;
    std::map<std::string, sky::SceneObject*> heroes;
    // Entry i is the energy bar of frame i in the latest HUD. MakeHud only appends, so a test that
    // builds several HUDs must clear this first. The scene owns the images.
    std::vector<sky::Image*> energy;

    void SetUp() override {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        // The manager is tagged as well as created; the test that replaces it later repeats the
        // tag.
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        for (const char* name : {"P", "Q", "R", "S"}) {
            sky::SceneObject* o = sky::SceneObject::Create(name);
            auto* m = o->AddComponent<Mainbehavier>();
            // No frame runs here, so a test that never ticks sees heroes that have not yet
            // initialised.
            m->MaxHealth = m->health = 100;
            heroes[name] = o;
        }
    }
    // The instance is static, so without this the next test would start with a reference left by
    // this one.
    void TearDown() override { PlayerController::instance = nullptr; }
    // Builds the background, then the frames with their bars, and adds the controller last, so
    // that the whole hierarchy exists when the controller starts. The names HBar and EnergyBar are
    // part of the fixture's contract with the binder.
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
    // Gives one character per frame from first to last, with a dash for a frame without a hero, so
    // "--QP" means two empty frames, then Q, then P on the field.
    std::string Shown() const {
        std::string s;
        for (auto& f : hud->characterFrames) s += f.hero ? f.hero->name() : std::string("-");
        return s;
    }
    // An underscore makes an empty team slot. This only changes the manager's data; the frames
    // follow on a refresh or a tick. The onField name must be one of the heroes made in SetUp,
    // since an unknown key would insert a null entry in the map.
    void Team(const std::string& members, const std::string& onField) {
        manager->Team.clear();
        for (char c : members) manager->Team.emplace_back(c == '_' ? nullptr : heroes[std::string(1, c)]);
        manager->player = heroes[onField];
    }
};

TEST_F(PlayerControllerTest, FieldHeroIsLastAndTheMembersAfterItFillTheFramesBackwards) {
    struct Case {
        std::string team, onField;
        int frames;
        std::string shown;
    };
    // For team PQRS with Q on the field, Q takes the last frame, then R, S and P, the members met
    // after Q with wrap-around, go into frames 2, 1 and 0, which reads PSRQ.
    const Case cases[] = {
        {"PQRS", "Q", 4, "PSRQ"},
        {"PQR", "R", 3, "QPR"},
        {"PQ", "P", 4, "--QP"},
        {"PQR", "S", 4, "PRQS"},  // not in the team: the walk starts after entry 0, which comes last
        {"P_RS", "R", 4, "-PSR"},  // an empty slot is skipped and leaves a frame hidden
        {"PQR", "Q", 1, "Q"},      // a single frame: nothing is written before it
    };
    for (const Case& c : cases) {
        energy.clear();
        MakeHud(c.frames);
        Team(c.team, c.onField);
        hud->RefreshTeamFrames(true);
        EXPECT_EQ(Shown(), c.shown) << c.team << " " << c.onField;
        for (auto& f : hud->characterFrames) EXPECT_EQ(f.root->activeSelf(), f.hero.IsSet());
        sky::Destroy(hud->gameObject());
        // The tick lets the destruction take effect before the next case builds another HUD.
        engine.Tick(0.02f);
    }
}

TEST_F(PlayerControllerTest, SwitchKeepsTheOutgoingHerosEnergyInItsFrame) {
    MakeHud(3);
    Team("PQR", "Q");
    hud->RefreshTeamFrames(true);
    ASSERT_EQ(hud->GetCurrentEnergyBar(), energy[2]);
    energy[2]->SetFillAmount(0.8f);  // Q writes its own bar on the field
    // Captured while Q still owns the last frame; after the switch and refresh that bar belongs to
    // R.
    hud->CaptureCurrentEnergy(heroes["Q"]);
    manager->player = heroes["R"];
    hud->RefreshTeamFrames(true);
    EXPECT_EQ(Shown(), "QPR");
    // R now takes frame 2, P frame 1 and Q frame 0, so the 0.8 read from energy[2] must turn up in
    // energy[0].
    EXPECT_FLOAT_EQ(energy[0]->fillAmount(), 0.8f);
    hud->ReportCharacterEnergy(heroes["P"], 1.7f);  // clamped
    EXPECT_FLOAT_EQ(energy[1]->fillAmount(), 1.0f);
    // A null hero must be accepted without a crash; no value is expected from it.
    hud->ReportCharacterEnergy(nullptr, 0.5f);
}

TEST_F(PlayerControllerTest, HeroBeforeItsFirstFrameShowsAFullBar) {
    sky::SceneObject* barObject = sky::SceneObject::Create("Bar");
    auto* bar = barObject->AddComponent<HealthBar>();
    MakeHud(1);
    hud->HealthBar = barObject;
    Mainbehavier* p = heroes["P"]->GetComponent<Mainbehavier>();
    // With no tick so far the hero is not initialised, so zero health means "not set yet" and is
    // displayed as the maximum of 100 rather than as a death.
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
    // Set after the refresh, because binding the frames afresh drops a portrait assigned by hand.
    hud->characterFrames[0].portrait = portrait;
    Mainbehavier* p = heroes["P"]->GetComponent<Mainbehavier>();
    // Marks the hero as having entered play. Without it, zero health would be shown as a full bar,
    // as in the test above.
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
    // The ratio must be remembered even though there is no bar to draw it on, so that it is there
    // once frames exist.
    hud->ReportCharacterEnergy(heroes["P"], 0.4f);
    EXPECT_FLOAT_EQ(hud->characterEnergyRatios[heroes["P"]], 0.4f);
}

// Children of the background that are not frames make the counts differ, so
// the frames are bound afresh on every call (what they remembered is dropped)
// and still show the right heroes.
TEST_F(PlayerControllerTest, ABackgroundWithANonFrameChildIsReboundOnEveryCall) {
    MakeHud(2);
    Team("PQ", "Q");
    hud->RefreshTeamFrames(true);
    auto* marker = sky::SceneObject::Create("Marker")->AddComponent<sky::Image>();
    // The marker is a witness: a rebind replaces the frame entries and loses it, while a plain
    // refresh leaves it in place.
    hud->characterFrames[0].portrait = marker;
    hud->RefreshTeamFrames(false);
    EXPECT_EQ(hud->characterFrames[0].portrait.Get(), marker) << "frames only: the binding stands";
    sky::Transform* background = hud->transform()->Find(PlayerController::kFrameBackgroundName);
    sky::SceneObject::Create("Decoration", background);
    for (int call = 0; call < 2; ++call) {
        // Put back on each pass, since the previous call dropped it; the second pass shows that
        // the rebind does not happen only once.
        hud->characterFrames[0].portrait = marker;
        hud->RefreshTeamFrames(false);
        EXPECT_EQ(hud->characterFrames[0].portrait.Get(), nullptr) << "call " << call;
        EXPECT_EQ(hud->characterFrames.size(), 2u);
        EXPECT_EQ(Shown(), "PQ");
    }
}

TEST_F(PlayerControllerTest, AMaximumChangingByLessThanOnePartInAMillionKeepsTheBarsMaximum) {
    sky::SceneObject* barObject = sky::SceneObject::Create("Bar");
    auto* bar = barObject->AddComponent<HealthBar>();
    MakeHud(1);
    hud->HealthBar = barObject;
    Team("P", "P");
    engine.Tick(1.0f / 60);
    Mainbehavier* p = heroes["P"]->GetComponent<Mainbehavier>();
    // About 100.00005, which a float can still tell from 100, so the bar keeps its old maximum by
    // tolerance and not by rounding. The later 100.01 is a change of one part in ten thousand and
    // must go through.
    p->MaxHealth = 100 * (1 + 5e-7f);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(bar->maxHealth(), 100.0f);
    p->MaxHealth = 100.01f;
    engine.Tick(1.0f / 60);
    EXPECT_EQ(bar->maxHealth(), 100.01f);
}

// The binder lives on the HUD kept across scenes, which may first appear where
// no game manager exists: its first frame skips, and it binds once one appears.
TEST_F(PlayerControllerTest, ABinderBeforeAnyGameManagerBindsOnceOneAppears) {
    engine.Tick(1.0f / 60);  // the heroes initialise beside a manager
    sky::Destroy(manager->gameObject());
    // The tick completes the destruction, and the assertion confirms that no manager is left
    // before the HUD is made.
    engine.Tick(1.0f / 60);
    ASSERT_FALSE(gamemanager::instance.IsSet());
    // Drops earlier messages, so the error count at the end covers only the binder's life without
    // and then with a manager.
    log.Clear();
    MakeHud(2);
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    // The frames themselves are bound without a manager; only the heroes are absent.
    EXPECT_EQ(Shown(), "--");
    sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
    gc->SetTag("GameController");
    manager = gc->AddComponent<gamemanager>();
    engine.Tick(1.0f / 60);
    Team("PQ", "Q");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), "PQ");
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(PlayerControllerTest, AHerosDataIsReadInTheOrderOfTheHeroGenerations) {
    sky::SceneObject* hero = sky::SceneObject::Create("Twofold");
    auto* older = hero->AddComponent<GenerationBody>();  // first on the object, later in the order
    older->readOrder = 2;
    older->Info = InfoWithBar("older", 1);
    auto* newer = hero->AddComponent<GenerationBody>();
    // Its readOrder stays 0, ahead of the older body's 2, although it was added to the object
    // second.
    newer->Info = InfoWithBar("newer", 2);
    EXPECT_EQ(PlayerController::GetHeroInfo(hero)->Id, "newer");
    newer->Info = nullptr;
    EXPECT_EQ(PlayerController::GetHeroInfo(hero)->Id, "older") << "the next body that has data";
    EXPECT_EQ(PlayerController::GetHeroInfo(heroes["P"]), nullptr) << "a combatant that is no hero body";
    EXPECT_EQ(PlayerController::GetHeroInfo(nullptr), nullptr);
    EXPECT_FLOAT_EQ(PlayerController::GetDefaultEnergyRatio(hero), 0) << "no energy of its own to read";
}

// The frame of a hero shows the HUD's bar at its data's index, and the HUD's
// energy bar reports a swapped sprite to the hero on the field's frame.
TEST_F(PlayerControllerTest, TheEnergyBarSpriteComesFromTheHudAndSetEbarReportsIt) {
    // Cleared before the canvas is made and again at the end, because this static reference is not
    // reset by the fixture's TearDown.
    InGameUI::instance = nullptr;
    auto* ui = sky::SceneObject::Create("Canvas")->AddComponent<InGameUI>();
    ui->EBarimage = {BarSprite(), BarSprite(), BarSprite()};
    MakeHud(2);
    // With two frames, energy[1] is the last one, which is the bar of the hero on the field.
    ui->Ebar = energy[1];
    for (const char* name : {"P", "Q"}) {
        auto* body = heroes[name]->AddComponent<GenerationBody>();
        body->MaxHealth = body->health = 100;
        // P asks for sprite 2 and Q for sprite 0, so a mix-up of the two heroes or a default index
        // would show.
        body->Info = InfoWithBar(name, name[0] == 'P' ? 2 : 0);
    }
    EXPECT_EQ(PlayerController::GetDefaultEnergySprite(heroes["P"]), ui->EBarimage[2]);
    EXPECT_EQ(PlayerController::GetDefaultEnergySprite(heroes["R"]), nullptr) << "no hero data";
    Team("PQ", "Q");
    hud->RefreshTeamFrames(true);
    EXPECT_EQ(energy[0]->sprite, ui->EBarimage[2]) << "P's frame, its default bar";
    // Q is on the field, so the swap must reach both the visible bar and the sprite remembered
    // under Q.
    ui->SetEbar(1);
    EXPECT_EQ(energy[1]->sprite, ui->EBarimage[1]);
    EXPECT_EQ(hud->characterEnergySprites[heroes["Q"]], ui->EBarimage[1]) << "reported for the hero on the field";
    sky::Destroy(ui->gameObject());
    engine.Tick(1.0f / 60);
    EXPECT_EQ(PlayerController::GetDefaultEnergySprite(heroes["P"]), nullptr) << "no HUD";
    InGameUI::instance = nullptr;
}

}  // namespace
