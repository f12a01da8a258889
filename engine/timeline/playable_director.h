#pragma once
// The timeline player: plays a timeline asset on the objects bound to its
// tracks' outputs, advancing at the engine's animation point.
//
// Implemented:
//   - play, pause, resume, stop; time read and written; duration; wrap modes
//     (hold, loop, none); the root playable's speed (0 freezes time while every
//     frame is still processed, 1 resumes); game or unscaled time
//   - tracks: custom (clips whose behaviour is copied from a template per play,
//     hooks: created with the director, play, process frame with weight and
//     times, pause, graph stop), activation, animation (clips sampled onto the
//     bound object), audio (the bound source plays the clip), signals
//     (methods called by name), camera shots
//   - outputs listed with their stream names, bindings set by track or name
// Not yet:
//   - clip blending and ease curves, nested timelines; audio clips keep playing at speed 0
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/timeline/timeline_asset.h"

namespace sky {

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Behaviour {
public:
    SKY_COMPONENT(PlayableDirector)
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& o);
    ~PlayableDirector() override;

    TimelineAssetPtr playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = false;

    void Play();
    void Play(TimelineAssetPtr asset);
    // Tears the graph down (pause and stop hooks) and rewinds to 0.
    void Stop();
    // Graph pause: active clips get their pause hook; Resume plays them again.
    void Pause();
    void Resume();
    // Evaluates the graph at the present time without advancing.
    void Evaluate();
    PlayState state() const { return m_playing ? PlayState::Playing : PlayState::Paused; }
    bool HasGraph() const { return m_hasGraph; }

    double time() const { return m_time; }
    // Moves the play head; signals between the old and new time do not fire.
    void SetTime(double t);
    double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }
    // The root playable's speed.
    float speed() const { return m_speed; }
    void SetSpeed(float s);

    struct Output {
        std::string streamName;
        TrackAsset* track = nullptr;
    };
    std::vector<Output> outputs() const;
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    // Binds the first track with that stream name; false when none has it.
    bool SetBinding(std::string_view streamName, Object* value);

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

    // Advances by the module's delta (also callable by hand for a Manual director).
    void Advance(float deltaTime);

    void EnabledStep() override;
    void DisabledStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    struct ClipRuntime {
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct TrackRuntime {
        TrackAsset* track = nullptr;
        std::vector<ClipRuntime> clips;
    };

    void BuildGraph();
    void DestroyGraph();
    void EvaluateAt(double prevTime, double now, float dt, bool fireSignals);
    void EvaluateTrack(TrackRuntime& rt, double now, float dt);
    void FireSignals(const TrackAsset& track, double from, double to, bool inclusiveFrom);
    void FireSignalsAll(double from, double to, bool inclusiveFrom);
    void PauseActiveClips();
    FrameInfo InfoFor(const TimelineClip& c, double now, float dt) const;

    std::vector<TrackRuntime> m_graph;
    std::map<const TrackAsset*, Ref<Object>> m_bindings;
    bool m_hasGraph = false;
    bool m_playing = false;
    bool m_startPending = false;  // signals at the start time fire on the first advance
    double m_time = 0;
    float m_speed = 1;
    bool m_registered = false;
};

}  // namespace sky
