/*
 * Converts between screen points and rectangles, either through a camera or, when the camera is
 * null, with world x and y taken as the screen's. A hit test goes from the screen point to a world
 * point at the rectangle's depth, then into its local space, then against rect(). Finding a point
 * by path goes the other way, from a named object's world corners to the screen, with the camera
 * taken from its root canvas.
 */
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sky {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& worldPoint) {
    Vec3 planePoint = rect.transform()->position();
    if (!camera) {
        worldPoint = {screenPoint.x, screenPoint.y, planePoint.z};
        return true;
    }
    // Depth is measured along world z: a rectangle at z 10 and a camera at z -90 give 100.
    float distance = planePoint.z - camera->transform()->position().z;
    worldPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance});
    worldPoint.z = planePoint.z;
    return std::isfinite(worldPoint.x) && std::isfinite(worldPoint.y);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    // Cleared first, so a false return leaves the origin and not the caller's old value.
    localPoint = {0, 0};
    Vec3 s = rect.transform()->lossyScale();
    // A zero scale flattens the rectangle, and its transform then has no inverse.
    if (s.x == 0 || s.y == 0) return false;
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vec3 local = rect.transform()->InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = Vec2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
    Rect r = rect.rect();
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vec3& world) {
    if (!camera) return Vec2(world);
    return Vec2(camera->WorldToScreenPoint(world));
}

std::optional<Vec2> RectTransformUtility::ScreenPointOfPath(std::string_view path, Vec2 offset) {
    const std::size_t slash = path.find('/');
    // Without a slash, find gives npos and substr takes the whole path, so a bare name stands for
    // the top object itself.
    SceneObject* top = FindObjectByName(path.substr(0, slash));
    Transform* t = top ? top->transform() : nullptr;
    if (t && slash != std::string_view::npos) t = t->Find(path.substr(slash + 1));
    auto* rect = t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vec3 half = (corners[2] - corners[0]) * 0.5f;
    // The offset 0, 0 is the centre and 1, 1 the top-right corner; a centre of 100 with a half
    // size of 40 and an offset of -0.5 gives 80.
    const Vec3 world{centre.x + offset.x * half.x, centre.y + offset.y * half.y, centre.z};
    const Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    return camera ? WorldToScreenPoint(camera, world) : Vec2{world.x, world.y};
}

}  // namespace sky
