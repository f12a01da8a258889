/*
 * Follows the transformed hero from entry to exit: the two ways in, the moves and chains available
 * inside, and the endings by timeout, finisher or spent resources. Helpers put the hero straight
 * into the form on the ground and take him out again, so that cases can run one after another on
 * the same hero. Pips, stacks, wishes and the form's timer are written directly, then a key press
 * or a queued move shows how the kit reads and spends them. Entry must come first, and the tests
 * wait for Idle before they act.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "duz_fixture.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/duz/character_afterimage_pool.h"
#include "game/team/controlable.h"

namespace {

using Move = duz::MingxinMove;

class DuzFormTest : public DuzFixture {
protected:
    // The form entered by the ultimate on the ground (no hop), its press released.
    void EnterFormOnGround(bool fromUltimate = true) {
        kit->EnterTransformState(true);
        // Entry always goes the ultimate's way, which avoids the hop, and its origin is rewritten
        // afterwards. A test can so have an ordinary form that is already standing on the ground.
        kit->transformedByUlt = fromUltimate;
        kit->ultTransformAwaitingUltRelease = false;
        ASSERT_GE(FramesUntil(State::Idle), 0);
    }
    // Ends the form at once, through its own end.
    void LeaveForm() {
        // The flag marks the form as ending before the finishing step is called, so no end clip
        // has to play out.
        kit->endingTransformation = true;
        kit->FinishTransformEndState();
        Frames(1);
    }
    void RunToTheEnd(int limit = 600) {
        for (int i = 0; i < limit && kit->isTransformed; ++i) Frames(1);
        // Fails the test if the form outlasts the limit, but returns only from this helper.
        ASSERT_FALSE(kit->isTransformed);
    }
    // Notes an ending clip when it differs from the last one, which gives the order of the phases
    // without their length. Clips other than these four are passed over.
    std::vector<std::string> PhasesUntilTheEnd() {
        std::vector<std::string> seen;
        for (int i = 0; i < 600 && kit->isTransformed; ++i) {
            for (const char* s : {duz::kTransformEnd, duz::kUlt1, duz::kUlt2, duz::kUlt3})
                if (InAnimator(s) && (seen.empty() || seen.back() != s)) seen.push_back(s);
            Frames(1);
        }
        return seen;
    }
};

TEST_F(DuzFormTest, AHeldAttackWithSixPipsHopsIntoTheFormAndTheTimeoutEndsItWithoutPips) {
    kit->transformCounter = 6;
    Key(Action::Attack, true);
    // The hold takes 0.5 s, or 25 frames; 40 leave a margin.
    ASSERT_GE(FramesUntil(State::Transform, 40), 0);
    EXPECT_TRUE(InAnimator(duz::kTransform));
    // The upward speed of the hop, with slack for the gravity of a frame or so.
    EXPECT_NEAR(body->rb->velocity().y, 15, 0.5f);
    EXPECT_TRUE(body->isInvincible);
    EXPECT_TRUE(kit->isTransformed);
    // Entering costs nothing: the six pips stay for use inside the form and are only cleared when
    // it ends.
    EXPECT_EQ(kit->transformCounter, 6);
    EXPECT_FLOAT_EQ(body->Buffs().Product(CreatureBuffStat::AttackMultiplier), 1.5f);
    Key(Action::Attack, false);
    // Moves the timer to 0.1 s before its end, so the timeout comes within a few frames and not
    // after the full duration.
    kit->transformTimer = kit->transformDuration - 0.1f;
    ASSERT_GE(FramesUntilAnimator(duz::kTransformEnd, 20), 0);
    EXPECT_EQ(kit->currentState, State::EndTransform);
    // Changing characters is locked while the form ends, and must be free again once it is over.
    EXPECT_FALSE(manager->changecharacterable);
    RunToTheEnd();
    EXPECT_EQ(kit->transformCounter, 0);
    EXPECT_TRUE(manager->changecharacterable);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FLOAT_EQ(body->Buffs().Product(CreatureBuffStat::AttackMultiplier), 1);
    EXPECT_GT(kit->AfterimagesEmitted(), 0);
    EXPECT_TRUE(kit->afterimagePool->active.empty());  // the end removes the afterimages at once
}

TEST_F(DuzFormTest, TheUltimateFillsThePipsAndItsFinisherNeedsASecondPress) {
    // The two levels differ in what the finisher leaves: 3 of the 6 pips at level 0, 5 from level
    // 2 on.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        body->Level = level;
        kit->ult_energy = 3000;
        // One short of full, so the 6 checked below shows that the ultimate filled them up.
        kit->transformCounter = 5;
        Key(Action::Ultimate, true);
        Frames(1);
        EXPECT_FLOAT_EQ(kit->ult_energy, 0);
        EXPECT_EQ(kit->transformCounter, 6);
        EXPECT_TRUE(InAnimator(duz::kUltTransform));
        ASSERT_GE(FramesUntil(State::Idle, 200), 0);
        EXPECT_EQ(kit->ultTransformSwords.size(), 18u);  // three rings of six
        Frames(20);  // still held: no finisher
        EXPECT_NE(kit->currentState, State::ULT);
        // The release has to last some frames so the kit sees it; only then does the next press
        // count as the second one.
        Key(Action::Ultimate, false);
        Frames(2);
        Key(Action::Ultimate, true);
        Frames(2);
        Key(Action::Ultimate, false);
        EXPECT_EQ(kit->currentState, State::ULT);
        EXPECT_FALSE(manager->changecharacterable);
        EXPECT_EQ(PhasesUntilTheEnd(), (std::vector<std::string>{duz::kUlt1, duz::kUlt2, duz::kUlt3}));
        EXPECT_EQ(kit->transformCounter, level >= 2 ? 5 : 3);
        EXPECT_TRUE(kit->ultTransformSwords.empty());
        ASSERT_GE(FramesUntil(State::Idle), 0);
    }
}

// Upgrade 6: a timeout with three wishes spends them on the finisher; upgrade 3
// (within 6) heals a fifth of the maximum health at the end.
TEST_F(DuzFormTest, WishesTurnAnOrdinaryTimeoutIntoTheFinisherAndTheEndHeals) {
    struct Case {
        // Three wishes are the price: 3 leaves 0 and 4 leaves 1, while 2 are too few and stay
        // untouched.
        int level, wishes;
        bool finisher;
        int wishesAfter;
    };
    const Case cases[] = {{6, 3, true, 0}, {6, 4, true, 1}, {6, 2, false, 2}, {0, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wishes);
        body->Level = c.level;
        // An ordinary form is needed here, since the timeout under test is the one of a form not
        // entered by the ultimate.
        EnterFormOnGround(false);
        kit->mingdengWishStacks = c.wishes;
        // Set low so that the healing shows. At level 6 the end must bring 100 plus a fifth of the
        // maximum, at level 0 exactly 100.
        body->health = 100;
        // Less than one frame remains, so the timeout falls on the next step.
        kit->transformTimer = kit->transformDuration - 0.01f;
        Frames(2);
        EXPECT_EQ(kit->currentState, c.finisher ? State::ULT : State::EndTransform);
        EXPECT_EQ(kit->mingdengWishStacks, c.wishesAfter);
        const std::vector<std::string> phases = PhasesUntilTheEnd();
        // The first clip tells the two endings apart: the finisher opens with its first phase, a
        // plain timeout with the end clip.
        EXPECT_EQ(phases.front(), c.finisher ? duz::kUlt1 : duz::kTransformEnd);
        EXPECT_FLOAT_EQ(body->health, c.level >= 3 ? 100 + 0.2f * body->MaxHealth : 100);
        ASSERT_GE(FramesUntil(State::Idle), 0);
    }
}

TEST_F(DuzFormTest, TheAttackEntryPicksTheMoveByPlaceStepAndPips) {
    struct Case {
        int index, pips;
        const char* clip;
        Move move;
    };
    // Index 1 plays the same clip as the normal form's parry counter, so the move is compared as
    // well as the clip. At index 2 a single pip turns FenShui3 into FuYao.
    const Case cases[] = {{0, 0, duz::kFenShui1, Move::FenShui1},
                          {1, 0, duz::kParryCounter, Move::FenShui2},
                          {2, 0, duz::kFenShui3, Move::FenShui3},
                          {2, 1, duz::kLiftUp, Move::FuYao}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EnterFormOnGround();
        kit->attackIndex = c.index;
        kit->transformCounter = c.pips;
        Press(Action::Attack);
        EXPECT_TRUE(InAnimator(c.clip));
        EXPECT_EQ(kit->currentMingxinMove, c.move);
        LeaveForm();
        ASSERT_GE(FramesUntil(State::Idle), 0);
    }
    // FenShui3 ends the ground chain: the next press is FenShui1 again.
    EnterFormOnGround();
    kit->attackIndex = 2;
    // Without pips the third place is FenShui3; one pip would make it FuYao and miss the end of
    // the chain.
    kit->transformCounter = 0;
    Press(Action::Attack);
    ASSERT_TRUE(InAnimator(duz::kFenShui3));
    ASSERT_GE(FramesUntil(State::Idle), 0);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator(duz::kFenShui1));
}

TEST_F(DuzFormTest, AJumpEndsInTheHoverAndTheFirstAirAttackIsTheSecond) {
    EnterFormOnGround();
    Press(Action::Jump);
    // In the form a jump does not come back to the ground by itself; it ends in Fall, where the
    // hero stays up.
    for (int i = 0; i < 100 && kit->currentState != State::Fall; ++i) Frames(1);
    ASSERT_EQ(kit->currentState, State::Fall);
    EXPECT_TRUE(InAnimator(duz::kTransformedFall));
    // The hover already stands at the second place, so the first press in the air plays the second
    // air attack.
    EXPECT_EQ(kit->attackIndex, 1);
    const float height = hero->transform()->position().y;
    // In 0.6 s a falling hero would drop far more than the 0.05 allowed.
    Frames(30);
    EXPECT_NEAR(hero->transform()->position().y, height, 0.05f);  // it hovers
    EXPECT_FALSE(body->OnGround);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator(duz::kAir2));
    EXPECT_EQ(kit->currentMingxinMove, Move::ZhanLiuGuang2);
}

TEST_F(DuzFormTest, AnEnhancedMiePaysTwoPipsOnItsFirstHitAndAMissPaysNothing) {
    for (bool withFoe : {true, false}) {
        SCOPED_TRACE(withFoe);
        EnterFormOnGround();
        // Close enough for the slam to hit. The second round has no foe, so the same move must
        // miss.
        Mainbehavier* foe = withFoe ? Foe(1.5f) : nullptr;
        kit->transformCounter = 2;
        kit->guanzhiStacks = 0;
        kit->QueueMingxinAttack(Move::Mie);
        EXPECT_TRUE(InAnimator(duz::kDrop));
        // The move is enhanced as soon as it starts with two pips, but it pays on the hit. That is
        // why the miss keeps both pips and earns no stack.
        EXPECT_TRUE(kit->enhancedMieActive);
        ASSERT_GE(FramesUntil(State::Idle), 0);
        EXPECT_EQ(kit->transformCounter, withFoe ? 0 : 2);
        EXPECT_EQ(kit->guanzhiStacks, withFoe ? 1 : 0);
        // Removed at once, so that neither the settling rain nor the next round can find it.
        if (foe) sky::DestroyImmediate(foe->gameObject());
        Frames(60);  // the rain settles
        LeaveForm();
    }
}

TEST_F(DuzFormTest, TheWindowsAfterMieAndJiChainTheMoves) {
    struct Case {
        const char* name;
        // Counted from the return to Idle; 0.3 and 1.0 lie on either side of the 0.8 s window.
        float wait;
        const char* clip;
    };
    // After Mie an Attack within 0.8 s is Ji; later it is the ground chain.
    const Case cases[] = {{"within the window", 0.3f, duz::kJi}, {"after it", 1.0f, duz::kFenShui1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterFormOnGround();
        kit->transformCounter = 1;
        // At index 0 a press outside the window is FenShui1, which cannot be mistaken for Ji.
        kit->attackIndex = 0;
        kit->QueueMingxinAttack(Move::Mie);
        ASSERT_GE(FramesUntil(State::Idle), 0);
        Seconds(c.wait);
        Press(Action::Attack);
        EXPECT_TRUE(InAnimator(c.clip));
        ASSERT_GE(FramesUntil(State::Idle), 0);
        Frames(60);
        LeaveForm();
    }
    // Ji, then a Skill press: from 0.65 of the clip it becomes FuYao.
    EnterFormOnGround();
    kit->transformCounter = 1;
    kit->QueueMingxinAttack(Move::Ji);
    ASSERT_TRUE(InAnimator(duz::kJi));
    Frames(3);
    // Pressed three frames into Ji, too early to act. The move must stay Ji for now and the press
    // be remembered until the clip has gone far enough.
    Press(Action::Skill);
    EXPECT_EQ(kit->currentMingxinMove, Move::Ji);
    ASSERT_GE(FramesUntilAnimator(duz::kLiftUp, 60), 0);
    EXPECT_EQ(kit->currentMingxinMove, Move::FuYao);
}

TEST_F(DuzFormTest, AHeldSkillSlashesStackThenPipsUntilNothingIsLeftAndEndsTheForm) {
    EnterFormOnGround(false);
    kit->transformCounter = 2;
    kit->guanzhiStacks = 1;
    // Pairs of stacks and pips, noted when they change, so the list shows the order of payment and
    // not how long a slash lasts.
    std::vector<std::pair<int, int>> spent;
    Key(Action::Skill, true);
    for (int i = 0; i < 300 && kit->currentState != State::EndTransform; ++i) {
        const std::pair<int, int> now{kit->guanzhiStacks, kit->transformCounter};
        if (spent.empty() || spent.back() != now) spent.push_back(now);
        Frames(1);
    }
    Key(Action::Skill, false);
    EXPECT_EQ(kit->currentState, State::EndTransform);
    // The stack goes first, then the pips one by one: (1,2), (0,2), (0,1), (0,0). With nothing
    // left the held key starts no further slash and the form ends.
    EXPECT_EQ(spent, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST_F(DuzFormTest, AnAirborneFormSlamsBeforeItLeavesAndOnTheGroundNothingHappens) {
    EnterFormOnGround();
    // On the ground the call must change nothing, so the hero stays in Idle.
    kit->PlayMieBeforeSwitchOut();
    EXPECT_EQ(kit->currentState, State::Idle);
    Press(Action::Jump);
    // Waits for the hover, the state in which the hero would otherwise leave from mid-air. The
    // same call now has to start the slam.
    for (int i = 0; i < 100 && kit->currentState != State::Fall; ++i) Frames(1);
    ASSERT_FALSE(body->OnGround);
    kit->PlayMieBeforeSwitchOut();
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_TRUE(InAnimator(duz::kDrop));
    EXPECT_EQ(kit->currentMingxinMove, Move::Mie);
}

}  // namespace
