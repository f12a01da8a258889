#include "game/combat/enemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/enemy_handlers.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"
#include "game/team/player_input.h"
#include "game/team/team_combat_context.h"
#include "game/ui/ui_manager_common.h"

SKY_DEFINE_METHODS(Enemy, Mainbehavier, SKY_METHOD_AS(Enemy, StartAttacking, void (Enemy::*)()),
                   SKY_METHOD(Enemy, StopAttacking), SKY_METHOD(Enemy, KeeepAttacking),
                   SKY_METHOD(Enemy, ParryWarning), SKY_METHOD(Enemy, ClearParryWarning));

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void Enemy::RegisterHooks() {
    CombatHooks::IsEnemyBody = [](const Mainbehavier& m) { return dynamic_cast<const Enemy*>(&m) != nullptr; };
    CombatHooks::IsBossBody = [](const Mainbehavier& m) {
        auto* e = dynamic_cast<const Enemy*>(&m);
        return e && e->IsBoss();
    };
}

sky::Vec2 Enemy::Position2() const {
    sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

// Looked up on each use: the brain is a component of this object and may be
// removed before the body.
IEnemyStaggerHandler* Enemy::StaggerHandler() {
    staggerHandler = gameObject()->GetComponent<IEnemyStaggerHandler>();
    return staggerHandler;
}

IEnemyParryHandler* Enemy::ParryHandler() const { return gameObject()->GetComponent<IEnemyParryHandler>(); }

bool Enemy::CanReceiveStagger() const {
    if (!Mainbehavier::CanReceiveStagger()) return false;
    auto* brain = gameObject()->GetComponent<IEnemyStaggerHandler>();
    return !brain || brain->CanBeStaggered();
}

// A brain beside the body may harden it (a boss in its last phase).
float Enemy::DamageTakenMultiplier() const {
    const float base = Mainbehavier::DamageTakenMultiplier();
    return CombatHooks::BrainDamageTakenFactor ? base * CombatHooks::BrainDamageTakenFactor(*this) : base;
}

void Enemy::CreationStep() {
    // The combatant's type tests exist as soon as any enemy body does.
    if (!CombatHooks::IsEnemyBody || !CombatHooks::IsBossBody) RegisterHooks();
    Mainbehavier::CreationStep();
    staggerHandler = gameObject()->GetComponent<IEnemyStaggerHandler>();
}

void Enemy::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(Target, attackarea);
}

// The entries of the volume list that carry a hit volume; empty or plain
// entries are passed over.
std::vector<::attackarea*> Enemy::HitVolumes() const {
    std::vector<::attackarea*> volumes;
    for (const sky::Ref<sky::SceneObject>& entry : attackarea)
        if (sky::SceneObject* o = entry.Get())
            if (auto* volume = o->GetComponent<::attackarea>()) volumes.push_back(volume);
    return volumes;
}

// --- first frame ----------------------------------------------------------------

void Enemy::FirstFrameStep() {
    Mainbehavier::FirstFrameStep();
    if (IsBoss()) {
        ApplyBossRules();
    } else {
        freezeImmunityAfterFreeze = 0;
    }
    ShowHealthBar();
    if (speed == 0) speed = 1;
    peace = true;
    home = Position2();
    tp = home;
    ChooseHostileTag();
    for (::attackarea* volume : HitVolumes()) volume->enemytag = Mainbehavier::Enemy;
}

void Enemy::ApplyBossRules() {
    freezeImmunityAfterFreeze = freezeImmunityDuration;
    MaxHealth = kBossHealthFactor * MaxHealth;
    health = MaxHealth;
    if (ScenesManager* sm = ScenesManager::Instance.Get()) sm->ApplyDifficultyToBoss(this);
}

// The rule by tag comes before the rule by team.
void Enemy::ChooseHostileTag() {
    sky::SceneObject* o = gameObject();
    if (o->CompareTag("Player")) {
        Mainbehavier::Enemy = "enemy";
    } else if (o->CompareTag("enemy")) {
        Mainbehavier::Enemy = "Player";
    } else if (Blank(Mainbehavier::Enemy)) {
        Mainbehavier::Enemy = team == Team::Enemy ? "Player" : "enemy";
    }
}

// --- every physics step -----------------------------------------------------------

void Enemy::PhysicsStep() {
    Mainbehavier::PhysicsStep();
    if (IsStaggered()) WalkForce = 0;
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityX(StickForce.x + WalkForce + Force);
    ChooseTarget();
    tp = Target ? sky::Vec2{Target->transform()->position().x, Target->transform()->position().y} : home;
}

void Enemy::ChooseTarget() {
    if (anger <= 0) {
        Target = nullptr;
        peace = true;
        return;
    }
    sky::SceneObject* player = nullptr;
    if (PrioritizeControlledCharacter)
        if (gamemanager* gm = Gamemanager.Get()) player = gm->player.Get();
    Target = player && player->activeInHierarchy() ? player : FindNearestTarget();
    peace = false;
    AskBossBarToTrack();
}

void Enemy::AskBossBarToTrack() {
    if (!IsBoss()) return;
    if (UIManagerCommon* hud = UIManagerCommon::instance.Get()) hud->TrackBoss(this);
}

void Enemy::gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                    bool Elementattach, const Attackdata* from) {
    // The hit may remove this body; the handle tells whether it is still there.
    sky::Ref<Enemy> alive(this);
    Mainbehavier::gethit2(dam, direction, strength, element, hm, stry, Elementattach, from);
    if (alive) AskBossBarToTrack();
}

// Stages make some enemies press forward harder; a retreat keeps its speed.
void Enemy::moveforword(float speed1) {
    if (speed1 > 0) speed1 *= AdvanceMultiplier;
    Mainbehavier::moveforword(speed1);
}

// The nearest foe in the plane, the first of equals in the tag's order. The
// squared distance is looked at first: a foe whose square is larger than the
// best one's cannot be nearer (the root keeps the order), so it costs no root.
sky::SceneObject* Enemy::FindNearestTarget() const {
    if (Blank(Mainbehavier::Enemy)) return nullptr;
    const sky::Vec2 here = Position2();
    sky::SceneObject* best = nullptr;
    float bestDistance = 0, bestSquared = 0;
    for (sky::SceneObject* o : sky::ActiveWithTag(Mainbehavier::Enemy)) {
        const sky::Vec3 p = o->transform()->position();
        const sky::Vec2 d = here - sky::Vec2{p.x, p.y};
        const float squared = d.SqrLength();
        if (best && squared > bestSquared) continue;
        const float distance = d.Length();
        if (!best || distance < bestDistance) {
            best = o;
            bestDistance = distance;
            bestSquared = squared;
        }
    }
    return best;
}

// --- attacks ---------------------------------------------------------------------------

bool Enemy::ParryWindowIsMine() const {
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    return window && window->t && window->t.Get() == transform();
}

bool Enemy::BeginAttack() {
    if (!enabled() || !gameObject()->activeInHierarchy()) return false;
    if (IsStaggered() || IsReactionFrozen() || health <= 0) return false;
    currentAttackWasTelegraphed = pendingTelegraphedAttack || ParryWindowIsMine();
    currentAttackParried = false;
    pendingTelegraphedAttack = false;
    Mainbehavier::StartAttacking();
    ClearParryWarning();
    return true;
}

// A melee swing: every hit volume is armed with this body's attack and strikes
// once. Unlike the circle and beam primitives, these hits apply the element.
void Enemy::StartAttacking() {
    if (!BeginAttack()) return;
    const float damage = ATK() * ATKpercent / 100;
    for (::attackarea* volume : HitVolumes()) {
        sky::Ref<::attackarea> alive(volume);
        volume->setDamageData(damage, strength, strengthy, currentElement, selfhitmode, AttackType::Normal);
        volume->attack();
        // A hit can end this body (a parry, a thorn) or its volumes.
        if (!alive || IsDestroyed()) return;
    }
}

void Enemy::StopAttacking() {
    attacking = false;
    if (!IsStaggered() && !IsReactionFrozen() && !DisControlable)
        walkable = attackable = turnaroundable = abilityable = true;
    for (::attackarea* volume : HitVolumes()) volume->attacking = false;
}

// A held attack: each volume is re-armed, forgets whom it hit and keeps hitting
// whatever touches it until the attack stops.
void Enemy::KeeepAttacking() {
    const float damage = ATK() * ATKpercent / 100;
    for (::attackarea* volume : HitVolumes()) {
        volume->setdata(damage, kHeldAttackStrength);
        volume->clearid();
        volume->attacking = true;
    }
}

bool Enemy::AttackInRadius(float radius, float damage, float horizontalStrength, float verticalStrength) {
    return AttackInCircle(Position2(), radius, damage, horizontalStrength, verticalStrength, "", &currentElement,
                          false);
}

bool Enemy::AttackInCircle(sky::Vec2 center, float radius, float damage, float horizontalStrength,
                           float verticalStrength, const std::string& applicationTag, const Element* element,
                           bool continuous) {
    std::array<sky::Collider2D*, 128> found{};
    int n = sky::Physics2D::OverlapCircle(center, radius, found, sky::QueryFilter::All());
    return AttackOverlaps({found.begin(), found.begin() + n}, damage, horizontalStrength, verticalStrength,
                          applicationTag, element, continuous);
}

bool Enemy::AttackInBeam(sky::Vec2 origin, sky::Vec2 end, float width, float damage,
                         const std::string& applicationTag) {
    sky::Vec2 along = end - origin;
    float length = along.Length();
    if (length < kBeamMinimumLength) return false;
    sky::Vec2 center = (origin + end) * 0.5f;
    float beamAngle = std::atan2(along.y, along.x) * kRadToDeg;
    std::array<sky::Collider2D*, 128> found{};
    int n = sky::Physics2D::OverlapCapsule(center, {length + width, width}, sky::CapsuleDirection2D::Horizontal,
                                           beamAngle, found, sky::QueryFilter::All());
    Element none = Element::无;
    return AttackOverlaps({found.begin(), found.begin() + n}, damage, 0, 0, applicationTag, &none, true);
}

bool Enemy::AttackOverlaps(const std::vector<sky::Collider2D*>& colliders, float damage, float horizontalStrength,
                           float verticalStrength, const std::string& applicationTag, const Element* element,
                           bool continuous) {
    if (!BeginAttack()) return false;
    std::vector<sky::Ref<Mainbehavier>> hit;
    float x = Position2().x;
    for (sky::Collider2D* c : colliders) {
        if (currentAttackParried) break;
        if (!c || c->isTrigger()) continue;
        auto* target = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!target || target == this || target->health <= 0) continue;
        const std::string& foe = Mainbehavier::Enemy;
        if (!target->gameObject()->CompareTag(foe) && !c->gameObject()->CompareTag(foe)) continue;
        if (std::find(hit.begin(), hit.end(), sky::Ref<Mainbehavier>(target)) != hit.end()) continue;
        hit.push_back(target);
        Attackdata a;
        float side = target->transform()->position().x < x ? -1.0f : 1.0f;
        a.setdata(damage, horizontalStrength, verticalStrength, side, false, selfhitmode,
                  element ? *element : currentElement);
        a.Source = this;
        a.IsContinuousAttack = continuous;
        if (!applicationTag.empty()) a.ApplicationTag = applicationTag;
        TeamCombatContext::ReportAttackTarget(this, target);
        target->gethit(a);
    }
    return true;
}

// --- stagger and parry -------------------------------------------------------------------

void Enemy::OnStaggerStarted() {
    pendingTelegraphedAttack = false;
    if (IEnemyStaggerHandler* brain = StaggerHandler()) {
        brain->OnEnemyStaggerStarted();
    } else {
        Mainbehavier::OnStaggerStarted();
    }
}

void Enemy::OnStaggerEnded() {
    if (IEnemyStaggerHandler* brain = StaggerHandler()) brain->OnEnemyStaggerEnded();
}

void Enemy::ReceiveSuccessfulParry() {
    IEnemyParryHandler* brain = ParryHandler();
    if (!brain) {
        Mainbehavier::ReceiveSuccessfulParry();
        return;
    }
    if (currentAttackParried || IsStaggered() || health <= 0) return;
    currentAttackParried = true;
    brain->OnAttackParried(currentAttackWasTelegraphed);
}

void Enemy::ClearParryWarning() {
    pendingTelegraphedAttack = false;
    if (ParryWindowIsMine()) ParryProperty::ClearParryProperty();
}

void Enemy::ParryWarning(float time) { SpawnParryWarning(time, nullptr); }

// The warning effect says whether the hero can afford the parry: the ready
// sign with enough parry gauge, the short one without. Brains get the effect
// back to move or end it; it ends itself once the warning is over.
sky::SceneObject* Enemy::SpawnParryWarning(float time, sky::SceneObject* anchor) {
    pendingTelegraphedAttack = true;
    if (time <= 0) time = kDefaultWarning;
    sky::Vec2 here = Position2();
    ParryProperty::CreateParryProperty({here.x + 4 * direction, here.y}, here, 10, transform(), time + 0.1f);
    FXManager* spawner = FXManager::instance.Get();
    if (!spawner) return nullptr;
    sky::Transform* origin = anchor ? anchor->transform() : transform();
    if (!anchor && transform()->childCount() > 0) origin = transform()->GetChild(0);
    PlayerInput* input = PlayerInput::instance.Get();
    bool ready = input && input->ParryTime >= kParryGaugeNeeded;
    sky::SceneObject* effect =
        spawner->PlayFX(ready ? kWarningReady : kWarningShort, origin->position(), origin->gameObject());
    if (effect) sky::Destroy(effect, time);
    return effect;
}
