// The combatant in a scene of the game: struck, dead and removed.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/combat/mainbehavier.h"

TEST(CombatTrialScene, DummyIsStruckDiesAndIsRemoved) {
    sky::Engine engine;
    sky::LogCapture log;
    content::RegisterAll();
    sky::Scenes::Load("CombatTrial");
    engine.Tick(0);
    sky::SceneObject* dummy = sky::FindObjectByName("木桩");
    ASSERT_NE(dummy, nullptr);
    sky::Ref<sky::SceneObject> handle = dummy;
    engine.StepFrames(180);  // 3 s: five strikes of 120 bring 500 to 0
    EXPECT_TRUE(log.Contains("木桩 falls"));
    EXPECT_TRUE(handle->GetComponent<Mainbehavier>()->isdead);
    engine.StepFrames(90);  // 1.5 s more
    EXPECT_FALSE(handle.Alive());
    EXPECT_TRUE(log.Contains("木桩 removed"));
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}
