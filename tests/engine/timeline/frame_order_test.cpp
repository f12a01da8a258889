// Where animation, timelines and the camera director sit in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/cameras/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/playable_director.h"

using namespace sky;

namespace {

// Runs a single engine tick over a scene with a script, an animator, a timeline and a camera
// brain, and checks the order in which they act. Each of them appends a word to one shared list
// from its own callback, and the list is compared as a whole, so a missing or repeated call fails
// as well as a wrong order.
std::vector<std::string> g_order;

class Recorder : public Behaviour {
    SKY_COMPONENT(Recorder)
    SKY_METHODS()
public:
    void FrameStep() override { g_order.push_back("frame"); }
    void AfterFrameStep() override { g_order.push_back("after"); }
    // Called by name from the animation event, so it marks the moment the animator runs.
    void Hit() { g_order.push_back("clip event"); }
};
SKY_DEFINE_METHODS(Recorder, Behaviour, SKY_METHOD(Recorder, Hit))

struct Mark : PlayableBehaviour {
    void ProcessFrame(const FrameInfo&, Object*) override { g_order.push_back("timeline"); }
};

TEST(FrameOrderTest, AnimatorsThenTimelinesThenCameraDirectorBetweenFrameAndAfterFrame) {
    Engine engine;
    g_order.clear();
    SceneObject* obj = SceneObject::Create("hero");
    obj->AddComponent<Recorder>();
    auto clip = std::make_shared<AnimationClip>("loop", 1.0f);
    AnimationEvent e;
    // An event at time 0 fires on the first tick, the only one this test makes.
    e.time = 0;
    e.functionName = "Hit";
    clip->AddEvent(e);
    auto c = std::make_shared<AnimatorController>();
    c->AddState(0, "Loop", clip, true);
    c->Finalize();
    obj->AddComponent<Animator>()->SetController(c);

    SceneObject* cut = SceneObject::Create("cut");
    auto* director = cut->AddComponent<PlayableDirector>();
    auto asset = std::make_shared<TimelineAsset>();
    // The clip spans 0 to 5, so the tick to 0.1 is sure to fall inside it.
    asset->AddTrack("Marks").AddClip(0, 5, std::make_shared<BehaviourClip<Mark>>());
    director->Play(asset);

    SceneObject* camObj = SceneObject::Create("Main Camera");
    camObj->AddComponent<CameraBrain>();
    SceneObject::Create("vcam")->AddComponent<VirtualCamera>();
    CameraBrain::CameraUpdated() += [](CameraBrain&) { g_order.push_back("camera"); };

    engine.Tick(0.1f);
    // Code in AfterFrameStep therefore sees this frame's animation, timeline and camera results,
    // while FrameStep runs before them.
    std::vector<std::string> want = {"frame", "clip event", "timeline", "camera", "after"};
    EXPECT_EQ(g_order, want);
}

}  // namespace
