// The combatant's buff-driven stats, state queries, dodge immunities and stagger.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/mainbehavier.h"
#include "game/team/game_save_prefs.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_script.h"
#include "game/ui/health_bar.h"
#include "game/ui/hero_info.h"
#include "game/ui/sirin_ignition_indicator.h"

namespace {
// Fixed keys under which the add and clear methods below find the same buff entry.
constexpr const char* kLegacyOutgoing = "Legacy.Outgoing";
constexpr const char* kLegacyAttack = "Legacy.Attack";
constexpr const char* kVulnerability = "Vulnerability";
}  // namespace

// Creates the collection on first use. The const readers test creatureBuffs themselves and fall
// back to neutral values instead.
CreatureBuffCollection& Mainbehavier::Buffs() {
    if (!creatureBuffs) creatureBuffs = std::make_unique<CreatureBuffCollection>();
    return *creatureBuffs;
}

// Percent bonuses scale the unbuffed attack only, while the multiplier scales the flat bonus too.
// For example, 100 attack with +20%, +30 flat and a 1.5 multiplier gives (120 + 30) * 1.5 = 225.
float Mainbehavier::ATK() const {
    if (!creatureBuffs) return UnbuffedAttack();
    const CreatureBuffCollection& b = *creatureBuffs;
    return (UnbuffedAttack() * (1 + b.Sum(CreatureBuffStat::AttackPercent)) + b.Sum(CreatureBuffStat::AttackFlat)) *
           b.Product(CreatureBuffStat::AttackMultiplier);
}

// Clears the equipment share along with setting the base. Buffs are left in place.
void Mainbehavier::SetATK(float value) {
    baseATK = value;
    equipmentAttack = 0;
}

// Vulnerabilities add up before the product applies: 0.3 and 0.2 give a factor of 1.5. The sum is
// floored at zero, so strong reductions cannot turn it negative.
float Mainbehavier::DamageTakenMultiplier() const {
    if (!creatureBuffs) return 1;
    return std::max(0.0f, 1 + creatureBuffs->Sum(CreatureBuffStat::Vulnerability)) *
           creatureBuffs->Product(CreatureBuffStat::IncomingDamageMultiplier);
}

bool Mainbehavier::CanReceiveStagger() const { return health > 0 && !isInvincible && toughnessmax > 0; }

float Mainbehavier::OutgoingDamageBonus() const {
    return creatureBuffs ? creatureBuffs->Sum(CreatureBuffStat::OutgoingDamageBonus) : 0.0f;
}

float Mainbehavier::OutgoingDamageMultiplier() const {
    return std::max(MinimumOutgoingMultiplier, 1 + OutgoingDamageBonus());
}

// Reads the stored bonus and writes back the sum, so calls with 0.1 and 0.2 end as one entry of
// 0.3. The duration of -1 means no time limit.
void Mainbehavier::AddOutgoingDamageBonus(float bonus) {
    float current = Buffs().Value(this, kLegacyOutgoing, CreatureBuffStat::OutgoingDamageBonus, 0);
    Buffs().Apply(this, kLegacyOutgoing, CreatureBuffStat::OutgoingDamageBonus, current + bonus, -1);
}

void Mainbehavier::ClearOutgoingDamageBonus() {
    Buffs().Remove(this, kLegacyOutgoing, CreatureBuffStat::OutgoingDamageBonus);
}

void Mainbehavier::AddAttackBonus(float bonus) {
    float current = Buffs().Value(this, kLegacyAttack, CreatureBuffStat::AttackFlat, 0);
    Buffs().Apply(this, kLegacyAttack, CreatureBuffStat::AttackFlat, current + bonus, -1);
}

void Mainbehavier::ClearAttackBonus() { Buffs().Remove(this, kLegacyAttack, CreatureBuffStat::AttackFlat); }

void Mainbehavier::ApplyVulnerability(float bonus, float duration) { ApplyVulnerability(bonus, duration, this); }

// A repeat from the same source keeps the stronger bonus and the longer time: 0.2 with 5 s left,
// renewed with 0.3 for 2 s, becomes 0.3 for 5 s. Different sources keep separate entries, which
// DamageTakenMultiplier sums. The negated tests also refuse NaN.
void Mainbehavier::ApplyVulnerability(float bonus, float duration, sky::Object* source) {
    if (!(bonus > 0) || !(duration > 0)) return;
    CreatureBuffCollection& b = Buffs();
    const CreatureBuffCollection::Entry* old = b.Find(source, kVulnerability, CreatureBuffStat::Vulnerability);
    float value = old ? std::max(old->value, bonus) : bonus;
    // A negative remaining time marks an entry without an end, and a timed renewal must not
    // shorten it.
    float remaining = old ? (old->remaining < 0 ? -1.0f : std::max(old->remaining, duration)) : duration;
    b.Apply(source, kVulnerability, CreatureBuffStat::Vulnerability, value, remaining);
}

// Bonuses are percentages, so 50 gives a factor of 1.5, and anything below -100 is held at 0.
// Without elementDamageBonuses the result is 1, before any buff or hook is consulted.
float Mainbehavier::GetElementDamageMultiplier(Element element, bool ignitionDamage) {
    int e = static_cast<int>(element);
    if (!elementDamageBonuses || e < 0 || e > 14) return 1;
    const ElementDamageBonuses& d = *elementDamageBonuses;
    float bonus = 0;
    switch (element) {
        case Element::无: bonus = d.Physical; break;
        case Element::冰:
        case Element::冰冻:
        case Element::烈霜: bonus = d.Cryo; break;
        case Element::雷:
        case Element::感电: bonus = d.Electro; break;
        case Element::水: bonus = d.Hydro; break;
        case Element::风: bonus = d.Anemo; break;
        case Element::岩: bonus = d.Geo; break;
        case Element::草: bonus = d.Dendro; break;
        case Element::黑厄: bonus = d.Dark; break;
        default: {  // the fire group: 火, 超载, 燃烧, 点燃
            // The buff is stored as a fraction and brought to percent here: Pyro 20 with a buff of
            // 0.15 makes 35, a factor of 1.35.
            bonus = d.Pyro + 100 * Buffs().Sum(CreatureBuffStat::PyroDamageBonus);
            if (CombatHooks::FireGroupBonus) bonus += CombatHooks::FireGroupBonus(*this, e, ignitionDamage);
            float factor = 1;
            // 超载 shares the fire bonus but not this extra factor.
            if (element != Element::超载 && CombatHooks::FireGroupFactor)
                factor = CombatHooks::FireGroupFactor(*this, e);
            return std::max(0.0f, 1 + bonus / 100) * factor;
        }
    }
    return std::max(0.0f, 1 + bonus / 100);
}

// Looks up the multiplier that BindSirinIgnition stored on this target under the source's id. An
// unknown source or an empty function counts as 1, and a negative result as 0.
float Mainbehavier::GetSourceDamageMultiplier(Mainbehavier* source, Element element, bool ignitionDamage) const {
    if (!source || sourceDamageMultipliers.empty()) return 1;
    auto it = sourceDamageMultipliers.find(source->GetInstanceID());
    if (it == sourceDamageMultipliers.end() || !it->second) return 1;
    return std::max(0.0f, it->second(element, ignitionDamage));
}

void Mainbehavier::BindSirinIgnition(std::function<int()> readStacks, Mainbehavier* source,
                                     SourceMultiplier damageMultiplier) {
    gameObject()->GetOrAddComponent<SirinIgnitionIndicator>()->Bind(this, std::move(readStacks));
    // Binding the same source again replaces its function, so multipliers do not stack. The
    // indicator above is bound even without a source.
    if (source && damageMultiplier) sourceDamageMultipliers[source->GetInstanceID()] = std::move(damageMultiplier);
}

// Three ranges that join without a jump: -0.2 gives 1.1, 0.1 gives 0.9, and at 0.75 both 1 - r and
// 1 / (1 + 4r) give 0.25. Beyond that, resistance keeps helping but never reaches full immunity.
// Only 无 uses the physical value and its reduction.
float Mainbehavier::ElementResistanceMultiplier(Element element) {
    float r = element == Element::无 ? physicalResistance - Elements().PhysicalResistanceReduction()
                                     : elementalResistance;
    if (r < 0) return 1 - r / 2;
    if (r < 0.75f) return 1 - r;
    return 1 / (1 + 4 * r);
}

// The higher of the live and the saved level wins, so a stale save cannot lower it. Negative
// levels count as 0.
int Mainbehavier::UpgradeLevel() const {
    int level = std::max(0, Level);
    if (!Info) return level;
    int stored = GameSavePrefs::GetInt(Info->UpgradeKey(), 0);
    return std::max(level, stored);
}

// One bar with two meanings: before a stagger it fills with toughness (30 of 120 gives 0.25), and
// during one it shows the share of time left.
float Mainbehavier::StaggerNormalized() const {
    if (toughnessmax <= 0) return 0;
    float v = isstunked ? staggerRemaining / std::max(0.01f, staggerTotalDuration) : toughness / toughnessmax;
    return std::clamp(v, 0.0f, 1.0f);
}

bool Mainbehavier::IsFreezeImmune() const { return sky::Time::GameTime() < freezeImmuneUntil; }

bool Mainbehavier::IsHeroBody() const { return dynamic_cast<const PlayerScript*>(this) != nullptr; }

bool Mainbehavier::HasHurtInvulnerability() const {
    return IsHeroBody() && sky::Time::GameTime() < hurtInvulnerabilityUntil;
}

bool Mainbehavier::CanRunAI() const {
    return ai && !isstunked && !reactionFreezeApplied && !isfrozen && !isPause && !DisControlable && health > 0 &&
           !gamemanager::IsGameplayPaused() && !GameplayPanelInputLock::IsLocked();
}

// Keeps the later end, so a short grant cannot cut a longer one.
void Mainbehavier::GrantContinuousAttackDodge(float duration) {
    continuousDodgeUntil = std::max(continuousDodgeUntil, sky::Time::GameTime() + duration);
}

// One grant dodges one attack. The tests come first so that a harmless, non-continuous or
// self-made attack does not use it up.
bool Mainbehavier::ConsumeContinuousAttackDodge(const Attackdata& attack) {
    if (!attack.IsContinuousAttack || !(attack.selfdamage > 0)) return false;
    if (attack.Source.IsSet() && attack.Source.Id() == GetInstanceID()) return false;
    if (sky::Time::GameTime() > continuousDodgeUntil) return false;
    continuousDodgeUntil = -std::numeric_limits<float>::infinity();
    return true;
}

// Measured in unscaled time, so slow motion does not stretch it, and kept per source, so other
// attackers still hit.
void Mainbehavier::GrantDodgeDamageImmunity(Mainbehavier* damageSource, float unscaledDuration) {
    if (!damageSource || damageSource == this || !(unscaledDuration > 0)) return;
    float end = sky::Time::UnscaledTime() + unscaledDuration;
    auto [it, inserted] = dodgeDamageImmunityUntil.try_emplace(damageSource->GetInstanceID(), end);
    if (!inserted) it->second = std::max(it->second, end);
}

bool Mainbehavier::HasDodgeDamageImmunity(const Attackdata* attackData) {
    if (!attackData || !attackData->Source.IsSet()) return false;
    auto it = dodgeDamageImmunityUntil.find(attackData->Source.Id());
    if (it == dodgeDamageImmunityUntil.end()) return false;
    if (sky::Time::UnscaledTime() <= it->second) return true;
    // Expired entries are removed when they are looked up, not by a timer.
    dodgeDamageImmunityUntil.erase(it);
    return false;
}

void Mainbehavier::TickBuffs(float deltaTime) {
    // Buff durations stand still while gameplay is held.
    if (GameplayHeld()) return;
    Buffs().Tick(deltaTime);
}

// Toughness fills up rather than wearing down: at 80 of 100, a hit of 30 is clamped to 100 and
// starts the stagger. Further hits are ignored until EndStagger empties the meter.
void Mainbehavier::AddStagger(float amount) {
    if (!(amount > 0) || !std::isfinite(amount) || isstunked || !CanReceiveStagger()) return;
    staggerHitElapsed = 0;
    toughness = std::clamp(toughness + amount, 0.0f, toughnessmax);
    if (toughness < toughnessmax) return;
    if (attacking) StopAttacking();
    isstunked = true;
    // Tells the thaw in SetReactionFrozen to enable the controls if this stagger ends before the
    // freeze does.
    if (reactionFreezeApplied) freezeWasStunned = true;
    staggerThreshold = stiffness = toughnessmax;
    // Stiffness now belongs to the stagger, so the thaw must not put back the value saved by the
    // freeze.
    freezeStiffnessInjected = false;
    attacking = false;
    WalkForce = 0;
    staggerTotalDuration = staggerRemaining = std::max(0.01f, staggerDuration);
    DisableEverything();
    OnStaggerStarted();
}

void Mainbehavier::TickStagger(float deltaTime) {
    if (!(deltaTime > 0) || GameplayHeld()) return;
    if (isstunked) {
        // Repeated each tick so that controls switched on elsewhere during the stagger go off
        // again.
        DisableEverything();
        WalkForce = 0;
        staggerRemaining = std::max(0.0f, staggerRemaining - deltaTime);
        // Falls in line with the time left: a threshold of 100 with 1.5 s of 3 s remaining gives
        // 50.
        stiffness = staggerThreshold * staggerRemaining / std::max(0.01f, staggerTotalDuration);
        if (staggerRemaining <= 0 || toughnessmax <= 0) EndStagger();
    } else {
        staggerHitElapsed += deltaTime;
        bool enemyBody = CombatHooks::IsEnemyBody && CombatHooks::IsEnemyBody(*this);
        // Only enemy bodies lose toughness over time, and only once staggerDecayDelay has passed
        // since the last hit. A fraction of 0.1 with a maximum of 200 drains 20 per second.
        if (enemyBody && CanReceiveStagger() && staggerHitElapsed > staggerDecayDelay)
            toughness = std::max(0.0f, toughness - toughnessmax * std::max(0.0f, staggerDecayFraction) * deltaTime);
        if (toughnessmax <= 0) toughness = 0;
    }
    RefreshStaggerBar();
}

void Mainbehavier::EndStagger() {
    stiffness = toughness = 0;
    isstunked = false;
    staggerHitElapsed = 0;
    // Controls come back only if nothing else holds the combatant. For a reaction freeze, the thaw
    // does it later through freezeWasStunned.
    if (health > 0 && !DisControlable && !reactionFreezeApplied && !isfrozen && !isPause) EnableEverything();
    OnStaggerEnded();
}

void Mainbehavier::RefreshStaggerBar() {
    HealthBar* bar = healthbar.Get();
    if (!bar) return;
    bar->setMaxStiffness(std::max(0.0f, toughnessmax));
    // During a stagger the bar follows the falling stiffness, otherwise the toughness built up so
    // far.
    bar->setStiffness(isstunked ? stiffness : toughness, isstunked);
}
