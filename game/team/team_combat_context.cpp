/*
 * Decides which hero counts as the one on the field, which foe a hero should aim at and which team
 * events go out. The Report functions filter what combat code passes in, then raise AbilityUsed or
 * AttackLanded, or store the recent source and target that ResolveTarget reads back. This state is
 * static and outlives a scene, so Reset clears subscribers and stored references, and
 * InstallCombatHooks fills the links that target resolution and hit reports go through.
 */
#include "game/team/team_combat_context.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"

sky::Event<Mainbehavier*, TeamCombatContext::AbilityKind> TeamCombatContext::AbilityUsed;
sky::Event<Mainbehavier*, Mainbehavier*> TeamCombatContext::AttackLanded;

namespace {

// The last ability report (for the once-per-frame rule) and the last foe the
// hero on the field hit.
sky::Ref<Mainbehavier> s_lastAbilitySource;
TeamCombatContext::AbilityKind s_lastAbilityKind = TeamCombatContext::AbilityKind::Skill;
int s_lastAbilityFrame = -1;
sky::Ref<Mainbehavier> s_recentSource, s_recentTarget;
float s_recentHitTime = 0;

// Returns a reference to the body's own string or to the static default, so the result must not
// outlive the body.
const std::string& HostileTag(const Mainbehavier& m) {
    static const std::string kDefault = "enemy";
    return m.Enemy.empty() ? kDefault : m.Enemy;
}

float DistanceSq(sky::Vec3 a, sky::Vec3 b) {
    sky::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// Null while the hero on the field is missing, disabled or at zero health, which also stops
// ability and target reports.
Mainbehavier* TeamCombatContext::CurrentCharacter() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    Mainbehavier* m = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    return m && m->isActiveAndEnabled() && m->health > 0 ? m : nullptr;
}

void TeamCombatContext::ReportAbilityUsed(Mainbehavier* source, AbilityKind kind) {
    if (!source || source != CurrentCharacter() || !PlayerKeyBindings::GameplayInputAllowed()) return;
    int frame = sky::Time::FrameCount();
    // Just the last report is compared: skill, skill in one frame raises one event, but skill,
    // ultimate, skill raises three.
    if (s_lastAbilitySource.Get() == source && s_lastAbilityKind == kind && s_lastAbilityFrame == frame) return;
    s_lastAbilitySource = source;
    s_lastAbilityKind = kind;
    s_lastAbilityFrame = frame;
    AbilityUsed.Raise(source, kind);
}

// Heroes waiting in a team slot count too, so a hit that lands after its hero left the field is
// still reported.
bool TeamCombatContext::IsTeamMember(Mainbehavier* source) {
    if (source == CurrentCharacter()) return true;
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager) return false;
    for (const auto& slot : manager->Team)
        if (sky::SceneObject* o = slot.Get(); o && o->GetComponent<Mainbehavier>() == source) return true;
    return false;
}

void TeamCombatContext::ReportAttackLanded(const Attackdata* attack, Mainbehavier* target, float actualDamage) {
    Mainbehavier* source = attack ? attack->Source.Get() : nullptr;
    if (!source || !target || actualDamage <= 0 || source == target || attack->IsReactionDamage) return;
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    // The tag alone is compared, as IsEnemy would refuse a target already at zero health, and a
    // killing hit could then go unreported.
    if (target->gameObject()->tag() != HostileTag(*source)) return;
    if (!IsTeamMember(source)) return;
    AttackLanded.Raise(source, target);
}

void TeamCombatContext::ReportAttackTarget(Mainbehavier* source, Mainbehavier* target) {
    if (!source || source != CurrentCharacter() || !IsEnemy(source, target)) return;
    s_recentSource = source;
    s_recentTarget = target;
    s_recentHitTime = sky::Time::GameTime();
}

bool TeamCombatContext::IsEnemy(Mainbehavier* player, Mainbehavier* candidate) {
    if (!player || !candidate || player == candidate) return false;
    if (!candidate->isActiveAndEnabled() || candidate->health <= 0 || candidate->isInvincible) return false;
    if (IsSummonedBird && IsSummonedBird(*candidate)) return false;
    return candidate->gameObject()->tag() == HostileTag(*player);
}

// A null target gives the origin, which looks like a real position, so test the target before
// calling.
sky::Vec3 TeamCombatContext::AimPosition(Mainbehavier* target) {
    if (!target) return {};
    sky::Collider2D* c = target->gameObject()->GetComponent<sky::Collider2D>();
    if (c && c->enabled()) return c->bounds().center;
    return target->gameObject()->transform()->position();
}

// The limit is the squared range, which saves a square root: a range of 5 is passed as 25.
bool TeamCombatContext::InRange(Mainbehavier* player, Mainbehavier* candidate, float limit) {
    if (!IsEnemy(player, candidate)) return false;
    return DistanceSq(AimPosition(candidate), player->gameObject()->transform()->position()) <= limit;
}

// Tries three sources in order: the linked current target, the foe hit recently, then the nearest
// foe in the circle. Each has to pass InRange, so a dead, invincible or distant foe falls through
// to the next source.
Mainbehavier* TeamCombatContext::ResolveTarget(Mainbehavier* player, float range) {
    if (!player) return nullptr;
    float limit = range * range;
    if (CurrentTargetOf) {
        sky::SceneObject* current = CurrentTargetOf(*player);
        Mainbehavier* m = current ? current->GetComponentInParent<Mainbehavier>() : nullptr;
        if (InRange(player, m, limit)) return m;
    }
    // With a window of 2 seconds, a hit at 10.0 counts up to and including 12.0, and just for the
    // hero that landed it.
    if (s_recentSource.Get() == player && sky::Time::GameTime() - s_recentHitTime <= kRecentTargetSeconds &&
        InRange(player, s_recentTarget.Get(), limit))
        return s_recentTarget.Get();
    // Static storage keeps the array off the stack; its pointers are overwritten by the next scan
    // and must not be kept.
    static std::array<sky::Collider2D*, kCandidateCapacity> candidates;
    sky::Vec3 p = player->gameObject()->transform()->position();
    int found = sky::Physics2D::OverlapCircle({p.x, p.y}, range, candidates);
    Mainbehavier* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < found; ++i) {
        Mainbehavier* m = candidates[i]->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!InRange(player, m, limit)) continue;
        float d = DistanceSq(AimPosition(m), p);
        // Several colliders of one foe share its aim point, so they tie, and the strict comparison
        // keeps the first.
        if (!best || d < bestDistance) best = m, bestDistance = d;
    }
    return best;
}

// Subscribers are dropped as well, so a listener has to subscribe after this has run. The link
// slots are left as they are.
void TeamCombatContext::Reset() {
    AbilityUsed.Clear();
    AttackLanded.Clear();
    s_lastAbilitySource = nullptr;
    s_lastAbilityKind = AbilityKind::Skill;
    s_lastAbilityFrame = -1;
    s_recentSource = s_recentTarget = nullptr;
    s_recentHitTime = 0;
}

void TeamCombatContext::InstallCombatHooks() {
    // The foe a hero's own strike marked last (its body fills it when it deals damage).
    CurrentTargetOf = [](Mainbehavier& hero) { return hero.CurrentTarget.Get(); };
    CombatHooks::ReportAttackLanded = [](const Attackdata* from, Mainbehavier& target, float actual) {
        ReportAttackLanded(from, &target, actual);
    };
}

Mainbehavier* TeamCombatContext::RecentTarget() { return s_recentTarget.Get(); }
