// The gunner projectiles in a physics world: the swept bullet, the homing
// bullet, the beam riding its owner and the drone's Bezier flight.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "game/heroes/himeko/himiko_drown.h"
#include "game/heroes/himeko/homing_bullet.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "tests/game/heroes/himeko/gunner_world_fixture.h"

namespace {

class GunnerProjectiles : public GunnerWorld {};

// Readies a bullet before its first frame. The budget is how many strikes it may make before it is
// spent. It gets no sender, so a test that needs an owner sets one afterwards.
NormalBullet* Fire(NormalBullet* b, float speed, sky::Vec2 dir, const std::string& tag, int budget) {
    b->speed = speed;
    b->SetDirection(dir);
    b->hitnum = budget;
    b->setattribute(10, tag, nullptr);
    return b;
}

// The foes are only 0.1 thick, and the bullet's positions before and after the step, x 0 and x 10,
// touch neither. Only a check along the whole path can find them, and it must take them in order
// of distance.
TEST_F(GunnerProjectiles, AFastBulletStrikesAThinFoeItCrossesInOneStepAndStopsAtTheFirstOfTwo) {
    int first = 0, second = 0;
    Foe({3, 0}, {0.1f, 2}, first);
    Foe({4, 0}, {0.1f, 2}, second);
    // 500 units a second: ten units in one frame, past both foes.
    NormalBullet* b = Fire(Shot<NormalBullet>({0, 0}), 500, {1, 0}, "enemy", 1);
    sky::Ref<NormalBullet> bullet = b;
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a budget of one stops at the nearest";
    EXPECT_FALSE(bullet) << "a spent bullet is gone";

    // The second pair stands at y 5, clear of the first pair, whose boxes reach only from y -1 to
    // 1.
    int third = 0, fourth = 0;
    Foe({3, 5}, {0.1f, 2}, third);
    Foe({4, 5}, {0.1f, 2}, fourth);
    Fire(Shot<NormalBullet>({0, 5}), 500, {1, 0}, "enemy", 2);
    Frames(1);
    EXPECT_EQ(third + fourth, 2) << "a budget of two strikes both in the same step";
}

TEST_F(GunnerProjectiles, ASlowPhaseNeitherHitsNorEnds) {
    int hits = 0;
    Foe({0.5f, 0}, {1, 2}, hits);
    NormalBullet* b = Fire(Shot<NormalBullet>({0, 0}), 10, {1, 0}, "enemy", 1);
    // The clock counts up from below zero: after 20 frames it is at -0.1 and the bullet is still
    // harmless, after 30 it is at 0.1 and armed. The foe spans x 0 to 1, so the bullet is already
    // inside it during the slow phase, and the later hit cannot depend on a new entry.
    b->counttime = -0.5f;
    sky::Ref<NormalBullet> bullet = b;
    Frames(20);  // 0.4 s, still negative
    EXPECT_EQ(hits, 0);
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->transform()->position().x, 0.4f, 0.05f) << "a tenth of its speed";
    Frames(10);
    EXPECT_EQ(hits, 1) << "armed once the phase is over";
}

// A reflecting foe turns the bullet, clears whom it hit and takes it over.
TEST_F(GunnerProjectiles, AReflectedBulletStrikesItsFormerOwnersTeamAndNotItsNewOwner) {
    int heroHits = 0, reflectorHits = 0;
    Mainbehavier* hero = Foe({-4, 0}, {1, 2}, heroHits, "Player");
    Mainbehavier* reflector = Foe({-2, 0}, {1, 2}, reflectorHits);
    // The turned bullet meets the reflector at x -2 before the hero at x -4. With a budget of one,
    // a strike on the reflector would use it up and the hero would go unhurt.
    NormalBullet* b = Fire(Shot<NormalBullet>({1, 0}), 50, {1, 0}, "enemy", 1);
    b->owner = hero->gameObject();
    b->SetDirection(-b->direction);
    b->Enemyname.clear();
    b->enemytag = "Player";
    b->owner = reflector->gameObject();
    // This has to come after the clear, which would wipe it. A creature in the set counts as
    // already struck, so the bullet passes through its new owner.
    b->Enemyname.insert(reflector);
    Frames(10);
    EXPECT_EQ(heroHits, 1);
    EXPECT_EQ(reflectorHits, 0);
}

TEST_F(GunnerProjectiles, ACompositeBossIsStruckThroughTheLegTheSweepCrossesOnce) {
    int bodyHits = 0, legHits = 0;
    Mainbehavier* boss = Foe({3, 0}, {1, 2}, bodyHits);
    Mainbehavier* leg = Foe({3.6f, -0.5f}, {0.3f, 1}, legHits, "enemy", boss->transform());
    // The hooks are shared by the whole program and these capture pointers local to the test. The
    // fixture's destructor resets them, so they do not reach the next test.
    BossLegHooks::IsLeg = [leg](const Mainbehavier& m) { return &m == leg; };
    BossLegHooks::CanReceiveProjectile = [](const Mainbehavier&) { return true; };
    BossLegHooks::DamageOwner = [boss](const Mainbehavier&) { return boss; };
    // At y -0.5 the path crosses both the body, x 2.5 to 3.5, and the leg, x 3.45 to 3.75. The
    // budget of three leaves strikes to spare, so the single body hit is not just the bullet
    // running out.
    Fire(Shot<NormalBullet>({0, -0.5f}), 500, {1, 0}, "enemy", 3);
    Frames(1);
    EXPECT_EQ(legHits, 1);
    EXPECT_EQ(bodyHits, 1) << "the body takes the leg's hit once and is not struck itself";
}

TEST_F(GunnerProjectiles, AHomingBulletMovesItsDirectionTowardTheTargetWithoutRenormalising) {
    int hits = 0;
    Mainbehavier* foe = Foe({0, 20}, {1, 1}, hits);
    auto* b = Shot<HomingBullet>({0, 0});
    b->speed = 10;
    b->SetDirection({1, 0});
    b->SetTarget(foe->transform());
    b->setattribute(10, "enemy", nullptr);
    Frames(1);
    // One step of 5 x 0.02 along (0, 1) - (1, 0).
    const float s = 0.1f / std::sqrt(2.0f);
    EXPECT_NEAR(b->direction.x, 1 - s, 1e-4f);
    EXPECT_NEAR(b->direction.y, s, 1e-4f);
    EXPECT_LT(b->direction.Length(), 0.95f) << "it slows while it turns";
    const sky::Vec2 before = b->direction;
    sky::Destroy(foe->gameObject());
    Frames(3);
    EXPECT_FALSE(b->target);
    EXPECT_EQ(b->direction, before) << "without its target it flies straight on";
}

TEST_F(GunnerProjectiles, SetTargetPositionAimsUnlessThePointIsWhereTheBulletIs) {
    auto* b = Shot<HomingBullet>({1, 1});
    b->SetDirection({0, 1});
    b->SetTargetPosition({1.005f, 1});
    EXPECT_EQ(b->direction, (sky::Vec2{0, 1})) << "closer than 0.01 keeps the direction";
    // From (1, 1) the way to (4, 5) is (3, 4) with length 5, hence (0.6, 0.8).
    b->SetTargetPosition({4, 5});
    EXPECT_NEAR(b->direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(b->direction.y, 0.8f, 1e-5f);
    // Unlike aiming at a point too near, this does not keep the old direction but sets it to zero.
    b->SetDirection({1e-6f, 0});
    EXPECT_EQ(b->direction, (sky::Vec2{})) << "a vector not longer than 1e-5 is none";
}

// Its hit-once set is cleared on its own clock, not per target.
TEST_F(GunnerProjectiles, ABeamHitsAFoeStandingInItAtAQuarterSecondAndAfterEachClear) {
    int hits = 0;
    Foe({2, 0}, {1, 2}, hits);
    sky::SceneObject* o = sky::SceneObject::Create("Beam");
    o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    // The beam spans x -3 to 3 and so covers the foe from the start. The wait before the first hit
    // is the beam's own and not travel time.
    box->SetSize({6, 0.5f});
    box->SetIsTrigger(true);
    auto* laser = o->AddComponent<Laser>();
    laser->setattribute(10, "enemy", nullptr);
    sky::Ref<Laser> beam = laser;
    std::vector<float> at;
    for (int i = 1; i <= 30; ++i) {
        const int before = hits;
        Frames(1);
        if (hits != before) at.push_back(static_cast<float>(i) * kFrame);
    }
    EXPECT_FALSE(beam) << "gone after its half second";
    ASSERT_EQ(at.size(), 3u);
    // The gaps are uneven, 0.06 s and then 0.16 s, because the set is cleared regardless of when
    // the foe was struck. A clear soon after the first hit lets the second one through early.
    EXPECT_NEAR(at[0], 0.26f, 0.021f);
    EXPECT_NEAR(at[1], 0.32f, 0.021f);
    EXPECT_NEAR(at[2], 0.48f, 0.021f);
}

TEST_F(GunnerProjectiles, ABeamRidesItsOwnerAtItsFirstOffset) {
    Controlable* owner = Owner({0, 0});
    sky::SceneObject* o = sky::SceneObject::Create("Beam");
    o->transform()->SetPosition({1, 2, 0});
    auto* laser = o->AddComponent<Laser>();
    laser->setattribute(0, "enemy", owner->gameObject());
    // This frame runs before the owner moves, so the offset (1, 2) is settled while the owner is
    // at the origin. With the owner at (5, 1) the beam then belongs at (6, 3).
    Frames(1);
    owner->transform()->SetPosition({5, 1, 0});
    Frames(1);
    EXPECT_NEAR(o->transform()->position().x, 6, 1e-4f);
    EXPECT_NEAR(o->transform()->position().y, 3, 1e-4f);
}

TEST_F(GunnerProjectiles, ADroneFliesItsBezierFromItsFirstFrameWithAnAutomaticControlPoint) {
    EXPECT_EQ(Drown::GetBezierPoint({0, 0}, {2, 2}, {4, 0}, 0), (sky::Vec2{0, 0}));
    EXPECT_EQ(Drown::GetBezierPoint({0, 0}, {2, 2}, {4, 0}, 1), (sky::Vec2{4, 0}));
    sky::SceneObject* o = sky::SceneObject::Create("Drone");
    auto* drone = o->AddComponent<HimikoDrown>();
    drone->distination = {4, 0};
    Frames(1);
    EXPECT_EQ(drone->controlPoint, (sky::Vec2{2, 2})) << "the midpoint, two up";
    EXPECT_TRUE(drone->move);
    // Halfway along the curve the point is half the control point plus a quarter of each end: (1,
    // 1) + (1, 0) = (2, 1). The drone therefore rises to only half the control point's height.
    Frames(25);  // half a second into the flight
    EXPECT_NEAR(o->transform()->position().x, 2, 0.1f);
    EXPECT_NEAR(o->transform()->position().y, 1, 0.05f);
    Frames(30);
    EXPECT_FALSE(drone->move);
    EXPECT_EQ(o->transform()->position(), (sky::Vec3{4, 0, 0}));
    EXPECT_EQ(drone->attacking, false) << "a drone is never armed for contact hits";
}

}  // namespace
