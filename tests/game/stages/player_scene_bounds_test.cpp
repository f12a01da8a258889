// Scene bounds: a fallen hero comes back to where it last stood (or to the
// fallback), the ends of the scene hold it with its collider inside, steadily
// even when it is wider than the room, and only solid, level ground under its
// feet counts as a safe spot.
#include "game/stages/player_scene_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/platform_effector_2d.h"
#include "game/stages/one_way_platform.h"
#include "tests/game/stages/world_test_support.h"

namespace {

using world_test::WorldFixture;

constexpr int kGroundLayer = 8;

class PlayerSceneBoundsTest : public WorldFixture {
protected:
    PlayerSceneBounds* bounds = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        auto* o = sky::SceneObject::Create("SceneBounds");
        bounds = o->AddComponent<PlayerSceneBounds>();
        bounds->horizontalLimits = {-10, 10};
        bounds->minimumY = -10;
        bounds->fallbackPosition = {-8, 1, 0};
        bounds->groundLayers = 1u << kGroundLayer;
    }
    // A box whose top edge is at y = top, from x0 to x1.
    sky::SceneObject* Floor(float x0, float x1, float top, bool trigger = false) {
        auto* o = sky::SceneObject::Create("Floor");
        o->SetLayer(kGroundLayer);
        o->transform()->SetPosition({(x0 + x1) / 2, top - 0.5f, 0});
        auto* box = o->AddComponent<sky::BoxCollider2D>();
        box->SetSize({x1 - x0, 1});
        box->SetIsTrigger(trigger);
        return o;
    }
    // Falls until the bounds bring the hero back up (in the same frame it passes minimumY).
    void Fall() {
        heroBody->SetGravityScale(1);
        for (int i = 0; i < 600; ++i) {
            const float before = hero->transform()->position().y;
            Frames(1);
            if (hero->transform()->position().y > before + 1) break;
        }
        heroBody->SetGravityScale(0);
    }
};

TEST_F(PlayerSceneBoundsTest, AFallBeforeAnyGroundReturnsToTheFallbackAndLaterToTheLastSafeSpot) {
    SetUpWorld(3, 0);
    Fall();
    EXPECT_EQ(hero->transform()->position(), sky::Vec3(-8, 1, 0));
    EXPECT_EQ(heroBody->velocity(), sky::Vec2(0, 0)) << "the fall stops where the hero is placed";
    EXPECT_FALSE(bounds->hasSafePosition);

    Floor(2, 6, 0);
    MoveHero(4, 1.0f);  // standing: the collider's bottom on the floor
    Frames(3);
    ASSERT_TRUE(bounds->hasSafePosition);
    EXPECT_NEAR(bounds->lastSafePosition.x, 4, 1e-4f);
    MoveHero(0, 1.0f);  // off the floor's end: falls
    Fall();
    EXPECT_NEAR(hero->transform()->position().x, 4, 1e-4f);
    EXPECT_NEAR(hero->transform()->position().y, 1, 0.05f);
}

TEST_F(PlayerSceneBoundsTest, AnEndHoldsTheColliderInsideAndAHeroAtTheLimitIsNotMoved) {
    SetUpWorld(12, 0);
    heroBody->SetVelocity({5, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform()->position().x, 9.5f) << "the half-width of the collider inside the limit";
    EXPECT_EQ(heroBody->velocity().x, 0);
    // Against the wall within rounding: no placement, the velocity is kept.
    MoveHero(9.5f + 1e-6f, 0);
    heroBody->SetVelocity({0, 2});
    bounds->ProtectPlayer(hero);
    EXPECT_EQ(heroBody->velocity().y, 2);
    EXPECT_EQ(hero->transform()->position().x, 9.5f + 1e-6f);
    MoveHero(-12, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(hero->transform()->position().x, -9.5f);
}

TEST_F(PlayerSceneBoundsTest, AHeroWiderThanTheRoomIsHeldAtTheNarrowedLowerBoundEveryFrame) {
    SetUpWorld(0.3f, 0);
    bounds->horizontalLimits = {-0.2f, 0.2f};  // the collider is 1 wide
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(hero->transform()->position().x, 0.3f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(PlayerSceneBounds::ClampX(5, 1, -1), 1);
    EXPECT_FLOAT_EQ(PlayerSceneBounds::ClampX(-5, 1, -1), 1);
}

TEST_F(PlayerSceneBoundsTest, OnlySolidLevelGroundUnderTheFeetIsASafeSpot) {
    struct Case {
        const char* name;
        bool trigger;
        float slopeDegrees;
        float rising;
        bool records;
    };
    const Case cases[] = {
        {"level ground", false, 0, 0, true},
        {"a trigger", true, 0, 0, false},
        {"a steep slope", false, 70, 0, false},
        {"a gentle slope", false, 30, 0, true},
        {"rising through", false, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        SetUp();
        // The floor's top face passes through the origin at any angle.
        const float a = c.slopeDegrees * 3.14159265f / 180;
        sky::SceneObject* floor = Floor(-3, 3, 0, c.trigger);
        floor->transform()->SetPositionAndRotation({0, -0.5f / std::cos(a), 0}, sky::Quat::Euler(0, 0, c.slopeDegrees));
        SetUpWorld(0, 1.05f);
        MoveHero(0, 1.05f);
        heroBody->SetVelocity({0, c.rising});
        bounds->hasSafePosition = false;
        bounds->ProtectPlayer(hero);
        EXPECT_EQ(bounds->hasSafePosition, c.records);
    }
}

TEST_F(PlayerSceneBoundsTest, APlatformTheHeroDropsThroughIsNoSafeSpot) {
    SetUpWorld(0, 1.05f);
    sky::SceneObject* ledge = Floor(-3, 3, 0);
    ledge->GetComponent<sky::BoxCollider2D>()->SetUsedByEffector(true);
    ledge->AddComponent<sky::PlatformEffector2D>();
    auto* platform = ledge->AddComponent<OneWayPlatform>();
    platform->through();
    Frames(1);
    EXPECT_FALSE(bounds->hasSafePosition);
    MoveHero(0, 0.3f);  // halfway into the platform: the ray starts inside it
    Frames(25);
    ASSERT_FALSE(platform->Dropping());
    EXPECT_FALSE(bounds->hasSafePosition);
    MoveHero(0, 1.05f);
    Frames(1);
    EXPECT_TRUE(bounds->hasSafePosition);
}

}  // namespace
