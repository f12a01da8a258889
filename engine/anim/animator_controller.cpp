/*
 * Builds a controller in memory and checks it before use. The Add methods append parameters,
 * layers and states, hashing parameter and state names as they go, and Finalize recomputes those
 * hashes, because the fields are public and may have been edited since. Lookups by hash are linear
 * scans that return an index or -1. References returned by the Add methods point into vectors, so
 * the next addition to the same vector may invalidate them.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace sky {

int StringToHash(std::string_view name) {
    // 32-bit FNV-1a; stable across runs so hashes can be stored in data.
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned so that non-ASCII names hash the same whether plain char is
    // signed or not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so a negative value is still a valid hash.
    return static_cast<int>(h);
}

// The first match wins, so of two states with the same name in a layer only the earlier can be
// found.
int AnimatorLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string paramName, AnimatorParameterType type) {
    AnimatorControllerParameter p;
    p.nameHash = StringToHash(paramName);
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float weight, LayerBlending blending) {
    AnimatorLayer l;
    l.name = std::move(layerName);
    l.defaultWeight = weight;
    l.blending = blending;
    layers.push_back(std::move(l));
    return layers.back();
}

AnimatorState& AnimatorController::AddState(int layer, std::string stateName, AnimationClipPtr clip, bool loop,
                                            float speed) {
    if (layers.empty()) AddLayer("Base Layer");
    // An index out of range goes to the nearest layer: with two layers, 5 becomes 1 and -3 becomes
    // 0.
    layer = std::clamp(layer, 0, static_cast<int>(layers.size()) - 1);
    AnimatorLayer& l = layers[static_cast<size_t>(layer)];
    AnimatorState s;
    s.nameHash = StringToHash(stateName);
    // Both hashes must be taken before stateName is moved from below.
    s.fullPathHash = StringToHash(l.name + "." + stateName);
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.loop = loop;
    s.speed = speed;
    l.states.push_back(std::move(s));
    return l.states.back();
}

AnimatorState* AnimatorController::FindState(int layer, std::string_view stateName) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    for (AnimatorState& s : layers[static_cast<size_t>(layer)].states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::vector<std::string> AnimatorController::Finalize() {
    std::vector<std::string> problems;
    // Parameter hashes come first because the condition checks below look parameters up by hash.
    for (auto& p : parameters) p.nameHash = StringToHash(p.name);
    auto checkTransitions = [&](const AnimatorLayer& l, const std::vector<AnimatorTransition>& ts,
                                const std::string& from) {
        for (const AnimatorTransition& t : ts) {
            if (l.FindState(StringToHash(t.destination)) < 0)
                problems.push_back(from + ": transition to unknown state \"" + t.destination + "\"");
            for (const AnimatorCondition& c : t.conditions)
                if (FindParameter(StringToHash(c.parameter)) < 0)
                    problems.push_back(from + ": condition on unknown parameter \"" + c.parameter + "\"");
            if (!t.hasExitTime && t.conditions.empty())
                problems.push_back(from + ": transition to \"" + t.destination +
                                   "\" has neither exit time nor condition and is ignored");
        }
    };
    for (AnimatorLayer& l : layers) {
        // The whole layer is hashed before any check, since a transition may lead to a state later
        // in the list.
        for (AnimatorState& s : l.states) {
            s.nameHash = StringToHash(s.name);
            s.fullPathHash = StringToHash(l.name + "." + s.name);
        }
        // -1 marks a layer without states; otherwise the index is forced into range, so 7 with
        // three states becomes 2.
        if (l.states.empty()) l.defaultState = -1;
        else l.defaultState = std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
        for (const AnimatorState& s : l.states) checkTransitions(l, s.transitions, l.name + "." + s.name);
        checkTransitions(l, l.anyStateTransitions, l.name + ".AnyState");
    }
    return problems;
}

// Clips are compared by pointer, so two separate clips with equal names are both listed.
std::vector<AnimationClipPtr> AnimatorController::AnimationClips() const {
    std::vector<AnimationClipPtr> out;
    for (const AnimatorLayer& l : layers)
        for (const AnimatorState& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace sky
