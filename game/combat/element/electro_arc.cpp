/*
 * Places a beam sprite between two creatures. Link gives the arcs under an effect root their two
 * ends, and Stretch turns, moves and scales an arc, once at linking and again each frame while
 * both ends exist.
 */
#include "game/combat/element/electro_arc.h"

#include <cmath>

#include "game/combat/mainbehavier.h"

namespace {
// A creature's centre: its position raised by its pivot adjustment.
sky::Vec3 AnchorOf(sky::SceneObject& obj) {
    sky::Vec3 p = obj.transform()->position();
    if (auto* m = obj.GetComponent<Mainbehavier>()) p.y += m->pivotadjust;
    return {p.x, p.y, 0};
}
}  // namespace

void 电磁::FrameStep() {
    sky::SceneObject* from = owner.Get();
    sky::SceneObject* to = target.Get();
    if (from && to) Stretch(*from, *to);
}

void 电磁::Stretch(sky::SceneObject& from, sky::SceneObject& to) {
    sky::Vec3 a = AnchorOf(from), b = AnchorOf(to);
    float dx = b.x - a.x, dy = b.y - a.y;
    // atan2 keeps the signs of both differences, so a target on the left gets an angle past 90
    // degrees.
    rotation = sky::Quat::Euler(0, 0, std::atan2(dy, dx) * 57.29578f);
    transform()->SetPositionAndRotation(a, rotation);
    sky::Vec3 s = transform()->localScale();
    // Ends 3 apart in x and 4 in y are 5 apart, giving an x scale of 5 / 4 = 1.25.
    transform()->SetLocalScale({std::sqrt(dx * dx + dy * dy) / kLengthPerScale, s.y, s.z});
}

void 电磁::RemapRefs(sky::RefRemap& remap) {
    remap(target);
    remap(owner);
}

int 电磁::Link(sky::SceneObject& root, sky::SceneObject& ownerObject, sky::SceneObject& targetObject) {
    int count = 0;
    for (电磁* arc : root.GetComponentsInChildren<电磁>(true)) {
        arc->owner = &ownerObject;
        arc->target = &targetObject;
        arc->gameObject()->SetActive(true);
        arc->SetEnabled(true);
        arc->Stretch(ownerObject, targetObject);
        ++count;
    }
    return count;
}
