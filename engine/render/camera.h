#pragma once
// An orthographic 2D camera. Its transform gives the position (z ignored for
// drawing) and the rotation about z. Screen coordinates are pixels of its
// target with (0, 0) at the bottom left; viewport coordinates run 0..1.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace sky {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    SKY_COMPONENT(Camera)
    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.0f;   // half the view height in world units
    float fieldOfView = 60.0f;       // a perspective camera reads as size = fieldOfView / 5
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;                 // lower renders first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    Rect rect{0, 0, 1, 1};           // normalised viewport on the target
    RenderTexturePtr targetTexture;  // null: the screen
    CameraRenderType renderType = CameraRenderType::Base;
    // Overlay cameras drawn after this base camera, into its target, in order.
    std::vector<Ref<Camera>> cameraStack;
    int rendererIndex = -1;          // stored only
    bool postProcessing = false;     // stored only

    // The size that drawing uses (perspective cameras convert their field of view).
    float EffectiveSize() const { return orthographic ? orthographicSize : fieldOfView / 5.0f; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Rect pixelRect() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // z is the distance in front of the camera; the result's z is the camera z + that distance.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // World size of the view (independent of distance for orthographic cameras).
    float ViewHeight() const { return EffectiveSize() * 2.0f; }
    float ViewWidth() const { return ViewHeight() * aspect(); }
    // World size of the view at `distance` in front of the camera, as the
    // renderer draws it: an orthographic camera's at every distance, and a
    // perspective camera's too while it draws as orthographic (its frustum,
    // 2 d tan(fov / 2) high, once perspective drawing exists).
    float ViewHeightAt(float distance) const;
    float ViewWidthAt(float distance) const { return ViewHeightAt(distance) * aspect(); }
    // World rectangle seen (axis-aligned, rotation ignored).
    Bounds ViewBounds() const;

    void CopyFrom(const Camera& other);
    // Renders this camera into its target now (a single-camera request).
    void Render();
    int renderCount = 0;  // frames this camera has finished rendering

    // The enabled camera on the object tagged "MainCamera"; null when none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void RemapRefs(RefRemap& remap) override { remap(cameraStack); }
};

}  // namespace sky
