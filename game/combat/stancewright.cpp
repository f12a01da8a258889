/*
 * Translates enum members into animator state names and hashes, and keeps the lock, animation and
 * parameter tables of a brain component. _Initialize has to run first, because it sizes the layer
 * tables and fills the parameter table; before that the accessors log an error and return a
 * fallback. OnParameter finds the brain when its state is entered, then polls one parameter on
 * each update and asks the brain to play when it matches.
 */
#include "game/combat/stancewright.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Kelm::Stancewright {

namespace {
// The enum value is the index, so the order must follow Animations: 星见雅IDLE = 5 reads the sixth
// name. The spelling matters as well, since these strings are hashed and compared with the
// animator's state hashes.
constexpr const char* kAnimationNames[kAnimationCount] = {
    "星见雅ATTACK1", "星见雅ATTACK2", "星见雅ATTACK3", "星见雅ATTACK4", "星见雅ATTACK5", "星见雅IDLE",
    "星见雅WALK",    "星见雅JUMP",    "星见雅DASH",    "星见雅Ability", "星见雅Ability2", "星见雅ULT",
    "星见雅SAttack1", "星见雅Stamina", "星见雅JA1",     "星见雅Hurt",    "RESET"};
// Indexed by the value of Parameters in the same way: GetHit = 2 is the third name.
constexpr const char* kParameterNames[kParameterCount] = {"GROUNDED", "FALLING", "GetHit", "Stunk"};
constexpr const char* kLayerError =
    "Can't retrieve Current Animation. Fix: Initialize() in Start() and don't exceed number of animator layers";
constexpr const char* kParameterError = "Please Initialize() in Start()";
}  // namespace

const char* AnimationName(Animations animation) {
    int i = static_cast<int>(animation);
    // An integer cast to the enum can lie outside the table, and then the result is an empty
    // string.
    return i >= 0 && i < kAnimationCount ? kAnimationNames[i] : "";
}

const char* ParameterName(Parameters parameter) {
    int i = static_cast<int>(parameter);
    return i >= 0 && i < kParameterCount ? kParameterNames[i] : "";
}

std::vector<int> AnimatorValues::animations;
bool AnimatorValues::initialized = false;

void AnimatorValues::_Initialize() {
    // The table is static and shared by every brain, so only the first call builds it.
    if (initialized) return;
    animations.clear();
    for (const char* name : kAnimationNames) animations.push_back(sky::StringToHash(name));
    initialized = true;
}

const std::vector<int>& AnimatorValues::Animations() {
    _Initialize();
    return animations;
}

// Inside this class the plain name Animations means the member function, so the enum has to be
// written with its namespace. The table is built on demand, and a value outside it gives 0.
int AnimatorValues::GetHash(Kelm::Stancewright::Animations animation) {
    const auto& table = Animations();
    int i = static_cast<int>(animation);
    return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : 0;
}

void Stancewright::_Initialize(sky::Animator* animatorToDrive) {
    // The matching loop below reads the static hash table directly, so the table has to be filled
    // first.
    AnimatorValues::_Initialize();
    // Without an argument, the animator on the brain's own object is used.
    animator = animatorToDrive ? animatorToDrive : gameObject()->GetComponent<sky::Animator>();
    sky::Animator* a = animator.Get();
    // With no animator there are zero layers: both layer tables end up empty and each layer
    // accessor reports an error, but the parameters are still set up.
    int layers = a ? a->layerCount() : 0;
    layerLocked.assign(layers, false);
    // This is the value a layer keeps when its running state matches none of the known names.
    currentAnimation.assign(layers, Animations::星见雅ATTACK1);
    for (int layer = 0; layer < layers; ++layer) {
        int hash = a->GetCurrentAnimatorStateInfo(layer).shortNameHash;
        for (int m = 0; m < kAnimationCount; ++m)
            if (AnimatorValues::animations[m] == hash) {
                currentAnimation[layer] = static_cast<Animations>(m);
                break;
            }
    }
    // Clearing first means a second initialisation puts each parameter back to false instead of
    // adding it twice.
    parameters.clear();
    for (const char* name : kParameterNames) parameters.push_back({name, false});
}

bool Stancewright::Play(const AnimationData& data, int layer) {
    sky::Animator* a = animator.Get();
    // The caller must have an animator; without one the request cannot be shown.
    SKY_FAIL_IF(a == nullptr, false);
    a->Play(AnimationName(data.animation), 0, 0.0f);
    return true;
}

Animations Stancewright::GetCurrentAnimation(int layer) {
    if (layer < 0 || layer >= static_cast<int>(currentAnimation.size())) {
        LogError(kLayerError);
        // The fallback is a real member, so only the logged error tells a bad layer from one that
        // is in RESET.
        return Animations::RESET;
    }
    return currentAnimation[layer];
}

void Stancewright::SetLocked(bool lockLayer, int layer) {
    if (layer < 0 || layer >= static_cast<int>(layerLocked.size())) {
        LogError(kLayerError);
        return;
    }
    layerLocked[layer] = lockLayer;
}

bool Stancewright::IsLocked(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layerLocked.size())) {
        LogError(kLayerError);
        return false;
    }
    return layerLocked[layer];
}

void Stancewright::SetBool(Parameters id, bool value) {
    int i = static_cast<int>(id);
    if (i < 0 || i >= static_cast<int>(parameters.size())) {
        LogError(kParameterError);
        return;
    }
    parameters[i].value = value;
}

bool Stancewright::GetBool(Parameters id) {
    int i = static_cast<int>(id);
    if (i < 0 || i >= static_cast<int>(parameters.size())) {
        LogError(kParameterError);
        return false;
    }
    return parameters[i].value;
}

void Stancewright::LogError(const std::string& message) { sky::Log::Error("Stancewright Error: " + message, this); }

void OnParameter::OnStateEnter(sky::Animator& a, const sky::AnimatorStateInfo&, int) {
    SKY_FAIL_IF(a.gameObject() == nullptr);
    // The object may have no brain; the reference is then null and OnStateUpdate does nothing.
    animatorBrain = a.gameObject()->GetComponent<Stancewright>();
}

void OnParameter::OnStateUpdate(sky::Animator&, const sky::AnimatorStateInfo&, int layer) {
    Stancewright* brain = animatorBrain.Get();
    if (!brain || brain->GetBool(parameter) != target) return;
    // An empty chain is a setup slip on the state: say so and play nothing.
    if (nextAnimations.empty()) {
        brain->LogError("OnParameter has no animation to play");
        return;
    }
    brain->SetLocked(false, layer);
    for (size_t i = 0; i + 1 < nextAnimations.size(); ++i)
        nextAnimations[i].nextAnimation = std::make_shared<AnimationData>(nextAnimations[i + 1]);
    brain->Play(nextAnimations[0], layer);
}

}  // namespace Kelm::Stancewright
