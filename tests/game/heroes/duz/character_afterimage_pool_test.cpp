/*
 * Checks how a fixed set of tinted hero copies is made, shown, reused and taken down as the sword
 * hero's afterimages. Each test first calls MakePool, because the counting helpers walk the
 * children of the pool's root. Emission, by the running timer or by a single EmitNow, puts a copy
 * at the back of the active list. A copy that runs out or is cleared goes back to the available
 * list, and when none is available the oldest active one is taken again. The tests read both lists
 * directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "duz_fixture.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/duz/character_afterimage_pool.h"
#include "game/team/controlable.h"

namespace {

class AfterimagePoolTest : public DuzFixture {
protected:
    CharacterAfterimagePool* pool = nullptr;

    // Reuses the component if the hero already has one, so a second call configures the same pool
    // again. The tint's 0.8 and 0.55 are the green and alpha factors that the tinting test
    // expects.
    void MakePool(int size, float interval, float lifetime) {
        pool = hero->GetOrAddComponent<CharacterAfterimagePool>();
        pool->Configure(hero->transform(), kit->Cloneprefab.Get(), size, interval, lifetime,
                        {0.25f, 0.8f, 1, 0.55f});
    }
    // Copies waiting for use stay under the root but inactive, so the active ones are those on
    // show.
    int Showing() const {
        int n = 0;
        for (sky::Transform* c : pool->poolRoot->children())
            if (c->gameObject()->activeSelf()) ++n;
        return n;
    }
    int Made() const { return static_cast<int>(pool->poolRoot->children().size()); }
};

TEST_F(AfterimagePoolTest, ConfigureClampsItsNumbersAndMakesTheRoots) {
    struct Case {
        int size;
        float interval, lifetime;
        int wantSize;
        float wantInterval, wantLifetime;
    };
    // Zero and negative numbers come out as 1 copy, 0.01 s and 0.02 s; the last row is in range
    // and passes unchanged.
    const Case cases[] = {{0, 0, 0, 1, 0.01f, 0.02f}, {-4, -1, -1, 1, 0.01f, 0.02f}, {3, 0.05f, 0.3f, 3, 0.05f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Without this the helper would find the last row's component, and its copies would count
        // towards this row.
        if (pool) sky::DestroyImmediate(pool);
        pool = nullptr;
        Frames(1);
        MakePool(c.size, c.interval, c.lifetime);
        EXPECT_EQ(pool->maximumPoolSize, c.wantSize);
        EXPECT_FLOAT_EQ(pool->emitInterval, c.wantInterval);
        EXPECT_FLOAT_EQ(pool->ghostLifetime, c.wantLifetime);
        EXPECT_EQ(Made(), c.wantSize);
        EXPECT_EQ(pool->available.size(), static_cast<size_t>(c.wantSize));
    }
    const std::string name = hero->name();
    sky::SceneObject* root = pool->poolRoot->gameObject();
    sky::SceneObject* staging = pool->stagingRoot->gameObject();
    EXPECT_EQ(root->name(), name + " Afterimage Pool");
    EXPECT_EQ(staging->name(), name + " Afterimage Staging");
    EXPECT_EQ(root->layer(), 2);
    EXPECT_FALSE(staging->activeSelf());
    // The root hangs on no parent, so copies stay where they were emitted while the hero moves on.
    EXPECT_EQ(root->transform()->parent(), nullptr);
    // Configuring again keeps the copies and only tops the pool up.
    pool->Configure(hero->transform(), kit->Cloneprefab.Get(), 5, 0.05f, 0.3f, {1, 1, 1, 1});
    // The last row left 3 copies, so asking for 5 makes just 2 more.
    EXPECT_EQ(Made(), 5);
}

TEST_F(AfterimagePoolTest, WhenEveryCopyShowsTheOldestIsRecycledInsteadOfGrowingThePool) {
    // At one copy per 0.02 s, 18 copies are used up after about 0.36 s, long before the first
    // one's 1 s is over. The 30 or more emissions below therefore need at least 12 reuses.
    MakePool(18, 0.02f, 1.0f);  // lives 50 intervals
    pool->StartEmitting();
    Frames(30);
    EXPECT_EQ(Made(), 18);
    EXPECT_EQ(pool->active.size(), 18u);
    EXPECT_TRUE(pool->available.empty());
    EXPECT_GE(pool->emittedCount, 30);
    // The newest copy stands where the hero stands now.
    hero->transform()->SetPosition({4, 0, 0});
    Frames(1);
    EXPECT_NEAR(pool->active.back().root->transform()->position().x, 4, 1e-4);
}

TEST_F(AfterimagePoolTest, StoppingLetsCopiesRunOutOrClearsThemAtOnce) {
    // A copy lives 0.28 / 0.045, or about 6 intervals, so far fewer than 18 show at once and the
    // pool never has to recycle here.
    MakePool(18, 0.045f, 0.28f);
    pool->StartEmitting();
    EXPECT_EQ(Showing(), 1);  // one copy at once
    Frames(10);
    const int shown = Showing();
    EXPECT_GE(shown, 4);
    pool->StopEmitting(false);
    // Stopping without clearing ends new emissions, but the copies already out keep their
    // remaining time: some still show after 2 frames, none after 17.
    Frames(2);
    EXPECT_GT(Showing(), 0);
    Frames(15);
    EXPECT_EQ(Showing(), 0);

    pool->StartEmitting();
    Frames(6);
    ASSERT_GT(Showing(), 0);
    pool->StopEmitting(true);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(pool->available.size(), 18u);
}

TEST_F(AfterimagePoolTest, ACopyTakesTheLoopFractionOrTheLastPoseOfAOneShot) {
    // Two copies serve three emissions without a frame between them, so the last row lands on a
    // recycled copy, which must take the new pose too.
    MakePool(2, 0.045f, 0.28f);
    struct Case {
        const char* state;
        float time, want;
    };
    // A loop keeps its fraction, so 3.25 becomes 0.25. A one-shot past its end is held at 1, so
    // 1.7 becomes 1, while 0.4 is still within the clip and stays.
    const Case cases[] = {{duz::kIdle, 3.25f, 0.25f}, {duz::kAttack1, 1.7f, 1.0f}, {duz::kAttack1, 0.4f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        kit->animator->Play(c.state, 0, c.time);
        // A step of zero time applies the requested state without moving the clip on, so the copy
        // reads exactly the row's time.
        kit->animator->Update(0);
        pool->EmitNow();
        const CharacterAfterimagePool::AfterimageEntry& e = pool->active.back();
        const sky::AnimatorStateInfo info = e.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state));
        EXPECT_NEAR(info.normalizedTime, c.want, 1e-4);
        // Disabled and at speed 0, the copy's animator cannot move the pose on while the copy
        // shows.
        EXPECT_FALSE(e.animator->enabled());
        EXPECT_FLOAT_EQ(e.animator->speed, 0);
    }
}

// A copy of the whole hero template shows the pose and nothing else: the kit
// and the body were never created, so nothing subscribed, registered or
// reached the HUD.
TEST_F(AfterimagePoolTest, ASanitisedCopyOfTheHeroIsInertAndTinted) {
    const int heroesBefore = static_cast<int>(sky::FindObjectsOfType<duz>().size());
    MakePool(1, 0.045f, 0.28f);
    pool->EmitNow();
    ASSERT_EQ(pool->active.size(), 1u);
    sky::SceneObject* copy = pool->active.back().root.Get();
    ASSERT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->name(), "Character Clone Afterimage");
    EXPECT_EQ(copy->tag(), "Untagged");
    EXPECT_EQ(copy->layer(), 2);
    // Gives start-up code on the copy three frames in which it could run before the checks look
    // for its traces.
    Frames(3);
    duz* copyKit = copy->GetComponent<duz>();
    Controlable* copyBody = copy->GetComponent<Controlable>();
    ASSERT_NE(copyKit, nullptr);
    ASSERT_NE(copyBody, nullptr);
    EXPECT_FALSE(copyKit->Created());
    EXPECT_FALSE(copyBody->Created());
    EXPECT_FALSE(copyKit->enabled());
    EXPECT_EQ(static_cast<int>(sky::FindObjectsOfType<duz>().size()), heroesBefore);
    EXPECT_EQ(manager->player.Get(), hero);
    for (sky::Collider2D* c : copy->GetComponentsInChildren<sky::Collider2D>(true)) EXPECT_FALSE(c->enabled());
    for (sky::RigidBody2D* rb : copy->GetComponentsInChildren<sky::RigidBody2D>(true)) EXPECT_FALSE(rb->simulated());
    const auto& e = pool->active.back();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(e.renderers.empty());
    for (size_t i = 0; i < e.renderers.size(); ++i) {
        const sky::Color c = e.renderers[i]->color;
        EXPECT_FLOAT_EQ(c.g, e.baseColors[i].g * 0.8f);
        EXPECT_FLOAT_EQ(c.a, e.baseColors[i].a * 0.55f);
        // One below the sprite's own order, so within the same sorting layer the copy is drawn
        // behind the hero.
        EXPECT_EQ(e.renderers[i]->sortingOrder, e.baseSortingOrders[i] - 1);
    }
    // Destroying the pool takes both roots with every copy.
    sky::Ref<sky::SceneObject> root = pool->poolRoot->gameObject();
    sky::Destroy(pool);
    Frames(1);
    EXPECT_FALSE(root);
}

}  // namespace
