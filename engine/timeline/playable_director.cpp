/*
 * Runs a timeline's life cycle: playing, pausing, stopping and moving the time. Play builds a
 * graph holding one runtime record for each track and clip, Advance moves m_time and evaluates
 * that graph, and Stop takes it apart and returns to time 0. A paused director keeps its graph, so
 * m_hasGraph separates paused from stopped while m_playing says whether time moves. EnabledStep
 * registers with the TimelineModule, and DisabledStep stops before it unregisters.
 */
#include "engine/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/detail/track_outputs.h"
#include "engine/timeline/timeline_module.h"

namespace sky {

// Settings and bindings are copied, the running graph is not: its behaviours were created for the
// other director.
PlayableDirector::PlayableDirector(const PlayableDirector& o)
    : Behaviour(o), playableAsset(o.playableAsset), extrapolationMode(o.extrapolationMode),
      timeUpdateMode(o.timeUpdateMode), playOnAwake(o.playOnAwake), m_bindings(o.m_bindings) {}

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::RemapRefs(RefRemap& remap) {
    // The keys are tracks of the shared asset, so only the bound objects are remapped.
    for (auto& [track, ref] : m_bindings) remap(ref);
}

void PlayableDirector::EnabledStep() {
    if (!m_registered) {
        Engine::Current().Module<TimelineModule>().Register(*this);
        m_registered = true;
    }
    if (playOnAwake && !m_hasGraph) Play();
}

void PlayableDirector::DisabledStep() {
    if (m_hasGraph) Stop();
    if (m_registered) {
        if (TimelineModule* m = Engine::Current().FindModule<TimelineModule>()) m->Unregister(*this);
        m_registered = false;
    }
}

void PlayableDirector::Play(TimelineAssetPtr asset) {
    // The graph holds plain pointers to the old asset's tracks, so it must be taken down before
    // playableAsset lets go of them.
    if (asset != playableAsset && m_hasGraph) Stop();
    playableAsset = std::move(asset);
    Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        Log::WarningOnce("timeline.noasset." + gameObject()->name(),
                         "PlayableDirector on \"" + gameObject()->name() + "\": nothing to play", this);
        return;
    }
    // After a pause the graph is still there: playback goes on from m_time, and signals at that
    // time are not sent again.
    if (!m_hasGraph) {
        BuildGraph();
        m_startPending = true;
    }
    if (m_playing) return;
    m_playing = true;
    played.RaiseWith([this](auto&& call) { Engine::Current().Guard(this, "director event", call); }, *this);
}

void PlayableDirector::BuildGraph() {
    m_graph.clear();
    for (const TrackAssetPtr& t : playableAsset->tracks) {
        if (!t) continue;
        TrackRuntime rt;
        rt.track = t.get();
        rt.clips.resize(t->clips.size());
        // Behaviours are created per graph, so directors sharing an asset do not share their clip
        // state.
        for (size_t i = 0; i < t->clips.size(); ++i)
            if (t->clips[i].asset) rt.clips[i].behaviour = t->clips[i].asset->CreateBehaviour();
        m_graph.push_back(std::move(rt));
    }
    m_hasGraph = true;
    Ref<PlayableDirector> self(this);
    for (TrackRuntime& rt : m_graph)
        for (ClipRuntime& c : rt.clips)
            if (c.behaviour && self.Alive())
                Engine::Current().Guard(this, "timeline create", [&] { c.behaviour->OnPlayableCreate(this); });
}

// Leaves each active clip as if the play head had moved out of it. Since the active flags are
// cleared, the next evaluation after Resume enters the clips again, and audio picks up at its
// place in the clip.
void PlayableDirector::PauseActiveClips() {
    for (TrackRuntime& rt : m_graph)
        for (size_t i = 0; i < rt.clips.size(); ++i) {
            ClipRuntime& c = rt.clips[i];
            if (!c.active) continue;
            c.active = false;
            const TimelineClip& clip = rt.track->clips[i];
            if (rt.track->kind == TrackKind::CameraShot) detail::CameraShotExit(GetGenericBinding(rt.track), clip);
            if (rt.track->kind == TrackKind::Audio) detail::AudioExit(GetGenericBinding(rt.track), clip);
            if (c.behaviour)
                Engine::Current().Guard(this, "timeline pause",
                                        [&] { c.behaviour->OnBehaviourPause(InfoFor(clip, m_time, 0)); });
        }
}

void PlayableDirector::DestroyGraph() {
    // Clips are paused before the graph stops, so a behaviour sees OnBehaviourPause ahead of
    // OnGraphStop.
    PauseActiveClips();
    for (TrackRuntime& rt : m_graph)
        for (ClipRuntime& c : rt.clips)
            if (c.behaviour) Engine::Current().Guard(this, "timeline stop", [&] { c.behaviour->OnGraphStop(); });
    m_graph.clear();
    m_hasGraph = false;
}

void PlayableDirector::Stop() {
    bool had = m_hasGraph;
    m_playing = false;
    if (m_hasGraph) DestroyGraph();
    // Reset only after DestroyGraph, whose pause hooks still report the time at which playback
    // stopped.
    m_time = 0;
    // Stopping a director without a graph raises no event.
    if (had) stopped.RaiseWith([this](auto&& call) { Engine::Current().Guard(this, "director event", call); }, *this);
}

void PlayableDirector::Pause() {
    if (!m_playing) return;
    m_playing = false;
    PauseActiveClips();
    paused.RaiseWith([this](auto&& call) { Engine::Current().Guard(this, "director event", call); }, *this);
}

void PlayableDirector::Resume() {
    if (m_playing || !m_hasGraph) return;
    m_playing = true;
    played.RaiseWith([this](auto&& call) { Engine::Current().Guard(this, "director event", call); }, *this);
}

// Moves the play head without evaluating; signals jumped over are not sent, as the next Advance
// starts from here. Negative or non-finite times become 0.
void PlayableDirector::SetTime(double t) { m_time = std::isfinite(t) ? std::max(0.0, t) : 0.0; }

void PlayableDirector::SetSpeed(float s) { m_speed = std::isfinite(s) ? s : 1.0f; }

// Applies the current time without sending signals. Without a running graph it builds one for this
// call, so clips enter and exit again at once: a sampled pose remains, but sounds and camera shots
// end.
void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    bool temporary = !m_hasGraph;
    if (temporary) BuildGraph();
    EvaluateAt(m_time, m_time, 0, false);
    if (temporary) DestroyGraph();
}

void PlayableDirector::Advance(float deltaTime) {
    if (!m_playing || !m_hasGraph) return;
    double dur = duration();
    double prev = m_time;
    float dt = deltaTime * m_speed;
    double now = prev + dt;
    bool ended = false;
    if (dur > 0 && now >= dur) {
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold: now = dur; break;
            case DirectorWrapMode::Loop:
                // A wrapping step is split in two. With duration 2, going from 1.9 by 0.3 sends
                // the signals in (1.9, 2] here, then now becomes 0.2 and the evaluation below
                // sends those from 0 to 0.2, both included.
                if (m_startPending || prev < dur) FireSignalsAll(prev, dur, m_startPending);
                m_startPending = true;  // the wrapped pass includes time 0
                prev = 0;
                now = std::fmod(now, dur);
                break;
            // The end is still evaluated once before Stop, so final signals and poses are applied.
            case DirectorWrapMode::None: now = dur; ended = true; break;
        }
    } else if (dur <= 0) {
        // A timeline without length plays for a single step in this mode, enough to send a signal
        // at time 0.
        ended = extrapolationMode == DirectorWrapMode::None;
    }
    // Stored before evaluating, so hooks read the new time and a SetTime made by one of them is
    // not overwritten.
    m_time = now;
    EvaluateAt(prev, now, dt, true);
    if (ended) Stop();
}

}  // namespace sky
