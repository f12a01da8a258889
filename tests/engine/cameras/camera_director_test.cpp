// The camera director: live shot choice, framing, noise, confiner, extensions, time scale 0.
#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

using namespace sky;

// In confiner_helper.cpp: physics and rendering headers do not mix in one file.
void ConfineToBox(CameraConfiner2D& confiner, SceneObject& area, Vec2 size);

namespace {

// Fifty of these steps make one second, which the frame counts below rely on.
constexpr float kFrame = 1.0f / 50;

// The real camera and the shot are separate objects: the brain on the camera copies the live
// virtual camera's result to it, and the framing beside the virtual camera works out where to
// stand.
struct DirectorTest : ::testing::Test {
    Engine engine;
    SceneObject* camObj = SceneObject::Create("Main Camera");
    Camera* cam = camObj->AddComponent<Camera>();
    CameraBrain* brain = camObj->AddComponent<CameraBrain>();
    SceneObject* target = SceneObject::Create("hero");
    SceneObject* shotObj = SceneObject::Create("vcam");
    VirtualCamera* vcam = shotObj->AddComponent<VirtualCamera>();
    CameraFraming* framing = shotObj->AddComponent<CameraFraming>();

    void SetUp() override {
        vcam->lens.orthographicSize = 2;
        vcam->follow = target->transform();
        // Without damping the camera reaches its goal in a single tick, so tests can check exact
        // positions. Tests about damping set it again.
        framing->xDamping = framing->yDamping = 0;
    }
    Vec3 CamPos() const { return camObj->transform()->position(); }
    // The 2 is the orthographic half height given to the lens in SetUp; the two have to change
    // together.
    float HalfWidth() const { return 2 * cam->aspect(); }
};

TEST_F(DirectorTest, FollowsTargetAtScreenPointAndWritesLens) {
    target->transform()->SetPosition({3, 1, 0});
    framing->screenY = 0.25f;  // the target sits a quarter up the view
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), vcam);
    EXPECT_NEAR(CamPos().x, 3.0f, 1e-4f);
    // The view is 2 * 2 = 4 units high, so a quarter is 1 unit and the camera ends at y = 2.
    EXPECT_NEAR(CamPos().y, 1.0f + 0.25f * 2 * 2, 1e-4f);  // a quarter of the view height below the centre
    EXPECT_NEAR(CamPos().z, -10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.0f);
}

TEST_F(DirectorTest, ConfinerKeepsTheViewInsideTheColliderBounds) {
    SceneObject* area = SceneObject::Create("MainScene");
    ConfineToBox(*shotObj->AddComponent<CameraConfiner2D>(), *area, {20, 10});
    target->transform()->SetPosition({100, -100, 0});
    engine.Tick(kFrame);
    // The box spans -10 to 10 by -5 to 5. The view's edge has to stay inside, not just its centre,
    // so the camera stops half a view short: at y = -5 + 2 = -3.
    EXPECT_NEAR(CamPos().x, 10.0f - HalfWidth(), 1e-3f);
    EXPECT_NEAR(CamPos().y, -5.0f + 2.0f, 1e-3f);
    EXPECT_NEAR(vcam->state().rawPosition.x, 100.0f, 1e-3f);  // the confinement is a correction
}

TEST_F(DirectorTest, NoiseShakesWithinAmplitudeAndStopsAtGainZero) {
    auto* noise = shotObj->AddComponent<CameraNoise>();
    noise->amplitudeGain = 4 * 0.5f;
    noise->frequencyGain = 200 * 0.5f;
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        engine.Tick(kFrame);
        xs.push_back(CamPos().x);
        // The target rests at the origin, so the whole offset is noise. The factor 1.01 leaves a
        // little room above the nominal amplitude.
        EXPECT_LE(std::fabs(CamPos().x), noise->amplitude.x * noise->amplitudeGain * 1.01f);
    }
    EXPECT_NE(xs[3], xs[4]);
    noise->amplitudeGain = 0;
    engine.Tick(kFrame);
    EXPECT_NEAR(CamPos().x, 0.0f, 1e-6f);
}

TEST_F(DirectorTest, UpdatesAtTimeScaleZero) {
    framing->xDamping = 1;
    engine.SetTimeScale(0);
    target->transform()->SetPosition({5, 0, 0});
    // At time scale 0 the damped follow gets a zero time step and makes no progress, however many
    // frames pass.
    engine.StepFrames(5, kFrame);
    EXPECT_NEAR(CamPos().x, 0.0f, 1e-5f);  // damping waits for game time
    framing->ForceCameraPosition({5, 0, -10}, Quat::Identity());
    engine.Tick(kFrame);
    EXPECT_NEAR(CamPos().x, 5.0f, 1e-5f);  // a forced position applies with a zero step
    target->transform()->SetPosition({8, 0, 0});
    vcam->ignoreTimeScale = true;
    engine.StepFrames(50, kFrame);  // one real second: 99 % of the gap
    // The gap from 5 to 8 is 3 units. The damping time of one second closes 99 % of it and leaves
    // 0.03.
    EXPECT_NEAR(CamPos().x, 8.0f - 0.03f, 1e-3f);
}

TEST_F(DirectorTest, DeadZoneAndDampingShapeTheFollow) {
    framing->deadZoneWidth = 0.5f;  // the target moves freely within a quarter view each side
    framing->xDamping = 0.5f;
    // The dead zone takes half the view's width, centred, so it reaches a quarter of the width to
    // each side, which is half of HalfWidth.
    float free = 0.5f * HalfWidth();
    target->transform()->SetPosition({free * 0.9f, 0, 0});
    engine.StepFrames(10, kFrame);
    EXPECT_NEAR(CamPos().x, 0.0f, 1e-5f);
    // One unit past the zone's edge: the camera chases only that excess, not the full distance to
    // the target.
    target->transform()->SetPosition({free + 1, 0, 0});
    // Twenty-five frames are 0.5 s, equal to xDamping, so the camera covers 0.99 of the one unit.
    engine.StepFrames(25, kFrame);  // the damping time: 99 % of the excess
    EXPECT_NEAR(CamPos().x, 0.99f, 1e-3f);
}

// Logs each pipeline stage it is called for and changes the shot at the Finalize stage. With a
// null list it still moves the camera but records nothing.
struct StageRecorder : CameraExtension {
    SKY_COMPONENT(StageRecorder)
    std::vector<int>* stages = nullptr;
    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        if (stages) stages->push_back(static_cast<int>(stage));
        if (stage == CameraStage::Finalize) {
            // Adding to the correction, instead of assigning it, keeps what other extensions have
            // contributed.
            state.positionCorrection += Vec3{1, 0, 0};
            state.lens.orthographicSize = 3;
        }
    }
};

TEST_F(DirectorTest, ExtensionAddedAtRunTimeGetsEveryStageAndMovesTheCamera) {
    std::vector<int> stages;
    auto* ext = shotObj->AddComponent<StageRecorder>();
    ext->stages = &stages;
    engine.SetTimeScale(0);
    engine.Tick(kFrame);
    // One tick gives one call per stage, in ascending order, even though game time stands still.
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NEAR(CamPos().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.0f);
    auto* offset = shotObj->AddComponent<CameraOffset>();
    offset->offset = {0, 2, 0};
    engine.Tick(kFrame);
    EXPECT_NEAR(CamPos().y, 2.0f, 1e-5f);
}

TEST_F(DirectorTest, PriorityNewestTieAndOverridePickTheLiveShot) {
    SceneObject* other = SceneObject::Create("vcam2");
    auto* v2 = other->AddComponent<VirtualCamera>();
    engine.Tick(kFrame);
    // Both shots have the default priority, so what decides is that this one was created later.
    EXPECT_EQ(brain->ActiveVirtualCamera(), v2) << "equal priority: the newest wins";
    vcam->priority = 20;
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), vcam);
    // The override wins over the higher priority of 20 that made the other shot live.
    brain->SetOverride(v2);
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), v2);
    brain->SetOverride(nullptr);
    // With the override cleared, priority alone would choose vcam again. Deactivating it takes it
    // out of the choice, and the lower-priority shot becomes live.
    shotObj->SetActive(false);
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera(), v2);
}

TEST_F(DirectorTest, BlendEasesBetweenShots) {
    SceneObject* other = SceneObject::Create("vcam2");
    other->transform()->SetPosition({10, 0, -10});
    auto* v2 = other->AddComponent<VirtualCamera>();
    v2->priority = 0;
    v2->lens.orthographicSize = 2;
    // This tick makes the first shot live before a blend time is set, so that the change of
    // priority below is the one that blends.
    engine.Tick(kFrame);
    brain->defaultBlendTime = 1;
    v2->priority = 50;
    // Half of the one-second blend has passed, and the easing curve crosses the middle there: x is
    // about 5, between 0 and 10.
    engine.StepFrames(25, kFrame);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CamPos().x, 5.0f, 0.05f);
    // The total of 51 frames is 1.02 s, just past the end of the blend.
    engine.StepFrames(26, kFrame);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CamPos().x, 10.0f, 1e-4f);
}

TEST_F(DirectorTest, LensSizeIsClampedPositiveAndByTheFramingMinimum) {
    LogCapture log;
    struct Case {
        float lens, minimum, want;
    };
    // The larger of lens size and framing minimum wins. The last case sets both to zero and still
    // gets 0.01, so a positive floor holds without help from the framing.
    for (const Case& c : {Case{0.5f, 1.0f, 1.0f}, Case{0.5f, 0.01f, 0.5f}, Case{-1.3f, 0.01f, 0.01f},
                          Case{0.0f, 0.0f, 0.01f}}) {
        vcam->lens.orthographicSize = c.lens;
        framing->minimumOrthoSize = c.minimum;
        engine.Tick(kFrame);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.want) << c.lens << " " << c.minimum;
    }
    EXPECT_TRUE(log.Contains("not positive"));
}

TEST_F(DirectorTest, UpdatedEventFollowsEachBrainUpdate) {
    int calls = 0;
    Vec3 seen;
    // The event is reached through the class, not through one brain, so the handler is told which
    // brain was updated. It runs after the camera has moved: reading the position inside it
    // already gives the new x of 2.
    CameraBrain::CameraUpdated() += [&](CameraBrain& b) {
        ++calls;
        seen = b.OutputCamera()->transform()->position();
    };
    target->transform()->SetPosition({2, 0, 0});
    engine.SetTimeScale(0);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(seen.x, 2.0f, 1e-5f);
}

TEST_F(DirectorTest, UpdatedEventIsRaisedAlsoWithoutALiveVirtualCamera) {
    int calls = 0;
    CameraBrain::CameraUpdated() += [&](CameraBrain&) { ++calls; };
    camObj->transform()->SetPosition({5, 6, -10});
    // This is the only shot in the scene, so the brain has nothing to choose, yet it still raises
    // its event each frame.
    shotObj->SetActive(false);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_NEAR(CamPos().x, 5.0f, 1e-5f);  // nothing live: the camera stays put
    brain->SetEnabled(false);
    engine.Tick(kFrame);
    EXPECT_EQ(calls, 2);  // a disabled brain does not update
}

}  // namespace
