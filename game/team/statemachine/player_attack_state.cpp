/*
 * Runs one attack per entry and chains attacks by leaving for idle and entering again. EnterState
 * takes over the queued input and the player's attackcount. FrameUpdate then buffers the Attack
 * button, and the animation events decide what follows: Combo drives charge steps and the third
 * attack's blade, StopAttacking picks the next attack, a charge or idle. A charge starts in
 * TryBeginCharging and ends through FinishCharge or ReleaseFullCharge. ExitState undoes the
 * changes to gravity, invincibility, camera and animator speed, so an attack may be cut short at
 * any step.
 */
#include "game/team/statemachine/player_attack_state.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/cameramain.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_state_machine.h"
#include "game/team/statemachine/xingjianya.h"

namespace {
constexpr int kBladeVolleyUpgrade = 6;
constexpr int kVolleySound = 8, kThirdBladeSound = 13;
constexpr int kVolleyBlades = 3;
constexpr float kVolleyGap = 0.1f;  // game seconds between the blades of a volley
constexpr float kVolleyBladeSize = 3;
constexpr float kBladeReach = 3;  // the third attack's blade aims this far ahead without a target

// Can be null, so callers test the result before touching gravity or velocity.
sky::RigidBody2D* BodyOf(Player& p) { return p.rb.Get(); }

sky::Routine Volley(sky::Ref<星见雅> hero, int side) {
    for (int n = 0; n < kVolleyBlades; ++n) {
        if (n > 0) co_await sky::Wait::Seconds(kVolleyGap);
        // The Ref is resolved again after each wait because the component may be gone by then. The
        // blades leave at about 0, 0.1 and 0.2 seconds.
        星见雅* h = hero.Get();
        if (!h) co_return;
        if (n == 0) h->PlaySound(kVolleySound);
        h->Blade(side, 1, kVolleyBladeSize);
    }
}

int Facing(const Player& p) { return p.direction < 0 ? -1 : 1; }
}  // namespace

// Keeps both copies in step: the state's copy steers the running attack, the player's outlives the
// state and is what EnterState reads.
void PlayerAttackState::SetCount(int value) {
    attackcount = value;
    player->attackcount = value;
}

// Drops only input still waiting to be acted on; a running charge or dodge counter goes on. If
// Attack stays held, the next FrameUpdate fills the buffer again.
void PlayerAttackState::ClearQueuedSwitchOutInput() {
    holdingtime = pressedtimer = 0;
    queuedDodgeCounter = chargeRequested = false;
}

void PlayerAttackState::EnterState() {
    Player& p = *player;
    sky::RigidBody2D* body = BodyOf(p);
    // Saved before the air rules or a charge change it; ExitState writes this value back.
    gravity = body ? body->gravityScale() : 0.0f;
    dodgeCounter = queuedDodgeCounter;
    queuedDodgeCounter = false;
    holdingtime = 0;
    walkable = charged = charging = released = false;
    chargeRequested = !dodgeCounter && p.Attack() && p.AttackHoldTime >= kChargeHold;
    timer = pressedtimer = 0;
    count = spentResource = 0;
    blade = false;
    attackcount = p.attackcount;
    // When the pips can't pay, the normal attack below runs instead and chargeRequested stays set,
    // so OnStopAttacking tries the charge once more.
    if (chargeRequested && TryBeginCharging()) return;
    p.StartAttacking();
    if (dodgeCounter) {
        p.isInvincible = true;
        return;
    }
    if (p.HM2 != 0) p.FacetoDirection(p.HM2);
    if (p.jumping)
        ApplyAirRules();
    else if (attackcount == 4 || attackcount == 5)
        p.isInvincible = true;
}

// Air attacks hang in the air: the second falls at half gravity, the fourth
// lunges at the nearest foe, the first drifts towards it and may walk.
void PlayerAttackState::ApplyAirRules() {
    Player& p = *player;
    p.airAttackIndex += 1;
    sky::RigidBody2D* body = BodyOf(p);
    if (body) {
        // An air attack without a branch below, such as the third, keeps zero gravity until
        // ExitState.
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    }
    if (attackcount == 2) {
        if (body) body->SetGravityScale(gravity / 2);
    } else if (attackcount == 4) {
        const sky::Vec2 pull = p.SticktoClosestTargetForce(kLunge);
        p.Force = pull.x * kPullScale;
        if (body) body->SetVelocityY(pull.y * kPullScale);
    } else if (attackcount == 1) {
        p.Force = p.SticktoClosestTargetForce(kPull).x * kFirstAirPull;
        if (body) body->SetGravityScale(gravity);
        walkable = true;
    }
}

void PlayerAttackState::FrameUpdate() {
    Player& p = *player;
    const float dt = sky::Time::DeltaTime();
    timer += dt;
    if (walkable) p.Walk();
    // A skill can't interrupt a running charge, though a dash still can.
    if (!charging && CheckAbility()) return;
    p.Dash();
    // After a dash this state has already been left, so its timers and charge must not be touched
    // any more.
    if (!p.InState(this)) return;
    // TryBeginCharging zeroes timer and charge steps leave it alone, so the 1.4 seconds count from
    // the start of the charge.
    if (charging && timer >= ChargeReleaseTimeout) {
        ReleaseFullCharge();
        return;
    }
    // Once the charge has gone off, a button still held counts as let go and can't refill the
    // buffer. A press let go 0.15 seconds before the swing ends still chains the next attack;
    // after 0.25 seconds it has lapsed.
    if (charged || !p.Attack()) {
        pressedtimer = std::max(0.0f, pressedtimer - dt);
        holdingtime = 0;
        // Stays set even if Attack is pressed again; the next charge step then finishes the
        // charge.
        if (charging) released = true;
    } else {
        pressedtimer = kBufferSeconds;
        holdingtime = p.AttackHoldTime;
        if (!dodgeCounter && !charging && holdingtime >= kChargeHold) chargeRequested = true;
    }
    // FinishCharge has frozen the pose, so the stop event is raised here from the timer.
    if (blade && timer > kBladeFreeze) AnimationTriggerEvent(static_cast<int>(Player::AnimationTriggerType::StopAttacking));
}

void PlayerAttackState::PhysicsUpdate() { player->SticktoGround(); }

void PlayerAttackState::AnimationTriggerEvent(int triggerType) {
    if (triggerType == static_cast<int>(Player::AnimationTriggerType::StopAttacking)) {
        OnStopAttacking();
        return;
    }
    if (triggerType != static_cast<int>(Player::AnimationTriggerType::Combo)) return;
    if (charging && IsChargeCount()) ChargeStep();
    if (attackcount == 3) ThirdAttackBlade();
}

// One step of a held charge: a zoom step, the upgraded volleys, then two more
// pips, or the finish once Attack was let go or the pips ran out.
void PlayerAttackState::ChargeStep() {
    Player& p = *player;
    if (spentResource >= MaxChargeResource) {
        ReleaseFullCharge();
        return;
    }
    if (Cameramain* cam = Cameramain::instance.Get(); cam && !cam->Flist.empty()) {
        count += 1;
        // Each step is measured from the base size at the back, so the front becomes base - 1.3,
        // then base - 2.6. Inserting at the front keeps the base last, which RestoreChargeCamera
        // relies on.
        cam->Flist.insert(cam->Flist.begin(), cam->Flist.back() + count * kZoomStep);
    }
    if (p.HasUpgrade(kBladeVolleyUpgrade) && count <= 2 && spentResource >= 2 * count) {
        ShootBlade(Facing(p));
        if (count > 1) ShootBlade(-Facing(p));
    }
    // released is tested first, so letting go costs no further pips.
    if (released || !p.Add_Resource(-2)) {
        FinishCharge();
        return;
    }
    spentResource += 2;
}

void PlayerAttackState::FinishCharge() {
    Player& p = *player;
    RestoreChargeCamera();
    charged = true;
    charging = false;
    // Starts the kBladeFreeze count; with the charge's own time left in, the frozen pose could end
    // at once.
    timer = 0;
    // spentResource is 2 or 4 here, giving tier 1 or 2; a charge of 6 goes through
    // ReleaseFullCharge.
    p.SetChargedAttackTier(std::max(1, spentResource / 2));
    ShootBlade(Facing(p));
    if (count > 1) ShootBlade(-Facing(p));
    p.CameraEffect();
    blade = true;
    if (sky::Animator* a = p.animator.Get()) a->speed = 0;  // the pose freezes
    p.isInvincible = false;
}

void PlayerAttackState::ThirdAttackBlade() {
    Player& p = *player;
    sky::SceneObject* target = p.FindClosestTarget();
    p.CurrentTarget = target;
    const sky::Vec3 here = p.transform()->position();
    sky::Vec2 aim{kBladeReach * Facing(p), 0};
    if (target) {
        const sky::Vec3 there = target->transform()->position();
        aim = {there.x - here.x, there.y - here.y};
        // A target straight above or below has aim.x 0 and leaves the facing as it was.
        if (aim.x != 0) p.direction = aim.x > 0 ? 1.0f : -1.0f;
        p.faceatDirection();
    }
    if (星见雅* hero = uniccode.Get()) {
        hero->Blade(aim, 1, 1);
        hero->PlaySound(kThirdBladeSound);
    }
}

// The order of the checks matters: a dodge counter never chains, a running charge is released
// before the buffer is looked at, and a spent charge goes to idle with the combo set to resume at
// the second attack.
void PlayerAttackState::OnStopAttacking() {
    Player& p = *player;
    if (dodgeCounter) {
        playerStateMachine->ChangeState(p.IdleState.get());
        p.attackcount = 1;
        return;
    }
    if (charging) {
        ReleaseFullCharge();
        return;
    }
    if (charged) {
        SetCount(2);
        playerStateMachine->ChangeState(p.IdleState.get());
        return;
    }
    if (pressedtimer > 0 || chargeRequested) {
        // A wanted charge that can't be paid for falls through to the next combo attack.
        if ((chargeRequested || p.AttackHoldTime >= kChargeHold) && TryBeginCharging()) return;
        NextComboAttack();
        return;
    }
    playerStateMachine->ChangeState(p.IdleState.get());
    SetCount(1);
}

// After the fifth ground attack (fourth in the air) the combo goes on from the second.
void PlayerAttackState::NextComboAttack() {
    Player& p = *player;
    // Passing through idle runs the exit and entry work between two attacks. The count is raised
    // in between, after ExitState may have reset it and before EnterState reads it. On the ground
    // 5 becomes 6 and wraps to 2.
    playerStateMachine->ChangeState(p.IdleState.get());
    p.attackcount += 1;
    if (p.attackcount >= (p.jumping ? 5 : 6)) SetCount(2);
    playerStateMachine->ChangeState(this);
}

bool PlayerAttackState::TryBeginCharging() {
    Player& p = *player;
    if (dodgeCounter || charging || charged) return false;
    // Paid before anything else changes, so a refusal leaves the state as it was.
    if (!p.Add_Resource(-2)) return false;
    chargeRequested = false;
    // The request may date from a hold that ended during the last swing; the first charge step
    // then finishes at tier 1.
    released = !p.Attack();
    spentResource = 2;
    timer = 0;
    if (p.HM2 != 0) p.FacetoDirection(p.HM2);
    SetCount(p.jumping ? kAirChargeCount : kGroundChargeCount);
    p.isInvincible = true;
    charged = false;
    charging = true;
    walkable = false;
    if (p.jumping) {
        p.attacking = true;
        if (sky::RigidBody2D* body = BodyOf(p)) {
            body->SetGravityScale(0);
            body->SetVelocity({0, 0});
        }
    }
    p.StartAttacking();
    return true;
}

void PlayerAttackState::ReleaseFullCharge() {
    // The timeout, the stop event and the last charge step can each call this; once the charge is
    // over a further call does nothing.
    if (!charging) return;
    Player& p = *player;
    RestoreChargeCamera();
    charged = true;
    charging = false;
    timer = 0;
    // Two pips make a tier: 2, 4 and 6 spent give 1, 2 and 3.
    p.SetChargedAttackTier(std::max(1, std::min(spentResource / 2, 3)));
    SetCount(kReleaseCount);
    p.StartAttacking();
}

// The pushed zoom steps come off the front; the base size stays.
void PlayerAttackState::RestoreChargeCamera() {
    if (Cameramain* cam = Cameramain::instance.Get()) {
        // Never removes the last entry, even if the list has shrunk since the steps were pushed.
        // Zeroing count afterwards makes a second call harmless.
        const int removable = std::max(0, static_cast<int>(cam->Flist.size()) - 1);
        cam->Flist.erase(cam->Flist.begin(), cam->Flist.begin() + std::min(count, removable));
    }
    count = 0;
}

void PlayerAttackState::ShootBlade(int i) { player->StartRoutine(Volley(uniccode, i)); }

void PlayerAttackState::ExitState() {
    Player& p = *player;
    // FinishCharge and ReleaseFullCharge have already restored the camera, so this serves a charge
    // that was interrupted.
    if (charging) RestoreChargeCamera();
    queuedDodgeCounter = dodgeCounter = false;
    if (sky::RigidBody2D* body = BodyOf(p)) body->SetGravityScale(gravity);
    if (p.attacking) p.StopAttacking();
    p.isInvincible = false;
    // An interrupted charge would otherwise leave 7 or -2 as the number of the next attack.
    if (p.attackcount == kGroundChargeCount || p.attackcount == kAirChargeCount) p.attackcount = 1;
    if (blade)
        if (sky::Animator* a = p.animator.Get()) a->speed = 1;
    p.WalkForce = 0;
    charged = false;
    p.ClearChargedAttackTier();
    chargeRequested = walkable = false;
    holdingtime = 0;
}
