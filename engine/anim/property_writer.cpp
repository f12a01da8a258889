/*
 * Moves single float values between animation curves and a scene object's local transform or
 * active flag. ResolvePath finds the object a curve names, then ReadProperty and WriteProperty
 * switch on the property. Whatever a switch does not know goes on to its renderer counterpart,
 * which decides whether the object supports it, so a new transform property needs a case in both
 * switches here.
 */
#include "engine/anim/detail/property_writer.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky::detail {

namespace {
// Euler angles come back in [0, 360); blends want the short way round.
float SignedDegrees(float deg) { return deg > 180.0f ? deg - 360.0f : deg; }
}  // namespace

SceneObject* ResolvePath(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

bool ReadProperty(SceneObject& target, CurveProperty property, float& out) {
    Transform& t = *target.transform();
    switch (property) {
        case CurveProperty::PositionX: out = t.localPosition().x; return true;
        case CurveProperty::PositionY: out = t.localPosition().y; return true;
        case CurveProperty::PositionZ: out = t.localPosition().z; return true;
        // An angle of 350 reads as -10, so a blend towards 10 passes through 0 instead of turning
        // back 340 degrees; exactly 180 stays 180.
        case CurveProperty::RotationZ: out = SignedDegrees(t.localEulerAngles().z); return true;
        case CurveProperty::ScaleX: out = t.localScale().x; return true;
        case CurveProperty::ScaleY: out = t.localScale().y; return true;
        case CurveProperty::ScaleZ: out = t.localScale().z; return true;
        case CurveProperty::Active: out = target.activeSelf() ? 1.0f : 0.0f; return true;
        default: return ReadRendererProperty(target, property, out);
    }
}

void WriteProperty(SceneObject& target, CurveProperty property, float value) {
    Transform& t = *target.transform();
    // Each case changes one axis of a fresh copy and writes the whole vector back, so curves on
    // the other axes keep what they wrote.
    Vec3 p = t.localPosition();
    Vec3 s = t.localScale();
    switch (property) {
        case CurveProperty::PositionX: p.x = value; t.SetLocalPosition(p); return;
        case CurveProperty::PositionY: p.y = value; t.SetLocalPosition(p); return;
        case CurveProperty::PositionZ: p.z = value; t.SetLocalPosition(p); return;
        case CurveProperty::RotationZ: {
            Vec3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, value});
            return;
        }
        case CurveProperty::ScaleX: s.x = value; t.SetLocalScale(s); return;
        case CurveProperty::ScaleY: s.y = value; t.SetLocalScale(s); return;
        case CurveProperty::ScaleZ: s.z = value; t.SetLocalScale(s); return;
        case CurveProperty::Active: {
            // The value may be a fraction: 0.5 still counts as off, 0.51 as on.
            bool on = value > 0.5f;
            if (target.activeSelf() != on) target.SetActive(on);
            return;
        }
        default: WriteRendererProperty(target, property, value); return;
    }
}

}  // namespace sky::detail
