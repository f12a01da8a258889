// The homing note and the drum ring: the volley's spread, the homing delay and
// turn rate, the flight to the point ahead without a foe, walls and splash,
// the ring's growth and band, and an owner that falls mid-flight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "robin_projectile_fixture.h"

namespace {

constexpr float kPi = 3.14159265f;
float AngleOf(sky::Vec2 v) { return std::atan2(v.y, v.x) * 180 / kPi; }

// Marks an effect template so a test can tell which one was copied.
class NoteFxMark : public sky::Behaviour {
    // The id sits on the template and is carried over to its copies, which is how a burst is
    // traced back to its template.
    SKY_COMPONENT(NoteFxMark)
public:
    int id = 0;
};

class NoteProjectileTest : public RobinProjectileFixture {
protected:
    sky::SceneObject* Effect(int id) {
        sky::SceneObject* o = sky::SceneObject::Create("Fx" + std::to_string(id));
        o->AddComponent<NoteFxMark>()->id = id;
        o->SetActive(false);
        return o;
    }
    static int Copies(int id) {
        int n = 0;
        // The search includes inactive objects, so it meets the templates as well. The name check
        // leaves them out, since they are called Fx and their id.
        for (NoteFxMark* m : sky::FindObjectsOfType<NoteFxMark>(true))
            n += m->id == id && m->gameObject()->name() == RobinBirdProjectile::kImpactName ? 1 : 0;
        return n;
    }
    RobinBirdProjectile* Fire(sky::Vec2 at, sky::Vec2 direction, Mainbehavier* target = nullptr) {
        RobinBirdProjectile* n = Note(at);
        n->LaunchDirection(hero, hero, direction, 1, target);
        return n;
    }
};

TEST_F(NoteProjectileTest, VolleyOfThreeSpreadsWithinTheAngleFromTheSeededSource) {
    RobinBirdProjectile* shape = Note({0, 5});
    shape->initialAngleSpread = 45;
    auto volley = [&] {
        // Seeding again before each volley makes the random angles repeatable, which the
        // comparison of two volleys relies on.
        sky::Random::Seed(77);
        RobinBirdProjectile::FireVolley(shape, {0, 5, 0}, hero, hero, {1, 0}, 0.5f, 3, nullptr);
        std::vector<float> angles;
        for (RobinBirdProjectile* n : sky::FindObjectsOfType<RobinBirdProjectile>())
            if (n->launched) {
                angles.push_back(AngleOf(n->direction));
                EXPECT_FLOAT_EQ(n->data.selfdamage, 50);
                sky::Destroy(n->gameObject());
            }
        // A step lets the destroyed notes go, so that the next volley does not find them.
        Physics(1);
        return angles;
    };
    const std::vector<float> first = volley();
    ASSERT_EQ(first.size(), 3u);
    for (float a : first) EXPECT_LE(std::fabs(a), 45.0f);
    // Guards against a fan in which every note got the same angle and the bounds above would pass
    // trivially.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(volley(), first);  // the same seed, the same fan
    RobinBirdProjectile::FireVolley(shape, {0, 5, 0}, nullptr, hero, {1, 0}, 1, 3, nullptr);
    // The one note found is the shape itself, which was never launched.
    EXPECT_EQ(sky::FindObjectsOfType<RobinBirdProjectile>().size(), 1u);  // no summoner: nothing fired
}

TEST_F(NoteProjectileTest, HomingWaitsForItsDelayThenTurnsAtMostItsRate) {
    // The foe stands almost straight above the note, about 85 degrees from its heading. Seven
    // steps of 6 degrees reach 42 at most, so the turn stays limited by its rate throughout the
    // loop.
    Standing("Above", 0)->transform()->SetPosition({0, 14, 0});
    RobinBirdProjectile* n = Fire({-1, 3}, {1, 0});
    Physics(3);  // ages 0.02 .. 0.06
    EXPECT_FLOAT_EQ(AngleOf(n->direction), 0);
    Physics(2);  // 0.08 s passed
    EXPECT_GT(AngleOf(n->direction), 0);
    float before = AngleOf(n->direction);
    for (int i = 0; i < 5; ++i) {
        Physics(1);
        // 300 degrees a second x 0.02 s, while the aim is still further round.
        EXPECT_NEAR(AngleOf(n->direction) - before, 6, 1e-3f) << i;
        before = AngleOf(n->direction);
    }
}

TEST_F(NoteProjectileTest, WithoutAFoeInReachItFliesToThePointAheadAndVanishes) {
    for (float facing : {1.0f, -1.0f}) {
        Standing("FarAway", 0)->transform()->SetPosition({-10, 40, 0});
        hero->direction = facing;
        // The launch direction is straight up, yet the point ahead comes from the hero's facing:
        // from x = -10 it is 20 facing right and -40 facing left, at the launch height.
        RobinBirdProjectile* n = Fire({-10, 3}, {0, 1});
        EXPECT_EQ(n->fallbackTargetPosition, (sky::Vec2{-10 + 30 * facing, 3}));
        sky::Ref<RobinBirdProjectile> ref = n;
        sky::Vec2 last;
        int steps = 0;
        while (ref && steps < 150) {
            // Read before each step, because the note may be gone after it and the last known
            // position is what gets compared.
            last = ref->body->position();
            Physics(1);
            ++steps;
        }
        EXPECT_FALSE(ref);
        EXPECT_NEAR(last.x, -10 + 30 * facing, 1.0f);
        EXPECT_LT(steps, 150);  // well before its 3 s
    }
}

TEST_F(NoteProjectileTest, ZeroDirectionFliesRight) {
    // A zero vector has no direction to normalise, so the launch falls back to the right.
    RobinBirdProjectile* n = Fire({0, 3}, {0, 0});
    EXPECT_EQ(n->direction, (sky::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(n->data.selfdirection, 1);
}

TEST_F(NoteProjectileTest, WallBurstsWithItsEffectAndDamagesNobody) {
    for (bool ownWallEffect : {true, false}) {
        sky::SceneObject* wall = Ground({2, 3}, {0.5f, 4});
        auto* behind = Standing("Behind", 3);
        behind->transform()->SetPosition({3, 3, 0});
        RobinBirdProjectile* n = Note({0, 3});
        // The foe stands one unit beyond the wall's centre, well within this radius. Its zero hits
        // therefore show that a burst on a wall deals no splash.
        n->splashRadius = 3;
        n->hitEffect = Effect(1);
        if (ownWallEffect) n->wallHitEffect = Effect(2);
        n->LaunchDirection(hero, hero, {1, 0}, 1, nullptr);
        sky::Ref<RobinBirdProjectile> ref = n;
        Physics(10);
        EXPECT_FALSE(ref);
        EXPECT_EQ(behind->hits, 0);
        // With a wall effect set, that one is copied. Without it, the ordinary hit effect with id
        // 1 takes its place.
        EXPECT_EQ(Copies(ownWallEffect ? 2 : 1), 1);
        for (NoteFxMark* m : sky::FindObjectsOfType<NoteFxMark>(true)) sky::Destroy(m->gameObject());
        sky::Destroy(wall);
        sky::Destroy(behind->gameObject());
        Physics(1);
    }
}

TEST_F(NoteProjectileTest, SplashStrikesEachCreatureInRangeOnce) {
    struct Case {
        float splash;
        int neighbourHits;
    };
    // The neighbour is 1.2 from the struck foe: out of a splash of 0, within one of 2. The far
    // one, 6 away, is spared in both cases.
    for (const Case c : {Case{0, 0}, Case{2, 1}}) {
        auto* touched = Standing("Touched", 3);
        auto* neighbour = Standing("Neighbour", 4.2f);
        // A splash counted per collider would strike this creature twice.
        neighbour->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.4f);  // two colliders
        auto* far = Standing("Far", 9);
        RobinBirdProjectile* n = Note({0, 1});
        n->splashRadius = c.splash;
        n->LaunchDirection(hero, hero, {1, 0}, 1, touched);
        Physics(10);
        EXPECT_EQ(touched->hits, 1);
        EXPECT_EQ(neighbour->hits, c.neighbourHits) << c.splash;
        EXPECT_EQ(far->hits, 0);
        for (auto* m : {touched, neighbour, far}) sky::Destroy(m->gameObject());
        Physics(1);
    }
}

TEST_F(NoteProjectileTest, OwnerDownOrGoneEndsTheNoteWithoutAHitThatStep) {
    for (bool destroyOwner : {false, true}) {
        // The first pass left the hero without health, so the second needs a new one, set up with
        // the enemy tag and health of its own.
        if (destroyOwner) {
            hero = MakeControlableHero();
            hero->Enemy = "enemy";
            hero->MaxHealth = hero->health = 1000;
        }
        // Close to the launch point, so that a note which moved and struck before checking its
        // owner would be noticed.
        auto* foe = Standing("Foe", 0.6f);
        Physics(1);
        RobinBirdProjectile* n = Fire({0, 1}, {1, 0}, foe);
        sky::Ref<RobinBirdProjectile> ref = n;
        if (destroyOwner) sky::Destroy(hero->gameObject());
        else hero->health = 0;
        Physics(1);
        EXPECT_FALSE(ref);
        EXPECT_EQ(foe->hits, 0) << (destroyOwner ? "owner gone" : "owner down");
        sky::Destroy(foe->gameObject());
        Physics(1);
    }
}

TEST_F(NoteProjectileTest, DrumRingReachesItsRadiusAndStrikesEachFoeInItsBandOnce) {
    auto* near = Standing("Near", 3);
    auto* twoBoxes = Standing("TwoBoxes", -6);
    twoBoxes->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.5f);
    RobinBirdProjectile* drum = Note({0, 1}, true);
    drum->LaunchDirection(hero, hero, {1, 0}, 1, nullptr);
    // The ring does not strike through its collider. It compares distances with the band between
    // its previous and its current radius.
    EXPECT_FALSE(drum->hitbox->enabled());
    sky::Ref<RobinBirdProjectile> ref = drum;
    CountingFoe* late = nullptr;
    for (int step = 1; step <= 32; ++step) {
        Physics(1);
        // Born wholly inside the part of the ring already passed: never struck.
        if (step == 24) late = Standing("Late", 1.2f);
    }
    // The radius grows evenly from 0.15 to 8 in 0.65 s, and 32 steps of 0.02 s make 0.64 s, so it
    // stands near 7.88.
    EXPECT_NEAR(drum->previousRadius, 0.15f + 7.85f * 0.64f / 0.65f, 1e-3f);
    Physics(1);
    EXPECT_FALSE(ref);  // done at 0.65 s, radius 8
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(twoBoxes->hits, 1);
    ASSERT_NE(late, nullptr);
    // After 24 steps the ring was already about 5.9 wide in radius, and the late foe appeared only
    // 1.2 from the centre.
    EXPECT_EQ(late->hits, 0);
}

TEST_F(NoteProjectileTest, PauseAndLockHoldNotesAndRings) {
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        auto* foe = Standing("Foe", 4);
        RobinBirdProjectile* n = Fire({0, 1}, {1, 0}, foe);
        RobinBirdProjectile* drum = Note({0, 1}, true);
        drum->LaunchDirection(hero, hero, {1, 0}, 1, nullptr);
        sky::Ref<RobinBirdProjectile> drumRef = drum;
        SetHold(hold);
        Physics(20);
        EXPECT_FLOAT_EQ(n->age, 0);
        EXPECT_FLOAT_EQ(drum->age, 0);
        EXPECT_EQ(n->body->position(), (sky::Vec2{0, 1}));
        EXPECT_EQ(foe->hits, 0);
        SetHold(Hold::None);
        Physics(20);
        // In 0.4 s the ring grows to about 4.98 and so passes the foe at 4.
        EXPECT_EQ(foe->hits, 2);  // the note and the ring
        sky::Destroy(foe->gameObject());
        // At 0.4 s of its 0.65 s the ring is still growing and could strike the foe of the next
        // pass, so it is removed here if it still exists.
        if (drumRef) sky::Destroy(drumRef->gameObject());
        Physics(1);
    }
}

}  // namespace
