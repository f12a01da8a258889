// The effect spawner: rows by index and name, the table's bounds, owners,
// timed template copies and the tower scene's shock-wave rule.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/fx_manager.h"
#include "game/render/fx.h"

namespace {

// Runs FXManager on a three-row table of small registered templates and checks what PlayFX spawns,
// refuses, hands an owner to and later removes. Spawned copies are recognised by the template's
// name with "(Clone)" added. The fixture resets CombatHooks around each test and builds the first
// manager, while the tower test makes its own engine and manager because the active scene has to
// change first.
sky::SceneObject* EffectTemplate(const std::string& name, FX::Type type) {
    // A name keeps the builder it was first registered with, so type counts only on the first
    // call; the two "TestBurst" rows below share one registration.
    if (!sky::Templates::Has(name))
        sky::Templates::Register(name, [name, type](sky::SceneObject& root) {
            root.SetName(name);
            root.AddComponent<FX>()->_type = type;
        });
    return sky::Templates::Get(name);
}

class FXManagerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    FXManager* manager = nullptr;

    void SetUp() override {
        CombatHooks::Reset();
        manager = MakeManager();
    }
    void TearDown() override { CombatHooks::Reset(); }

    FXManager* MakeManager() {
        sky::SceneObject* o = sky::SceneObject::Create("FXManager");
        FXManager* m = o->AddComponent<FXManager>();
        // Rows 0 and 1 are bursts and row 2 is the shock wave; the tests rely on these positions.
        m->Fxlist = {{"coin", EffectTemplate("TestBurst", FX::Type::Burst)},
                     {"lock", EffectTemplate("TestBurst", FX::Type::Burst)},
                     {"冲击", EffectTemplate("TestWave", FX::Type::ShockWave)}};
        return m;
    }
};

TEST_F(FXManagerTest, RowsByIndexAndNameSpawnAtThePositionWithoutRotation) {
    sky::SceneObject* byIndex = manager->PlayFX(0, {3, 4, 0});
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->name(), "TestBurst(Clone)");
    EXPECT_FLOAT_EQ(byIndex->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(byIndex->transform()->position().y, 4);
    sky::SceneObject* byName = manager->PlayFX(std::string("冲击"), {1, 0, 0});
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->name(), "TestWave(Clone)");
    EXPECT_EQ(manager->PlayFX(std::string("没有"), {0, 0, 0}), nullptr);
}

TEST_F(FXManagerTest, IndexOutsideTheTableLogsAndAnswersNone) {
    // One below the table, the first index past its three rows, and one far beyond.
    for (int index : {-1, 3, 100}) {
        // Clearing on each pass keeps the count at one per index instead of adding up over the
        // loop.
        log.Clear();
        EXPECT_EQ(manager->PlayFX(index, {0, 0, 0}), nullptr) << index;
        EXPECT_EQ(log.Count(sky::LogLevel::Error), 1) << index;
    }
}

TEST_F(FXManagerTest, IndexWithOwnerTellsTheEffect) {
    sky::SceneObject* hero = sky::SceneObject::Create("Hero");
    sky::SceneObject* copy = manager->PlayFX(1, {0, 0, 0}, hero);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<FX>()->Owner.Get(), hero);
}

TEST_F(FXManagerTest, TemplateCopiesAreGoneThreeSecondsLater) {
    // A marker without owner only hides itself: the manager's timer removes it.
    FX* fx = EffectTemplate("TestMarker", FX::Type::lockUI)->GetComponent<FX>();
    // Held through a Ref because the object disappears during the test and a plain pointer could
    // not tell.
    sky::Ref<sky::SceneObject> copy = manager->PlayFX(fx, {0, 0, 0}, nullptr);
    ASSERT_TRUE(copy);
    engine.StepFrames(170, 1.0f / 60);  // 2.83 s
    EXPECT_TRUE(copy);
    // 190 frames in total are 3.17 s, so the two checks enclose the three-second mark.
    engine.StepFrames(20, 1.0f / 60);
    EXPECT_FALSE(copy);
}

TEST_F(FXManagerTest, SecondManagerRemovesItselfAndHookUsesTheFirst) {
    sky::Ref<sky::SceneObject> second = MakeManager()->gameObject();
    // No frame has run since the second manager was made, so its object must be gone as soon as
    // MakeManager returns.
    EXPECT_FALSE(second);
    EXPECT_EQ(FXManager::instance.Get(), manager);
    // SetUp has reset the hooks, so the hook must be registered before CombatHooks::PlayFX can
    // reach the manager.
    FXManager::RegisterHook();
    CombatHooks::PlayFX(2, {0, 0, 0});
    EXPECT_NE(sky::FindObjectByName("TestWave(Clone)"), nullptr);
}

TEST(FXManagerTower, ShockWavesAreSkippedOnlyInTheTowerScene) {
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* wave = EffectTemplate("TestWave", FX::Type::ShockWave);
    sky::SceneObject* burst = EffectTemplate("TestBurst", FX::Type::Burst);
    // Asked before the tower is loaded: the same wave template is skipped later, so the scene
    // decides, not the type alone.
    EXPECT_FALSE(FXManager::ShouldSkipInCurrentScene(wave));
    sky::Scenes::Register(FXManager::kTowerScene, [](sky::Scene&) {});
    sky::Scenes::Load(FXManager::kTowerScene);
    engine.Tick(0);
    ASSERT_EQ(sky::Scenes::ActiveName(), FXManager::kTowerScene);
    sky::SceneObject* o = sky::SceneObject::Create("FXManager");
    FXManager* m = o->AddComponent<FXManager>();
    m->Fxlist = {{"a", burst}, {"b", burst}, {"wave", wave}};
    EXPECT_TRUE(FXManager::ShouldSkipInCurrentScene(wave));
    EXPECT_FALSE(FXManager::ShouldSkipInCurrentScene(burst));
    // Row 2 exists, so the null comes from the skip and not from the bounds check.
    EXPECT_EQ(m->PlayFX(2, {0, 0, 0}), nullptr);
    EXPECT_NE(m->PlayFX(0, {0, 0, 0}), nullptr);
}

}  // namespace
