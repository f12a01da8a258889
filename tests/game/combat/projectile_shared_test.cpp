// The tornado, the fire bird and the wind vortex.
#include "content/prefabs/combat_prefabs.h"
#include "engine/core/scene.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/combat/projectiles/tornado.h"
#include "game/combat/projectiles/wind_hole.h"
#include "projectile_fixture.h"

// Runs longer-lived projectiles through their phases and checks what foes receive in each. Where a
// projectile is built by hand, its fields are set first, a zero-length Tick lets set-up run
// without time passing, and physics steps of 0.02 s then carry it from phase to phase. Element
// slots and the owner's health are written after that Tick, so that set-up cannot replace them.
// The angle test calls a static function alone, and the prefab test flies a registered template
// until it ends.
class SharedProjectileTest : public ProjectileFixture {};

TEST_F(SharedProjectileTest, TornadoPulsesHitEachFoeTwiceAndKeepTheFirstAbsorbedElement) {
    using E = Mainbehavier::Element;
    CountingFoe* plain = Foe("Plain", {-0.5f, 0});
    CountingFoe* wet = Foe("Wet", {0, 0});
    CountingFoe* burning = Foe("Burning", {0.5f, 0});
    sky::SceneObject* o = sky::SceneObject::Create("Tornado");
    auto* circle = o->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetIsTrigger(true);
    sky::Ref<tornado> t = o->AddComponent<tornado>();
    t->smallcircle = circle;
    t->damage = 50;
    t->direction = 0;  // held in place for the test
    engine.Tick(0);
    // The legacy slots, set after set-up and kept: no gauge writes them back.
    for (CountingFoe* f : {plain, wet, burning}) f->useElementGaugeSystem = false;
    // Plain has no aura to give, so the search passes over it. Wet and burning both have one, and
    // only the first found may count.
    plain->Elist = {E::无, E::无};
    wet->Elist = {E::水, E::无};
    burning->Elist = {E::燃烧, E::无};
    Physics(50);  // growing: no pulse
    EXPECT_EQ(plain->hits + wet->hits + burning->hits, 0);
    EXPECT_NEAR(o->transform()->localScale().x, 1.7f, 0.01f);
    // 26 steps are 0.52 s, just enough for one pulse.
    Physics(26);  // the first pulse after half a second of drift
    // One pulse is two hits, the damage hit and then the element hit. CountingFoe keeps only the
    // latest, so the checks on last below read the element hit.
    EXPECT_EQ(plain->hits, 2);
    EXPECT_EQ(wet->hits, 2);
    EXPECT_EQ(burning->hits, 2);
    EXPECT_EQ(t->currentelement, E::水) << "the first foe with an aura in search order gives its element";
    EXPECT_EQ(burning->last.selfelement, E::水);
    EXPECT_EQ(burning->last.selfdamage, 0) << "the element hit carries no damage";
    Physics(26);
    EXPECT_EQ(t->currentelement, E::水);
    EXPECT_EQ(plain->hits, 4);
    // 402 steps in all, or 8.04 s, which is past the lifetime of 7 s.
    Physics(300);
    EXPECT_FALSE(t) << "gone after 7 s";
}

struct AngleCase {
    float angle, direction, expected;
};

TEST_F(SharedProjectileTest, FireBirdAngleStaysWithin45OfHorizontal) {
    // Angles are measured from the facing, 0 to the right and 180 to the left. 300 is the same as
    // -60 and is held at -45; facing left, 10 is 170 away from 180 and becomes 135, while 200 is
    // only 20 away and stays.
    for (AngleCase c : {AngleCase{70, 1, 45}, AngleCase{-20, 1, -20}, AngleCase{300, 1, -45},
                        AngleCase{10, -1, 135}, AngleCase{200, -1, 200}, AngleCase{260, -1, 225}})
        EXPECT_FLOAT_EQ(火鸟::ClampFlightAngle(c.angle, c.direction), c.expected)
            << c.angle << " facing " << c.direction;
}

TEST_F(SharedProjectileTest, FireBirdHitsOnEveryStepOfTheOverlapAndHealsItsOwnerOncePerFoe) {
    CountingFoe* owner = Foe("Owner", {-50, 0}, "Player");
    CountingFoe* foe = Foe("Foe", {2, 0});
    // Widens the foe's box to x = 0 to 4. The circle of radius 0.5 leaves it at x = 4.5, which at
    // 20 per second is 0.225 s or about 11 steps, so 8 hits is a cautious minimum.
    foe->transform()->SetLocalScale({4, 1, 1});
    sky::SceneObject* o = sky::SceneObject::Create("Bird");
    auto* circle = o->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* bird = o->AddComponent<火鸟>();
    bird->horizontalFlight = true;
    bird->ownerHealFraction = 0.1f;
    bird->data.Source = owner;
    engine.Tick(0);
    owner->MaxHealth = 1000;
    owner->health = 500;
    Physics(20);  // 8 units at 20 per second: about a quarter second inside the foe
    EXPECT_GE(foe->hits, 8);
    EXPECT_EQ(foe->last.selfhm, Mainbehavier::hitmode::z重击);
    EXPECT_EQ(foe->last.selfelement, Mainbehavier::Element::火);
    // 500 + 0.1 * 1000 = 600. Healing on each of the eight or more hits would have gone far beyond
    // that.
    EXPECT_FLOAT_EQ(owner->health, 600) << "healed once for this foe";
    EXPECT_NEAR(o->transform()->position().y, 0, 1e-4f) << "a horizontal flight stays level";
}

TEST_F(SharedProjectileTest, WindHoleAbsorbsAnElementAndAppliesItWithItsZeroDamagePulse) {
    using E = Mainbehavier::Element;
    CountingFoe* charged = Foe("Charged", {0, 0});
    auto* hole = Projectile<WindHole>({0, 0}, 1.5f);
    hole->setattribute(20, "enemy", "hole", nullptr);
    hole->setstatus("wind", 0, 0, 1, E::风, 3);
    engine.Tick(0);
    charged->useElementGaugeSystem = false;
    // Both slots are filled, to show that the first one is absorbed.
    charged->Elist = {E::雷, E::水};  // electro-charged: 雷 leads
    Physics(16);  // the slide
    EXPECT_EQ(charged->hits, 0);
    EXPECT_TRUE(hole->active);
    // The slide took 0.32 s; 0.52 s more holds one pulse, again a damage hit followed by an
    // element hit.
    Physics(26);
    EXPECT_EQ(hole->Aelement, E::雷);
    EXPECT_EQ(charged->hits, 2);
    EXPECT_EQ(charged->last.selfelement, E::雷);
    EXPECT_EQ(charged->last.selfdamage, 0);
    Physics(25);
    EXPECT_EQ(charged->hits, 4) << "twice a second";
}

TEST_F(SharedProjectileTest, FireBirdTemplateWithoutItsEndEventStillGoes) {
    content::RegisterProjectilePrefabs();
    sky::Ref<sky::SceneObject> bird = sky::Instantiate(*sky::Templates::Get("FireBird"), sky::Vec3{0, 0, 0});
    ASSERT_TRUE(bird->GetComponent<火鸟>());
    bird->GetComponent<火鸟>()->horizontalFlight = true;
    // 250 frames of 0.02 s are 5 s, and the next 60 reach 6.2 s. The safety lifetime has to fall
    // between the two.
    engine.StepFrames(250, 0.02f);
    EXPECT_TRUE(bird) << "still flying at 5 s";
    engine.StepFrames(60, 0.02f);
    EXPECT_FALSE(bird) << "the safety lifetime ends it";
}

TEST_F(SharedProjectileTest, TornadoPullsTouchingFoesTowardItsCentre) {
    // Left and right mirror each other at 2 units, so only the restriction can make their forces
    // differ in size.
    CountingFoe* right = Foe("Right", {2, 0});
    CountingFoe* left = Foe("Left", {-2, 0});
    // Even at the full scale of 1.7 the pull radius is 3 * 1.7 = 5.1, short of this foe's near
    // edge at 7.5.
    CountingFoe* far = Foe("Far", {8, 0});
    CountingFoe* hero = Foe("Hero", {1.5f, 0}, "Player");
    right->restriction = 1;  // heavier foes are pulled less
    sky::SceneObject* o = sky::SceneObject::Create("Tornado");
    auto* pull = o->AddComponent<sky::CircleCollider2D>();
    pull->SetRadius(3);
    pull->SetIsTrigger(true);
    sky::Ref<tornado> t = o->AddComponent<tornado>();
    t->bigcircle = pull;
    t->direction = 0;
    engine.Tick(0);
    Physics(20);  // the tornado grows from nothing, its pull circle with it
    // Each foe steps before the tornado: its force is this step's pull plus the rest of the last ones.
    EXPECT_LT(right->Force, 0);
    EXPECT_GT(left->Force, 0);
    // A restriction of 1 halves the pull, strength / 2 against strength / 1, and the sign flips
    // because the foes are on opposite sides.
    EXPECT_NEAR(right->Force, -left->Force / 2, 1e-4f) << "strength / (restriction + 1)";
    EXPECT_LT(right->velocity.x, 0);
    EXPECT_EQ(far->Force, 0);
    EXPECT_EQ(hero->Force, 0) << "only foes tagged enemy are pulled";
}

TEST_F(SharedProjectileTest, WindHolePullsTheFoesItTouches) {
    CountingFoe* foe = Foe("Foe", {-1, 0});
    auto* hole = Projectile<WindHole>({0, 0}, 1.5f);
    // One circle serves as both the hit area and the pull area.
    hole->bigcircle = hole->smallcircle;
    hole->setattribute(20, "enemy", "hole", nullptr);
    hole->setstatus("wind", 0, 0, 1, Mainbehavier::Element::风, 3);
    engine.Tick(0);
    Physics(16);  // the slide
    // The pull starts only after the slide, so the foe has felt nothing yet.
    EXPECT_EQ(foe->Force, 0);
    Physics(3);
    EXPECT_GT(foe->Force, 0) << "drawn toward the vortex on its right";
}
