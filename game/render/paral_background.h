#pragma once
// One background layer that moves with the camera for parallax, or jumps after
// it in tiles, and can wrap a wide sprite so the camera never sees its edge.
// Runs on the camera director's event after each brain has written its camera.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {
class CameraBrain;
class SpriteRenderer;
}  // namespace sky

class ParalBackground : public sky::Behaviour {
    SKY_COMPONENT(ParalBackground)

public:
    sky::Ref<sky::SceneObject> Camera;
    float parallax = 0;
    float parallay = 0;
    float FixedSize = 0;
    float FixedOffenset = 0;
    bool isextention = false;
    bool disableYaxis = false;
    bool isfollowing = false;
    bool autofix = false;
    // 开启后，首次绑定相机时按“相机位于 alignCameraX 时图层位于场景摆放位置”换算初始横坐标，保证分层背景无论相机从哪里开始都与摆放时的构图一致。
    bool alignToCamera = false;
    float alignCameraX = 0;

    sky::Ref<sky::Transform> cameraTransform;
    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    sky::Vec3 lastCameraPosition;
    float extensionHalfWidth = 0;
    bool cameraInitialized = false, hasInitializedCamera = false, extensionInitialized = false;
    int lastUpdatedFrame = -1;
    float authoredX = 0;
    bool authoredXCaptured = false;

    void EnabledStep() override;
    void DisabledStep() override;
    void FirstFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void UpdateParallax(sky::CameraBrain& brain);

private:
    void InitializeExtension();
    bool TryBindCamera(sky::CameraBrain& brain);
    void InitializeCameraPosition();
    void FollowCameraByTiles();
    void WrapHorizontally(sky::CameraBrain& brain);
    float GetCameraHalfWidth(sky::CameraBrain& brain) const;
    sky::EventToken m_subscription{};
    bool m_subscribed = false;
};
