/*
 * Turns the playback state of the layers into property values on scene objects. Each layer samples
 * its current clip, mixes in the next one during a transition, and is then laid over the pose
 * gathered from the layers beneath it. Values collect in a map keyed by object and property and
 * are written only at the end, so base values read from the scene meanwhile are not disturbed by
 * this pass.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/detail/property_writer.h"
#include "engine/core/scene_object.h"

namespace sky {

namespace {

using PoseKey = std::pair<SceneObject*, CurveProperty>;

// Numeric curves use value; sprite and label curves use the pointers, where null means there is
// nothing to write.
struct PoseValue {
    float value = 0;
    const SpritePtr* sprite = nullptr;
    const LabelKey* label = nullptr;
};

// The clip time a playback shows: wrapped on looping states, held at the end otherwise.
float ClipTime(const AnimationClip& clip, float stateTime, bool loop) {
    // With a length of 0.5 and a state time of 1.2, a looping state shows 0.2 and any other state
    // 0.5. The zero check also keeps fmod from dividing by zero.
    float len = clip.length();
    if (len <= 0) return 0;
    if (loop) return std::fmod(stateTime, len);
    return std::min(stateTime, len);
}

void SampleInto(const AnimationClip& clip, float t, SceneObject& root, std::map<PoseKey, PoseValue>& out) {
    for (const ClipCurve& c : clip.curves()) {
        SceneObject* target = detail::ResolvePath(root, c.path);
        // A curve whose path finds no object is skipped, and the other curves still play.
        if (!target) continue;
        PoseValue v;
        if (c.property == CurveProperty::Sprite) v.sprite = c.EvaluateSprite(t);
        else if (c.property == CurveProperty::SpriteLabel) v.label = c.EvaluateLabel(t);
        else v.value = c.Evaluate(t);
        out[{target, c.property}] = v;
    }
}

// Gives the value from the pose so far, or what the object holds now when no lower layer has set
// it.
float BaseValue(const std::map<PoseKey, PoseValue>& pose, const PoseKey& key) {
    auto it = pose.find(key);
    if (it != pose.end()) return it->second.value;
    float v = 0;
    detail::ReadProperty(*key.first, key.second, v);
    return v;
}

// These properties cannot be interpolated, so they switch at a weight of one half.
bool IsDiscrete(CurveProperty p) {
    return p == CurveProperty::Active || p == CurveProperty::RendererEnabled || p == CurveProperty::Sprite ||
           p == CurveProperty::SpriteLabel;
}

// Blends b over a by w; a value only one side animates blends with the pose below.
std::map<PoseKey, PoseValue> Mix(const std::map<PoseKey, PoseValue>& a, const std::map<PoseKey, PoseValue>& b,
                                 float w, const std::map<PoseKey, PoseValue>& below) {
    std::map<PoseKey, PoseValue> out = a;
    for (const auto& [key, vb] : b) {
        auto it = a.find(key);
        PoseValue va = it != a.end() ? it->second : PoseValue{BaseValue(below, key), nullptr, nullptr};
        // A number going from 2 to 6 at w 0.25 gives 3; a discrete value stays with a until w
        // reaches 0.5.
        if (IsDiscrete(key.second)) out[key] = w >= 0.5f ? vb : va;
        else out[key] = {va.value + (vb.value - va.value) * w, nullptr, nullptr};
    }
    // Numbers that only a animates fade to the base: 4 over a base of 0 at w 0.75 gives 1.
    // Discrete ones keep a's value for the whole fade.
    for (auto& [key, va] : out)
        if (!b.count(key) && !IsDiscrete(key.second)) {
            float base = BaseValue(below, key);
            va.value = va.value + (base - va.value) * w;
        }
    return out;
}

}  // namespace

void Animator::ApplyPose() {
    if (!m_controller || !gameObject()) return;
    SceneObject& root = *gameObject();
    std::map<PoseKey, PoseValue> pose;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const LayerRuntime& l = m_layers[i];
        const AnimatorLayer& src = m_controller->layers[i];
        float weight = l.weight;
        // The bottom layer is processed even at zero weight; higher layers are skipped.
        if (weight <= 0 && i > 0) continue;
        std::map<PoseKey, PoseValue> layerPose;
        const AnimatorState* cur = StateOf(static_cast<int>(i), l.current);
        if (cur && cur->clip) SampleInto(*cur->clip, ClipTime(*cur->clip, l.current.time, cur->loop), root, layerPose);
        const AnimatorState* nxt = l.inTransition ? StateOf(static_cast<int>(i), l.next) : nullptr;
        if (nxt && nxt->clip) {
            std::map<PoseKey, PoseValue> nextPose;
            SampleInto(*nxt->clip, ClipTime(*nxt->clip, l.next.time, nxt->loop), root, nextPose);
            float w = l.transitionDuration > 0 ? std::clamp(l.transitionElapsed / l.transitionDuration, 0.0f, 1.0f) : 1.0f;
            layerPose = Mix(layerPose, nextPose, w, pose);
        }
        for (const auto& [key, v] : layerPose) {
            if (IsDiscrete(key.second)) {
                if (weight >= 0.5f) pose[key] = v;
                continue;
            }
            // For a base of 10, a value of 20 and a weight of 0.5, additive gives 20 and override
            // gives 15.
            float base = BaseValue(pose, key);
            if (src.blending == LayerBlending::Additive) {
                pose[key] = {base + v.value * weight, nullptr, nullptr};
            } else {
                pose[key] = {base + (v.value - base) * weight, nullptr, nullptr};
            }
        }
    }
    for (const auto& [key, v] : pose) {
        if (key.second == CurveProperty::Sprite) {
            // A null sprite leaves the object's present sprite in place.
            if (v.sprite) detail::WriteSprite(*key.first, *v.sprite);
        } else if (key.second == CurveProperty::SpriteLabel) {
            if (v.label) detail::WriteSpriteLabel(*key.first, *v.label);
        } else {
            detail::WriteProperty(*key.first, key.second, v.value);
        }
    }
}

}  // namespace sky
