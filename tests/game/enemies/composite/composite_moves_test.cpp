// Running the composite monster's moves on the game's own puppet: following a
// move's state, the phases, the clip events and whose hit they are, the
// continuous drill, the tail laser, the warnings and the parry.
#include <stdexcept>

#include "engine/core/methods.h"
#include "engine/render/line_renderer.h"
#include "game/combat/attackdata.h"
#include "game/team/parry_property.h"
#include "tests/game/enemies/composite/composite_fixture.h"

namespace {

// A foe whose hit runs a given action (a parry, a throw) instead of landing.
class ReactingFoe : public Mainbehavier {
    SKY_COMPONENT(ReactingFoe)
public:
    // Stays empty until a test sets it, and gethit then does nothing. The override never calls the
    // base gethit, so a hit on this foe runs the action and takes no health through it.
    std::function<void()> onHit;
    void gethit(const Attackdata&) override {
        if (onHit) onHit();
    }
};

class CompositeMoves : public CompositeFixture {
protected:
    // Builds a second target beside the fixture's hero, with the Player tag, a box 1 wide and 2
    // high, and 100 health. Tests place it on a hitbox's centre so that DeliverCircleHit reaches
    // it and runs onHit.
    ReactingFoe* Foe(sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create("Foe");
        o->SetTag("Player");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* m = o->AddComponent<ReactingFoe>();
        m->MaxHealth = m->health = 100;
        return m;
    }
};

TEST_F(CompositeMoves, AMoveWhoseStateIsEnteredAndLeftStopsWithoutAnInterrupt) {
    MakeBoss();
    HeroAway();
    ASSERT_TRUE(brain->BeginAttack(Move::LeftStomp));
    // The hero comes near only after the stomp has begun, so the start itself doesn't depend on
    // the distance to the hero.
    PlaceHero(-3);  // near enough to be followed, the hero takes the stomp
    Steps(5);
    EXPECT_TRUE(brain->entered);
    EXPECT_TRUE(Playing(0, "左腿踩踏"));
    Seconds(1.3f);
    // Leaving a state that was entered ends the move by itself. The reset flag must stay clear as
    // well, because a move that ended normally has nothing left to put back to rest.
    EXPECT_FALSE(brain->activeMove.has_value());
    EXPECT_FALSE(brain->resetPending);
    EXPECT_GT(hitsTaken, 0) << "the stomp's clip event delivered its hit";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(CompositeMoves, AMoveWhoseStateNeverComesIsInterruptedAfterTheEntryWait) {
    MakeBoss();
    PlaceHero(-3);
    // The collapse pose has no way into a move: the trigger is never answered.
    Anim()->Play(CompositeMonsterBoss::Collapse, 0, 0);
    ASSERT_TRUE(brain->BeginAttack(Move::LeftStomp));
    // The two waits bracket the entry limit: after 0.4 s the move is still held, and after 0.5 s
    // in all it has been dropped.
    Seconds(0.4f);
    EXPECT_TRUE(brain->activeMove.has_value());
    Seconds(0.1f);
    EXPECT_FALSE(brain->activeMove.has_value());
    EXPECT_TRUE(Playing(0, "待机")) << "an interrupt puts the lower body back to rest";
    // The interrupt also leaves a pause, so the next move can't begin in the very step that
    // dropped this one.
    EXPECT_GT(brain->wait, 0);
}

TEST_F(CompositeMoves, PhaseTwoFollowsHealthBothWaysAndALeftoverUpperMoveStops) {
    MakeBoss();
    HeroAway();
    // The threshold belongs to phase two: exactly half health counts as phase two, while 0.51 is
    // phase one again. The phase is read from the present health and isn't latched.
    SetHealthFraction(0.5f);
    EXPECT_TRUE(brain->PhaseTwo());
    SetHealthFraction(0.51f);
    EXPECT_FALSE(brain->PhaseTwo());
    SetHealthFraction(0.3f);
    PlaceHero(5);
    ASSERT_TRUE(brain->BeginUpper(Move::Drill));
    Steps(2);
    ASSERT_TRUE(brain->upperMove.has_value());
    SetHealthFraction(0.9f);  // healed back into phase one
    Steps(1);
    EXPECT_FALSE(brain->upperMove.has_value());
}

TEST_F(CompositeMoves, TheUpperBodyNeverStartsDuringAnUpperBodyMainMoveOrACollapse) {
    MakeBoss();
    SetHealthFraction(0.3f);
    PlaceHero(5);
    // With the upper body's own wait at zero, only the running Scrape can be what keeps an upper
    // move from starting.
    brain->upperWait = 0;
    ASSERT_TRUE(brain->BeginAttack(Move::Scrape));  // a phase-one leftover on the main layer
    Steps(1);
    EXPECT_FALSE(brain->upperMove.has_value());
    brain->StopLower(true);
    // StopLower may leave a pause behind, so both waits are cleared. The collapse time set next is
    // then the one thing that can refuse the drill, both when asked for directly and when the
    // brain steps.
    brain->wait = brain->upperWait = 0;
    brain->collapseRemaining = 2;
    EXPECT_FALSE(brain->BeginUpper(Move::Drill));
    Steps(2);
    EXPECT_FALSE(brain->upperMove.has_value());
}

TEST_F(CompositeMoves, AMoveClipsEventActsOnlyWhileThatMoveRuns) {
    MakeBoss();
    PlaceHero(-3);
    brain->wait = 100;  // the brain starts nothing itself
    // The stomp's state played by hand: its event finds no running stomp.
    Anim()->Play("左腿踩踏", 0, 0);
    Seconds(0.8f);
    EXPECT_EQ(hitsTaken, 0);
    // An event from no clip falls back to the running move.
    ASSERT_TRUE(brain->BeginAttack(Move::RightStomp));
    PlaceHero(3);
    // The call carries no clip, so the hit is resolved from activeMove, here the right stomp. The
    // hero was moved to the right side first, and the hit lands inside the call, without a step.
    // The total of 1 also shows that the hand-played clip added nothing.
    brain->Attack(sky::CallArg::None());
    EXPECT_EQ(hitsTaken, 1);
}

TEST_F(CompositeMoves, TheLandingClipsEventActsOnlyWhileLanding) {
    MakeBoss();
    PlaceHero(0.5f);
    brain->wait = 100;
    Anim()->Play("跳跃落地", 0, 0);
    Seconds(0.2f);
    EXPECT_EQ(hitsTaken, 0);
    // The same clip is played twice with the hero left in place. Only this flag differs between
    // the two runs, so it alone decides whether the clip's event hits.
    brain->landing = true;
    Anim()->Play("跳跃落地", 0, 0);
    Seconds(0.2f);
    EXPECT_EQ(hitsTaken, 1);
}

TEST_F(CompositeMoves, TheDrillHitsAtMostOncePerIntervalUntilItsMoveStops) {
    MakeBoss();
    HeroAway();
    ASSERT_TRUE(brain->BeginAttack(Move::Drill));
    brain->wait = 100;
    // The hero is put on the centre of the drill's hitbox, so each hit the window allows does land
    // and hitsTaken counts the intervals.
    const sky::Vec2 tip = brain->drillHitbox.Center();
    PlaceHero(tip.x, tip.y);
    brain->ContinuousAttack(sky::CallArg::Float(0.8f));
    EXPECT_EQ(hitsTaken, 1) << "the first hit comes at once";
    for (int i = 0; i < 12; ++i) {  // 0.24 s
        brain->AfterFrameStep();
        // The count is not checked after the twelfth call. The second hit may therefore come at
        // 0.24 s or at 0.26 s, and rounding in the summed step times can't fail the test.
        if (i < 11) { EXPECT_EQ(hitsTaken, 1); }
    }
    brain->AfterFrameStep();
    EXPECT_EQ(hitsTaken, 2) << "the next hit once the interval is over";
    // Stopping the drill closes its window.
    brain->StopLower(false);
    EXPECT_FALSE(brain->continuousAttack.IsActive());
}

TEST_F(CompositeMoves, TheLaserHitsOnItsFirstTickThenEvery032SecondsAndEndsAt3) {
    MakeBoss();
    HeroAway();
    sky::LineRenderer* line = brain->tailLaser.Get();
    const sky::Vec3 tip = line->transform()->position();
    PlaceHero(tip.x, kGroundTop + 1);  // straight below the sting: where the beam starts
    brain->StartLaser();
    // The aim has the same x as the sting, so the beam points straight down and stays on the hero
    // for the whole run.
    const sky::Vec2 aim{tip.x, kGroundTop + 2};
    brain->TickLaser(aim, 0.02f);
    EXPECT_EQ(hitsTaken, 1);
    EXPECT_TRUE(line->enabled());
    EXPECT_TRUE(brain->tailLaserImpact->activeSelf());
    // Counting starts at 1 because the first tick has already run above. At 0.02 s a tick, 3 s
    // make 150 ticks, and the limit of 500 ends the loop should the laser never run out.
    int ticks = 1;
    while (brain->laserRemaining > 0 && ticks < 500) {
        brain->TickLaser(aim, 0.02f);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 150, 1);
    // An interval of 0.32 s is 16 ticks. The last hit inside 3 s comes at 9 x 0.32 = 2.88 s, which
    // makes nine hits after the first.
    EXPECT_EQ(hitsTaken, 10);  // 0, 0.32, ... 2.88
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(brain->tailLaserImpact->activeSelf());
}

TEST_F(CompositeMoves, TheLaserTurnsTheShorterWayAcrossTheBack) {
    MakeBoss();
    HeroAway();
    const sky::Vec3 tip = brain->tailLaser->transform()->position();
    brain->StartLaser();
    brain->laserAngle = 170;
    // An aim of -170 degrees is the same as 190. From 170 the short way is 20 degrees up through
    // 180, not 340 down. A tick of 0.1 s turns the beam 2.8 degrees, hence 172.8.
    const float aimAngle = -170 * 3.14159265f / 180;
    const sky::Vec2 aim{tip.x + 10 * std::cos(aimAngle), tip.y + 10 * std::sin(aimAngle)};
    brain->TickLaser(aim, 0.1f);
    EXPECT_NEAR(brain->laserAngle, 172.8f, 1e-3f);
    brain->laserAngle = 10;
    brain->TickLaser(aim, 0.1f);
    EXPECT_NEAR(brain->laserAngle, 7.2f, 1e-3f);
}

TEST_F(CompositeMoves, ClearingTheLastWarningClosesTheParryWindowClearingOneOfTwoDoesNot) {
    MakeBoss();
    HeroAway();
    brain->ShowMainWarning(1, nullptr);
    // The upper warning is spawned directly, so two warnings are open at once and each clearing
    // can be checked by itself. The parry window must outlive the first and close with the second.
    brain->upperWarning = body->SpawnParryWarning(1, nullptr);
    ASSERT_NE(brain->attackWarning.Get(), nullptr);
    ASSERT_NE(ParryProperty::GetCurrentParryProperty(), nullptr);
    brain->ClearMainWarning();
    EXPECT_EQ(brain->attackWarning.Get(), nullptr);
    EXPECT_NE(ParryProperty::GetCurrentParryProperty(), nullptr);
    brain->ClearUpperWarning();
    EXPECT_EQ(ParryProperty::GetCurrentParryProperty(), nullptr);
}

TEST_F(CompositeMoves, AParriedScrapeRestsTheUpperBodyAParriedStompChangesNothing) {
    MakeBoss();
    SetHealthFraction(0.3f);
    HeroAway();
    ReactingFoe* foe = Foe(brain->scrapeHitbox.Center());
    // The parry arrives from inside the hit, while DeliverCircleHit is still running and
    // resolvingMove still names the move that struck.
    foe->onHit = [this] { body->ReceiveSuccessfulParry(); };
    ASSERT_TRUE(brain->BeginUpper(Move::Scrape));
    brain->DeliverCircleHit(Move::Scrape, false);
    EXPECT_FALSE(brain->upperMove.has_value());
    EXPECT_GE(brain->upperWait, 1);
    EXPECT_FALSE(brain->resolvingMove.has_value()) << "put back once the hit is delivered";

    ASSERT_TRUE(brain->BeginAttack(Move::LeftStomp));
    // The foe moves onto the stomp's hitbox, so the same parry now answers a stomp, and the
    // running move must survive it.
    foe->transform()->SetPosition({brain->leftStompHitbox.Center().x, brain->leftStompHitbox.Center().y, 0});
    brain->DeliverCircleHit(Move::LeftStomp, false);
    EXPECT_EQ(brain->activeMove, Move::LeftStomp);

    // A clump's parried hit is no parry of a move.
    brain->ResolvingProjectileHit = true;
    // Both fields name the scrape, a move that a parry stopped above. The projectile flag is thus
    // the only reason for it to go on.
    brain->resolvingMove = Move::Scrape;
    brain->activeMove = Move::Scrape;
    brain->OnAttackParried(true);
    EXPECT_EQ(brain->activeMove, Move::Scrape);
}

TEST_F(CompositeMoves, TheMoveBeingResolvedIsPutBackWhenAHitThrows) {
    MakeBoss();
    HeroAway();
    ReactingFoe* foe = Foe(brain->scrapeHitbox.Center());
    foe->onHit = [] { throw std::runtime_error("a broken hit"); };
    // A different move is stored beforehand, so the check can tell restoring the earlier value
    // from merely clearing the field. The throw must pass through DeliverCircleHit and still leave
    // Drill behind.
    brain->resolvingMove = Move::Drill;
    ASSERT_TRUE(brain->BeginAttack(Move::Scrape));
    EXPECT_THROW(brain->DeliverCircleHit(Move::Scrape, false), std::runtime_error);
    EXPECT_EQ(brain->resolvingMove, Move::Drill);
}

}  // namespace
