// NewBehaviourScript: the melee hit, the plunge, the parry while swinging,
// the switch parry and stopping.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/cameramain.h"
#include "game/render/sound_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/older/new_behaviour_script.h"
#include "game/team/player_input.h"

namespace {
constexpr int kSwordVoice = 4;
constexpr int kParryFlash = 8;
constexpr float kTargetRange = 100;
constexpr float kParryGaugeNeeded = 10;
constexpr float kParryZoom = 2.5f;
// Values written to the animator's attackcount: 2 marks a plunge that is still falling, 3 is set
// when an airborne swing lands its hit.
constexpr int kPlungeCount = 2, kPlungeHitCount = 3;
}  // namespace

// A body with no animator reads as 0, the same as an animator whose count was reset.
int NewBehaviourScript::AnimatorAttackCount() const {
    const sky::Animator* a = anim.Get();
    return a ? a->GetInteger(kAttackCount) : 0;
}

void NewBehaviourScript::StartAttacking() {
    animsound(kSwordVoice);
    bool hit = false;
    // Only the first volume swings. With an empty list or a lost reference the swing counts as a
    // miss, but the target below is still refreshed.
    if (!attackarea.empty())
        if (::attackarea* area = attackarea.front().Get()) {
            // ATKpercent is a percentage: an ATK() of 200 at 150 gives 300. The data goes in
            // before attack() so that this swing carries the current element and hit mode.
            area->setDamageData(ATK() * ATKpercent / 100, strength, strengthy, currentElement, selfhitmode,
                                AttackType::Spread);
            hit = area->attack();
        }
    CurrentTarget = FindClosestTarget(kTargetRange, kTargetRange);
    refreshTLUI();
    if (!hit) return;
    CameraEffect();
    // Past this point is an airborne swing that has hit while attackcount is 0. A plunge runs with
    // the count at 2, so its hits leave here and do not stop it.
    if (!jumpattacking || AnimatorAttackCount() != 0) return;
    if (sky::Animator* a = Animator()) a->SetInteger(kAttackCount, kPlungeHitCount);
    StopAttacking();
}

// The plunge: it locks onto the nearest foe, hops above it and drops.
void NewBehaviourScript::JumpAttackMode() {
    if (fallingattack || !jumping || !JumpAttackable) return;
    // mousedown makes one hold count once: it is set below, and the body's FrameStep clears it
    // only when Attack is no longer held.
    if (!AttackHeld() || jumpattacking || mousedown) return;
    mousedown = true;
    turnaroundable = false;
    SticktoClosestTarget(1);
    JumpAbove(10);
    if (sky::Animator* a = Animator()) {
        // The count is written before the trigger fires, so it is in place when the trigger is
        // consumed. TickPlunge also needs this 2 before it applies the drift and the heavier
        // gravity.
        a->SetInteger(kAttackCount, kPlungeCount);
        a->SetBool(kJumpAttacking, true);
        a->SetTrigger(kJumpAttackTrigger);
    }
    fallingattack = true;
    attacking = true;
    JumpAttackable = false;
    jumpcount = 0;
    jumpable = false;
    jumpattacking = true;
    // fallingattack stays true while this amount is outstanding. The first guard of this method
    // then refuses a second plunge, so the 10 is not added twice before EndPlunge takes it off.
    restriction += kPlungeRestriction;
    toughness = toughnessmax;
}

// One step of a running plunge, with two ways out: landing, which plays the landing part, and an
// interruption in the air, which only cleans up.
void NewBehaviourScript::TickPlunge() {
    if (!fallingattack) return;
    if (AnimatorAttackCount() == kPlungeCount) {
        moveforword(kPlungeDrift);
        // Reapplied on each step while the count is 2; resetGravity in EndPlunge undoes it.
        if (sky::RigidBody2D* body = rb.Get()) body->SetGravityScale(kPlungeGravity);
    }
    if (!jumping) {
        // The trigger that began the plunge is fired a second time to move the animator on to the
        // landing.
        if (sky::Animator* a = Animator()) a->SetTrigger(kJumpAttackTrigger);
        walkable = attackable = jumpable = turnaroundable = false;
        // Control is locked but the hero still counts as attacking, so
        // HasUnfinishedSwitchOutAction reports the landing as unfinished.
        attacking = true;
        EndPlunge();
        return;
    }
    // Something else, such as a stop, cleared attacking in mid-air: the restriction and gravity
    // are given back without the landing trigger.
    if (!attacking) EndPlunge();
}

// The plunge's restriction lasts exactly as long as the plunge.
void NewBehaviourScript::EndPlunge() {
    fallingattack = false;
    resetGravity();
    restriction -= kPlungeRestriction;
}

// A hit while swinging, with the gauge full enough, is parried; a hit with
// no source is parried too, with no attacker to tell.
void NewBehaviourScript::gethit2(float dam, float dir, float str, Element element, hitmode hm, float stry,
                                 bool Elementattach, const Attackdata* from) {
    // The order of the tests decides the counters: a hit during hurt invulnerability counts
    // nowhere, one during invincibility counts as avoided, and only then is a parry considered.
    if (HasHurtInvulnerability()) return;
    gamemanager* gm = gamemanager::instance.Get();
    if (isInvincible) {
        if (gm) gm->avoidhitcount += 1;
        return;
    }
    PlayerInput* input = PlayerInput::instance.Get();
    // The plunge also sets attacking, so it is excluded by name: a hit taken while falling goes to
    // the body's own handling.
    if (attacking && !fallingattack && input && input->ParryTime >= kParryGaugeNeeded) {
        parrying = false;
        PlayEffect(kParryFlash);
        // A smaller size zooms in: a first entry of 10 becomes 4. An empty list leaves the camera
        // alone.
        if (Cameramain* cam = Cameramain::instance.Get(); cam && !cam->Flist.empty())
            cam->SetSize(cam->Flist.front() / kParryZoom);
        if (Mainbehavier* attacker = from ? from->Source.Get() : nullptr) attacker->ReceiveSuccessfulParry();
        StartUsingAbility(0);
        if (gm) gm->avoidhitcount += 1;
        PlayerInput::ConsumeParryFor(from);
        // Leaving here keeps the hit from the body's handling and from gethitcount.
        return;
    }
    玩家主要代码::gethit2(dam, dir, str, element, hm, stry, Elementattach, from);
    if (gm) gm->gethitcount += 1;
}

// Only one move is played this way: the counter pose of a parry.
void NewBehaviourScript::StartUsingAbility(int) {
    DisableEverything();
    usingskill();
    // Play enters the state directly at time 0, so a second parry during the counter starts the
    // pose again.
    if (sky::Animator* a = Animator()) a->Play(kCounterState, 0, 0.0f);
}

void NewBehaviourScript::StartParry() {
    玩家主要代码::StartParry();
    // Done after the inherited step, so attackable ends false and the animator is cleared whatever
    // that step set.
    attackable = false;
    ResetAnimatorParameters();
}

// Each parameter has to be cleared by the call for its own type. Resetting the triggers also drops
// those fired but not yet consumed, and attackcount returns to 0.
void NewBehaviourScript::ResetAnimatorParameters() {
    sky::Animator* a = Animator();
    if (!a) return;
    for (const sky::AnimatorControllerParameter& p : a->parameters()) switch (p.type) {
            case sky::AnimatorParameterType::Float: a->SetFloat(p.nameHash, 0); break;
            case sky::AnimatorParameterType::Int: a->SetInteger(p.nameHash, 0); break;
            case sky::AnimatorParameterType::Bool: a->SetBool(p.nameHash, false); break;
            case sky::AnimatorParameterType::Trigger: a->ResetTrigger(p.nameHash); break;
        }
}

void NewBehaviourScript::StopAttacking() {
    玩家主要代码::StopAttacking();
    StartRoutine(ReturnToIdle());
    // Invincibility ends at once, even when the routine still waits for the last swing.
    isInvincible = false;
}

// The last swing plays out before the rest pose; anything else rests at once.
sky::Routine NewBehaviourScript::ReturnToIdle() {
    sky::Animator* a = Animator();
    if (!a) co_return;
    const sky::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (info.IsName(kLastSwingState)) {
        // A 0.8 second clip at 0.75 has 0.2 seconds left. A state past its end gives zero or less
        // and skips the wait.
        const float rest = info.length * (1 - info.normalizedTime);
        if (rest > 0) co_await sky::Wait::Seconds(rest);
    }
    // The animator is fetched again because it may have gone during the wait.
    if (sky::Animator* now = Animator()) now->Play(kIdleState, 0, 0.0f);
}

// An index outside the list is the clip's mistake: it is logged and nothing plays.
void NewBehaviourScript::PlaySoundEffect(int i) {
    // The negative test comes first and the size is compared as an int, since a negative index
    // turned into size_t would become a huge one.
    if (i < 0 || i >= static_cast<int>(SoundEffects.size())) {
        sky::Log::Error("NewBehaviourScript: sound index " + std::to_string(i) + " is outside the " +
                            std::to_string(SoundEffects.size()) + " sound effects",
                        this);
        return;
    }
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySFX(SoundEffects[static_cast<size_t>(i)]);
}
