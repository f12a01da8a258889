/*
 * Tracks how much of each element clings to a creature and works out which reactions a new
 * application sets off. Callers can ask CanApply whether a hit counts, then pass its element to
 * Apply, which drains or adds auras and returns the reactions in the order they happened. Tick
 * advances the clock that the application windows are measured against and drains every gauge.
 * Freeze and quicken live in gauges of their own beside the aura map, so Apply handles them before
 * the ordinary auras.
 */
#include "game/combat/element/element_gauge_state.h"

#include <algorithm>
#include <limits>

namespace {
using G = GaugeElement;
using R = GaugeReaction;

// The aura elements in the order reactions look at them.
constexpr G kAuraOrder[] = {G::Cryo, G::Electro, G::Hydro, G::Pyro, G::Dendro};

bool Pair(G a, G b, G x, G y) { return (a == x && b == y) || (a == y && b == x); }
}  // namespace

void ElementGaugeState::AddAura(G element, float rawUnits) {
    if (element == G::None || element == G::Anemo || element == G::Geo) return;
    // NaN and infinite strengths never become an aura that no tick could drain.
    if (!(rawUnits > 0) || rawUnits == std::numeric_limits<float>::infinity()) return;
    float units = 0.8f * rawUnits;
    // The decay makes a fresh aura last 2.5 * rawUnits + 7 seconds: 1 raw unit stores 0.8 and
    // lasts 9.5 s, 2 raw units store 1.6 and last 12 s.
    float decay = 0.8f * rawUnits / (2.5f * rawUnits + 7);
    auto it = auras.find(element);
    if (it != auras.end() && it->second.Units > 0) {
        // Reapplying never lowers or stacks the amount; the larger one stays. The old decay stays
        // too, except that a stronger Pyro brings its own.
        if (element == G::Pyro && units > it->second.Units) it->second.Decay = decay;
        it->second.Units = std::max(it->second.Units, units);
        return;
    }
    auras[element] = {units, decay};
}

void ElementGaugeState::Consume(G element, float units) {
    auto it = auras.find(element);
    if (it != auras.end()) it->second.Units = std::max(0.0f, it->second.Units - units);
}

void ElementGaugeState::ConsumeElectroChargedTick() {
    Consume(G::Hydro, 0.4f);
    Consume(G::Electro, 0.4f);
}

float ElementGaugeState::Units(G e) const {
    auto it = auras.find(e);
    return it == auras.end() ? 0.0f : it->second.Units;
}

float ElementGaugeState::Remaining(G e) const {
    auto it = auras.find(e);
    if (it == auras.end() || it->second.Decay <= 0) return 0;
    return it->second.Units / it->second.Decay;
}

void ElementGaugeState::ClearFrozen() {
    m_frozenGauge = 0;
    frozenDecay = 0;
}

void ElementGaugeState::RecomputeQuickenTime() {
    m_quickenTime = quickenDecay > 0 ? m_quickenGauge / quickenDecay : 0;
}

void ElementGaugeState::Tick(float dt) {
    // Negative and NaN steps count as zero, so the clock never runs backwards.
    if (!(dt > 0)) dt = 0;
    m_clock += dt;
    for (auto& [element, aura] : auras) aura.Units = std::max(0.0f, aura.Units - dt * aura.Decay);
    m_quickenGauge = std::max(0.0f, m_quickenGauge - dt * quickenDecay);
    RecomputeQuickenTime();
    // The 0.05 * dt * dt term is the exact integral of a decay growing by 0.1 per second, so the
    // freeze length does not depend on frame rate. A gauge of 1.6 starting at decay 0.4 lasts
    // about 2.9 s.
    if (m_frozenGauge > 0) {
        // The frozen gauge drains ever faster the longer the freeze holds.
        m_frozenGauge = std::max(0.0f, m_frozenGauge - dt * frozenDecay - 0.05f * dt * dt);
        frozenDecay += 0.1f * dt;
    }
    // Burning eats Dendro on top of its normal decay, and stops by itself once either aura is
    // empty.
    if (Burning()) Consume(G::Dendro, 0.4f * dt);
    if (cooldowns.size() > kCooldownPruneAbove) PruneCooldowns();
}

void ElementGaugeState::PruneCooldowns() {
    // For windows of up to 30 s, a dropped entry had already expired, so the next hit would have
    // applied and opened a new window anyway.
    std::erase_if(cooldowns, [this](const auto& kv) { return m_clock - kv.second.Window > kCooldownPruneAge; });
}

// Counts the hit as well as judging it, so ask once per hit. The first hit of a window applies,
// then every hitRule-th after it: with a rule of 3, hits 1, 4 and 7 apply. Later hits do not
// extend the window.
bool ElementGaugeState::CanApply(int source, const std::string& group, G element, float seconds, int hitRule,
                                 bool bypass) {
    if (hitRule < 2 || !(seconds > 0) || bypass) return true;
    std::string key = std::to_string(source) + ":" + (group.empty() ? std::string("Default") : group) + ":" +
                      std::to_string(static_cast<int>(element));
    auto [it, isNew] = cooldowns.try_emplace(key, Icd{m_clock, 1});
    if (isNew) return true;
    Icd& icd = it->second;
    if (m_clock - icd.Window >= seconds) {
        icd = {m_clock, 1};
        return true;
    }
    int before = icd.Hits;
    if (icd.Hits < std::numeric_limits<int>::max()) ++icd.Hits;
    return before % hitRule == 0;
}

// Anemo swirls every aura it finds, each at full strength, while Geo stops at the first. Neither
// is left behind as an aura.
void ElementGaugeState::ApplyAnemoGeo(G trigger, float units, std::vector<GaugeReactionEvent>& events) {
    R reaction = trigger == G::Anemo ? R::Swirl : R::Crystallize;
    if (m_frozenGauge > 0) {
        m_frozenGauge = std::max(0.0f, m_frozenGauge - 0.5f * units);
        events.emplace_back(reaction, G::Cryo, 1.0f);
        if (trigger == G::Geo) return;
    }
    // A frozen gauge already reacted as Cryo, so a Cryo aura beneath it must not produce a second
    // event.
    bool frozenReacted = !events.empty() && events.front().Element == G::Cryo;
    for (G aura : {G::Cryo, G::Electro, G::Hydro, G::Pyro}) {
        if (aura == G::Cryo && frozenReacted) continue;
        if (Units(aura) <= 0) continue;
        Consume(aura, 0.5f * units);
        events.emplace_back(reaction, aura, 1.0f);
        if (trigger == G::Geo) return;
    }
}

// Answers true when the trigger reacted with the quicken state itself.
bool ElementGaugeState::ApplyOnQuicken(G trigger, float units, std::vector<GaugeReactionEvent>& events) {
    if (m_quickenTime <= 0) return false;
    // Aggravate and Spread cost no quicken gauge and still answer false, so the trigger goes on to
    // meet the auras and may settle as one.
    if (trigger == G::Electro) events.emplace_back(R::Aggravate, G::Electro, 1.0f);
    if (trigger == G::Dendro) events.emplace_back(R::Spread, G::Dendro, 1.0f);
    if (trigger != G::Hydro && trigger != G::Pyro) return false;
    events.emplace_back(trigger == G::Hydro ? R::Bloom : R::Burning, G::Dendro, 1.0f);
    float k = trigger == G::Hydro ? 0.5f : 1.0f;
    m_quickenGauge = std::max(0.0f, m_quickenGauge - k * units);
    RecomputeQuickenTime();
    // Both auras are laid down so that Burning() holds and Tick keeps draining Dendro.
    if (trigger == G::Pyro) {
        AddAura(G::Dendro, 1);
        AddAura(G::Pyro, units);
    }
    return true;
}

bool ElementGaugeState::ReactWithAura(G t, G a, float units, std::vector<GaugeReactionEvent>& events) {
    float auraUnits = Units(a);
    auto react = [&](R r, float consumed, float multiplier, G element) {
        // The consumed argument is a factor on the trigger's units: Pyro of 1 on a Hydro aura of
        // 0.8 takes 0.5 and leaves 0.3.
        Consume(a, consumed * units);
        events.emplace_back(r, element, multiplier);
        return true;
    };
    if (t == G::Hydro && a == G::Pyro) return react(R::Vaporize, 2, 2, a);
    if (t == G::Pyro && a == G::Hydro) return react(R::Vaporize, 0.5f, 1.5f, a);
    if (t == G::Pyro && a == G::Cryo) return react(R::Melt, 2, 2, a);
    if (t == G::Cryo && a == G::Pyro) return react(R::Melt, 0.5f, 1.5f, a);
    if (Pair(t, a, G::Pyro, G::Electro)) return react(R::Overload, 1, 1, a);
    if (Pair(t, a, G::Cryo, G::Electro)) return react(R::Superconduct, 1, 1, a);
    if (Pair(t, a, G::Cryo, G::Hydro)) {
        // Uses the aura amount read before react drains it: Hydro of 1 on Cryo of 0.8 freezes with
        // 2 * 0.8 = 1.6. A weaker freeze never shortens the gauge.
        m_frozenGauge = std::max(m_frozenGauge, 2 * std::min(auraUnits, units));
        frozenDecay = 0.4f;
        return react(R::Frozen, 1, 1, a);
    }
    if (Pair(t, a, G::Electro, G::Hydro)) {
        // Nothing is consumed, so Hydro and Electro coexist until decay, ticks or other reactions
        // drain them.
        AddAura(t, units);
        return react(R::ElectroCharged, 0, 1, G::Electro);
    }
    if (t == G::Dendro && a == G::Hydro) return react(R::Bloom, 2, 1, a);
    if (t == G::Hydro && a == G::Dendro) return react(R::Bloom, 0.5f, 1, a);
    if (Pair(t, a, G::Dendro, G::Electro)) {
        float m = std::min(auraUnits, units);
        m_quickenGauge = m;
        // With m = 0.8, quicken lasts 5 * 0.8 + 6 = 10 s at a decay of 0.08, matching what
        // RecomputeQuickenTime derives from gauge and decay.
        quickenDecay = m / (5 * m + 6);
        m_quickenTime = 5 * m + 6;
        return react(R::Quicken, 1, 1, a);
    }
    if (Pair(t, a, G::Dendro, G::Pyro)) {
        AddAura(t, units);
        return react(R::Burning, 0, 1, G::Pyro);
    }
    return false;
}

std::vector<GaugeReactionEvent> ElementGaugeState::Apply(G trigger, float units, bool blunt) {
    std::vector<GaugeReactionEvent> events;
    // Shatter comes first and empties the gauge, so the same hit's element no longer meets a
    // freeze. It is reported even when the hit carries no element.
    if (blunt && m_frozenGauge > 0) {
        m_frozenGauge = 0;
        events.emplace_back(R::Shatter, G::None, 1.0f);
    }
    if (trigger == G::None || !(units > 0)) return events;
    if (trigger == G::Anemo || trigger == G::Geo) {
        ApplyAnemoGeo(trigger, units, events);
        return events;
    }
    if (trigger == G::Pyro && m_frozenGauge > 0) {
        m_frozenGauge = std::max(0.0f, m_frozenGauge - 2 * units);
        events.emplace_back(R::Melt, G::Cryo, 2.0f);
        // Pyro on a frozen creature is spent on the melt: it meets no other aura and leaves none.
        return events;
    }
    bool reacted = ApplyOnQuicken(trigger, units, events);
    bool ignoreDendro = reacted;
    for (G aura : kAuraOrder) {
        if (aura == trigger || Units(aura) <= 0) continue;
        if (aura == G::Dendro && ignoreDendro) continue;
        // Each aura meets the full units; an earlier reaction in the loop does not weaken the
        // trigger for the next.
        if (ReactWithAura(trigger, aura, units, events)) reacted = true;
    }
    if (!reacted) AddAura(trigger, units);
    return events;
}
