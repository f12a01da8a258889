// The pyro swordsman's energy: the passive step that pays for the held slash,
// the infusion's drain, the flame-edge clock, the ultimate's energy and the
// infusion's presentation on the bar, the skill icon and the blade lights.
#include <gtest/gtest.h>

#include "engine/render/light2d.h"
#include "engine/ui/graphic.h"
#include "tests/game/heroes/diluc/diluc_fixture.h"

namespace {

class DilucEnergy : public DilucFixture {};

// Each row is one direct call of the passive step, so the numbers can be checked by hand with no
// frame time mixed in. While infusion covers the slash it is spent in place of energy; once it is
// gone, energy pays, and when that reaches zero the step itself drops the kit back to Idle.
TEST_F(DilucEnergy, PassiveStepPaysTheHeldSlashWithTheInfusionFirst) {
    struct Case {
        const char* what;
        bool slashing;
        float flame, energy, delta, multiplier;
        int level;
        float wantFlame, wantEnergy;
        State wantState;
    };
    // Recovery is 2 per second times the multiplier, so 0.5 s at 2 lifts 50 to 52. In the
    // uncovered row, 0.1 of infusion at 2/s lasts 0.05 s, and just that part recovers: 0.05 * 2 *
    // 2 = 0.2. The other 0.45 s costs 4.5 at 10/s, or 2.25 at half price.
    const Case cases[] = {
        {"off the slash the infusion drains at 1/s", false, 2, 50, 0.5f, 2, 0, 1.5f, 52, State::Idle},
        {"covered slash: 2/s of infusion, energy untouched but for recovery", true, 2, 50, 0.5f, 2, 0, 1, 52,
         State::SpecialAttack},
        {"uncovered part costs 10/s", true, 0.1f, 50, 0.5f, 2, 0, 0, 50 + 0.2f - 4.5f, State::SpecialAttack},
        {"upgrade 1 halves it", true, 0.1f, 50, 0.5f, 2, 1, 0, 50 + 0.2f - 2.25f, State::SpecialAttack},
        {"nothing left ends the slash", true, 0, 1, 0.5f, 2, 0, 0, 0, State::Idle},
        {"off the field the multiplier is 1", false, 0, 10, 1, 1, 0, 0, 12, State::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body->Level = c.level;
        kit->ChangeState(c.slashing ? State::SpecialAttack : State::Idle);
        kit->flametime = c.flame;
        SetEnergy(c.energy);
        kit->RecoverPassiveEnergy(c.delta, c.multiplier);
        EXPECT_NEAR(kit->flametime, c.wantFlame, 1e-4f);
        EXPECT_NEAR(body->energy, c.wantEnergy, 1e-3f);
        EXPECT_EQ(kit->currentState, c.wantState);
        // Some rows end still slashing, so the state is put back for the next row to enter its own
        // afresh.
        kit->ChangeState(State::Idle);
    }
}

TEST_F(DilucEnergy, TheInfusionRunningOutRestoresPhysicalDamage) {
    kit->AddFireInfusion(0.3f);
    // The 0.3 s must outlast this frame, and the 0.5 s step below must exceed what is left, so
    // that the infusion ends inside the direct call.
    Frames(1);
    EXPECT_EQ(body->currentElement, Mainbehavier::Element::火);
    // No frame runs between this step and the checks, so the step itself has to hand back the
    // element and the weapon flag.
    kit->RecoverPassiveEnergy(0.5f, 2);
    EXPECT_FALSE(kit->IsFireInfused());
    EXPECT_EQ(body->currentElement, Mainbehavier::Element::无);
    EXPECT_FALSE(body->weaponenchant);
}

TEST_F(DilucEnergy, FlameEdgeStacksLapseAfterFiveSecondsOfPassiveSteps) {
    kit->flameEdgeStacks = 3;
    kit->flameEdgeRemaining = 5;
    // The multiplier does not speed this clock: 4.9 s leaves 0.1 s, while 4.9 * 2 would already
    // have ended the stacks. The next 0.2 s overshoots the rest, and the clock stops at exactly 0
    // instead of going negative.
    kit->RecoverPassiveEnergy(4.9f, 2);
    EXPECT_EQ(kit->flameEdgeStacks, 3);
    kit->RecoverPassiveEnergy(0.2f, 2);
    EXPECT_EQ(kit->flameEdgeStacks, 0);
    EXPECT_EQ(kit->flameEdgeRemaining, 0);
}

TEST_F(DilucEnergy, InfusionStandsStillWhileGameplayIsPaused) {
    kit->AddFireInfusion(3);
    manager->PauseGame();
    ASSERT_TRUE(gamemanager::IsGameplayPaused());
    // Frames keep running while the game is paused, so this shows that the drain itself stands
    // still.
    Frames(20);
    EXPECT_FLOAT_EQ(kit->flametime, 3);
    manager->ResumeGame();
    Frames(20);
    EXPECT_LT(kit->flametime, 3);
}

TEST_F(DilucEnergy, UltimateEnergyComesFromOwnMeleeHitsOnFoesButNotFromTheFirebird) {
    Mainbehavier* foe = Foe(2);
    Mainbehavier* friendly = Foe(4);
    friendly->gameObject()->SetTag("Player");
    body->ATKpercent = 100;
    // A reference to the live record of the hit volume, not a copy. Each row therefore sets both
    // the tag and the reaction flag, or the last row's values would leak into it.
    Attackdata& hit = AreaRecord();
    struct Case {
        const char* what;
        const char* tag;
        bool reaction;
        Mainbehavier* target;
        float gain;
    } cases[] = {{"a swing at 100 %", "Default", false, foe, 50},
                 {"the firebird", 迪卢克::kBurstTag, false, foe, 0},
                 {"reaction damage", "Default", true, foe, 0},
                 {"not a foe", "Default", false, friendly, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gain adds up on the kit, so it starts from zero to read one hit at a time.
        kit->ult_energy = 0;
        hit.ApplicationTag = c.tag;
        hit.IsReactionDamage = c.reaction;
        kit->RecoverUltEnergyOnHit(hit, c.target);
        EXPECT_FLOAT_EQ(kit->ult_energy, c.gain);
    }
}

TEST_F(DilucEnergy, TheUltimateTakesExactlyThreeThousand) {
    kit->ult_energy = 2999;
    Press(Action::Ultimate);
    EXPECT_NE(kit->currentState, State::ULT);
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::ULT);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    // The infusion already drains at 1/s while the press is being handled, hence the two frames of
    // tolerance below 12.
    EXPECT_NEAR(kit->flametime, 12, 2 * kFrame);
    EXPECT_TRUE(body->isInvincible);
}

TEST_F(DilucEnergy, InfusionShowsOnTheBladeLightsTheBarAndTheSkillIcon) {
    auto* barObject = sky::SceneObject::Create("EnergyBar");
    auto* bar = barObject->AddComponent<sky::Image>();
    // The bar starts with a type, method and origin that all differ from the infused ones, so both
    // the switch and the later restoring of the old values are visible.
    bar->type = sky::ImageType::Simple;
    bar->fillMethod = sky::FillMethod::Radial360;
    bar->fillOrigin = 2;
    body->EnergyBar = bar;
    auto* skillButton = sky::SceneObject::Create("SkillIcon");
    skillButton->SetTag("E");
    body->abilitycdimage = skillButton->AddComponent<sky::Image>();
    auto lights = hero->GetComponentsInChildren<sky::Light2D>(true);
    ASSERT_FALSE(lights.empty());

    kit->AddFireInfusion(1);
    Frames(1);
    EXPECT_FLOAT_EQ(lights.front()->intensity, 0.9f);
    EXPECT_EQ(bar->type, sky::ImageType::Filled);
    EXPECT_EQ(bar->fillMethod, sky::FillMethod::Horizontal);
    EXPECT_EQ(bar->fillOrigin, 0);
    EXPECT_EQ(body->abilitycdimage->overrideSprite, kit->fireInfusionSkillIcon);
    EXPECT_TRUE(kit->flame->activeSelf());

    // 1.2 s is longer than the 1 s of infusion at its drain of 1/s, with some frames to spare for
    // the looks to be put back.
    Seconds(1.2f);
    EXPECT_FALSE(kit->IsFireInfused());
    EXPECT_FLOAT_EQ(lights.front()->intensity, 0);
    EXPECT_EQ(bar->type, sky::ImageType::Simple);
    EXPECT_EQ(bar->fillMethod, sky::FillMethod::Radial360);
    EXPECT_EQ(bar->fillOrigin, 2);
    EXPECT_EQ(body->abilitycdimage->overrideSprite, nullptr);
    EXPECT_FALSE(kit->flame->activeSelf());
}

}  // namespace
