/*
 * Remaps the mesh and filters clicks with one formula used in both directions, so the drawn shape
 * and the clickable shape agree. Both work in the card root's space, which lets graphics of
 * different size and place inside a card share one slant. Without a root the mesh stays as it was
 * and every click passes.
 */
#include "game/ui/roster_card_shear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

// NaN would pass through the clamp, so it is turned into zero first.
float RosterCardShear::Ratio() const {
    return std::isnan(bottomShiftRatio) ? 0.0f : std::clamp(bottomShiftRatio, 0.0f, kMaxRatio);
}

void RosterCardShear::Configure(sky::RectTransform* root) {
    cardRoot = root;
    if (sky::Graphic* g = graphic()) g->SetVerticesDirty();
}

void RosterCardShear::ModifyMesh(sky::VertexHelper& vh) {
    sky::RectTransform* root = cardRoot.Get();
    if (!isActiveAndEnabled() || !root) return;
    sky::Rect r = root->rect();
    if (!(r.width > 0) || !(r.height > 0)) return;
    const float ratio = Ratio();
    sky::Transform* own = transform();
    sky::Transform* card = root->transform();
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        sky::UIVertex v;
        vh.PopulateUIVertex(v, i);
        sky::Vec3 p = card->InverseTransformPoint(own->TransformPoint(v.position));
        // With ratio 0.17 on a card 100 wide starting at 0, the top edge becomes 0..83 and the
        // bottom edge 17..100.
        p.x = r.x + (p.x - r.x) * (1 - ratio) + r.width * ratio * (r.yMax() - p.y) / r.height;
        v.position = own->InverseTransformPoint(card->TransformPoint(p));
        vh.SetUIVertex(v, i);
    }
}

bool RosterCardShear::IsRaycastLocationValid(sky::Vec2 screenPoint, const sky::Camera* eventCamera) const {
    sky::RectTransform* root = cardRoot.Get();
    if (!root) return true;
    sky::Vec2 p;
    if (!sky::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screenPoint, eventCamera, p))
        return false;
    sky::Rect r = root->rect();
    if (!(r.width > 0) || !(r.height > 0)) return false;
    const float ratio = Ratio();
    // Undoes the shear of ModifyMesh and then tests the plain rect; kMaxRatio keeps the divisor at
    // 0.6 or more.
    float x0 = r.x + (p.x - r.x - r.width * ratio * (r.yMax() - p.y) / r.height) / (1 - ratio);
    return x0 >= r.x && x0 < r.x + r.width && p.y >= r.y && p.y < r.yMax();
}

void RosterCardShear::RemapRefs(sky::RefRemap& remap) {
    sky::BaseMeshEffect::RemapRefs(remap);
    remap(cardRoot);
}
