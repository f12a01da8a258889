#pragma once
// The animator-state base of every combatant: plays animator states named after
// the members of Animations and keeps a small table of named bool parameters.
// Only the state-machine hero drives it; for everyone else it stays inert.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Kelm::Stancewright {

enum class Animations {
    星见雅ATTACK1 = 0, 星见雅ATTACK2 = 1, 星见雅ATTACK3 = 2, 星见雅ATTACK4 = 3, 星见雅ATTACK5 = 4,
    星见雅IDLE = 5, 星见雅WALK = 6, 星见雅JUMP = 7, 星见雅DASH = 8, 星见雅Ability = 9, 星见雅Ability2 = 10,
    星见雅ULT = 11, 星见雅SAttack1 = 12, 星见雅Stamina = 13, 星见雅JA1 = 14, 星见雅Hurt = 15, RESET = 16,
};
constexpr int kAnimationCount = 17;
// The state name of a member, exactly as the animator knows it.
const char* AnimationName(Animations animation);

enum class Parameters { GROUNDED = 0, FALLING = 1, GetHit = 2, Stunk = 3 };
constexpr int kParameterCount = 4;
const char* ParameterName(Parameters parameter);

// A play request; only `animation` is honoured by Play.
struct AnimationData {
    Animations animation = Animations::星见雅IDLE;
    bool lockLayer = false;
    std::shared_ptr<AnimationData> nextAnimation;
    float crossfade = 0;
    AnimationData() = default;
    AnimationData(Animations animation, bool lockLayer, std::shared_ptr<AnimationData> nextAnimation,
                  float crossfade)
        : animation(animation), lockLayer(lockLayer), nextAnimation(std::move(nextAnimation)),
          crossfade(crossfade) {}
};

struct ParameterDisplay {
    std::string name;
    bool value = false;
};

// The animator name hash of every Animations member, built once.
class AnimatorValues {
public:
    static std::vector<int> animations;
    static bool initialized;
    static void _Initialize();
    static const std::vector<int>& Animations();
    static int GetHash(Kelm::Stancewright::Animations animation);
};

class Stancewright : public sky::Behaviour {
    SKY_ABSTRACT_COMPONENT(Stancewright)

public:
    sky::Ref<sky::Animator> animator;
    std::vector<Animations> currentAnimation;
    std::vector<bool> layerLocked;
    std::vector<ParameterDisplay> parameters;

    void _Initialize(sky::Animator* animatorToDrive = nullptr);
    bool Play(const AnimationData& data, int layer);
    Animations GetCurrentAnimation(int layer);
    void SetLocked(bool lockLayer, int layer);
    bool IsLocked(int layer);
    void SetBool(Parameters id, bool value);
    bool GetBool(Parameters id);
    void LogError(const std::string& message);
    virtual void DefaultAnimation(int layer) = 0;
};

// A state behaviour: while its state runs and the brain's parameter equals
// `target`, it unlocks the layer and plays the first of its chained requests.
class OnParameter : public sky::StateBehaviour {
public:
    Parameters parameter = Parameters::GROUNDED;
    bool target = false;
    std::vector<AnimationData> nextAnimations;
    sky::Ref<Stancewright> animatorBrain;

    void OnStateEnter(sky::Animator& animator, const sky::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(sky::Animator& animator, const sky::AnimatorStateInfo& info, int layer) override;
};

}  // namespace Kelm::Stancewright
