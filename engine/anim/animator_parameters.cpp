/*
 * Holds each animator's own parameter values, while the names, types and defaults stay in the
 * shared controller. m_params runs parallel to the controller's parameter list, so an index found
 * by hash serves both. Typed getters and setters go through Param, which rejects a wrong type;
 * transitions read the values through ConditionsHold and then clear the triggers they used through
 * ConsumeTriggers.
 */
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace sky {

// The static empty list lets this return a reference even when no controller is set.
const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> kNone;
    return m_controller ? m_controller->parameters : kNone;
}

Animator::ParamValue* Animator::Param(int hash, AnimatorParameterType type, const char* what) {
    return const_cast<ParamValue*>(static_cast<const Animator*>(this)->Param(hash, type, what));
}

const Animator::ParamValue* Animator::Param(int hash, AnimatorParameterType type, const char* what) const {
    if (!m_controller) return nullptr;
    int i = m_controller->FindParameter(hash);
    // A parameter of another type counts as missing, and the size test covers a controller whose
    // list is longer than the values held here.
    if (i < 0 || static_cast<size_t>(i) >= m_params.size() ||
        m_controller->parameters[static_cast<size_t>(i)].type != type) {
        std::string name = gameObject() ? gameObject()->name() : std::string("?");
        // The key joins object name, hash and kind, so different missing parameters are told
        // apart.
        Log::WarningOnce("anim.param." + name + "." + std::to_string(hash) + what,
                         "Animator on \"" + name + "\": no " + what + " parameter with hash " + std::to_string(hash),
                         this);
        return nullptr;
    }
    return &m_params[static_cast<size_t>(i)];
}

void Animator::SetFloat(int hash, float v) {
    if (ParamValue* p = Param(hash, AnimatorParameterType::Float, "float")) p->f = v;
}
float Animator::GetFloat(int hash) const {
    const ParamValue* p = Param(hash, AnimatorParameterType::Float, "float");
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(int hash, int v) {
    if (ParamValue* p = Param(hash, AnimatorParameterType::Int, "int")) p->i = v;
}
int Animator::GetInteger(int hash) const {
    const ParamValue* p = Param(hash, AnimatorParameterType::Int, "int");
    return p ? p->i : 0;
}
void Animator::SetBool(int hash, bool v) {
    if (ParamValue* p = Param(hash, AnimatorParameterType::Bool, "bool")) p->b = v;
}
bool Animator::GetBool(int hash) const {
    const ParamValue* p = Param(hash, AnimatorParameterType::Bool, "bool");
    return p && p->b;
}
// A trigger is stored as a bool that stays set until a taken transition consumes it or a reset
// clears it.
void Animator::SetTrigger(int hash) {
    if (ParamValue* p = Param(hash, AnimatorParameterType::Trigger, "trigger")) p->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (ParamValue* p = Param(hash, AnimatorParameterType::Trigger, "trigger")) p->b = false;
}

void Animator::ResetParameters() {
    if (!m_controller) return;
    // The loop runs over the values but indexes the controller's list, which must therefore be at
    // least as long.
    for (size_t i = 0; i < m_params.size(); ++i) {
        const auto& d = m_controller->parameters[i];
        m_params[i] = {d.defaultFloat, d.defaultInt, d.defaultBool};
    }
}

void Animator::ResetParameters(AnimatorParameterType type) {
    if (!m_controller) return;
    for (size_t i = 0; i < m_params.size(); ++i) {
        const auto& d = m_controller->parameters[i];
        if (d.type == type) m_params[i] = {d.defaultFloat, d.defaultInt, d.defaultBool};
    }
}

// Conditions are joined by AND: an empty list holds, and an unknown parameter makes the whole
// transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = m_controller->FindParameter(StringToHash(c.parameter));
        if (i < 0) return false;
        const auto& def = m_controller->parameters[static_cast<size_t>(i)];
        const ParamValue& v = m_params[static_cast<size_t>(i)];
        // Every type is compared as a float, with bools and triggers as 1 or 0. An int of 3 passes
        // Greater 2 but not Greater 3, and Equals is an exact comparison.
        float value = def.type == AnimatorParameterType::Float ? v.f
                      : def.type == AnimatorParameterType::Int ? static_cast<float>(v.i)
                                                               : (v.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = value != 0; break;
            case ConditionMode::IfNot: ok = value == 0; break;
            case ConditionMode::Greater: ok = value > c.threshold; break;
            case ConditionMode::Less: ok = value < c.threshold; break;
            case ConditionMode::Equals: ok = value == c.threshold; break;
            case ConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs only once a transition is certain to start; clearing triggers earlier would lose them for
// transitions that are still waiting.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int i = m_controller->FindParameter(StringToHash(c.parameter));
        if (i >= 0 && m_controller->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
            m_params[static_cast<size_t>(i)].b = false;
    }
}

}  // namespace sky
