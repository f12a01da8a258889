#pragma once
// Animator controllers: parameters, layers of states with clips, transitions
// with conditions, exit times and cross-fade durations, any-state transitions
// and state behaviours. Authored in code or read from JSON; shared read-only
// by every animator that plays it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace sky {

class Animator;
struct AnimatorStateInfo;

// The hash of a state, parameter, trigger or clip name. Full state paths hash
// "<layer name>.<state name>" ("Base Layer.Idle" on the first layer).
int StringToHash(std::string_view name);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    int nameHash = 0;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;  // a state of the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;      // normalised time of the source state
    float duration = 0.0f;      // seconds when fixedDuration, else source-state lengths
    bool fixedDuration = true;
    float offset = 0.0f;        // normalised start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

// Callbacks on the states of a controller; each animator gets its own instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {}
};
using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be null: the state lasts one second and animates nothing
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourFactory> behaviours;
    int nameHash = 0;
    int fullPathHash = 0;
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    LayerBlending blending = LayerBlending::Override;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    int FindState(int hash) const;  // short-name or full-path hash; -1 when missing
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorControllerParameter& AddParameter(std::string paramName, AnimatorParameterType type);
    AnimatorLayer& AddLayer(std::string layerName, float weight = 1.0f,
                            LayerBlending blending = LayerBlending::Override);
    AnimatorState& AddState(int layer, std::string stateName, AnimationClipPtr clip, bool loop = false,
                            float speed = 1.0f);
    AnimatorState* FindState(int layer, std::string_view stateName);

    // Fills the hashes and checks references; returns the problems found (empty when sound).
    std::vector<std::string> Finalize();
    // Every distinct clip the states use, in first-use order.
    std::vector<AnimationClipPtr> AnimationClips() const;
    int FindParameter(int hash) const;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

// Reading controllers and clips from JSON text. Clips are looked up by name in
// the library given; behaviours by name in the factories given. Bad input gives
// a null controller and the reasons in `errors`.
struct ControllerLoadResult {
    AnimatorControllerPtr controller;
    std::vector<std::string> errors;
};
ControllerLoadResult LoadControllerJson(std::string_view text,
                                        const std::map<std::string, AnimationClipPtr>& clips,
                                        const std::map<std::string, StateBehaviourFactory>& behaviours = {});
// A clip from JSON; null and a log line when the text is unusable.
AnimationClipPtr LoadClipJson(std::string_view text);

}  // namespace sky
