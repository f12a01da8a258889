/*
 * Implements a small hero on the kit base's state machine, then describes the hero that carries
 * it. The input checks pick a state, entering it plays the clip and sets flags on the body, and
 * leaving it takes those flags back. Hits reported by the body fill the ultimate gauge, which
 * entering the ultimate spends again. The clip names the kit plays must match the states listed in
 * SampleHeroDesc, whose callback adds the kit and its two skins.
 */
#include "content/heroes/sample_kit.h"

#include <string>

#include "content/heroes/hero_body.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/team/controlable.h"
#include "game/team/kit_base_links.h"

void SampleKit::CreationStep() {
    角色基础代码::CreationStep();
    // The listener captures `this` and is filed under it as owner, which is how DestroyedStep
    // finds it again.
    if (Controlable* body = maincode.Get())
        body->OnHitTarget.Connect(this, [this](const Attackdata& a, Mainbehavier* t) { OnHitTarget(a, t); });
}

void SampleKit::DestroyedStep() {
    // Without this the body could call into a kit that no longer exists.
    if (Controlable* body = maincode.Get()) body->OnHitTarget.DisconnectOwner(this);
    角色基础代码::DestroyedStep();
}

// Only this hero's own hits on its foes fill the gauge.
void SampleKit::OnHitTarget(const Attackdata& attack, Mainbehavier* target) {
    Controlable* body = maincode.Get();
    // Reaction damage adds nothing even when this body is its source. Each hit that passes both
    // checks adds ultEnergyPerHit, 100 by default.
    if (!body || !target || attack.Source.Get() != body || attack.IsReactionDamage) return;
    if (!target->CompareTag(body->Enemy)) return;
    ChangeUltEnergy(ultEnergyPerHit);
}

void SampleKit::Play(const char* state, bool fromStart) {
    sky::Animator* a = animator.Get();
    if (!a || !a->HasController()) return;
    // Starting over lets a repeated attack show from its first frame. The other branch leaves a
    // clip that is already playing alone, so entering Walk again does not make it jump.
    if (fromStart) {
        a->Play(state, 0, 0);
    } else if (!a->GetCurrentAnimatorStateInfo(0).IsName(state)) {
        a->Play(state, 0);
    }
}

// The ultimate needs a full gauge; without one the skill and the attack still answer.
bool SampleKit::CheckAtacking() {
    Controlable* body = maincode.Get();
    if (!body) return false;
    // The order is the priority: with several inputs held, a ready ultimate beats the skill and
    // the skill beats the attack. True is returned only after a ChangeState.
    if (body->IsULT() && UltimateReady())
        ChangeState(State::ULT);
    else if (body->IsAbility())
        ChangeState(State::Skill);
    else if (body->IsAttacking())
        ChangeState(body->jumping ? State::JumpAttack : State::Attack);
    else
        return false;
    return true;
}

bool SampleKit::CheckUlting() {
    Controlable* body = maincode.Get();
    // The same ultimate test as in CheckAtacking, without falling back to the skill or attack.
    if (!body || !body->IsULT() || !UltimateReady()) return false;
    ChangeState(State::ULT);
    return true;
}

void SampleKit::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    Controlable* body = maincode.Get();
    switch (state) {
    case State::Idle: Play(kIdle, false); break;
    case State::Walk: Play(kWalk, false); break;
    case State::Attack:
        // The index moves on at entry, so the next attack continues the chain: index 0 plays
        // Attack1 and becomes 1, while index 2 plays Attack3 and wraps to 0.
        comboTimer = comboResetTime;
        Play((std::string(kAttack) + std::to_string(attackIndex + 1)).c_str(), true);
        attackIndex = (attackIndex + 1) % kComboLength;
        break;
    case State::Skill: Play(kSkill, true); break;
    case State::Parry: Play(kParry, true); break;
    case State::Jump: Play(kJump, false); break;
    case State::Fall: Play(kFall, false); break;
    case State::Dash: Play(kDash, false); break;
    case State::JumpAttack:
        ResetAttackCombo();
        if (body) body->attacking = true;
        Play(kJumpAttack, true);
        break;
    case State::ULT:
        // Takes one full gauge, so a gauge exactly at its maximum drops to zero and UltimateReady
        // fails until hits and passive recovery refill it.
        ChangeUltEnergy(-UltEnergyMaximumForUI());
        ResetAttackCombo();
        if (body) {
            body->WalkForce = 0;
            body->attacking = true;
            body->turnaroundable = false;
            body->isInvincible = true;
        }
        Play(kUltimate, true);
        break;
    default: break;
    }
}

void SampleKit::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    Controlable* body = maincode.Get();
    if (!body) return;
    if (state == State::ULT) {
        // Undoes the flags set on entry; a hero leaving the ultimate by whatever route would
        // otherwise stay invincible and unable to turn. These are fixed values, not the ones held
        // before the ultimate.
        body->attacking = false;
        body->turnaroundable = true;
        body->isInvincible = false;
        ResetGravity();
    } else if (state == State::JumpAttack) {
        // Landing can end this state soon after 0.25 while its clip lasts 0.5, so the attack is
        // stopped here and not left to the clip's events.
        body->StopAttacking();
        body->attacking = false;
        ResetGravity();
    }
}

void SampleKit::WhileUpdate(State state) {
    UpdateComboTimer();
    角色基础代码::WhileUpdate(state);
    // The base update may have changed state already; going on would let the old state's logic,
    // such as ReturnToIdle, override the new one.
    if (currentState != state) return;
    Controlable* body = maincode.Get();
    if (state == State::ULT) {
        HandleAttack(1);
    } else if (state == State::JumpAttack && body) {
        Walk();
        // In the air the attack lasts until the timer passes 0.6. Touching ground at 0.1 does not
        // end it yet; it ends once the timer is past 0.25.
        if (timer > jumpAttackSeconds || (body->OnGround && timer > 0.25f)) ReturnToIdle();
    }
}

namespace content {
namespace {

HeroBodyDesc SampleHeroDesc() {
    HeroBodyDesc d;
    d.name = kSampleHeroTemplate;
    d.element = Mainbehavier::Element::风;
    d.look = {{60, 120, 110, 255}, {235, 225, 200, 255}, {190, 255, 230, 255}, {30, 50, 45, 255}};
    d.transformedLook = {{40, 60, 140, 255}, {250, 240, 210, 255}, {255, 250, 190, 255}, {20, 20, 60, 255}};
    // Attack 1 to 3 match kComboLength; a longer combo needs a further numbered state here as
    // well.
    d.states = {
        {SampleKit::kIdle, 1.0f, true, HeroPose::Stand, {}},
        {SampleKit::kWalk, 0.6f, true, HeroPose::Walk, {}},
        {std::string(SampleKit::kAttack) + "1", 0.4f, false, HeroPose::Attack, MeleeSwingEvents(0.12f, 0.3f)},
        {std::string(SampleKit::kAttack) + "2", 0.4f, false, HeroPose::Attack, MeleeSwingEvents(0.14f, 0.3f)},
        {std::string(SampleKit::kAttack) + "3", 0.55f, false, HeroPose::Attack, MeleeSwingEvents(0.25f, 0.45f)},
        {SampleKit::kSkill, 0.6f, false, HeroPose::Skill, MeleeSwingEvents(0.3f, 0.5f)},
        {SampleKit::kUltimate, 1.0f, false, HeroPose::Ultimate,
         {{0.2f, "PlayDashEffect"}, {0.5f, "StartAttacking"}, {0.7f, "KeeepAttacking"}, {0.9f, "StopAttacking"}}},
        {SampleKit::kParry, 0.5f, false, HeroPose::Parry, {}},
        {SampleKit::kJump, 0.4f, false, HeroPose::Jump, {}},
        {SampleKit::kFall, 0.4f, true, HeroPose::Fall, {}},
        {SampleKit::kDash, 0.3f, false, HeroPose::Dash, {}},
        {SampleKit::kJumpAttack, 0.5f, false, HeroPose::Attack, MeleeSwingEvents(0.15f, 0.4f)},
    };
    // The look is copied into the callback because `d` is gone once this function returns.
    d.addKit = [transformedLook = d.transformedLook](sky::SceneObject& hero) {
        auto* kit = hero.AddComponent<SampleKit>();
        // Read without a null check, so the body must have its sprite library and normal skin
        // before this callback runs.
        kit->Normal = hero.GetComponent<sky::SpriteLibrary>()->spriteLibraryAsset();
        kit->Transformation = DrawHeroSkin(transformedLook, std::string(kSampleHeroTemplate) + ".Transformation");
    };
    return d;
}

}  // namespace

void RegisterSampleHero() {
    RegisterKitBaseLinks();
    RegisterHeroTemplate(SampleHeroDesc());
}

}  // namespace content
