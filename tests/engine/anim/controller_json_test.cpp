// Controllers and clips read from JSON texts, and what bad texts give.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

using namespace sky;

namespace {

// The events are written out of time order on purpose, 0.25 before 0.1, to show that loading sorts
// them. The frame count follows from 0.5 s * 12 = 6.
constexpr const char* kClip = R"({"name": "attack", "length": 0.5, "frameRate": 12,
  "events": [{"time": 0.25, "function": "animsound", "int": 2}, {"time": 0.1, "function": "Hit", "record": true, "float": 0.3}],
  "curves": [{"path": "arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]]}]})";

// Attack is listed first but Idle is the default, so the start state must come from the "default"
// entry and not from the order. Idle has no transitions of its own; only the anyState entry leads
// to Attack.
constexpr const char* kController = R"({"name": "hero",
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 2}],
  "layers": [{"name": "Base Layer", "default": "Idle",
    "states": [{"name": "Attack", "clip": "attack", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
               {"name": "Idle", "loop": true}],
    "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]}]})";

TEST(ControllerJsonTest, ReadsClipAndControllerThatPlay) {
    Engine engine;
    AnimationClipPtr clip = LoadClipJson(kClip);
    // An ASSERT, because the following lines dereference the clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frameCount(), 6);
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "Hit");  // kept in time order
    EXPECT_EQ(clip->events()[0].argKind, EventArgKind::Record);
    // The controller text refers to clips by name, and this map supplies the clip behind "attack".
    ControllerLoadResult r = LoadControllerJson(kController, {{"attack", clip}});
    // The message is built only when the check fails, so front() is never called on an empty list.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_NE(r.controller, nullptr);
    SceneObject* obj = SceneObject::Create("hero");
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(r.controller);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.0f);
    a->SetTrigger("Attack");
    engine.Tick(0.1f);
    // The trigger took the anyState transition out of Idle within one tick.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Idle has no clip, so Attack's is the only one listed.
    EXPECT_EQ(r.controller->AnimationClips().size(), 1u);
}

// Every text must give a null controller, at least one error holding the expected words, and an
// error in the log.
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
        // A new capture for each case keeps the messages of one text from counting for the next.
        LogCapture log;
        ControllerLoadResult r = LoadControllerJson(c.text, {});
        EXPECT_EQ(r.controller, nullptr) << c.text;
        ASSERT_FALSE(r.errors.empty()) << c.text;
        bool found = false;
        // One text may give several errors, so all of them are searched for the reason, not just
        // the first.
        for (const auto& e : r.errors) found = found || e.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << c.text << " -> " << r.errors.front();
        EXPECT_GT(log.Count(LogLevel::Error), 0);
    }
}

TEST(ControllerJsonTest, BadClipTextsGiveNull) {
    LogCapture log;
    // In order: a root that is not an object, an unknown property, an event without a function, a
    // key with a time but no value, and fields of the wrong type.
    for (const char* t : {"[1]", R"({"curves": [{"property": "wobble"}]})", R"({"events": [{"time": 1}]})",
                          R"({"curves": [{"property": "scale.x", "keys": [[1]]}]})", R"({"name": 5, "length": "x"})"})
        EXPECT_EQ(LoadClipJson(t), nullptr) << t;
}

TEST(ControllerJsonTest, NumbersOutOfRangeAreDataErrors) {
    // Each number ends up as a float, an int, a frame count or a cycle index;
    // converting a huge one is undefined, so the readers refuse it first.
    const char* clips[] = {
        R"({"length": %s})",
        R"({"frameRate": %s})",
        R"({"events": [{"time": %s, "function": "Hit"}]})",
        R"({"events": [{"function": "Hit", "int": %s}]})",
        R"({"events": [{"function": "Hit", "enum": %s}]})",
        R"({"events": [{"function": "Hit", "float": %s}]})",
        R"({"events": [{"function": "Hit", "vector": [0, %s]}]})",
        R"({"curves": [{"property": "scale.x", "keys": [[%s, 1]]}]})",
    };
    // Each form has one %s slot. The number is put in as text, so the parser sees it just as it is
    // written in the list of values.
    const char* controllers[] = {
        R"({"parameters": [{"name": "P", "type": "float", "default": %s}], "layers": [{"states": [{"name": "A"}]}]})",
        R"({"layers": [{"weight": %s, "states": [{"name": "A"}]}]})",
        R"({"layers": [{"states": [{"name": "A", "speed": %s}]}]})",
        R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": %s}]}]}]})",
        R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "duration": %s}]}]}]})",
    };
    char text[512];
    // 3e9 fits a float but exceeds the largest 32-bit int, 2147483647. 1e30 and -1e30 also fit a
    // float, while 1e400 is too large even for a double.
    for (const char* value : {"1e30", "-1e30", "3e9", "1e400"}) {
        for (const char* form : clips) {
            std::snprintf(text, sizeof text, form, value);
            LogCapture log;
            EXPECT_EQ(LoadClipJson(text), nullptr) << text;
            // A bad clip number is reported exactly once. For controllers the check below only
            // asks for at least one error.
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        }
        for (const char* form : controllers) {
            std::snprintf(text, sizeof text, form, value);
            LogCapture log;
            ControllerLoadResult r = LoadControllerJson(text, {});
            EXPECT_EQ(r.controller, nullptr) << text;
            EXPECT_GT(log.Count(LogLevel::Error), 0) << text;
        }
    }
    // NaN and infinities cannot be written in a JSON text (1e400 is refused as
    // text), but a clip made in code may still be handed one.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Holds the constructor's input and the frame count it must give.
    struct Made {
        float length, frameRate;
        int frames;
    };
    // A length that is NaN or infinite counts as 0 frames. A bad frame rate falls back to 60, so 2
    // s give 120. In the last case the product is far beyond an int and the count stops at
    // INT_MAX.
    for (const Made& m : {Made{nan, 60, 0}, Made{inf, 60, 0}, Made{-inf, 60, 0}, Made{2, nan, 120},
                          Made{2, inf, 120}, Made{1e30f, 1e30f, INT_MAX}}) {
        AnimationClip clip("made", m.length, m.frameRate);
        EXPECT_EQ(clip.frameCount(), m.frames) << m.length << " " << m.frameRate;
    }
}

TEST(ControllerJsonTest, AFastTinyLoopFiresABoundedNumberOfCycles) {
    Engine engine;
    AnimationClipPtr clip = LoadClipJson(R"({"length": 1e-6, "events": [{"time": 0, "function": "Tick"}]})");
    ASSERT_NE(clip, nullptr);
    // Looping is switched on for the clip here and for its state in the text below.
    clip->loop = true;
    // One second of this state is 1e15 cycles of its clip: far beyond an int.
    ControllerLoadResult r = LoadControllerJson(
        R"({"layers": [{"states": [{"name": "Spin", "clip": "spin", "loop": true, "speed": 1e9}]}]})", {{"spin", clip}});
    ASSERT_NE(r.controller, nullptr);
    SceneObject* obj = SceneObject::Create("spinner");
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(r.controller);
    // Each tick covers 0.5 * 1e9 / 1e-6 = 5e14 cycles, each with an event at its start. The object
    // has no component that declares "Tick", so no calls are counted; the test shows that the
    // three ticks finish and the state is still Spin.
    for (int i = 0; i < 3; ++i) engine.Tick(0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
}

}  // namespace
