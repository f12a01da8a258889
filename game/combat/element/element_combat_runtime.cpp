/*
 * Turns hits on one creature, m_actor, into elemental reactions. ApplyHit filters a hit and passes
 * its element to the gauge State; Process walks the events that come back, and CarryOut performs
 * each as changed hit damage, a blast, a stored damage source or a call to a hook. Tick moves the
 * State clock on and deals the repeated electro and burning damage from those stored sources. Sync
 * then copies the gauges to the creature's two element slots. Deadlines here are times on this
 * creature's own State clock, and hooks may be unset, so they are tested before use.
 */
#include "game/combat/element/element_combat_runtime.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/globle.h"

namespace {
using G = GaugeElement;
using R = GaugeReaction;
using E = Mainbehavier::Element;

// Stands in when a reaction has no source; the curve gives 1446.8535 for it.
constexpr int kDefaultReactionLevel = 90;

// Reaction damage per level, ten to a row; entry 0 repeats entry 1.
constexpr std::array<float, 101> kLevelCurve = {
    17.165606f, 17.165606f, 18.535048f, 19.904854f, 21.274902f, 22.6454f,   24.649612f, 26.640642f, 28.868587f,
    31.36768f,  34.143345f, 37.201f,    40.66f,     44.446667f, 48.56352f,  53.74848f,  59.081898f, 64.420044f,
    69.72446f,  75.12314f,  80.58478f,  86.11203f,  91.70374f,  97.24463f,  102.812645f, 108.40956f, 113.20169f,
    118.102905f, 122.97932f, 129.72733f, 136.29291f, 142.67085f, 149.02902f, 155.41699f, 161.8255f,  169.10631f,
    176.51808f, 184.07274f, 191.70952f, 199.55692f, 207.38205f, 215.3989f,  224.16566f, 233.50217f, 243.35057f,
    256.06308f, 268.5435f,  281.52606f, 295.01364f, 309.0672f,  323.6016f,  336.75754f, 350.5303f,  364.4827f,
    378.61917f, 398.6004f,  416.39825f, 434.387f,   452.95105f, 472.60623f, 492.8849f,  513.56854f, 539.1032f,
    565.51056f, 592.53876f, 624.4434f,  651.47015f, 679.4968f,  707.79407f, 736.67145f, 765.64026f, 794.7734f,
    824.67737f, 851.1578f,  877.74207f, 914.2291f,  946.74677f, 979.4114f,  1011.223f,  1044.7917f, 1077.4437f,
    1109.9976f, 1142.9766f, 1176.3695f, 1210.1844f, 1253.8357f, 1288.9528f, 1325.4841f, 1363.4569f, 1405.0974f,
    1446.8535f, 1462.788f,  1475.6956f, 1497.9644f, 1516.9423f, 1561.468f,  1593.5062f, 1621.0258f, 1643.8679f,
    1662.1382f, 1674.8092f,
};

// Negative mastery counts as 0, which keeps the divisors in the bonus formulas above zero.
float Mastery(Mainbehavier* source) { return source ? std::max(0.0f, source->ElementalMastery) : 0.0f; }
int LevelOf(Mainbehavier* source) { return source ? source->ReactionLevel : kDefaultReactionLevel; }
int IdOf(const Mainbehavier* m) { return m ? m->GetInstanceID() : 0; }
}  // namespace

float ElementCombatRuntime::LevelMultiplier(int level) {
    // Keeps the index inside the table: level 0 reads entry 1, level 150 reads entry 100.
    level = std::clamp(level, 1, 100);
    return kLevelCurve[static_cast<size_t>(level)];
}

float ElementCombatRuntime::Scale(Mainbehavier* source) {
    // A reaction without a source does a tenth of the damage. A negative scale becomes 0, so it
    // cannot turn damage into healing.
    return source ? std::max(0.0f, source->ElementReactionDamageScale) : 0.1f;
}

// Without a source and with multiplier 2 this gives 0.1 * 1 * 1446.85 * 2, about 289. Mastery 500
// makes the middle factor 1 + 8000 / 2500 = 4.2; it approaches 17 as mastery grows.
float ElementCombatRuntime::ReactionDamage(Mainbehavier* source, float multiplier) {
    float m = Mastery(source);
    return Scale(source) * (1 + 16 * m / (m + 2000)) * LevelMultiplier(LevelOf(source)) * multiplier;
}

// These texts are both the label shown on the creature and the key of the effect. The damage calls
// below write the same texts as literals, and AllowReactionDamage matches some of them, so a
// renamed one must change in all these places.
const char* ElementCombatRuntime::ReactionName(GaugeReaction r) {
    switch (r) {
        case R::Vaporize: return "蒸发";
        case R::Melt: return "融化";
        case R::Overload: return "超载";
        case R::Superconduct: return "超导";
        case R::ElectroCharged: return "感电";
        case R::Frozen: return "冻结";
        case R::Shatter: return "碎冰";
        case R::Swirl: return "扩散";
        case R::Crystallize: return "结晶";
        case R::Burning: return "燃烧";
        case R::Bloom: return "绽放";
        case R::Quicken: return "原激化";
        case R::Aggravate: return "超激化";
        case R::Spread: return "蔓激化";
    }
    return "";
}

GaugeElement ElementCombatRuntime::ToGauge(int element) {
    return element >= 0 && element <= 7 ? static_cast<G>(element) : G::None;
}

sky::Vec3 ElementCombatRuntime::Position() const { return m_actor->transform()->position(); }

sky::Ref<sky::SceneObject> ElementCombatRuntime::PlayFx(const std::string& reaction, Element element) {
    if (!ElementHooks::PlayReactionFx) return nullptr;
    return ElementHooks::PlayReactionFx(reaction, Position(), element, m_actor);
}

// Answers the damage the hit should do after its reactions, or the amount passed in if nothing
// reacts. Reaction damage is turned away first, which stops a reaction's own damage from starting
// another.
float ElementCombatRuntime::ApplyHit(const Attackdata* attack, int element, bool attach, float damage) {
    if (m_actor->health <= 0 || m_actor->isInvincible || (attack && attack->IsReactionDamage)) return damage;
    G e = ToGauge(static_cast<int>(Mainbehavier::elementtransform(static_cast<E>(element))));
    Mainbehavier* source = attack ? attack->Source.Get() : nullptr;
    float units = 1;
    if (attack) {
        // A heavy hit shatters as a blunt one does, element or not.
        bool heavy = attack->selfhm == Mainbehavier::hitmode::z重击;
        if ((attack->IsBlunt || heavy) && State.FrozenGauge() > 0) Process(State.Apply(G::None, 0, true), source, damage, attack);
        units = attack->ElementGaugeUnits;
        // Written as a negated test so that a NaN gauge is refused too. Sync still runs, since the
        // shatter above may have emptied the frozen gauge.
        if (e == G::None || !attach || !(units > 0)) {
            Sync();
            return damage;
        }
    } else if (e == G::None || !attach) {
        Sync();
        return damage;
    }
    // The cool-down is kept per source; a hit without one uses the id of the creature itself.
    int sourceId = IdOf(source ? source : m_actor);
    bool allowed = attack ? State.CanApply(sourceId, attack->ApplicationTag, e, attack->ApplicationCooldown,
                                           attack->ApplicationHitRule, attack->BypassApplicationCooldown)
                          : State.CanApply(sourceId, "Legacy", e, 2.5f, 3, false);
    if (!allowed) return damage;
    // The creature's own element must be in the gauges before the new one arrives, or the two
    // could not react.
    SeedNativeAura();
    Process(State.Apply(e, units, false), source, damage, attack);
    if (source && ElementHooks::BloomReactNearby)
        ElementHooks::BloomReactNearby(Position(), source, static_cast<E>(element));
    Sync();
    return damage;
}

void ElementCombatRuntime::Process(const std::vector<GaugeReactionEvent>& events, Mainbehavier* source,
                                   float& damage, const Attackdata* attack) {
    // Collected over all events and applied once at the end, so flat bonuses are amplified
    // whatever the order. A hit of 100 with a bonus of 50 and a factor of 1.5 does 225.
    float amplify = 1;
    for (const GaugeReactionEvent& ev : events) {
        if (source && m_actor->team == Mainbehavier::Team::Enemy && ElementHooks::RecoverResourceFromReaction)
            ElementHooks::RecoverResourceFromReaction(*source);
        bool played = true;
        CarryOut(ev, source, damage, amplify, attack, played);
        const char* name = ReactionName(ev.Reaction);
        m_actor->ShowElementReaction(name, FromGauge(ev.Element));
        // ElectroTick and EnsureBurningFx play the effects for electro-charged and burning;
        // playing them here as well would double them.
        bool ownFx = ev.Reaction == R::ElectroCharged || ev.Reaction == R::Frozen || ev.Reaction == R::Burning;
        if (played && !ownFx) PlayFx(name, FromGauge(ev.Element));
    }
    damage *= amplify;
}

// One reaction's effect; `played` turns false when the reaction did nothing
// (an overload during the shared cool-down) and plays no effect.
void ElementCombatRuntime::CarryOut(const GaugeReactionEvent& ev, Mainbehavier* source, float& damage,
                                    float& amplify, const Attackdata* attack, bool& played) {
    float m = Mastery(source);
    float level = LevelMultiplier(LevelOf(source));
    sky::Vec3 p = Position();
    sky::Vec2 center{p.x, p.y};
    switch (ev.Reaction) {
        case R::Vaporize:
        // The largest factor wins; two amplifying events do not multiply. At mastery 1400 the
        // bonus is 1 + 2.78 / 2 = 2.39, so a multiplier of 1.5 becomes 3.585.
        case R::Melt: amplify = std::max(amplify, ev.Multiplier * (1 + 2.78f * m / (m + 1400))); break;
        case R::Overload:
            // The cool-down is shared between creatures, so one overload can silence another
            // elsewhere. The reaction's name is still shown.
            if (Globle::globles > 0) {
                played = false;
                break;
            }
            Globle::globles = 0.3f;
            Blast(center, 3, ReactionDamage(source, 2.75f), E::超载, source, "超载", false, nullptr);
            break;
        case R::Superconduct:
            superconductUntil = State.Clock() + 12;
            Blast(center, 3, ReactionDamage(source, 1.5f), E::冰, source, "超导", true, nullptr);
            break;
        case R::ElectroCharged:
            electroSource = source;
            electroDamage = ReactionDamage(source, 2);
            // A new trigger replaces the source and the amount, but ticks at once only if the last
            // tick is a second old. Fast hits therefore cannot speed the damage up.
            if (State.Clock() >= nextElectro) ElectroTick();
            break;
        case R::Frozen:
        case R::Quicken: break;
        case R::Shatter: m_actor->ApplyReactionDamage(ReactionDamage(source, 3), E::无, source, "碎冰"); break;
        case R::Swirl: {
            float amount = ReactionDamage(source, 0.6f);
            E element = FromGauge(ev.Element);
            // The creature is left out of the blast and takes its share in the next call, so it is
            // hit once.
            Blast(center, 3, amount, element, source, "扩散", false, m_actor);
            m_actor->ApplyReactionDamage(amount, element, source, "扩散");
            int depth = attack ? attack->ReactionDepth : 0;
            // A plain hit has depth 0 and spreads at depth 1, which may swirl and spread again at
            // depth 2. A hit of depth 2 still deals swirl damage but spreads nothing, which ends
            // the chain.
            if (!attack || attack->ReactionDepth <= 1) SpreadAura(element, source, depth + 1);
            break;
        }
        case R::Crystallize:
            if (ElementHooks::SpawnCrystal)
                ElementHooks::SpawnCrystal(p, source, FromGauge(ev.Element),
                                           (1 + 4.44f * m / (m + 1400)) * level * 1.28f * Scale(source));
            break;
        case R::Burning:
            // Nothing is dealt here; Tick reads the stored source and amount for as long as the
            // gauges burn.
            burnSource = source;
            burnDamage = ReactionDamage(source, 0.25f);
            EnsureBurningFx();
            break;
        case R::Bloom:
            if (ElementHooks::SpawnBloomCore)
                ElementHooks::SpawnBloomCore(p, source, m_actor->gameObject()->tag(), ReactionDamage(source, 2));
            break;
        // Added to the hit itself, unlike the reactions that deal damage of their own. At mastery
        // 0, scale 1 and level 90 it is 1.15 * 1446.85, about 1664.
        case R::Aggravate: damage += (1 + 5 * m / (m + 1200)) * 1.15f * level * Scale(source); break;
        case R::Spread: damage += (1 + 5 * m / (m + 1200)) * 1.25f * level * Scale(source); break;
    }
}

void ElementCombatRuntime::Tick(float deltaTime) {
    // The clock must move first, because the deadlines below are compared with it.
    State.Tick(deltaTime);
    SeedNativeAura();
    EnsureBurningFx();
    if (State.ElectroCharged() && State.Clock() >= nextElectro) ElectroTick();
    if (State.Burning() && State.Clock() >= nextBurn) {
        // Counted from now and not from the old deadline, so a long frame causes one blast and no
        // burst of late ones.
        nextBurn = State.Clock() + 0.25f;
        sky::Vec3 p = Position();
        Blast({p.x, p.y}, 1, burnDamage, E::火, burnSource.Get(), "燃烧", false, nullptr);
    }
    Sync();
}

// Limits how often the listed reactions may hurt this creature, per reaction and source: one
// burning hit in 0.25 s, two of the others in 0.5 s. Other reactions pass uncounted. Hits without
// a source share id 0.
bool ElementCombatRuntime::AllowReactionDamage(const std::string& reaction, Mainbehavier* source) {
    static const char* const kCapped[] = {"绽放", "烈绽放", "超绽放", "扩散", "燃烧"};
    if (std::find(std::begin(kCapped), std::end(kCapped), reaction) == std::end(kCapped)) return true;
    bool burning = reaction == "燃烧";
    float window = burning ? 0.25f : 0.5f;
    int cap = burning ? 1 : 2;
    std::string key = reaction + ":" + std::to_string(IdOf(source));
    auto [it, isNew] = m_reactionDamageWindows.try_emplace(key, State.Clock(), 0);
    // The window starts at its first hit and does not slide: swirls at 0 and 0.1 s pass, one at
    // 0.2 s is refused, and one at 0.5 s opens a new window.
    if (!isNew && State.Clock() - it->second.first >= window) it->second = {State.Clock(), 0};
    if (it->second.second >= cap) return false;
    ++it->second.second;
    return true;
}

void ElementCombatRuntime::SeedNativeAura() {
    if (!ElementHooks::NativeElement) return;
    int native = ElementHooks::NativeElement(*m_actor);
    // A negative answer means that the creature has no element of its own.
    if (native < 0) return;
    State.AddAura(ToGauge(native), 1);
}

int ElementCombatRuntime::Query(sky::Vec2 center, float radius) {
    return sky::Physics2D::OverlapCircle(center, radius, std::span<sky::Collider2D*>(m_candidates),
                                         sky::QueryFilter::All());
}

bool ElementCombatRuntime::Valid(Mainbehavier* target) const {
    // Requiring the creature's own tag keeps blasts and spreading among its own side, whoever
    // caused the reaction.
    return target && target->health > 0 && !target->isInvincible &&
           target->gameObject()->tag() == m_actor->gameObject()->tag();
}

// Copies the hits out of m_candidates into a list of references before anyone is hurt. Damage can
// start another query that overwrites that buffer, or destroy a creature still waiting in the
// list.
std::vector<sky::Ref<Mainbehavier>> ElementCombatRuntime::Gather(sky::Vec2 center, float radius, Mainbehavier* skip) {
    int found = Query(center, radius);
    std::vector<sky::Ref<Mainbehavier>> targets;
    targets.reserve(static_cast<size_t>(found));
    for (int i = 0; i < found; ++i) {
        sky::Collider2D* c = m_candidates[static_cast<size_t>(i)];
        Mainbehavier* target = c ? c->gameObject()->GetComponentInParent<Mainbehavier>() : nullptr;
        if (!target || target == skip || !Valid(target)) continue;
        sky::Ref<Mainbehavier> ref = target;
        // A creature with several colliders is listed once.
        if (std::find(targets.begin(), targets.end(), ref) == targets.end()) targets.push_back(ref);
    }
    return targets;
}

void ElementCombatRuntime::Blast(sky::Vec2 center, float radius, float amount, Element element, Mainbehavier* source,
                                 const std::string& reaction, bool applySuperconduct, Mainbehavier* exclude) {
    sky::Ref<Mainbehavier> sourceRef = source;
    bool actorHit = false;
    for (const sky::Ref<Mainbehavier>& ref : Gather(center, radius, exclude)) {
        Mainbehavier* target = ref.Get();
        if (!target) continue;  // gone while an earlier target's damage ran
        // Set before the damage so that it is already in force when the blast lands. The deadline
        // uses the target's clock, since each creature keeps its own.
        if (applySuperconduct) {
            ElementCombatRuntime& other = target->Elements();
            other.superconductUntil = other.State.Clock() + 12;
        }
        target->ApplyReactionDamage(amount, element, sourceRef.Get(), reaction);
        if (target == m_actor) actorHit = true;
    }
    // The reacting creature is hit even if the query missed it, for example because it has no
    // collider in range, but not a second time.
    if (exclude != m_actor && !actorHit) m_actor->ApplyReactionDamage(amount, element, sourceRef.Get(), reaction);
}

void ElementCombatRuntime::SpreadAura(Element element, Mainbehavier* source, int depth) {
    sky::Vec3 p = Position();
    for (const sky::Ref<Mainbehavier>& ref : Gather({p.x, p.y}, 3, m_actor)) {
        Mainbehavier* target = ref.Get();
        if (!target) continue;
        Attackdata spread;
        spread.Source = source;
        spread.ElementGaugeUnits = 1;
        spread.ReactionDepth = depth;
        spread.selfelement = element;
        spread.selfElementattach = true;
        spread.ApplicationTag = "SwirlSpread";
        spread.ApplicationCooldown = 0.5f;
        spread.ApplicationHitRule = std::numeric_limits<int>::max();
        // The damage is 0 because this hit only carries the element; any harm comes from the
        // reactions it sets off.
        target->Elements().ApplyHit(&spread, static_cast<int>(element), true, 0);
    }
}

void ElementCombatRuntime::ElectroTick() {
    // Moved on before any damage, so a reaction started by this tick does not tick again at once.
    nextElectro = State.Clock() + 1;
    Mainbehavier* source = electroSource.Get();
    // Copied so that the whole tick deals one amount even if its damage leads to a new trigger
    // that replaces the stored one.
    float amount = electroDamage;
    m_actor->ApplyReactionDamage(amount, E::感电, source, "感电");
    if (ElementHooks::PlayReactionFx) ElementHooks::PlayReactionFx("感电", Position(), E::雷, m_actor);
    sky::Vec3 p = Position();
    for (const sky::Ref<Mainbehavier>& ref : Gather({p.x, p.y}, 7.2f, m_actor)) {
        Mainbehavier* target = ref.Get();
        // Only creatures that still carry Hydro pass the current on.
        if (!target || target->Elements().State.Units(G::Hydro) <= 0) continue;
        target->ApplyReactionDamage(amount, E::感电, source, "感电");
        if (ElementHooks::PlayElectroLink) ElementHooks::PlayElectroLink(*m_actor, *target);
    }
    // The gauges pay once per tick, however many creatures were linked.
    State.ConsumeElectroChargedTick();
}

void ElementCombatRuntime::EnsureBurningFx() {
    if (!State.Burning() || m_actor->health <= 0) return;
    sky::SceneObject* fx = burningFx.Get();
    // An effect object may still exist after it has been released for reuse, so the hook is asked
    // as well; without it a burning creature could lose its flames.
    bool released = !fx || (ElementHooks::FxReleased && ElementHooks::FxReleased(*fx));
    if (released) burningFx = PlayFx("燃烧", E::火);
}

void ElementCombatRuntime::Sync() {
    // A freeze already applied is left to run out; an immune creature that is not yet frozen loses
    // the gauge.
    if (State.FrozenGauge() > 0 && !m_actor->reactionFreezeApplied && m_actor->IsFreezeImmune()) State.ClearFrozen();
    const auto& immune = m_actor->ImmuneElement;
    bool frozen = State.FrozenGauge() > 0 && std::find(immune.begin(), immune.end(), E::冰) == immune.end();
    m_actor->SetReactionFrozen(frozen);
    std::vector<E>& slots = m_actor->Elist;
    if (slots.size() < 2) slots.resize(2, E::无);
    float* timers[2] = {&m_actor->Ecd1, &m_actor->Ecd2};
    // Being frozen takes the first slot, and the auras fill what is left in the fixed order below.
    // A frozen creature with Hydro and Pyro shows frozen and Hydro; Pyro stays in State unseen.
    slots[0] = frozen ? E::冰冻 : E::无;
    *timers[0] = frozen ? State.FrozenGauge() : 0;
    slots[1] = E::无;
    *timers[1] = 0;
    size_t used = frozen ? 1 : 0;
    for (G aura : {G::Cryo, G::Electro, G::Hydro, G::Pyro, G::Dendro}) {
        if (used >= 2) break;
        if (State.Units(aura) <= 0) continue;
        slots[used] = FromGauge(aura);
        *timers[used] = State.Remaining(aura);
        ++used;
    }
    // Quicken has no slot value of its own and appears as 草, if a slot is still free.
    if (used < 2 && State.QuickenTime() > 0) {
        slots[used] = E::草;
        *timers[used] = State.QuickenTime();
    }
}
