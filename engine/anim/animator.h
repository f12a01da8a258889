#pragma once
// The animator: plays the states of a controller on an object, blends layers
// and cross-fades, fires clip events by name and runs state behaviours.
//
// Implemented:
//   - controllers with layers (weight, override or additive; a layer writes only
//     what its clips animate), states by name, short-name and full-path hash,
//     speed, loop, clip; parameters (float, int, bool, trigger) with reset;
//     transitions with conditions, exit time, fixed or normalised duration,
//     offset; any-state transitions; state behaviours (enter, update, exit)
//   - play by name or hash at a normalised time (restart) or plainly (switch only
//     when not already current), cross-fades, state and clip info per layer,
//     speed (0 freezes), the current state's name, disabled holds the pose, evaluate with a zero step,
//     rebind, controllers handed between animators, scaled or unscaled update
//   - without a controller: plays ignored, HasState false, state and clip info
//     empty, all quietly (a component beside it may play the frames instead)
//   - clip curves on the object and its children (position, rotation, scale,
//     active, sprite-renderer tint and enabled flag, sprite frames, sprite-library
//     labels through resolvers) and clip sampling without an animator
//   - sprite libraries swapped at run time, resolvers by category and label
//   - clip events in time order across layers, every event crossed in a long
//     frame, across loop wraps; the firing record readable during the call
//   - controllers and clips from JSON
//   - additive layers add their curve values as authored offsets
// Not yet:
//   - blend trees, sub-state machines, avatar masks, root motion, interruption
//     of a running transition, culling (every animator always animates)
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace sky {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;  // runs above 1: the integer part counts loops or time past the end
    float length = 0;          // seconds of the state's clip at speed 1
    float speed = 1;           // the state's speed
    float speedMultiplier = 1; // the animator's speed
    bool loop = false;
    bool IsName(std::string_view name) const {
        int h = StringToHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
};

struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 0;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// What a clip event's receiver may read about the event that called it.
struct FiredAnimationEvent {
    const AnimationEvent* event = nullptr;
    const AnimationClip* clip = nullptr;
    Animator* animator = nullptr;
    int layer = 0;
};

class Animator : public Behaviour {
public:
    SKY_COMPONENT(Animator)
    // As a play time: keep the state playing if it is already current.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& o);
    ~Animator() override;

    // The controller; setting one starts every layer at its default state.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& runtimeAnimatorController() const { return m_controller; }
    bool HasController() const { return m_controller != nullptr; }

    // Play at a normalised time, restarting even the current state; with kKeepTime
    // only switch when the state is not already current. layer -1: the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades; duration in the source state's lengths or in seconds (0 switches at once).
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The name of the layer's current state; empty without a controller or state.
    std::string GetCurrentStateName(int layer) const;
    // The destination of a running transition; empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // Length in seconds of the controller's clip of that name; 0 when none.
    float ClipLength(std::string_view clipName) const;

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int hash, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int hash, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int hash, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    // Every parameter back to its default.
    void ResetParameters();
    void ResetParameters(AnimatorParameterType type);

    // The playback speed multiplier; 0 freezes time, events and transitions.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;  // stored; never culls

    // Advances by deltaTime seconds now and applies the pose; 0 applies the pose
    // without advancing time or firing events.
    void Update(float deltaTime);
    // Every layer back to its default state at time 0; parameters keep their values.
    void Rebind();

    // The state behaviour of type T on a layer's current state, or on any state.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& l : m_layers)
            for (const auto& list : l.behaviours)
                for (const auto& b : list)
                    if (T* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // The event being delivered right now; empty outside a clip event call.
    static const FiredAnimationEvent& FiringEvent();

    void EnabledStep() override;
    void DisabledStep() override;

private:
    struct Playback {
        int state = -1;
        float time = 0;          // seconds of state time, unwrapped
        bool fireStart = false;  // events at the start time fire on the next advance
        bool entered = false;    // enter callback delivered
    };
    struct LayerRuntime {
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionDuration = 0;
        float transitionElapsed = 0;
        float weight = 1;
        std::vector<int> pendingExits;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // per state
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent;

    void EnsureRuntime();
    void ResetLayers();
    int ResolveLayer(int hash, int layer) const;
    const AnimatorState* StateOf(int layer, const Playback& p) const;
    float StateLength(int layer, const Playback& p) const;
    void StartState(int layer, int state, float normalizedTime);
    void StartTransition(int layer, int state, float duration, float normalizedOffset);
    void FinishTransition(int layer);
    bool TryTransitions(int layer, float prevNorm, float nowNorm);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void AdvanceLayer(int layer, float dt, std::vector<PendingEvent>& out);
    void AdvancePlayback(int layer, Playback& p, float dt, std::vector<PendingEvent>& out);
    void RunBehaviours(int layer);
    void DispatchEvents(std::vector<PendingEvent>& events);
    void ApplyPose();
    ParamValue* Param(int hash, AnimatorParameterType type, const char* what);
    const ParamValue* Param(int hash, AnimatorParameterType type, const char* what) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& p) const;

    AnimatorControllerPtr m_controller;
    std::vector<LayerRuntime> m_layers;
    std::vector<ParamValue> m_params;
    bool m_registered = false;
};

}  // namespace sky
