/*
 * Keeps one runtime record per controller layer, at the same index, and moves these records
 * between states on request. SetController discards the old records and EnsureRuntime builds new
 * ones, with parameter values and behaviour instances. Play and cross-fade calls make sure the
 * runtime exists, resolve a state hash to a layer and state index, then hand over to StartState or
 * StartTransition. The queries read the same records and convert state time from seconds to
 * normalised time. While enabled, the animator is registered with AnimModule, which calls its
 * Update.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sky {

// Runtime records own their behaviours through unique_ptr and cannot be copied, so SetController
// builds a new set. m_registered is left at false, so the copy registers itself in its own
// EnabledStep.
Animator::Animator(const Animator& o)
    : Behaviour(o), speed(o.speed), updateMode(o.updateMode), cullingMode(o.cullingMode) {
    // A copy starts fresh at the default states, as a new object would.
    if (o.m_controller) SetController(o.m_controller);
}

Animator::~Animator() = default;

void Animator::EnabledStep() {
    if (m_registered) return;
    Engine::Current().Module<AnimModule>().Register(*this);
    m_registered = true;
}

void Animator::DisabledStep() {
    if (!m_registered) return;
    // The module is looked up with a null test here, and the flag is cleared either way, so a
    // later EnabledStep registers again.
    if (AnimModule* m = Engine::Current().FindModule<AnimModule>()) m->Unregister(*this);
    m_registered = false;
}

void Animator::SetController(AnimatorControllerPtr controller) {
    m_controller = std::move(controller);
    // EnsureRuntime returns early while layers exist, so they must be cleared first. This also
    // destroys the old behaviours, and setting the same controller again restarts everything,
    // parameters included. With a null controller both lists stay empty.
    m_layers.clear();
    m_params.clear();
    EnsureRuntime();
}

void Animator::EnsureRuntime() {
    if (!m_controller || !m_layers.empty()) return;
    m_params.clear();
    // Values are stored in the order of the controller's parameter list, so an index in one is the
    // index in the other.
    for (const auto& p : m_controller->parameters) m_params.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    m_layers.resize(m_controller->layers.size());
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const AnimatorLayer& src = m_controller->layers[i];
        LayerRuntime& l = m_layers[i];
        l.weight = i == 0 ? 1.0f : src.defaultWeight;  // the first layer always counts fully
        l.behaviours.resize(src.states.size());
        // Each animator gets its own behaviour instances, filed under the index of their state. An
        // empty factory, or one that returns null, adds nothing.
        for (size_t s = 0; s < src.states.size(); ++s)
            for (const auto& make : src.states[s].behaviours)
                if (auto b = make ? make() : nullptr) l.behaviours[s].push_back(std::move(b));
    }
    ResetLayers();
}

// Resets playback but leaves layer weights, parameters and behaviour instances alone. The old
// transition duration and elapsed time may stay, because the clip info getters use them only while
// inTransition is set.
void Animator::ResetLayers() {
    for (size_t i = 0; i < m_layers.size(); ++i) {
        LayerRuntime& l = m_layers[i];
        l.inTransition = false;
        l.next = {};
        l.pendingExits.clear();
        l.current = {};
        int def = m_controller->layers[i].defaultState;
        // The start is marked so that events at time 0 fire on the next advance, and the enter
        // callback is still due. A negative default state leaves the layer with state -1, which
        // StateOf reports as null.
        if (def >= 0) l.current = {def, 0.0f, true, false};
    }
}

void Animator::Rebind() {
    if (!m_controller) return;
    ResetLayers();
    // Writes the default pose at once instead of leaving the old one until the next update.
    ApplyPose();
}

// A layer of 0 or more is checked alone, with no fallback to the others; a negative one searches
// upwards from 0. A state found on layers 1 and 2 resolves to 1 when asked with -1. The result is
// -1 when nothing matches.
int Animator::ResolveLayer(int hash, int layer) const {
    if (!m_controller) return -1;
    int count = static_cast<int>(m_controller->layers.size());
    if (layer >= count) return -1;
    if (layer >= 0) return m_controller->layers[static_cast<size_t>(layer)].FindState(hash) >= 0 ? layer : -1;
    for (int i = 0; i < count; ++i)
        if (m_controller->layers[static_cast<size_t>(i)].FindState(hash) >= 0) return i;
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!m_controller) return;  // plays are ignored without a controller
    // Resolved here as well as in the hash overload so that the warning can show the state's name,
    // which cannot be had from the hash.
    int l = ResolveLayer(StringToHash(state), layer);
    if (l < 0) {
        Log::WarningOnce("anim.state." + gameObject()->name() + "." + std::string(state),
                         "Animator on \"" + gameObject()->name() + "\": no state \"" + std::string(state) +
                             "\" on layer " + std::to_string(layer), this);
        return;
    }
    Play(StringToHash(state), l, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!m_controller) return;
    EnsureRuntime();
    int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        Log::WarningOnce("anim.hash." + gameObject()->name() + "." + std::to_string(stateHash),
                         "Animator on \"" + gameObject()->name() + "\": no state with hash " +
                             std::to_string(stateHash) + " on layer " + std::to_string(layer), this);
        return;
    }
    int s = m_controller->layers[static_cast<size_t>(l)].FindState(stateHash);
    LayerRuntime& rt = m_layers[static_cast<size_t>(l)];
    // Only negative infinity means keep. NaN and positive infinity become 0 below, and a finite
    // time, 0 included, restarts the state.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (!keep && !std::isfinite(normalizedTime)) normalizedTime = 0;
    // During a fade the destination counts as the playing state: while A fades to B, a plain play
    // of B does nothing, but one of A goes on to start A again.
    if (keep) {
        // Plain play: already current (or already the destination) means nothing to do.
        if ((rt.inTransition ? rt.next.state : rt.current.state) == s) return;
        // The time still holds negative infinity here and must be a real number before StartState
        // gets it.
        normalizedTime = 0;
    }
    StartState(l, s, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedOffset) {
    CrossFade(StringToHash(state), normalizedDuration, layer, normalizedOffset);
}

// A normalised duration is a share of the current state's length on that layer.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    if (!m_controller) return;
    EnsureRuntime();
    int l = ResolveLayer(stateHash, layer);
    // Measured on the layer's current state, even if a transition is already running: 0.25 of a 2
    // s state is a 0.5 s fade. A missing state gives 0 here, and the call below issues the
    // warning.
    float length = l < 0 ? 0.0f : StateLength(l, m_layers[static_cast<size_t>(l)].current);
    CrossFadeInFixedTime(stateHash, std::max(0.0f, normalizedDuration) * length, layer, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedOffset) {
    CrossFadeInFixedTime(StringToHash(state), seconds, layer, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    if (!m_controller) return;
    EnsureRuntime();
    int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        Log::WarningOnce("anim.fade." + gameObject()->name() + "." + std::to_string(stateHash),
                         "Animator on \"" + gameObject()->name() + "\": cross-fade to a missing state", this);
        return;
    }
    int s = m_controller->layers[static_cast<size_t>(l)].FindState(stateHash);
    // Unlike a plain Play, there is no test for the state already playing, so a fade to the
    // current state also reaches StartTransition. Negative durations count as 0.
    StartTransition(l, s, std::max(0.0f, seconds), normalizedOffset);
}

// Checks the controller and a negative state index, but not the layer, which callers must have
// checked. The pointer refers into the controller's own data.
const AnimatorState* Animator::StateOf(int layer, const Playback& p) const {
    if (!m_controller || p.state < 0) return nullptr;
    return &m_controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
}

// Always above 0, also for a clip of zero length, so InfoOf can divide by it.
float Animator::StateLength(int layer, const Playback& p) const {
    const AnimatorState* s = StateOf(layer, p);
    if (!s || !s->clip || s->clip->length() <= 0) return 1.0f;  // an empty state lasts one second
    return s->clip->length();
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return info;
    info.shortNameHash = s->nameHash;
    info.fullPathHash = s->fullPathHash;
    info.length = StateLength(layer, p);
    // State time is not wrapped: 3 s into a 2 s clip gives 1.5, one full pass and a half.
    info.normalizedTime = p.time / info.length;
    info.speed = s->speed;
    info.speedMultiplier = speed;
    info.loop = s->loop;
    return info;
}

// Without a controller there are no clips: the answer is empty, quietly, so a
// component that plays through another animator can ask every frame.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!m_controller) return {};
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), AnimatorStateInfo{});
    return InfoOf(layer, m_layers[static_cast<size_t>(layer)].current);
}

std::string Animator::GetCurrentStateName(int layer) const {
    // Without a controller there are no layer records, so this range test covers that case too.
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const AnimatorState* s = StateOf(layer, m_layers[static_cast<size_t>(layer)].current);
    return s ? s->name : std::string();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), AnimatorStateInfo{});
    const LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    // The next record has meaning only while a transition runs, so the flag decides, not its
    // contents.
    return l.inTransition ? InfoOf(layer, l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), false);
    return m_layers[static_cast<size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!m_controller) return {};
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), {});
    const LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    const AnimatorState* s = StateOf(layer, l.current);
    if (!s || !s->clip) return {};
    // The fade share alone, without the layer's weight: 0.1 s into a 0.4 s transition gives 0.75
    // here and 0.25 for the next clip. The duration test avoids dividing by zero.
    float w = l.inTransition && l.transitionDuration > 0 ? 1.0f - l.transitionElapsed / l.transitionDuration : 1.0f;
    return {{s->clip, w}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), {});
    const LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    const AnimatorState* s = l.inTransition ? StateOf(layer, l.next) : nullptr;
    if (!s || !s->clip) return {};
    float w = l.transitionDuration > 0 ? l.transitionElapsed / l.transitionDuration : 1.0f;
    return {{s->clip, w}};
}

bool Animator::HasState(int layer, int stateHash) const {
    // Asks the controller itself rather than the runtime records, and answers false for a bad
    // layer index.
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_controller->layers.size())) return false;
    return m_controller->layers[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    // layerCount is 0 without a controller, so this test also guards the dereference below.
    SKY_FAIL_IF(layer < 0 || layer >= layerCount(), std::string{});
    return m_controller->layers[static_cast<size_t>(layer)].name;
}

// The first layer of that name wins; -1 means none has it, or there is no controller.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (m_controller->layers[static_cast<size_t>(i)].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()), 0.0f);
    return m_layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    SKY_FAIL_IF(layer < 0 || layer >= static_cast<int>(m_layers.size()));
    // The new weight survives Rebind, but SetController builds the layers again with their
    // starting weights. Layer 0 starts at 1 and can be lowered here.
    m_layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The first clip with the name decides. A result of 0 can also mean a clip that was found but has
// no length.
float Animator::ClipLength(std::string_view clipName) const {
    if (!m_controller) return 0;
    for (const auto& c : m_controller->AnimationClips())
        if (c->name() == clipName) return c->length();
    return 0;
}

}  // namespace sky
