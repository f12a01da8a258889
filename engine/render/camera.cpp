/*
 * Converts points between world, viewport and screen space for a camera that looks along z and may
 * be rolled about it. Viewport space is the hub: the screen and world conversions chain through
 * it. They all rest on pixelRect, which gives the target area in pixels and, through aspect, the
 * width of the view. Constructors register the camera with the render module of the current
 * engine, which then serves Render and the camera list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"

namespace sky {

namespace {
// Counter-clockwise for positive angles: (1, 0) turned by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float deg) {
    const float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
float ZAngle(const Transform* t) { return t ? t->eulerAngles().z : 0.0f; }
}  // namespace

Camera::Camera() {
    // A camera built while no engine is current is not registered here.
    if (Engine* e = Engine::TryCurrent()) e->Module<RenderModule>().RegisterCamera(this);
}

// The copy is a camera of its own and has to register under its own address; copying fields does
// not do that.
Camera::Camera(const Camera& o) : Component(o) {
    CopyFrom(o);
    if (Engine* e = Engine::TryCurrent()) e->Module<RenderModule>().RegisterCamera(this);
}

Camera::~Camera() = default;

// Fields are listed by hand, so a new setting must be added here or copies will lose it.
// renderCount is left out, so a copy counts from zero.
void Camera::CopyFrom(const Camera& o) {
    orthographic = o.orthographic;
    orthographicSize = o.orthographicSize;
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    depth = o.depth;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    cullingMask = o.cullingMask;
    rect = o.rect;
    targetTexture = o.targetTexture;
    renderType = o.renderType;
    cameraStack = o.cameraStack;
    rendererIndex = o.rendererIndex;
    postProcessing = o.postProcessing;
}

Rect Camera::pixelRect() const {
    float w = 0, h = 0;
    if (targetTexture) {
        w = static_cast<float>(targetTexture->width()), h = static_cast<float>(targetTexture->height());
    } else if (Engine* e = Engine::TryCurrent()) {
        RenderModule& m = e->Module<RenderModule>();
        w = static_cast<float>(m.screen().width()), h = static_cast<float>(m.screen().height());
    } else {
        w = kInternalWidth, h = kInternalHeight;
    }
    // The edges are clamped rather than the size, so a rect hanging off the target loses only the
    // part outside. With x -0.25 and width 1 the edges become 0 and 0.75, which is 480 pixels of a
    // 640 pixel target.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty area reads as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const Vec3 cam = transform() ? transform()->position() : Vec3{};
    // Offsets are taken from the view centre, since the camera rolls about it. With size 5 and
    // aspect 2 the view is 20 wide, so viewport (1, 0.5) is (10, 0) from the camera, or (0, 10) at
    // a roll of 90.
    const Vec2 off = Rotate({(v.x - 0.5f) * ViewWidth(), (v.y - 0.5f) * ViewHeight()}, ZAngle(transform()));
    return {cam.x + off.x, cam.y + off.y, cam.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& w) const {
    const Vec3 cam = transform() ? transform()->position() : Vec3{};
    // The inverse of ViewportToWorldPoint: the roll is undone before dividing by the view size.
    const Vec2 local = Rotate({w.x - cam.x, w.y - cam.y}, -ZAngle(transform()));
    const float vw = ViewWidth(), vh = ViewHeight();
    // A view of zero size maps everything to its centre instead of dividing by zero.
    return {vw > 0 ? local.x / vw + 0.5f : 0.5f, vh > 0 ? local.y / vh + 0.5f : 0.5f, w.z - cam.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vec3 Camera::WorldToScreenPoint(const Vec3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

float Camera::ViewHeightAt(float distance) const {
    (void)distance;  // every camera draws orthographically today
    return ViewHeight();
}

Bounds Camera::ViewBounds() const {
    const Vec3 cam = transform() ? transform()->position() : Vec3{};
    float hw = ViewWidth() * 0.5f, hh = ViewHeight() * 0.5f;
    const float a = ZAngle(transform()) * kDeg2Rad;
    const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    // Half extents of the upright box around the rolled view: 8 by 5 becomes 5 by 8 at 90 degrees.
    // The huge z extent keeps depth from excluding anything.
    return {{cam.x, cam.y, 0}, {hw * c + hh * s, hw * s + hh * c, 1e9f}};
}

void Camera::Render() {
    if (Engine* e = Engine::TryCurrent()) e->Module<RenderModule>().RenderCamera(*this);
}

Camera* Camera::main() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    // Tagged objects that are inactive or lack an enabled camera are passed over, so the first
    // usable one wins.
    for (SceneObject* o : e->FindAllWithTag("MainCamera"))
        if (o && o->activeInHierarchy())
            if (Camera* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Engine* e = Engine::TryCurrent();
    if (!e) return {};
    std::vector<Camera*> out;
    for (Camera* c : e->Module<RenderModule>().cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace sky
