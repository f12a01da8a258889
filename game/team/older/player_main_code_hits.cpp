// 玩家主要代码: the melee hits, stopping and the ability flags, getting hit,
// gravity, the lock-on marker, the HUD and the weapon.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/fx.h"
#include "game/stages/scriptable/item_data.h"
#include "game/team/combat_buttons.h"
#include "game/team/gamemanager.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/zhujue.h"
#include "game/ui/player_controller.h"

namespace {
constexpr float kTargetRange = 100;
constexpr float kJumpAttackHop = 3;
constexpr int kLockOnEffect = 1;
constexpr const char* kLockTrigger = "Lock";
constexpr float kGravityScale = 7, kDamping = 1, kWaterDamping = 13;
}  // namespace

// Each area gets its damage data and strikes at once, then the target and its marker are refreshed
// even when nothing was hit. The camera effect and the jump attack's hop follow only on a hit.
void 玩家主要代码::StartAttacking() {
    Mainbehavier::StartAttacking();
    bool lastHit = false;
    for (auto& ref : attackarea) {
        ::attackarea* area = ref.Get();
        if (!area) continue;
        // ATKpercent is a percentage of the attack value: an ATK() of 200 at 150 percent gives 300
        // damage.
        area->setDamageData(ATK() * ATKpercent / 100, strength, strengthy, currentElement, selfhitmode,
                            AttackType::Normal);
        lastHit = area->attack();  // only the last area's result counts
    }
    CurrentTarget = FindClosestTarget(kTargetRange, kTargetRange);
    refreshTLUI();
    if (!lastHit) return;
    CameraEffect();
    if (!jumpattacking) return;
    // JumpAttackMode switched gravity off for the hover, so it is restored before the small hop.
    // Clearing `jumpattacking` lets one jump attack hop at most once, however many hits follow.
    resetGravity();
    jumpattacking = false;
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityY(kJumpAttackHop);
}

void 玩家主要代码::KeeepAttacking() {
    for (auto& ref : attackarea)
        if (::attackarea* area = ref.Get()) {
            area->setdata(ATK() * ATKpercent / 100, strength);
            area->clearid();
            area->attacking = true;
        }
}

// This also undoes what the ultimate and the dash switched: character change and dashing are
// allowed again and invincibility ends. A caller that wants invincibility or zero gravity, as Dash
// does, must set them after this call.
void 玩家主要代码::StopAttacking() {
    Mainbehavier::StopAttacking();
    resetGravity();
    SetBoolParam(kWalk, false);
    jumpattacking = false;
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = true;
    DashAble = true;
    isInvincible = false;
    for (auto& ref : attackarea)
        if (::attackarea* area = ref.Get()) area->attacking = false;
}

void 玩家主要代码::DisableEverything() {
    Mainbehavier::DisableEverything();
    SetBoolParam(kWalk, false);
    jumpattacking = false;
    SetBoolParam(kJumpAttacking, false);
}

void 玩家主要代码::EnableEverything() {
    Mainbehavier::EnableEverything();
    JumpAttackable = true;
}

void 玩家主要代码::gethit2(float dam, float dir, float str, Element element, hitmode hm, float stry,
                          bool Elementattach, const Attackdata* from) {
    // The invulnerability test comes first, so a hit that would be ignored anyway is not offered
    // to the parry.
    if (HasHurtInvulnerability()) return;
    if (ZhuJue* parry = gameObject()->GetComponent<ZhuJue>()) {
        // A hit that brings no attack data is still offered to the parry, with a default-built
        // record in its place.
        const Attackdata anonymous;
        if (parry->TryParryIncomingAttack(from ? *from : anonymous)) return;
    }
    // A hit may land during a dash or a jump attack hover, both of which hold gravity at 0.
    // Restoring it first lets the body fall again.
    resetGravity();
    Mainbehavier::gethit2(dam, dir, str, element, hm, stry, Elementattach, from);
}

void 玩家主要代码::resetGravity() {
    sky::RigidBody2D* body = rb.Get();
    if (!body) return;
    body->SetSimulated(true);
    body->SetGravityScale(kGravityScale);
    body->SetLinearDamping(kDamping);
    const sky::Collider2D* head = upcoll.Get();
    // Normal damping is set first and raised from 1 to 13 only while the upper collider touches
    // the first mask. A mask of 0 means no layer, so the test is skipped.
    if (head && colliders[0] != 0 && head->IsTouchingLayers(colliders[0])) body->SetLinearDamping(kWaterDamping);
}

void 玩家主要代码::refreshTLUI() {
    // The marker is made on first need and kept, and only for the player's team. It starts hidden,
    // and the code below shows it in the same call if there is a target.
    if (!TargetLock && team == Team::Player)
        if (FXManager* fx = FXManager::instance.Get())
            if (sky::SceneObject* marker = fx->PlayFX(kLockOnEffect, transform()->position(), gameObject())) {
                TargetLock = marker;
                marker->SetActive(false);
            }
    sky::SceneObject* marker = TargetLock.Get();
    if (!marker) return;
    sky::SceneObject* target = CurrentTarget.Get();
    if (!target) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    // The lock animation plays on a change of target, not on each refresh, or every swing at the
    // same foe would restart it.
    if (target != m_lastLockTarget.Get())
        if (auto* a = marker->GetComponentInChildren<sky::Animator>()) a->SetTrigger(kLockTrigger);
    m_lastLockTarget = target;
    if (FX* fx = marker->GetComponent<FX>()) fx->setTarget(target);
}

// --- HUD and weapon ---

void 玩家主要代码::BindCombatUI() {
    cdimage = CombatButtons::FirstImageTagged(CombatButtons::kUltimateTag);
    abilitycdimage = CombatButtons::FirstImageTagged(CombatButtons::kSkillTag);
    PlayerController* binder = nullptr;
    if (sky::SceneObject* o = m_playerController.Get()) binder = o->GetComponent<PlayerController>();
    // The fallback also covers an assigned object that lacks the component.
    if (!binder) binder = PlayerController::instance.Get();
    EnergyBar = binder ? binder->GetCurrentEnergyBar() : nullptr;
}

// Energy 50 gives 0.5, and 130 is held at 1.
float 玩家主要代码::TeamEnergyRatio() const { return std::clamp(energy / 100, 0.0f, 1.0f); }

void 玩家主要代码::ChangeWeapon(std::shared_ptr<ItemData> weapon) {
    Weapon = std::move(weapon);
    // A null weapon is stored, but the equipment attack and the shown sprite are left as they are.
    if (!Weapon) return;
    SetEquipmentAttack(Weapon->ATK);
    if (sky::SceneObject* shown = WeaponInst.Get())
        if (auto* r = shown->GetComponent<sky::SpriteRenderer>()) r->SetSprite(Weapon->profo);
}
