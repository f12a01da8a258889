#pragma once
// The bookkeeping of one creature's elemental gauge: auras with their decay,
// the application windows per source, group and element, the frozen and
// quicken gauges. Apply answers the reactions of one application as events;
// carrying them out is the runtime's work.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/combat/element/gauge_types.h"

class ElementGaugeState {
public:
    struct Aura {
        float Units = 0;
        float Decay = 0;  // units lost per second
    };
    struct Icd {
        float Window = 0;  // clock value at which the window began
        int Hits = 0;      // hits counted in the window, applied or not
    };

    std::map<GaugeElement, Aura> auras;
    std::unordered_map<std::string, Icd> cooldowns;
    float frozenDecay = 0;
    float quickenDecay = 0;

    std::vector<GaugeReactionEvent> Apply(GaugeElement trigger, float units, bool blunt);
    void Tick(float dt);
    bool CanApply(int source, const std::string& group, GaugeElement element, float seconds, int hitRule,
                  bool bypass);
    void AddAura(GaugeElement element, float rawUnits);
    void Consume(GaugeElement element, float units);
    void ConsumeElectroChargedTick();
    float Units(GaugeElement e) const;
    float Remaining(GaugeElement e) const;
    void ClearFrozen();

    float Clock() const { return m_clock; }
    float FrozenGauge() const { return m_frozenGauge; }
    float QuickenTime() const { return m_quickenTime; }
    float QuickenGauge() const { return m_quickenGauge; }
    bool Burning() const { return Units(GaugeElement::Dendro) > 0 && Units(GaugeElement::Pyro) > 0; }
    bool ElectroCharged() const { return Units(GaugeElement::Hydro) > 0 && Units(GaugeElement::Electro) > 0; }

    static constexpr size_t kCooldownPruneAbove = 256;
    static constexpr float kCooldownPruneAge = 30;

private:
    void ApplyAnemoGeo(GaugeElement trigger, float units, std::vector<GaugeReactionEvent>& events);
    bool ApplyOnQuicken(GaugeElement trigger, float units, std::vector<GaugeReactionEvent>& events);
    bool ReactWithAura(GaugeElement trigger, GaugeElement aura, float units, std::vector<GaugeReactionEvent>& events);
    void RecomputeQuickenTime();
    void PruneCooldowns();

    float m_clock = 0;
    float m_frozenGauge = 0;
    float m_quickenTime = 0;
    float m_quickenGauge = 0;
};
