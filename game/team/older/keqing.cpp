/*
 * Drives KeQing's two-press skill and the electro time that follows it. abilitycount carries the
 * state between presses: 1 means the next press throws, 2 means it teleports. The clip events then
 * do the work, with summonleiqi storing the stiletto in lq and teleportleiqi using it up.
 */
#include "game/team/older/keqing.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/graphic.h"
#include "game/team/older/leiqi.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr const char* kAbilityCount = "abilitycount";
}

SKY_DEFINE_METHODS(KeQing, 玩家主要代码, SKY_METHOD(KeQing, summonleiqi), SKY_METHOD(KeQing, teleportleiqi))

void KeQing::RemapRefs(sky::RefRemap& remap) {
    玩家主要代码::RemapRefs(remap);
    remap(leiqi, lq);
}

void KeQing::FirstFrameStep() {
    玩家主要代码::FirstFrameStep();
    abilitycount = 1;
}

// Her modes run from both steps: the jumps, the jump attack, the skill and
// the enchantment every frame, the rest every physics step.
void KeQing::FrameStep() {
    玩家主要代码::FrameStep();
    if (!ai || !iscontrolable) return;
    JumpMode();
    JumpAttackMode();
    AbilityMode();
    TickEnchantment();
}

// Counted only on the field, under control: the blade keeps its time off it.
void KeQing::TickEnchantment() {
    if (enchanttime <= 0) return;
    enchanttime -= sky::Time::DeltaTime();
    // Written again each frame, so electro overrides any other element until the time runs out.
    currentElement = Element::雷;
    if (enchanttime <= 0 && !weaponenchant) currentElement = Element::无;
}

void KeQing::PhysicsStep() {
    玩家主要代码::PhysicsStep();
    if (!ai) return;
    // Movement is processed even without control; only the modes below need it.
    movement();
    if (!iscontrolable) return;
    FaceDirection();
    AttackMode();
    SkillMode();
    WalkMode();
}

void KeQing::AbilityMode() {
    if (abilitycooldownnow > 0 || !PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Skill)) return;
    // The airborne throw skips StartAbility, so it moves the counter to 2 itself and leaves the
    // cool-down at zero.
    if (jumping && abilitycount == 1) {
        summonleiqi();
        abilitycount = 2;
        return;
    }
    // A throw from the ground needs abilityable. The teleport needs only walkable, so it can also
    // be used in the air.
    if (!((!jumping && abilityable) || (abilitycount == 2 && walkable))) return;
    attackable = false;
    usingskill();
    if (sky::Animator* a = Animator()) a->SetTrigger(kAbilityTrigger);
    // A provisional value: StartAbility puts it back to 0 after a throw and sets it to 1 again for
    // a teleport.
    abilitycooldownnow = 1;
    SetSkillButtonFill(0);
    StartAbility();
}

// The throw leaves the skill ready for the teleport; the teleport starts the
// cool-down and the enchantment.
void KeQing::StartAbility() {
    TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Skill);
    // The animator gets the number before the increment: 1 picks the throw, 2 the teleport.
    if (sky::Animator* a = Animator()) a->SetInteger(kAbilityCount, abilitycount);
    ++abilitycount;
    if (abilitycount == 2) {
        abilitycooldownnow = 0;
        SetSkillButtonFill(1);
        return;
    }
    if (sky::Animator* a = Animator()) {
        a->SetBool(kJumping, false);
        a->SetBool(kFalling, false);
    }
    // Stops the momentum of a jump or fall from carrying on into the teleport.
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocity({0, 0});
    abilitycount = 1;
    enchanttime = kEnchantSeconds;
    abilitycooldownnow = 1;
    SetSkillButtonFill(0);
}

void KeQing::SetSkillButtonFill(float fill) {
    if (sky::Image* button = abilitycdimage.Get()) button->SetFillAmount(fill);
}

void KeQing::summonleiqi() {
    sky::SceneObject* source = leiqi.Get();
    if (!source) return;
    const sky::Vec3 p = transform()->position();
    // Starts one unit below her position; teleportleiqi adds that unit back on arrival.
    sky::SceneObject* copy = sky::Instantiate(*source, {p.x, p.y - 1, p.z});
    lq = copy;
    if (auto* stiletto = copy->GetComponent<::leiqi>()) {
        stiletto->direction = {static_cast<float>(static_cast<int>(direction)), 0};
        stiletto->setattribute(ATK() * ATKpercent / 100, Enemy, " ", gameObject());
    }
}

// Without a stiletto (gone, or never made) the teleport does nothing.
void KeQing::teleportleiqi() {
    sky::SceneObject* stiletto = lq.Get();
    if (!stiletto) return;
    const sky::Vec3 at = stiletto->transform()->position();
    transform()->SetPosition({at.x, at.y + 1, 0});
    // The rigid body is moved along with the transform so that both hold the same place.
    if (sky::RigidBody2D* body = rb.Get()) body->SetPosition({at.x, at.y + 1});
    sky::Destroy(stiletto);
    // Cleared so that a repeated clip event finds no stiletto and returns early.
    lq = nullptr;
    // She hangs without gravity at the arrival point until StopAttacking restores kGravityScale.
    if (sky::RigidBody2D* body = rb.Get()) body->SetGravityScale(0);
}

void KeQing::StopAttacking() {
    玩家主要代码::StopAttacking();
    if (sky::RigidBody2D* body = rb.Get()) body->SetGravityScale(kGravityScale);
}
