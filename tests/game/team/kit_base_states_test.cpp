/*
 * Steps kits through their states with injected keys and counted frames, then reads back the kit's
 * state, timers and combo indices together with the flags on its body. A key set with Key is acted
 * on when Frames runs, so the state is read after a frame. Other tests skip the input and write a
 * state or flag directly, to isolate one rule such as the combo timer or the switch-out answer.
 * Frame counts stand for time at 0.02 s a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/team/team_combat_context.h"
#include "kit_base_fixture.h"

namespace {

class KitBaseStatesTest : public KitBaseFixture {};

TEST_F(KitBaseStatesTest, UltimateThenSkillThenAttackJumpAttackAirborne) {
    struct Case {
        const char* name;
        bool ultimate, skill, attack, airborne;
        State expected;
    };
    const Case cases[] = {
        {"ultimate wins over skill and attack", true, true, true, false, State::ULT},
        {"skill wins over attack", false, true, true, false, State::Skill},
        {"attack on the ground", false, false, true, false, State::Attack},
        {"attack airborne is a jump attack", false, false, true, true, State::JumpAttack},
        {"nothing pressed stays idle", false, false, false, false, State::Idle},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh kit 30 units past the previous one, at x = 30, 60 and so on up to
        // 150, so no state or combo carries over.
        PlainKit* kit = SpawnPlain(x += 30);
        ASSERT_EQ(kit->currentState, State::Idle);
        // The flag is set by hand instead of jumping, so the kit is still Idle when the attack key
        // arrives and the flag alone turns Attack into JumpAttack.
        Body(kit)->jumping = c.airborne;
        Key(Action::Ultimate, c.ultimate);
        Key(Action::Skill, c.skill);
        Key(Action::Attack, c.attack);
        Frames(1);
        EXPECT_EQ(kit->currentState, c.expected);
        Key(Action::Ultimate, false);
        Key(Action::Skill, false);
        Key(Action::Attack, false);
        Frames(1);
        // Switched off so this kit no longer answers the keys meant for the next case.
        kit->gameObject()->SetActive(false);
    }
}

TEST_F(KitBaseStatesTest, EnteringSkillOrUltimateWithItsKeyHeldReportsTheAbility) {
    PlainKit* kit = SpawnPlain(0);
    std::vector<TeamCombatContext::AbilityKind> reported;
    TeamCombatContext::AbilityUsed.Connect([&](Mainbehavier*, TeamCombatContext::AbilityKind k) { reported.push_back(k); });
    Key(Action::Skill, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::Skill);
    Key(Action::Skill, false);
    // Leaves the skill by hand with its key already up, so the ultimate starts from Idle and the
    // skill is not reported a second time.
    kit->ChangeState(State::Idle);
    Key(Action::Ultimate, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::ULT);
    Key(Action::Ultimate, false);
    Frames(1);
    kit->ChangeState(State::Transform);  // no key held: nothing to report
    using K = TeamCombatContext::AbilityKind;
    EXPECT_EQ(reported, (std::vector<K>{K::Skill, K::Ultimate}));
}

TEST_F(KitBaseStatesTest, SkinSwapShowsTheTransformedSprites) {
    SampleKit* kit = Spawn(0);
    ASSERT_TRUE(kit->spriteLibrary);
    ASSERT_TRUE(kit->Transformation);
    kit->ApplySkin(true);
    EXPECT_EQ(kit->spriteLibrary->spriteLibraryAsset(), kit->Transformation);
    Frames(1);
    auto* renderer = kit->gameObject()->GetComponent<sky::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite(), kit->Transformation->GetSprite(content::kHeroSkinCategory, "Stand"));
    kit->ApplySkin(false);
    EXPECT_EQ(kit->spriteLibrary->spriteLibraryAsset(), kit->Normal);
}

TEST_F(KitBaseStatesTest, AttackChainsFromThreeQuartersAndEndsAtTheClipEnd) {
    SampleKit* kit = Spawn(0);
    Controlable* body = Body(kit);
    Tap(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    EXPECT_TRUE(body->attacking);
    EXPECT_FALSE(body->turnaroundable);
    EXPECT_EQ(kit->attackIndex, 1);
    Frames(10);  // 0.2 s of a 0.4 s swing: too early to chain
    Tap(Action::Attack);
    EXPECT_EQ(kit->attackIndex, 1);
    // With the 10 frames before, this makes 15 x 0.02 = 0.30 s, exactly 75 % of 0.4 s; the frames
    // spent in the taps carry it past the mark.
    Frames(5);  // past 75 %
    Tap(Action::Attack);
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_EQ(kit->attackIndex, 2) << "one press chains exactly one swing";
    EXPECT_TRUE(kit->animator->GetCurrentAnimatorStateInfo(0).IsName("Attack2"));
    Frames(25);  // the second swing ends without a press
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FALSE(body->attacking);
    EXPECT_TRUE(body->turnaroundable);
}

TEST_F(KitBaseStatesTest, SwitchOutBusyStates) {
    PlainKit* kit = SpawnPlain(0);
    Controlable* body = Body(kit);
    // Indexed by the numeric value of State, so the entries must stay in the enum's order: busy[2]
    // answers for the state whose value is 2. A state added or moved needs its entry here, and the
    // loop's bound of 14 must match the last index.
    const bool busy[] = {false, false, true, true, true, false, false, true,
                         false, true, true, true, true, false, true};
    for (int s = 0; s <= 14; ++s) {
        SCOPED_TRACE(角色基础代码::StateName(static_cast<State>(s)));
        kit->currentState = static_cast<State>(s);
        EXPECT_EQ(kit->HasUnfinishedSwitchOutAction(), busy[s]);
        EXPECT_EQ(body->HasUnfinishedSwitchOutAction(), busy[s]) << "the body forwards the kit's answer";
    }
}

TEST_F(KitBaseStatesTest, FinishingASwitchedOutAttackBenchesTheHero) {
    SampleKit* kit = Spawn(0);
    PlainKit* other = SpawnPlain(30, false);
    Tap(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    Body(kit)->attackarea[0]->attacking = true;
    // The manager must already point at the other hero, which makes this kit the one that was
    // switched out while its attack still ran.
    manager->player = other->gameObject();
    kit->FinishSwitchOutAction(false);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FALSE(kit->oncontrol);
    EXPECT_FALSE(Body(kit)->isControlable);
    EXPECT_FALSE(Body(kit)->attackarea[0]->attacking);
    EXPECT_FALSE(Body(kit)->rb->simulated());
}

TEST_F(KitBaseStatesTest, ParryFacesTheSourceAndEndsAfterEightTenths) {
    SampleKit* kit = Spawn(0);
    Controlable* body = Body(kit);
    Mainbehavier* foe = MakeFoe("Foe", {-3, 0, 0});
    Attackdata hit;
    hit.setFrom(foe);
    body->OnParry.Raise(hit);
    EXPECT_EQ(kit->currentState, State::Parry);
    EXPECT_FLOAT_EQ(body->direction, -1);
    EXPECT_TRUE(body->isInvincible);
    // The parry's hit pause slows game time, and the state counts game time.
    for (int i = 0; i < 200 && kit->timer <= 0.2f; ++i) Frames(1);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(kit->currentState, State::Parry);
    for (int i = 0; i < 200 && kit->currentState == State::Parry; ++i) Frames(1);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_EQ(kit->lastState, State::Parry);
}

TEST_F(KitBaseStatesTest, JumpRisesThenFallsAndLands) {
    PlainKit* kit = SpawnPlain(0);
    Tap(Action::Jump);
    ASSERT_EQ(kit->currentState, State::Jump);
    EXPECT_GT(Body(kit)->rb->velocity().y, 0);
    EXPECT_FALSE(Body(kit)->jumpable);
    // Fall is a passing state that is over when the loop ends, so it has to be latched while the
    // frames run.
    bool fell = false;
    for (int i = 0; i < 100 && kit->currentState != State::Idle; ++i) {
        Frames(1);
        fell = fell || kit->currentState == State::Fall;
    }
    EXPECT_TRUE(fell);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_TRUE(Body(kit)->jumpable);
    EXPECT_FALSE(Body(kit)->jumping);
}

TEST_F(KitBaseStatesTest, ComboTimerResetsTheCombosWhenItRunsOut) {
    PlainKit* kit = SpawnPlain(0);
    kit->attackIndex = 3;
    kit->skillIndex = 2;
    kit->comboTimer = 0.05f;  // each call counts the last frame's 0.02 s
    // 0.05 falls to 0.03 and then 0.01, both above zero, so the indices survive. The third call
    // would reach -0.01, and the timer is stored as 0 instead.
    kit->UpdateComboTimer();
    kit->UpdateComboTimer();
    EXPECT_EQ(kit->attackIndex, 3) << "still armed";
    kit->UpdateComboTimer();
    EXPECT_FLOAT_EQ(kit->comboTimer, 0);
    EXPECT_EQ(kit->attackIndex, 0);
    EXPECT_EQ(kit->skillIndex, 0);
    kit->attackIndex = 1;
    kit->UpdateComboTimer();
    EXPECT_EQ(kit->attackIndex, 0) << "an unarmed timer keeps the combo reset";
}

TEST_F(KitBaseStatesTest, ATransformedHeroStaysInItsStateWhenTheClipEnds) {
    PlainKit* kit = SpawnPlain(0);
    kit->ChangeState(State::Attack);
    kit->transformed = true;
    // 60 frames are 1.2 s, enough for the clip to end. The flag is what holds the state, as the
    // single frame after clearing it shows.
    Frames(60);
    EXPECT_EQ(kit->currentState, State::Attack);
    kit->transformed = false;
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Idle);
}

}  // namespace
