#pragma once
// The elemental gauge of one combatant: feeds the elements of hits into its
// ElementGaugeState, carries out the reactions that come back (amplified and
// added damage, blasts, the swirl's spread, electro-charged and burning ticks,
// dendro cores, crystal shards, the freeze) and keeps the creature's element
// display (Elist, Ecd1, Ecd2) in step. Its clock only runs while Tick is called.
//
// Implemented:
//   - auras, application windows, frozen and quicken gauges, the fourteen
//     reactions, the level table, per-source reaction-damage caps, display sync
// Not yet:
//   - the reaction effects, dendro cores, crystal pickups, the hero's resource
//     recovery and slime elements arrive through ElementHooks; with a hook empty
//     that part is skipped
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/element/element_gauge_state.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Collider2D;
}
class Attackdata;

class ElementCombatRuntime {
public:
    using Element = Mainbehavier::Element;
    static constexpr int kCandidateCapacity = 128;

    explicit ElementCombatRuntime(Mainbehavier& actor) : m_actor(&actor) {}

    ElementGaugeState State;
    sky::Ref<Mainbehavier> electroSource, burnSource;
    float electroDamage = 0, nextElectro = 0;
    float burnDamage = 0, nextBurn = 0;
    float superconductUntil = 0;
    sky::Ref<sky::SceneObject> burningFx;

    // The entry of every hit: applies the element (when attached) and answers
    // the raw damage as the reactions changed it. `attack` may be null.
    float ApplyHit(const Attackdata* attack, int element, bool attach, float damage);
    void Tick(float deltaTime);
    // The per-creature cap on reaction damage instances per source.
    bool AllowReactionDamage(const std::string& reaction, Mainbehavier* source);
    float PhysicalResistanceReduction() const { return State.Clock() < superconductUntil ? 0.4f : 0.0f; }
    float ClockSeconds() const { return State.Clock(); }

    static float ReactionDamage(Mainbehavier* source, float multiplier);
    static float LevelMultiplier(int level);
    static float Scale(Mainbehavier* source);
    static const char* ReactionName(GaugeReaction r);
    static GaugeElement ToGauge(int element);
    static Element FromGauge(GaugeElement element) { return static_cast<Element>(static_cast<int>(element)); }

private:
    void Process(const std::vector<GaugeReactionEvent>& events, Mainbehavier* source, float& damage,
                 const Attackdata* attack);
    void CarryOut(const GaugeReactionEvent& ev, Mainbehavier* source, float& damage, float& amplify,
                  const Attackdata* attack, bool& played);
    void Sync();
    void SeedNativeAura();
    void Blast(sky::Vec2 center, float radius, float amount, Element element, Mainbehavier* source,
               const std::string& reaction, bool applySuperconduct, Mainbehavier* exclude);
    void SpreadAura(Element element, Mainbehavier* source, int depth);
    void ElectroTick();
    void EnsureBurningFx();
    int Query(sky::Vec2 center, float radius);
    // The valid creatures in a circle, each once, `skip` left out. The list is
    // the caller's own, so a hit that starts another query (a spread reaching a
    // neighbour, a subscriber running inside a blast) cannot disturb it.
    std::vector<sky::Ref<Mainbehavier>> Gather(sky::Vec2 center, float radius, Mainbehavier* skip);
    bool Valid(Mainbehavier* target) const;
    sky::Vec3 Position() const;
    sky::Ref<sky::SceneObject> PlayFx(const std::string& reaction, Element element);

    Mainbehavier* m_actor;  // the owner; the runtime lives inside it
    std::array<sky::Collider2D*, kCandidateCapacity> m_candidates{};
    std::unordered_map<std::string, std::pair<float, int>> m_reactionDamageWindows;
};
