// The UI's static singletons start every launch empty.
#include "game/ui/ui_launch_resets.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/joystick.h"

// Adding the component sets the static instance, as an earlier run would have left it. The reset
// has to be registered before the phase runs, and it clears the instance although the stick object
// still exists.
TEST(UiLaunchResets, TheStickLeftFromAnEarlierRunIsForgotten) {
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* o = sky::SceneObject::Create("Stick");
    o->AddComponent<sky::RectTransform>();
    o->AddComponent<Joystick>();
    ASSERT_TRUE(Joystick::instance.IsSet());
    RegisterUiLaunchResets();
    sky::LaunchHooks::Run(sky::LaunchPhase::BeforeFirstScene);
    EXPECT_FALSE(Joystick::instance.IsSet());
}
