// The composite monster's body: its legs and the collapse, the repair, the
// projectile side of the legs, the flights (drop entrance and jump), the knee
// sparks and the mirrored head.
#include <algorithm>

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/bullet_code.h"
#include "tests/game/enemies/composite/composite_fixture.h"

namespace {

class CompositeLegs : public CompositeFixture {
protected:
    // The source is set apart from setdata because it decides whether a leg accepts the hit;
    // nullptr stands for a hit without a source.
    Attackdata Hit(float damage, Mainbehavier* source) {
        Attackdata a;
        a.setdata(damage, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        a.Source = source;
        return a;
    }
    // One more than full health breaks a leg in a single hit, whatever it has lost before. The
    // hero has to be the source, since a leg refuses hits from the enemy team.
    void Break(CompositeMonsterLeg* leg) { leg->gethit(Hit(leg->MaxHealth + 1, hero)); }
    // brain->body is the boss's rigid body, while the fixture's own body is its Enemy component.
    float Gravity() const { return brain->body->gravityScale(); }
};

TEST_F(CompositeLegs, ALegTakesHitsFromHeroesAndSourcelessHitsButNotFromEnemies) {
    MakeBoss();
    HeroAway();
    CompositeMonsterLeg* leg = Left();
    const float full = leg->health;
    // The boss itself serves as the source from the enemy team.
    leg->gethit(Hit(100, body));
    EXPECT_EQ(leg->health, full) << "an enemy-team source";
    leg->gethit(Hit(100, nullptr));
    EXPECT_EQ(leg->health, full - 100);
    leg->gethit(Hit(50, hero));
    // The two accepted hits add up, 100 and then 50, and each takes off its full damage.
    EXPECT_EQ(leg->health, full - 150);
    EXPECT_EQ(body->health, body->MaxHealth) << "a leg's hit is the leg's alone";
}

TEST_F(CompositeLegs, PausedOrLockedTheLegsTakeNoDamageAndProjectilesIgnoreThem) {
    MakeBoss();
    HeroAway();
    CompositeMonsterLeg* leg = Left();
    const float full = leg->health;
    GameplayPanelInputLock::Acquire();
    leg->gethit(Hit(100, hero));
    EXPECT_FALSE(leg->CanReceiveProjectile());
    // The lock is released before the menu pause begins, so each of the two has to protect the
    // legs by itself.
    GameplayPanelInputLock::Release();
    manager->PauseGame();  // the menu pause
    leg->gethit(Hit(100, hero));
    EXPECT_FALSE(leg->CanReceiveProjectile());
    manager->ResumeGame();
    // Checked once for both hits: either one getting through would have left the leg 100 short.
    EXPECT_EQ(leg->health, full);
    EXPECT_TRUE(leg->CanReceiveProjectile());
}

TEST_F(CompositeLegs, AProjectileTouchingBothLegsHitsTheLeftLegAndTheBodyOnce) {
    MakeBoss();
    HeroAway();
    sky::SceneObject* shot = sky::SceneObject::Create("Shot");
    // Midway between the legs, where a circle of radius 1.5 reaches both.
    const sky::Vec3 between = (Left()->transform()->position() + Right()->transform()->position()) * 0.5f;
    shot->transform()->SetPosition(between);
    auto* circle = shot->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1.5f);
    circle->SetIsTrigger(true);
    auto* bullet = shot->AddComponent<BulletCode>();
    bullet->smallcircle = circle;
    // The physics needs a step to notice the new circle before contacts can be asked for.
    Steps(1);
    // Without contact with the right leg, the left leg as the answer below would prove nothing
    // about the choice between them.
    ASSERT_TRUE(sky::Physics2D::IsTouching(*circle, *Right()->hurtbox.Get()));
    // The touched collider passed in is the boss's hull, yet the answer has to be a leg.
    Mainbehavier* target = bullet->ResolveTouchedProjectileTarget(*brain->hull.Get(), circle);
    EXPECT_EQ(target, Left());
    EXPECT_TRUE(bullet->TryRegisterProjectileHit(target));
    // Refused because the left leg has already been registered, so one shot cannot strike both as
    // separate targets.
    EXPECT_FALSE(bullet->TryRegisterProjectileHit(body)) << "leg and body count as one target";
    const float legBefore = Left()->health, bodyBefore = body->health;
    bullet->data = Hit(40, hero);
    // One projectile hit on the leg costs both leg and body health, unlike a direct gethit on the
    // leg, which spares the body. The other leg stays whole although the circle touches it.
    bullet->attackTarget(target);
    EXPECT_LT(Left()->health, legBefore);
    EXPECT_LT(body->health, bodyBefore);
    EXPECT_EQ(Right()->health, Right()->MaxHealth);
}

TEST_F(CompositeLegs, ABreakCollapsesTheBossASecondBreakRestartsTheCollapse) {
    MakeBoss();
    PlaceHero(-3);
    Break(Left());
    EXPECT_TRUE(Left()->IsBroken());
    EXPECT_FALSE(Left()->hurtbox->enabled());
    EXPECT_FLOAT_EQ(brain->collapseRemaining, CompositeMonsterBoss::CollapseDuration);
    // The animator needs a moment to enter the collapse state.
    Steps(2);
    EXPECT_TRUE(Playing(0, "断腿瘫痪"));
    EXPECT_FALSE(brain->CanBeStaggered());
    Seconds(2);
    // About two seconds of the first collapse are over. The second break sets the full duration
    // again instead of adding to what is left.
    Break(Right());
    EXPECT_FLOAT_EQ(brain->collapseRemaining, CompositeMonsterBoss::CollapseDuration);
    // The first collapse alone would have ended about one second into this wait.
    Seconds(2.9f);
    EXPECT_GT(brain->collapseRemaining, 0);
    EXPECT_FALSE(brain->activeMove.has_value()) << "nothing starts during a collapse";
    Seconds(0.2f);
    // The countdown stops at exactly zero and does not run below it.
    EXPECT_EQ(brain->collapseRemaining, 0);
    EXPECT_TRUE(brain->CanBeStaggered());
}

TEST_F(CompositeLegs, ALegRepairsThirtySecondsAfterItsBreakButNotAfterTheBossDied) {
    MakeBoss();
    HeroAway();
    Break(Left());
    // Shortens the countdown directly: after 0.4 s the leg is still broken, after 0.6 s it is
    // whole, with full health and its hurtbox back.
    brain->leftRepair = 0.5f;  // the last half second of the thirty
    Seconds(0.4f);
    EXPECT_TRUE(Left()->IsBroken());
    Seconds(0.2f);
    EXPECT_FALSE(Left()->IsBroken());
    EXPECT_EQ(Left()->health, Left()->MaxHealth);
    EXPECT_TRUE(Left()->hurtbox->enabled());

    Break(Right());
    // Read before the next line overwrites it, to show that a break starts the full countdown.
    EXPECT_FLOAT_EQ(brain->rightRepair, CompositeMonsterBoss::LegRepairDuration);
    brain->rightRepair = 0.3f;
    body->health = 0;
    // Longer than the 0.3 s left, so a countdown still running would have repaired the leg.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(brain->rightRepair, 0.3f) << "a fallen boss's repair stands still";
    EXPECT_TRUE(Right()->IsBroken());
}

TEST_F(CompositeLegs, TheDropEntranceWaitsHiddenThenTakes086SecondsAndLands) {
    // Has to be off before the boss is made, or its first frames could already begin the fall.
    manager->gamestart = false;
    MakeBoss(0, true);
    HeroAway();
    const float placed = kGroundTop + content::kCompositeFeetBelow;
    EXPECT_NEAR(BossAt().y, placed + CompositeMonsterBoss::kEntranceHeight, 1e-3f);
    EXPECT_TRUE(brain->gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true)->forceRenderingOff);
    // With its physics off the hidden boss cannot sink while it waits.
    EXPECT_FALSE(brain->body->simulated());
    Seconds(1);
    EXPECT_TRUE(brain->entrancePending);
    PlaceHero(-20);
    manager->gamestart = true;
    Steps(1);
    ASSERT_TRUE(brain->airborne);
    EXPECT_FALSE(brain->gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true)->forceRenderingOff);
    // Half way through the fall it has covered a quarter of the height: s = t squared.
    Steps(21);
    // Progress is taken from the boss's own clock, so the check holds whichever step started it.
    // After 0.44 of 0.86 s, t is about 0.51 and t squared about 0.26, so some 74 percent of the
    // height is left.
    const float t = brain->flightTime / brain->flightDuration;
    EXPECT_NEAR(BossAt().y, placed + CompositeMonsterBoss::kEntranceHeight * (1 - t * t), 0.05f);
    int steps = 22;
    // The limit keeps a boss that never lands from hanging the test; the time check below would
    // then fail.
    while (brain->airborne && steps < 100) {
        Steps(1);
        ++steps;
    }
    // The step that began the fall is left out: 44 counted steps give 43 x 0.02 = 0.86 s.
    EXPECT_NEAR((steps - 1) * 0.02f, 0.86f, 0.03f);
    EXPECT_TRUE(brain->landing);
    EXPECT_TRUE(Playing(0, "跳跃落地"));
    EXPECT_NEAR(BossAt().y, placed, 0.05f);
}

TEST_F(CompositeLegs, NoJumpInTheFirstThreeSecondsThenAnArcThirteenAboveTheLine) {
    MakeBoss();
    // The hero keeps 15 units off to the left: far enough to jump at, too far to strike.
    int steps = 2;
    // The count starts at 2 for the steps MakeBoss has already run, so it measures from the boss's
    // first frame. The limit of 300 steps is 6 s.
    for (; steps < 300 && !brain->airborne; ++steps) {
        // Placed anew before each step, because the boss may move and the distance has to stay 15.
        PlaceHero(BossAt().x - 15);
        Steps(1);
    }
    ASSERT_TRUE(brain->airborne);
    EXPECT_NEAR(steps * 0.02f, CompositeMonsterBoss::kFirstJumpWait, 0.05f);
    float apexAboveLine = 0;
    const sky::Vec2 start = brain->flightStart, end = brain->flightEnd;
    EXPECT_NEAR(end.x, start.x - 15, 0.1f);
    while (brain->airborne) {
        Steps(1);
        // The last step can carry the clock past the end of the flight, so the share is held
        // between 0 and 1.
        const float t = std::clamp(brain->flightTime / brain->flightDuration, 0.0f, 1.0f);
        // Height is measured from the straight line between start and end, so a difference in
        // level between the two does not count as part of the arc.
        apexAboveLine = std::max(apexAboveLine, BossAt().y - (start.y + t * (end.y - start.y)));
    }
    EXPECT_NEAR(apexAboveLine, CompositeMonsterBoss::kJumpHeight, 0.05f);
    EXPECT_FLOAT_EQ(brain->jumpWait, CompositeMonsterBoss::kJumpRest);
}

TEST_F(CompositeLegs, ALegBrokenInMidJumpEndsTheFlightWhereTheBossIs) {
    MakeBoss();
    PlaceHero(-15);
    // Clears both waits, so that the jump need not sit out the first seconds of the fight.
    brain->jumpWait = brain->wait = 0;
    for (int i = 0; i < 30 && !brain->airborne; ++i) Steps(1);
    ASSERT_TRUE(brain->airborne);
    Steps(10);
    // The warning must exist here, or finding none after the break would show nothing.
    ASSERT_NE(brain->attackWarning.Get(), nullptr);
    const sky::Vec2 midAir = BossAt();
    // No step follows, so the checks below see what the break does at once: the flight ends, the
    // warning goes and gravity returns.
    Break(Left());
    EXPECT_FALSE(brain->airborne);
    EXPECT_EQ(brain->attackWarning.Get(), nullptr);
    EXPECT_FLOAT_EQ(Gravity(), brain->savedGravity);
    EXPECT_FLOAT_EQ(brain->collapseRemaining, CompositeMonsterBoss::CollapseDuration);
    // The boss stays where it was and is not carried on to the landing point.
    EXPECT_NEAR(BossAt().x, midAir.x, 1e-3f);
}

TEST_F(CompositeLegs, SparkRenderersCycleTheirFramesWithBlanksTheSecondElevenAhead) {
    MakeBoss();
    HeroAway();
    // Set by hand, so the sparks run while both legs stay whole.
    brain->collapseRemaining = 10;
    ASSERT_EQ(brain->collapseSparks.size(), 2u);
    ASSERT_EQ(brain->collapseSparkFrames.size(), 5u);
    auto frameOf = [this](size_t k) -> int {
        const sky::SpritePtr shown = brain->collapseSparks[k]->sprite();
        for (size_t i = 0; i < brain->collapseSparkFrames.size(); ++i)
            if (brain->collapseSparkFrames[i] == shown) return static_cast<int>(i);
        // No frame of the list is showing, which counts as a blank.
        return -1;
    };
    // At 24 frames a second: number n = floor(t x 24) + 11 k, shown as n mod 10 when below 5.
    const struct {
        float sparkTime;
        // At 0.17 s, 0.17 x 24 = 4.08 gives number 4 for the first; the second has 4 + 11 = 15,
        // which is 5 mod 10 and blank. At 0.42 s the numbers are 10 and 21, so frames 0 and 1 come
        // round again.
        int first, second;
    } cases[] = {{0.01f, 0, 1}, {0.1f, 2, 3}, {0.17f, 4, -1}, {0.21f, -1, -1}, {0.42f, 0, 1}};
    for (const auto& c : cases) {
        // The update adds its 0.001 s before it picks the frames, so the clock starts that much
        // earlier.
        brain->sparkTime = c.sparkTime - 0.001f;
        brain->UpdateCollapseSparks(0.001f);
        EXPECT_EQ(frameOf(0), c.first) << "at " << c.sparkTime;
        EXPECT_EQ(frameOf(1), c.second) << "at " << c.sparkTime;
    }
    brain->collapseRemaining = 0;
    brain->UpdateCollapseSparks(0.02f);
    EXPECT_EQ(frameOf(0), -1);
    // The clock is back at zero although the update was given 0.02 s, so the next collapse begins
    // at the first frame.
    EXPECT_EQ(brain->sparkTime, 0);
}

TEST_F(CompositeLegs, TheMirroredHeadSnapsToAWholeFacing) {
    MakeBoss();
    HeroAway();
    auto* driver = brain->gameObject()->GetComponent<CompositeMonsterAnimation>();
    ASSERT_EQ(driver->mirroredParts.size(), 1u);
    sky::Transform* head = driver->mirroredParts[0].Get();
    EXPECT_EQ(head->gameObject()->name(), CompositeMonsterAnimation::kMirroredPartName);
    const struct {
        // The sign decides and zero counts as positive: -0.4 becomes -1, 0 becomes 1. Values
        // between the two would draw the head squeezed.
        float before, after;
    } cases[] = {{0, 1}, {-0.4f, -1}, {0.5f, 1}, {-1, -1}, {1, 1}};
    for (const auto& c : cases) {
        head->SetLocalScale({c.before, 1, 1});
        // Called directly, so that no animation step can write the scale between setting and
        // reading it.
        driver->AfterFrameStep();
        EXPECT_EQ(head->localScale().x, c.after) << "from " << c.before;
        EXPECT_EQ(head->localScale().y, 1);
    }
}

TEST_F(CompositeLegs, WithoutItsOptionalPartsTheBossFightsOnAndNeverFiresTheLaser) {
    MakeBoss();
    PlaceHero(-3);
    // The parts are taken away after the boss's first frames, so each later use has to cope with
    // finding them gone.
    brain->tailLaser = nullptr;
    brain->tailLaserImpact = nullptr;
    for (CompositeMonsterBoss::Hitbox* h : {&brain->leftStompHitbox, &brain->rightStompHitbox, &brain->drillHitbox,
                                            &brain->scrapeHitbox, &brain->tailDigHitbox, &brain->landingHitbox})
        h->collider = nullptr;
    brain->leftLeg = brain->rightLeg = nullptr;
    brain->collapseSparks.clear();
    int moves = 0;
    for (int i = 0; i < 300; ++i) {
        // Half way through the 6 s the health drops to 30 percent, so the run covers a healthy and
        // a badly hurt boss.
        if (i == 150) SetHealthFraction(0.3f);
        const bool before = brain->activeMove.has_value() || brain->upperMove.has_value();
        Steps(1);
        // Counts a move when the boss goes from idle to busy within a step, so moves that follow
        // each other without a gap count as one.
        if (!before && (brain->activeMove || brain->upperMove)) ++moves;
        // An empty move is also unequal to the laser, so the check holds while the boss is idle.
        EXPECT_NE(brain->activeMove, Move::TailLaser);
        EXPECT_NE(brain->upperMove, Move::TailLaser);
    }
    EXPECT_GT(moves, 1);
    EXPECT_EQ(hitsTaken, 0) << "no hit circle, no damage";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(CompositeLegs, WithoutAHullThereIsNoGroundAndNoFootOffset) {
    MakeBoss();
    HeroAway();
    brain->hull = nullptr;
    EXPECT_FALSE(brain->IsGrounded());
    EXPECT_FALSE(brain->AtLedge(1));
    sky::Vec2 destination;
    ASSERT_TRUE(brain->TryGetLanding({10, kGroundTop + 1}, destination));
    // With no hull to measure the feet from, the landing lies just 0.04 above the ground instead
    // of at the boss's standing height.
    EXPECT_NEAR(destination.y, kGroundTop + 0.04f, 1e-3f);
    brain->StartFlight({10, kGroundTop}, 1, 0);
    ASSERT_NE(brain->attackWarning.Get(), nullptr);
    // The warning likewise lies at the ground itself, with nothing taken off for the feet.
    EXPECT_NEAR(brain->attackWarning->transform()->position().y, kGroundTop, 1e-3f);
    brain->CancelFlight(false);
}

}  // namespace
