// The one-way platform: each drop holds the platform open for 0.4 s from the
// newest call, and it draws in front while a hero stands on it.
#include "game/stages/one_way_platform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

// The fixture keeps the platform and its effector and sprite on one object, so tests read the
// collider mask and sorting order directly.
class OneWayPlatformTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    OneWayPlatform* platform = nullptr;
    sky::PlatformEffector2D* effector = nullptr;
    sky::SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        sky::SceneObject* o = sky::SceneObject::Create("Platform");
        effector = o->AddComponent<sky::PlatformEffector2D>();
        sprite = o->AddComponent<sky::SpriteRenderer>();
        platform = o->AddComponent<OneWayPlatform>();
        platform->platform = o;
        // layerI is the mask of the closed platform and layerAfter the mask during a drop. The two
        // differ, so the mask shows which state holds.
        platform->layerI = 0xFFu;
        platform->layerAfter = 0x0Fu;
        effector->colliderMask = platform->layerI;
    }
    // A frame lasts 0.02 s, so 15 frames are 0.3 s.
    void Frames(int n) { engine.StepFrames(n, 0.02f); }
};

TEST_F(OneWayPlatformTest, EachDropIsOpenFor04SecondsFromTheNewestCall) {
    sky::SceneObject* hero = sky::SceneObject::Create("Hero");
    platform->player = hero;
    platform->through();
    EXPECT_EQ(effector->colliderMask, 0x0Fu);
    // Dropping also lets go of the hero that stood on the platform.
    EXPECT_FALSE(platform->player);
    Frames(15);  // 0.3 s: held down still, a second drop
    platform->through();
    Frames(10);  // 0.5 s after the first call, 0.2 s after the second
    EXPECT_EQ(effector->colliderMask, 0x0Fu);
    EXPECT_TRUE(platform->Dropping());
    // Brings the time since the second call to 0.42 s, just past the 0.4 s hold.
    Frames(11);
    EXPECT_EQ(effector->colliderMask, 0xFFu);
    EXPECT_FALSE(platform->Dropping());
}

TEST_F(OneWayPlatformTest, DrawsInFrontWhileAHeroStandsOnItAndBehindSoonAfterItLeaves) {
    platform->player = sky::SceneObject::Create("Hero");
    Frames(1);
    EXPECT_EQ(sprite->sortingOrder, OneWayPlatform::kFrontOrder);
    platform->player = nullptr;
    Frames(8);  // 0.16 s
    EXPECT_EQ(sprite->sortingOrder, OneWayPlatform::kFrontOrder);
    // The ninth frame makes 0.18 s without a hero, and the order falls back to 0.
    Frames(1);
    EXPECT_EQ(sprite->sortingOrder, 0);
}

TEST_F(OneWayPlatformTest, DeactivatedMidDropItClosesAgain) {
    platform->through();
    platform->gameObject()->SetActive(false);
    // No frame has run since the deactivation, so the mask must be restored at once and not by the
    // timer.
    EXPECT_EQ(effector->colliderMask, 0xFFu);
}

TEST_F(OneWayPlatformTest, WithoutAnEffectorADropIsRefusedWithALogLine) {
    sky::SceneObject* bare = sky::SceneObject::Create("Bare");
    auto* p = bare->AddComponent<OneWayPlatform>();
    // An accepted drop clears player, so a player that is still set afterwards shows the refusal.
    p->player = bare;
    p->through();
    EXPECT_TRUE(p->player);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
