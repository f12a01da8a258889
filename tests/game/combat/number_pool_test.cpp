// The floating-number pool: fixed size, reuse of the oldest, lifetimes, the pop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/text/world_text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/hit_effect.h"
#include "game/combat/number_pool.h"

namespace {

// Tests the pool that hands out floating combat numbers, with a small yellow text template in
// place of the real one. MakePool builds a filled pool; numbers are then taken with GetFromPool or
// displayed with Show, and engine ticks age them until they return. Several tests use a pool of
// one, where each request must yield the same object, to get hold of the number that Show used.
// The hooks and the newest-pool pointer are shared statically, so the hooks are reset around each
// test.
class NumberPoolTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;

    void SetUp() override {
        // The hooks are static and would otherwise carry a pool registration from one test into
        // the next, hence the reset on both ends.
        CombatHooks::Reset();
        if (!sky::Templates::Has("TestNumber"))
            sky::Templates::Register("TestNumber", [](sky::SceneObject& root) {
                root.SetName("TestNumber");
                root.AddComponent<sky::WorldText>()->color = sky::Color(1, 1, 0, 1);
            });
    }
    void TearDown() override { CombatHooks::Reset(); }

    // The pool fills itself during activation and not on a later tick, so callers can check
    // CreatedCount right away. On an object that is already active, creation would run before the
    // template is set, which is the case WithoutTemplateShowDoesNothing relies on.
    NumberPool* MakePool(int capacity, int count = 0) {
        sky::SceneObject* o = sky::SceneObject::Create("Numbers");
        o->SetActive(false);  // fields first, then the creation step
        NumberPool* pool = o->AddComponent<NumberPool>();
        pool->ElementPrefrab = sky::Templates::Get("TestNumber");
        pool->capacity = capacity;
        pool->Count = count;
        o->SetActive(true);
        return pool;
    }
};

TEST_F(NumberPoolTest, FullPoolReusesItsOldestNumber) {
    NumberPool* pool = MakePool(2);
    sky::SceneObject* first = pool->GetFromPool();
    sky::SceneObject* second = pool->GetFromPool();
    sky::SceneObject* third = pool->GetFromPool();
    EXPECT_NE(first, second);
    // Nothing is free after two requests, so the first number is taken back and becomes the
    // newest. That leaves the second as the oldest, which the next request must return.
    EXPECT_EQ(third, first);
    EXPECT_EQ(pool->CreatedCount(), 2);
    EXPECT_EQ(pool->ActiveCount(), 2);
    // The oldest on screen is now the second one.
    EXPECT_EQ(pool->GetFromPool(), second);
}

TEST_F(NumberPoolTest, PoolSizeIsTheLargerOfCountAndCapacityAndAtLeastOne) {
    struct Case {
        int count, capacity, made;
    };
    // The size is max(Count, capacity, 1): 200 and 128 make 200, while 0 and 0 still make one
    // number.
    for (Case c : {Case{200, 128, 200}, Case{0, 0, 1}, Case{0, 3, 3}, Case{5, 2, 5}}) {
        NumberPool* pool = MakePool(c.capacity, c.count);
        EXPECT_EQ(pool->CreatedCount(), c.made) << c.count << "/" << c.capacity;
        EXPECT_EQ(pool->ActiveCount(), 0);
    }
}

TEST_F(NumberPoolTest, WithoutTemplateShowDoesNothing) {
    sky::SceneObject* o = sky::SceneObject::Create("Numbers");
    NumberPool* pool = o->AddComponent<NumberPool>();
    pool->Show({0, 0, 0}, "12", sky::Color::White(), 6, 1);
    EXPECT_EQ(pool->CreatedCount(), 0);
    EXPECT_EQ(pool->GetFromPool(), nullptr);
    EXPECT_TRUE(log.Contains("no number template"));
}

TEST_F(NumberPoolTest, NumberReturnsAfterItsDurationValue) {
    struct Case {
        float duration, lifeSeconds;
    };
    constexpr float kDt = 0.01f;
    // The lifetime is duration / 10 + 0.1 seconds, with negative durations counted as 0: 6 gives
    // 0.7 and -3 gives 0.1.
    for (Case c : {Case{6, 0.7f}, Case{5, 0.6f}, Case{1, 0.2f}, Case{0, 0.1f}, Case{-3, 0.1f}}) {
        NumberPool* pool = MakePool(4);
        pool->Show({0, 0, 0}, "8", sky::Color::White(), c.duration, 1);
        int frames = 0;
        // The frame limit ends the loop if a number never comes back, so the test fails instead of
        // hanging.
        while (pool->ActiveCount() > 0 && frames < 1000) {
            engine.Tick(kDt);
            ++frames;
        }
        EXPECT_NEAR(frames * kDt, c.lifeSeconds, kDt * 1.5f) << "duration " << c.duration;
    }
}

TEST_F(NumberPoolTest, ShowSetsTextColourScaleAndPopsOnce) {
    NumberPool* pool = MakePool(1);
    pool->Show({10, 0, 0}, "免疫", sky::Color(0.5f, 0.5f, 0.5f, 1), 5, 0.5f);
    ASSERT_EQ(pool->ActiveCount(), 1);
    sky::SceneObject* number = pool->GetFromPool();  // reuses it: the pool's only number
    // Fetching the number has just wiped its text, colour and scale, so it is shown again; the
    // pointer stays good because the pool has no other number to use.
    pool->Show({10, 0, 0}, "免疫", sky::Color(0.5f, 0.5f, 0.5f, 1), 5, 0.5f);
    auto* text = number->GetComponent<sky::WorldText>();
    EXPECT_EQ(text->text, "免疫");
    EXPECT_FLOAT_EQ(text->color.r, 0.5f);
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 0.5f);
    const sky::Vec3 start = number->transform()->position();
    // The place is jittered, so only ranges can be checked: up to 0.5 to either side and 0.5 to 2
    // above the given point.
    EXPECT_NEAR(start.x, 10, 0.5f);
    EXPECT_GE(start.y, 0.5f);
    EXPECT_LE(start.y, 2.0f);
    for (int i = 0; i < 20; ++i) engine.Tick(0.01f);  // 0.2 s: past the pop
    // +0.115 growth then -0.075 shrink, in absolute scale units.
    EXPECT_NEAR(number->transform()->localScale().x, 0.5f + 0.04f, 1e-4f);
    // The scale and the pop leave z at 1.
    EXPECT_NEAR(number->transform()->localScale().z, 1.0f, 1e-6f);
    // Rose: 5 t - 7.5 t^2 per step sums to about 0.7 over 0.2 s.
    EXPECT_GT(number->transform()->position().y, start.y + 0.5f);
}

TEST_F(NumberPoolTest, ReuseRestoresTemplateColourAndScale) {
    NumberPool* pool = MakePool(1);
    pool->Show({0, 0, 0}, "99", sky::Color(1, 0, 0, 1), 6, 0.5f);
    sky::SceneObject* number = pool->GetFromPool();
    auto* text = number->GetComponent<sky::WorldText>();
    EXPECT_EQ(text->text, "");
    // Show had set green to 0, so a value of 1 can only come from restoring the template.
    EXPECT_FLOAT_EQ(text->color.g, 1);  // the template's yellow
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 1);
}

TEST_F(NumberPoolTest, NumberDeactivatedElsewhereIsGivenBack) {
    NumberPool* pool = MakePool(3);
    sky::SceneObject* number = pool->GetFromPool();
    number->SetActive(false);
    // The pool is not told about the deactivation; it notices on its next update and frees the
    // number.
    engine.Tick(0.01f);
    EXPECT_EQ(pool->ActiveCount(), 0);
    pool->ReturnPool(number);  // already free: ignored
    // An object the pool did not create must be left alone: it stays active and does not change
    // the count.
    sky::SceneObject* stranger = sky::SceneObject::Create("Stranger");
    pool->ReturnPool(stranger);
    EXPECT_TRUE(stranger->activeInHierarchy());
    EXPECT_EQ(pool->ActiveCount(), 0);
}

TEST_F(NumberPoolTest, HookShowsThroughTheNewestPoolAndStopsWhenItIsGone) {
    NumberPool::RegisterHook();
    NumberPool* older = MakePool(2);
    NumberPool* newer = MakePool(2);
    CombatHooks::ShowNumber({0, 0, 0}, "5", sky::Color::White(), 6, 1);
    EXPECT_EQ(newer->ActiveCount(), 1);
    EXPECT_EQ(older->ActiveCount(), 0);
    sky::Destroy(newer->gameObject());
    engine.Tick(0.01f);
    // The older pool does not take over when the newest is gone, so the second ShowNumber reaches
    // no pool at all.
    EXPECT_FALSE(NumberPool::instance);
    CombatHooks::ShowNumber({0, 0, 0}, "5", sky::Color::White(), 6, 1);  // no pool answers: no crash
    EXPECT_EQ(older->ActiveCount(), 0);
}

}  // namespace
