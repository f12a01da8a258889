// The flying sword: swept hits along a fast move, sticking in the ground, the
// held launch and the ally rule.
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/projectile_effects.h"
#include "projectile_fixture.h"

// Flies the sword with frames of chosen length, some long enough to carry it past its targets in
// one move, and reads hits, state flags and resting place. Every sword is first given a
// zero-length Tick for its set-up; commands such as HoverAt and FollowRelativeTo come after it,
// while HoldBeforeLaunch comes before. Played effects are recorded by name through a hook that
// lives as long as the fixture. In the held, hovering and following states the test watches the
// collider or the hit count, since the sword must not strike then.
class SwordTest : public ProjectileFixture {
protected:
    std::vector<std::string> effects;

    void SetUp() override {
        ProjectileFixture::SetUp();
        // The hook captures this fixture, so TearDown has to reset it; a later effect would
        // otherwise write into a destroyed object.
        ProjectileEffects::PlayNamed = [this](const std::string& name, sky::Vec3, float) { effects.push_back(name); };
    }
    void TearDown() override {
        ProjectileEffects::Reset();
        ProjectileFixture::TearDown();
    }
    飞剑射弹* Sword(sky::Vec2 at, sky::Vec2 dir, float speed, sky::SceneObject* shooter, const std::string& tag) {
        sky::SceneObject* o = sky::SceneObject::Create("Sword");
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<sky::BoxCollider2D>();
        box->SetSize({0.2f, 0.2f});
        box->SetIsTrigger(true);
        auto* s = o->AddComponent<飞剑射弹>();
        // A layer mask, not a layer number: the sword looks for ground on this one layer only.
        s->bulletGround = 1u << kGroundLayer;
        s->speed = speed;
        s->setattribute(10, tag, "sword", shooter);
        s->SetDirection(dir);
        return s;
    }
};

TEST_F(SwordTest, FastSwordHitsEveryFoeOnItsPathOnceAndSticksInTheGroundThatFrame) {
    Ground({0, -0.5f}, {20, 1});
    CountingFoe* upper = Foe("Upper", {0, 2.2f});
    CountingFoe* lower = Foe("Lower", {0, 0.9f});
    CountingFoe* aside = Foe("Aside", {3, 1.5f});
    // Scaling the 2-unit boxes to 0.6 leaves the foes at y = 1.9 to 2.5 and 0.6 to 1.2. Neither
    // touches the sword at its start (3) or its end (0.1), so only a sweep along the path can hit
    // them.
    upper->transform()->SetLocalScale({1, 0.3f, 1});
    lower->transform()->SetLocalScale({1, 0.3f, 1});
    sky::Ref<飞剑射弹> sword = Sword({0, 3}, {0, -1}, 100, nullptr, "enemy");
    engine.Tick(0);
    engine.Tick(0.05f);  // a 5-unit move for a 3-unit drop
    ASSERT_TRUE(sword);
    EXPECT_TRUE(sword->stopped);
    // The ground's top is at y = 0 and the sword is 0.2 high, so its centre rests at 0.1.
    EXPECT_NEAR(sword->transform()->position().y, 0.1f, 0.05f) << "resting on the ground's top";
    EXPECT_EQ(upper->hits, 1);
    EXPECT_EQ(lower->hits, 1);
    EXPECT_EQ(aside->hits, 0);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0], "发射");
    // 1.5 s in the ground, still inside its 2 s; the 12 frames further down bring it to 2.1 s.
    engine.StepFrames(30, 0.05f);
    EXPECT_EQ(upper->hits + lower->hits, 2) << "each foe once";
    ASSERT_TRUE(sword);
    engine.StepFrames(12, 0.05f);  // past the 2 s in the ground
    EXPECT_FALSE(sword);
}

TEST_F(SwordTest, HeldSwordCannotHitUntilItsLaunch) {
    // The foe stands on the sword's own spot, so an enabled collider would hit it at once.
    CountingFoe* foe = Foe("Foe", {0, 0});
    sky::Ref<飞剑射弹> sword = Sword({0, 0}, {1, 0}, 1, nullptr, "enemy");
    sword->HoldBeforeLaunch(0.5f);
    engine.Tick(0);
    // 0.4 s is short of the 0.5 s hold, and ten more frames make 0.6 s.
    engine.StepFrames(20, 0.02f);
    EXPECT_EQ(foe->hits, 0);
    EXPECT_FALSE(sword->bulletCollider->enabled());
    engine.StepFrames(10, 0.02f);
    EXPECT_FALSE(sword->waitingToLaunch);
    EXPECT_TRUE(sword->bulletCollider->enabled());
    engine.StepFrames(3, 0.02f);
    EXPECT_EQ(foe->hits, 1);
    engine.StepFrames(60, 0.02f);  // a flight without ground ends after a second
    EXPECT_FALSE(sword);
}

struct AllyCase {
    const char* name;
    Mainbehavier::Team team;
    const char* tag;
    bool hit;
};

TEST_F(SwordTest, HeroSwordNeverHitsAlliesTaggedOrNot) {
    using T = Mainbehavier::Team;
    CountingFoe* hero = Foe("Hero", {-5, 0}, "Player");
    hero->team = T::Player;
    // The tag and the team disagree in two rows, and the team wins: the summon tagged "enemy" is
    // spared and the untagged foe is hit.
    for (AllyCase c : {AllyCase{"other hero", T::Player, "Player", false},
                       AllyCase{"summon tagged enemy", T::Friend, "enemy", false},
                       AllyCase{"untagged foe", T::Enemy, "Untagged", true},
                       AllyCase{"foe", T::Enemy, "enemy", true}}) {
        SCOPED_TRACE(c.name);
        CountingFoe* target = Foe("Target", {0, 0}, c.tag);
        target->team = c.team;
        // One frame of 0.05 s at speed 50 moves the sword 2.5 units, from x = -1 right through the
        // target at 0.
        sky::Ref<飞剑射弹> sword = Sword({-1, 0}, {1, 0}, 50, hero->gameObject(), "enemy");
        engine.Tick(0);
        engine.Tick(0.05f);
        EXPECT_EQ(target->hits, c.hit ? 1 : 0);
        EXPECT_EQ(hero->hits, 0);
        if (sword) sky::Destroy(sword->gameObject());
        sky::Destroy(target->gameObject());
        engine.Tick(0);
    }
}

TEST_F(SwordTest, AlliesAreOneTeamOrBothFriendly) {
    using T = Mainbehavier::Team;
    struct Case {
        T a, b;
        bool allies;
    };
    // Friend and Player are different teams on the same side, and the enemy team counts as its own
    // ally.
    for (Case c : {Case{T::Enemy, T::Enemy, true}, Case{T::Friend, T::Player, true}, Case{T::Player, T::Enemy, false},
                   Case{T::Friend, T::Enemy, false}})
        EXPECT_EQ(飞剑射弹::AreAllies(static_cast<int>(c.a), static_cast<int>(c.b)), c.allies);
}

TEST_F(SwordTest, HoverSpreadsToItsCentreThenFallsAfterItsDelay) {
    Ground({0, -0.5f}, {20, 1});
    sky::Ref<飞剑射弹> sword = Sword({0, 2}, {1, 0}, 0, nullptr, "enemy");
    engine.Tick(0);
    sword->HoverAt({4, 6}, 0.5f, 0, 0, 0);
    EXPECT_FALSE(sword->bulletCollider->enabled());
    // 0.6 s, a little more than the 0.5 s given for the move to the centre.
    engine.StepFrames(30, 0.02f);
    EXPECT_NEAR(sword->transform()->position().x, 4, 1e-3f);
    EXPECT_NEAR(sword->transform()->position().y, 6, 1e-3f);
    sword->FallDown(40, 0.2f);
    // 0.18 s of the 0.2 s delay. The next 0.4 s covers the rest of the delay and the 6-unit drop
    // at speed 40.
    engine.StepFrames(9, 0.02f);
    EXPECT_TRUE(sword->hovering) << "still waiting out its delay";
    engine.StepFrames(20, 0.02f);
    EXPECT_FALSE(sword->hovering);
    EXPECT_TRUE(sword->stopped) << "fell straight down into the ground";
    EXPECT_NEAR(sword->transform()->position().x, 4, 1e-3f);
}

TEST_F(SwordTest, FollowingSwordRidesItsTargetWithoutHittingThenFlies) {
    // Exactly where the sword will ride, at an offset of 3 from the hero at the origin, so it
    // overlaps the foe the whole time.
    CountingFoe* foe = Foe("Foe", {3, 0});
    sky::SceneObject* hero = sky::SceneObject::Create("Rider");
    sky::Ref<飞剑射弹> sword = Sword({0, 0}, {1, 0}, 0, nullptr, "enemy");
    engine.Tick(0);
    sword->FollowRelativeTo(hero->transform(), {3, 0}, 0.3f);
    engine.StepFrames(5, 0.02f);
    EXPECT_NEAR(sword->transform()->position().x, 3, 1e-3f);
    EXPECT_EQ(foe->hits, 0) << "no hits while riding along";
    // The hero jumps, and the sword must follow to (3, 5) instead of keeping the place it took at
    // the start.
    hero->transform()->SetPosition({0, 5, 0});
    engine.StepFrames(2, 0.02f);
    EXPECT_NEAR(sword->transform()->position().y, 5, 1e-3f);
    // 22 frames make 0.44 s in all, past the 0.3 s ride, so the collider is back on.
    engine.StepFrames(15, 0.02f);
    EXPECT_FALSE(sword->followingSource);
    EXPECT_TRUE(sword->bulletCollider->enabled());
}
