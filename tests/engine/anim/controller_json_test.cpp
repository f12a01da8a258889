// Controllers and clips read from JSON texts, and what bad texts give.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

using namespace sky;

namespace {

constexpr const char* kClip = R"({"name": "attack", "length": 0.5, "frameRate": 12,
  "events": [{"time": 0.25, "function": "animsound", "int": 2}, {"time": 0.1, "function": "Hit", "record": true, "float": 0.3}],
  "curves": [{"path": "arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]]}]})";

constexpr const char* kController = R"({"name": "hero",
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 2}],
  "layers": [{"name": "Base Layer", "default": "Idle",
    "states": [{"name": "Attack", "clip": "attack", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
               {"name": "Idle", "loop": true}],
    "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]}]})";

TEST(ControllerJsonTest, ReadsClipAndControllerThatPlay) {
    Engine engine;
    AnimationClipPtr clip = LoadClipJson(kClip);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frameCount(), 6);
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "Hit");  // kept in time order
    EXPECT_EQ(clip->events()[0].argKind, EventArgKind::Record);
    ControllerLoadResult r = LoadControllerJson(kController, {{"attack", clip}});
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_NE(r.controller, nullptr);
    SceneObject* obj = SceneObject::Create("hero");
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(r.controller);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.0f);
    a->SetTrigger("Attack");
    engine.Tick(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_EQ(r.controller->AnimationClips().size(), 1u);
}

TEST(ControllerJsonTest, BadTextsGiveNullAndAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"layers": []})", "no layer"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "nope"}]}]})", "unknown clip"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
         "unknown state"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "layers": [{"states": [{"name": "A"}]}]})",
         "known type"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Q"}]}]}]}]})",
         "unknown parameter"},
        {R"({"layers": [{"states": ["A"]}]})", "without a name"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": 3}]}]})", "malformed"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ControllerLoadResult r = LoadControllerJson(c.text, {});
        EXPECT_EQ(r.controller, nullptr) << c.text;
        ASSERT_FALSE(r.errors.empty()) << c.text;
        bool found = false;
        for (const auto& e : r.errors) found = found || e.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << c.text << " -> " << r.errors.front();
        EXPECT_GT(log.Count(LogLevel::Error), 0);
    }
}

TEST(ControllerJsonTest, BadClipTextsGiveNull) {
    LogCapture log;
    for (const char* t : {"[1]", R"({"curves": [{"property": "wobble"}]})", R"({"events": [{"time": 1}]})",
                          R"({"curves": [{"property": "scale.x", "keys": [[1]]}]})", R"({"name": 5, "length": "x"})"})
        EXPECT_EQ(LoadClipJson(t), nullptr) << t;
}

}  // namespace
