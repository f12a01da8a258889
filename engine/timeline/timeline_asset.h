#pragma once
// Timeline data: tracks of clips on a time line. Track kinds: activation,
// animation, audio, signal, camera shot, and custom tracks whose clips make a
// behaviour per play (a copy of the clip's template) that receives the hooks.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"

namespace sky {

class PlayableDirector;
class SceneObject;

// What a clip's behaviour is told each time it is called.
struct FrameInfo {
    float weight = 1;       // 1 while the clip plays (clips do not blend)
    double time = 0;        // seconds into the clip
    double duration = 0;    // the clip's duration
    double directorTime = 0;
    float deltaTime = 0;    // director seconds advanced this frame (0 at speed 0)
};

// The run-time side of a custom clip: one instance per clip per play.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    // Made when the director builds its graph (Play); director is the one that plays it.
    virtual void OnPlayableCreate(PlayableDirector* director) {}
    // The clip starts playing (also when a paused graph resumes).
    virtual void OnBehaviourPlay(const FrameInfo& info) {}
    // Every evaluated frame while the clip is under the play head, with the bound object.
    virtual void ProcessFrame(const FrameInfo& info, Object* binding) {}
    // The clip stops (play head left it, the graph paused or stopped).
    virtual void OnBehaviourPause(const FrameInfo& info) {}
    virtual void OnGraphStop() {}
};

// A clip's asset. Custom clips return a fresh behaviour per play.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::unique_ptr<PlayableBehaviour> CreateBehaviour() const { return nullptr; }
};

// A custom clip holding a template behaviour whose fields are set per clip;
// every play copies it.
template <class B>
class BehaviourClip : public PlayableAsset {
public:
    B templateBehaviour;
    std::unique_ptr<PlayableBehaviour> CreateBehaviour() const override { return std::make_unique<B>(templateBehaviour); }
};

struct TimelineClip {
    double start = 0;
    double duration = 1;
    std::string displayName;
    std::shared_ptr<PlayableAsset> asset;  // custom clips
    AnimationClipPtr animation;            // animation tracks
    AudioClipPtr audio;                    // audio tracks
    std::string shot;                      // camera-shot tracks: the virtual camera's object name
    double end() const { return start + duration; }
};

struct SignalMarker {
    double time = 0;
    std::string method;  // called by name on every component of the bound object
    CallArg arg;
};

enum class TrackKind { Custom, Activation, Animation, Audio, Signal, CameraShot };

class TrackAsset {
public:
    explicit TrackAsset(std::string streamName, TrackKind kind = TrackKind::Custom)
        : name(std::move(streamName)), kind(kind) {}
    virtual ~TrackAsset() = default;
    std::string name;  // the output's stream name
    TrackKind kind;
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::vector<SignalMarker> markers;  // signal tracks

    TimelineClip& AddClip(double start, double duration, std::shared_ptr<PlayableAsset> asset = nullptr);
    double End() const;
};
using TrackAssetPtr = std::shared_ptr<TrackAsset>;

class TimelineAsset {
public:
    std::string name;
    std::vector<TrackAssetPtr> tracks;
    // 0: the end of the last clip or marker.
    double fixedDuration = 0;

    TrackAsset& AddTrack(std::string streamName, TrackKind kind = TrackKind::Custom);
    // Adds a track of the game's own type (a subclass); returns it.
    template <class T>
    T& AddTrack(std::shared_ptr<T> track) {
        T& ref = *track;
        tracks.push_back(std::move(track));
        return ref;
    }
    double duration() const;
};
using TimelineAssetPtr = std::shared_ptr<TimelineAsset>;

}  // namespace sky
