/*
 * Applies a timeline to its bound objects at a given time. EvaluateAt first sends the signals
 * passed since the previous time, then runs EvaluateTrack over the graph, which compares each
 * clip's coverage with its active flag to find enter and exit, and samples or processes the clips
 * that are inside. Signals and behaviour hooks run outside code that may stop or destroy the
 * director, so references are checked again between calls.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/detail/track_outputs.h"
#include "engine/timeline/playable_director.h"

namespace sky {

namespace {

SceneObject* ObjectOf(Object* binding) {
    if (auto* o = dynamic_cast<SceneObject*>(binding)) return o;
    if (auto* c = dynamic_cast<Component*>(binding)) return c->gameObject();
    return nullptr;
}

// The end is exclusive, so clips at 0..2 and 2..4 never overlap at t = 2. At t = 4 with a duration
// of 4 the second clip still counts, which lets a held timeline keep its last pose.
bool Covers(const TimelineClip& c, double t, double duration) {
    if (t < c.start) return false;
    if (t < c.end()) return true;
    return t == c.end() && t >= duration;  // held at the very end, the last clips stay
}

}  // namespace

FrameInfo PlayableDirector::InfoFor(const TimelineClip& c, double now, float dt) const {
    FrameInfo info;
    info.weight = 1;
    // Clip time is kept inside the clip: start 2 and duration 3 give 2.5 at now 4.5 and 3 at now
    // 6, as an exiting clip may already lie behind.
    info.time = std::clamp(now - c.start, 0.0, c.duration);
    info.duration = c.duration;
    info.directorTime = now;
    info.deltaTime = dt;
    return info;
}

std::vector<PlayableDirector::Output> PlayableDirector::outputs() const {
    std::vector<Output> out;
    if (!playableAsset) return out;
    for (const TrackAssetPtr& t : playableAsset->tracks)
        if (t) out.push_back({t->name, t.get()});
    return out;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (!track) return;
    m_bindings[track] = Ref<Object>(value);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    auto it = m_bindings.find(track);
    return it == m_bindings.end() ? nullptr : it->second.Get();
}

// Binds the first track with that name; later tracks sharing it stay as they were. False means
// that no track matched.
bool PlayableDirector::SetBinding(std::string_view streamName, Object* value) {
    for (const Output& o : outputs())
        if (o.streamName == streamName) {
            SetGenericBinding(o.track, value);
            return true;
        }
    return false;
}

void PlayableDirector::FireSignals(const TrackAsset& track, double from, double to, bool inclusiveFrom) {
    Object* binding = GetGenericBinding(&track);
    SceneObject* target = binding ? ObjectOf(binding) : gameObject();
    if (!target) return;
    Ref<SceneObject> keep(target);
    std::vector<const SignalMarker*> due;
    for (const SignalMarker& m : track.markers)
        if ((m.time > from || (inclusiveFrom && m.time == from)) && m.time <= to) due.push_back(&m);
    // Stable, so markers at the same time keep their order in the track.
    std::stable_sort(due.begin(), due.end(), [](const SignalMarker* a, const SignalMarker* b) { return a->time < b->time; });
    for (const SignalMarker* m : due) {
        // An earlier message may have destroyed the receiver; the remaining ones are then dropped.
        if (!keep.Alive()) return;
        target->SendMessage(m->method, m->arg, true);
    }
}

void PlayableDirector::FireSignalsAll(double from, double to, bool inclusiveFrom) {
    if (!playableAsset) return;
    std::vector<TrackAssetPtr> tracks = playableAsset->tracks;  // a receiver may edit the asset
    for (const TrackAssetPtr& t : tracks)
        if (t && !t->muted && t->kind == TrackKind::Signal) FireSignals(*t, from, to, inclusiveFrom);
}

void PlayableDirector::EvaluateTrack(TrackRuntime& rt, double now, float dt) {
    TrackAsset& track = *rt.track;
    Object* binding = GetGenericBinding(&track);
    double dur = duration();
    bool anyActive = false;
    // The runtime list was sized when the graph was built, while the asset's clip list may have
    // changed since; the shorter one sets the limit.
    for (size_t i = 0; i < rt.clips.size() && i < track.clips.size(); ++i) {
        const TimelineClip& clip = track.clips[i];
        ClipRuntime& c = rt.clips[i];
        // Muting a track during a clip makes the clip exit at the next evaluation.
        bool inside = !track.muted && Covers(clip, now, dur);
        FrameInfo info = InfoFor(clip, now, dt);
        if (inside && !c.active) {
            // Set before the hooks, so a nested evaluation does not enter the clip a second time.
            c.active = true;
            if (track.kind == TrackKind::CameraShot) detail::CameraShotEnter(binding, clip);
            if (track.kind == TrackKind::Audio) detail::AudioEnter(binding, clip, info.time);
            if (c.behaviour) Engine::Current().Guard(this, "timeline play", [&] { c.behaviour->OnBehaviourPlay(info); });
        } else if (!inside && c.active) {
            c.active = false;
            if (track.kind == TrackKind::CameraShot) detail::CameraShotExit(binding, clip);
            if (track.kind == TrackKind::Audio) detail::AudioExit(binding, clip);
            if (c.behaviour) Engine::Current().Guard(this, "timeline pause", [&] { c.behaviour->OnBehaviourPause(info); });
        }
        if (!inside) continue;
        anyActive = true;
        if (track.kind == TrackKind::Animation && clip.animation)
            if (SceneObject* o = ObjectOf(binding)) clip.animation->SampleAnimation(*o, static_cast<float>(info.time));
        if (c.behaviour)
            Engine::Current().Guard(this, "timeline frame", [&] { c.behaviour->ProcessFrame(info, binding); });
    }
    // The object is active exactly while some clip covers the time; the comparison avoids a
    // needless SetActive on every step.
    if (track.kind == TrackKind::Activation)
        if (SceneObject* o = ObjectOf(binding))
            if (o->activeSelf() != anyActive) o->SetActive(anyActive);
}

void PlayableDirector::EvaluateAt(double prevTime, double now, float dt, bool fireSignals) {
    Ref<PlayableDirector> self(this);
    // On the first step after a start the signals run even if no time has passed, so a marker at
    // the starting time is sent. Evaluating in place or moving backwards sends none.
    if (fireSignals && (now > prevTime || m_startPending)) {
        FireSignalsAll(prevTime, now, m_startPending);
        m_startPending = false;
    }
    // Index loop: a hook may stop the director and clear the graph.
    for (size_t t = 0; t < m_graph.size() && self.Alive(); ++t) EvaluateTrack(m_graph[t], now, dt);
}

}  // namespace sky
