/*
 * Stores keyed curves and timed events, and turns a time in seconds into values written on a
 * hierarchy. Curves enter through AddCurve, which sorts their keys; the evaluators count on that
 * order and do not check it. SampleAnimation clamps the time, finds each curve's target by path
 * and writes curves in the order they were added, so a later curve on the same property has the
 * last word. Events are kept in time order but sampling does not fire them.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/detail/property_writer.h"
#include "engine/core/checked.h"
#include "engine/core/scene_object.h"

namespace sky {

// Times outside the keys hold the nearest end value. Past those two checks the search finds a
// later key b with a key a before it, so both iterators are valid. With keys (0 s, 10) and (2 s,
// 30), time 0.5 gives u = 0.25 and a result of 15.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    // Flags must not pass through in-between values: an Active curve going from 0 to 1 stays 0
    // until the second key's time.
    if (stepped || IsDiscrete()) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * u;
}

// Returns the last key at or before the time, or the first key when the time is earlier than all
// of them. The pointer refers into this curve's own vector, so it must not be kept across a change
// to the sprites.
const SpritePtr* ClipCurve::EvaluateSprite(float time) const {
    if (sprites.empty()) return nullptr;
    const SpriteKey* pick = &sprites.front();
    for (const SpriteKey& k : sprites) {
        if (k.time > time) break;
        pick = &k;
    }
    return &pick->sprite;
}

const LabelKey* ClipCurve::EvaluateLabel(float time) const {
    if (labels.empty()) return nullptr;
    const LabelKey* pick = &labels.front();
    for (const LabelKey& k : labels) {
        if (k.time > time) break;
        pick = &k;
    }
    return pick;
}

bool ClipCurve::IsDiscrete() const {
    return property == CurveProperty::Active || property == CurveProperty::RendererEnabled ||
           property == CurveProperty::Sprite || property == CurveProperty::SpriteLabel;
}

CallArg AnimationEvent::ToCallArg() const {
    CallArg a;
    a.intValue = intParameter;
    a.floatValue = floatParameter;
    a.stringValue = stringParameter;
    a.vectorValue = vectorParameter;
    switch (argKind) {
        case EventArgKind::None: a.kind = CallArg::Kind::None; break;
        case EventArgKind::Int:
        case EventArgKind::Enum: a.kind = CallArg::Kind::Int; break;
        case EventArgKind::Float:
        // A record travels as a Float; the receiver can still read the other parameters because
        // they were all copied above.
        case EventArgKind::Record: a.kind = CallArg::Kind::Float; break;
        case EventArgKind::String: a.kind = CallArg::Kind::String; break;
        case EventArgKind::Vector: a.kind = CallArg::Kind::Vector; break;
    }
    return a;
}

AnimationClip::AnimationClip(std::string name, float length, float frameRate) : m_name(std::move(name)) {
    SetLength(length);
    SetFrameRate(frameRate);
}

// Never negative, which also keeps the bounds of the clamp in SampleAnimation in order.
void AnimationClip::SetLength(float seconds) { m_length = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void AnimationClip::SetFrameRate(float fps) { m_frameRate = std::isfinite(fps) && fps > 0 ? fps : 60.0f; }

int AnimationClip::frameCount() const {
    // In the default rounding mode halves go to the even number: 0.25 s at 10 fps is 2.5, which
    // counts as 2 frames.
    return SaturatingInt(std::nearbyint(static_cast<double>(m_length) * m_frameRate));
}

void AnimationClip::AddCurve(ClipCurve curve) {
    // The stable sort keeps keys of equal time in the order given, so two keys at one time between
    // the ends make a jump to the second value.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    std::stable_sort(curve.sprites.begin(), curve.sprites.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    std::stable_sort(curve.labels.begin(), curve.labels.end(),
                     [](const LabelKey& a, const LabelKey& b) { return a.time < b.time; });
    m_curves.push_back(std::move(curve));
}

void AnimationClip::AddSpriteFrames(std::string path, const std::vector<SpritePtr>& frames, float fps) {
    if (frames.empty()) return;
    if (fps <= 0) fps = m_frameRate;
    ClipCurve c;
    c.path = std::move(path);
    c.property = CurveProperty::Sprite;
    for (size_t i = 0; i < frames.size(); ++i) c.sprites.push_back({static_cast<float>(i) / fps, frames[i]});
    m_frameRate = fps;
    // The last frame needs its full share of time after its key: 5 frames at 10 fps put the last
    // key at 0.4 s but need 0.5 s. A clip that is already longer keeps its length.
    m_length = std::max(m_length, static_cast<float>(frames.size()) / fps);
    AddCurve(std::move(c));
}

void AnimationClip::AddLabelFrames(std::string path, const std::string& category,
                                   const std::vector<std::string>& labels, float fps) {
    if (labels.empty()) return;
    if (fps <= 0) fps = m_frameRate;
    ClipCurve c;
    c.path = std::move(path);
    c.property = CurveProperty::SpriteLabel;
    for (size_t i = 0; i < labels.size(); ++i) c.labels.push_back({static_cast<float>(i) / fps, category, labels[i]});
    // The rate used for these frames becomes the clip's own rate, which changes frameCount and the
    // fallback for later calls with fps of 0 or less.
    m_frameRate = fps;
    m_length = std::max(m_length, static_cast<float>(labels.size()) / fps);
    AddCurve(std::move(c));
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Inserting after events of equal time keeps them in the order they were added.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(it, std::move(e));
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    // A time past the end holds the last pose even when loop is set; a caller that wants wrapping
    // does it first.
    time = std::clamp(time, 0.0f, m_length);
    for (const ClipCurve& c : m_curves) {
        SceneObject* target = detail::ResolvePath(root, c.path);
        // A path that leads nowhere skips that curve alone, so the rest of the clip still applies.
        if (!target) continue;
        if (c.property == CurveProperty::Sprite) {
            if (const SpritePtr* s = c.EvaluateSprite(time)) detail::WriteSprite(*target, *s);
        } else if (c.property == CurveProperty::SpriteLabel) {
            if (const LabelKey* k = c.EvaluateLabel(time)) detail::WriteSpriteLabel(*target, *k);
        } else {
            detail::WriteProperty(*target, c.property, c.Evaluate(time));
        }
    }
}

}  // namespace sky
