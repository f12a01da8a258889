/*
 * Runs two timed phases, the skill aura and the concerto, which share one damage buff on the team;
 * the concerto adds a flat attack bonus taken from Robin's own attack. The Begin methods set the
 * time left and hand out the buffs, and FrameStep counts down and takes them back. Two lists
 * remember who was given a buff, so it can be removed from creatures that have since died or left.
 * While enabled, the kit also listens to team events, which bring Robin energy and, during a
 * concerto, doves. The static queries answer through activeKit, the kit enabled last.
 */
#include "game/robin/robin_skill_kit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/mainbehavier.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_sound_wave.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
using Stat = CreatureBuffStat;

void AddOnce(std::vector<sky::Ref<Mainbehavier>>& list, Mainbehavier* m) {
    // Phases can be refreshed while they run, and the check keeps a creature from being listed
    // again each time.
    if (std::find(list.begin(), list.end(), sky::Ref<Mainbehavier>(m)) == list.end()) list.emplace_back(m);
}
}  // namespace

// --- set-up -----------------------------------------------------------------------

void 知更鸟技能机制::ClampSettings() {
    skillAuraDuration = std::max(skillAuraDuration, kMinDuration);
    concertoDuration = std::max(concertoDuration, kMinDuration);
    allyAbilityEnergyCooldown = std::max(allyAbilityEnergyCooldown, 0.0f);
}

void 知更鸟技能机制::CreationStep() {
    ClampSettings();
    buffedAllies.reserve(4);
    attackBonusAllies.reserve(4);
    // The first component that implements the interface wins. It is kept as a component reference,
    // and Robin() casts it back on each use, giving null when none was found or it is gone.
    for (sky::Component* c : gameObject()->GetComponents<sky::Component>())
        if (dynamic_cast<IRobinOriginKit*>(c)) {
            robin = c;
            break;
        }
}

void 知更鸟技能机制::EnabledStep() {
    // The handlers hold a reference instead of a bare this, so a call that comes after the kit is
    // gone finds null and does nothing.
    const sky::Ref<知更鸟技能机制> self(this);
    m_abilityToken = TeamCombatContext::AbilityUsed.Connect(this, [self](Mainbehavier* s, TeamCombatContext::AbilityKind k) {
        if (知更鸟技能机制* kit = self.Get()) kit->OnAllyAbilityUsed(s, k);
    });
    m_landedToken = TeamCombatContext::AttackLanded.Connect(this, [self](Mainbehavier* s, Mainbehavier* t) {
        if (知更鸟技能机制* kit = self.Get()) kit->OnAllyAttackLanded(s, t);
    });
    activeKit = this;
}

void 知更鸟技能机制::DisabledStep() {
    TeamCombatContext::AbilityUsed.Disconnect(m_abilityToken);
    TeamCombatContext::AttackLanded.Disconnect(m_landedToken);
    // Another kit may have been enabled since and taken the place; that one must stay.
    if (activeKit.Get() == this) activeKit = nullptr;
    // Zeroed ahead of EndConcerto, which asks SkillAuraActive whether to renew the damage buff or
    // clear it. EndConcerto returns early when there is no concerto to end, so the damage buff is
    // also cleared here directly.
    skillAuraRemaining = 0;
    if (!ConcertoActive()) ClearAllOutgoingBonuses(true);
    EndConcerto();
    ClearAllOutgoingBonuses(true);
}

void 知更鸟技能机制::DestroyedStep() {
    if (activeKit.GetEvenIfDestroyed() == this) activeKit = nullptr;
}

IRobinOriginKit* 知更鸟技能机制::Robin() const { return dynamic_cast<IRobinOriginKit*>(robin.Get()); }

Controlable* 知更鸟技能机制::RobinBody() const {
    const IRobinOriginKit* kit = Robin();
    return kit ? kit->Body() : nullptr;
}

// The living hero team in slot order, then Robin's own body when it lives.
std::vector<Mainbehavier*> 知更鸟技能机制::Members() const {
    std::vector<Mainbehavier*> out;
    if (gamemanager* gm = gamemanager::instance.Get())
        for (const auto& slot : gm->Team)
            if (sky::SceneObject* o = slot.Get())
                if (auto* m = o->GetComponent<Mainbehavier>(); m && m->health > 0) out.push_back(m);
    // Robin's body can appear twice when it also holds a team slot; AddOnce keeps the buff lists
    // free of the duplicate.
    if (Controlable* body = RobinBody(); body && body->health > 0) out.push_back(body);
    return out;
}

// --- buffs --------------------------------------------------------------------------

void 知更鸟技能机制::RefreshAura() {
    // The bonuses add up and do not multiply: 0.4 from the concerto and 0.2 from the aura give
    // 1.6, so the buff is 0.6. GetOutgoingMultiplier uses the same sum, and the two must be
    // changed together.
    const float expected =
        (ConcertoActive() ? 1 + concertoDamageBonus : 1.0f) + (SkillAuraActive() ? skillDamageBonus : 0.0f);
    const float bonus = expected - 1;
    for (Mainbehavier* m : Members()) {
        if (bonus > 0) {
            // Source, key and stat are the same three in each Remove of this buff; changing one
            // here means changing it there too.
            m->Buffs().Apply(this, kDamageBuff, Stat::OutgoingDamageBonus, bonus, -1);
            AddOnce(buffedAllies, m);
        } else {
            m->Buffs().Remove(this, kDamageBuff, Stat::OutgoingDamageBonus);
            buffedAllies.erase(std::remove(buffedAllies.begin(), buffedAllies.end(), sky::Ref<Mainbehavier>(m)),
                               buffedAllies.end());
        }
    }
}

void 知更鸟技能机制::ApplyAttackBonusToAllies() {
    // BeginSkillAura calls this as well. Outside a concerto the bonus is 0 and nothing happens;
    // during one, members who joined since get the bonus too.
    if (concertoAttackBonus <= 0) return;
    for (Mainbehavier* m : Members()) {
        AddOnce(attackBonusAllies, m);
        m->Buffs().Apply(this, kAttackBuff, Stat::AttackFlat, concertoAttackBonus, -1);
    }
}

// Also from the dead and the departed: the list remembers them.
void 知更鸟技能机制::ClearAllOutgoingBonuses(bool includeSelf) {
    for (const auto& ref : buffedAllies)
        if (Mainbehavier* m = ref.GetEvenIfDestroyed()) m->Buffs().Remove(this, kDamageBuff, Stat::OutgoingDamageBonus);
    for (Mainbehavier* m : Members()) m->Buffs().Remove(this, kDamageBuff, Stat::OutgoingDamageBonus);
    buffedAllies.clear();
    if (includeSelf)
        if (Controlable* body = RobinBody()) body->Buffs().Remove(this, kDamageBuff, Stat::OutgoingDamageBonus);
}

void 知更鸟技能机制::RemoveAttackBonusFromAllies() {
    // This list is the only record of who holds the attack bonus, so it may be cleared only after
    // the loop.
    for (const auto& ref : attackBonusAllies)
        if (Mainbehavier* m = ref.GetEvenIfDestroyed()) m->Buffs().Remove(this, kAttackBuff, Stat::AttackFlat);
    attackBonusAllies.clear();
}

// --- phases -------------------------------------------------------------------------

void 知更鸟技能机制::BeginSkillAura(float durationScale) {
    // A scale of zero or less counts as kMinDuration. With an aura of 20 s, a scale of 0.5 gives
    // 10 s.
    const float duration = std::max(kMinDuration, std::max(durationScale, kMinDuration) * skillAuraDuration);
    // A new cast never shortens a running aura: 12 s left against a new 10 s stays 12 s.
    skillAuraRemaining = std::max(skillAuraRemaining, duration);
    RefreshAura();
    ApplyAttackBonusToAllies();
}

void 知更鸟技能机制::EndSkillAura() {
    skillAuraRemaining = 0;
    if (ConcertoActive()) RefreshAura();
    else ClearAllOutgoingBonuses(true);
}

void 知更鸟技能机制::BeginConcerto(float musicDuration) {
    // A positive music length also selects the clock: TickPhases then counts in unscaled time.
    // Otherwise concertoDuration applies and runs on game time.
    concertoUsesMusicClock = musicDuration > 0;
    if (!concertoUsesMusicClock) musicDuration = concertoDuration;
    concertoDoveCooldown = 0;
    concertoRemaining = std::max(musicDuration, kMinDuration);
    float attack = 0;
    if (Controlable* body = RobinBody()) {
        // A running concerto's own bonus does not feed the new one.
        CreatureBuffCollection& buffs = body->Buffs();
        // The kit's own flat bonus is multiplied before it is taken off: an ATK of 1500 with a
        // bonus of 200 and a multiplier of 1.5 leaves 1200, and a ratio of 0.25 then grants 300.
        attack = body->ATK() - buffs.Value(this, kAttackBuff, Stat::AttackFlat, 0) * buffs.Product(Stat::AttackMultiplier);
    }
    concertoAttackBonus = std::max(0.0f, attack * concertoAttackRatio);
    RefreshAura();
    ApplyAttackBonusToAllies();
}

void 知更鸟技能机制::EndConcerto() {
    // Both values are checked because TickPhases has already brought the time to 0 when it calls
    // this; testing the time alone would leave the attack bonus on the team.
    if (concertoRemaining <= 0 && concertoAttackBonus <= 0) return;
    concertoRemaining = 0;
    concertoDoveCooldown = 0;
    RemoveAttackBonusFromAllies();
    // Back to 0, or the next BeginSkillAura would hand the old bonus out again.
    concertoAttackBonus = 0;
    if (SkillAuraActive()) RefreshAura();
    else ClearAllOutgoingBonuses(true);
}

void 知更鸟技能机制::FrameStep() {
    // A freeze stops both phases and both cooldowns, even a concerto that runs on the music clock.
    if (RobinEffectGate::IsFrozen()) return;
    TickPhases(sky::Time::DeltaTime());
}

void 知更鸟技能机制::TickPhases(float dt) {
    if (SkillAuraActive()) {
        skillAuraRemaining = std::max(0.0f, skillAuraRemaining - dt);
        if (!SkillAuraActive()) {
            if (ConcertoActive()) RefreshAura();
            else ClearAllOutgoingBonuses(true);
        }
    }
    if (ConcertoActive()) {
        const float step = concertoUsesMusicClock ? sky::Time::UnscaledDeltaTime() : dt;
        concertoRemaining = std::max(0.0f, concertoRemaining - step);
        if (!ConcertoActive()) {
            EndConcerto();
            // EndConcerto returns early when the attack bonus was 0, so the damage buff has to be
            // settled here too.
            if (SkillAuraActive()) RefreshAura();
            else ClearAllOutgoingBonuses(true);
        }
    }
    concertoDoveCooldown = std::max(0.0f, concertoDoveCooldown - dt);
    energyCooldownRemaining = std::max(0.0f, energyCooldownRemaining - dt);
    // Catches damage buffs still listed once no phase is left; the test for an empty list spares
    // the team walk on idle frames.
    if (!StageActive() && !buffedAllies.empty()) ClearAllOutgoingBonuses(true);
}

// --- the team's news ------------------------------------------------------------------

void 知更鸟技能机制::OnAllyAbilityUsed(Mainbehavier* source, TeamCombatContext::AbilityKind) {
    IRobinOriginKit* kit = Robin();
    Controlable* body = RobinBody();
    if (!source || !kit || !body || source == body || energyCooldownRemaining > 0) return;
    if (energyPerAllyAbility <= 0) return;
    // Set before the energy is given, so an ability reported from inside that call already meets
    // the cooldown.
    energyCooldownRemaining = std::max(allyAbilityEnergyCooldown, 0.0f);
    kit->ChangeUltEnergy(energyPerAllyAbility);
}

void 知更鸟技能机制::OnAllyAttackLanded(Mainbehavier* source, Mainbehavier* target) {
    // Every enabled kit hears the event, but only the active one answers, so one hit does not
    // bring a dove from each.
    if (activeKit.Get() != this || !ConcertoActive()) return;
    IRobinOriginKit* kit = Robin();
    if (!kit || !kit->AirbornePerformance() || !kit->IsPerforming()) return;
    Controlable* body = kit->Body();
    if (!body || body->health <= 0 || source == body || concertoDoveCooldown > 0 || !target) return;
    concertoDoveCooldown = std::max(concertoDoveInterval, kMinDoveInterval);
    kit->FireConcertoDove(target, concertoDoveMultiplier);
}

void 知更鸟技能机制::OnSoundWaveFired(sky::Vec3 position, float facing, const std::string&) {
    if (!SkillAuraActive() || resonanceBeamMultiplier <= 0) return;
    IRobinOriginKit* kit = Robin();
    Controlable* body = RobinBody();
    sky::SceneObject* shape = resonanceBeamTemplate ? resonanceBeamTemplate.Get() : (kit ? kit->SoundWaveTemplate() : nullptr);
    if (!shape || !kit || !body) return;
    // The x offset follows the facing and y does not: from x 10, an offset of 1.5 with facing -1
    // lands at 8.5.
    const sky::Vec3 at{position.x + resonanceBeamOffset.x * facing, position.y + resonanceBeamOffset.y, position.z};
    sky::SceneObject* copy = sky::Instantiate(*shape, at);
    if (auto* wave = copy ? copy->GetComponent<RobinSoundWave>() : nullptr)
        wave->Launch(body, resonanceBeamMultiplier, 0);
}

// --- queries -----------------------------------------------------------------------------

bool 知更鸟技能机制::IsAlly(const Mainbehavier* unit) {
    if (!unit) return false;
    return unit->team == Mainbehavier::Team::Friend || unit->team == Mainbehavier::Team::Player ||
           unit->gameObject()->CompareTag("Player");
}

float 知更鸟技能机制::GetOutgoingMultiplier(Mainbehavier* unit) const {
    // 1 is the neutral factor, so callers can multiply by the result without a check of their own.
    if (!unit || !IsAlly(unit) || !RobinBody()) return 1;
    return 1 + (ConcertoActive() ? concertoDamageBonus : 0.0f) + (SkillAuraActive() ? skillDamageBonus : 0.0f);
}

float 知更鸟技能机制::QueryOutgoingMultiplier(Mainbehavier* unit) {
    const 知更鸟技能机制* kit = activeKit.Get();
    return kit && unit ? kit->GetOutgoingMultiplier(unit) : 1.0f;
}

bool 知更鸟技能机制::IsStagePerformanceActive() {
    const 知更鸟技能机制* kit = activeKit.Get();
    return kit && kit->StageActive();
}
