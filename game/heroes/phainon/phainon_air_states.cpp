// 白厄: jump and hover, fall, the air attacks and the slam, the dodge and the
// transformed guard counter.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/attack_sense.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"

namespace {

// Compared squared, so the limit is 64 and a distance of exactly 8 still counts as near.
constexpr float kPerfectDodgeRange = 8;

// Finds the attacker behind the current parry window and measures its distance from the hero. No
// window or no attacker transform means false, and EnterDodge then uses the ordinary slow motion.
// An attacker 6 across and 5 up gives 36 + 25 = 61, which is inside 64.
bool ParryWindowNear(const sky::Transform& hero) {
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    sky::Transform* attacker = window ? window->t.Get() : nullptr;
    if (!attacker) return false;
    sky::Vec3 d = attacker->position() - hero.position();
    return d.x * d.x + d.y * d.y + d.z * d.z <= kPerfectDodgeRange * kPerfectDodgeRange;
}

}  // namespace

// --- jump, hover and fall -----------------------------------------------------------

void 白厄::EnterJump() {
    Controlable* body = Body();
    ClearAttackFlags();
    // Starts the air chain over, so the first untransformed air attack of this jump is the spin
    // and not the smash.
    attacktype = 0;
    body->turnaroundable = true;
    if (transformed) {
        if (FXManager* fx = FXManager::instance.Get())
            fx->PlayFX(4, transform()->position() - sky::Vec3{0, 1, 0});
        Play(kGodJump);
        SetVelocity({BodyRb() ? BodyRb()->velocity().x : 0, 60});
    } else {
        Play(kJump);
        // Adds to the current vertical speed where the transformed jump replaces it: a hero
        // sinking at 5 leaves at 23. Horizontal speed is kept in both forms.
        SetVelocity({BodyRb() ? BodyRb()->velocity().x : 0, VerticalSpeed() + 28});
    }
    body->jumping = true;
    body->jumpable = false;
}

// An untransformed jump can attack at any point and becomes a fall once vertical speed turns
// negative. A transformed jump first bleeds off its rise, then hovers while IsJumping() holds, and
// falls when it stops.
void 白厄::FrameJump() {
    Controlable* body = Body();
    if (CheckDash()) return;
    Walk();
    float vy = VerticalSpeed();
    if (!transformed) {
        if (CheckAtacking()) return;
        if (vy < 0) ChangeState(State::Fall);
        return;
    }
    if (vy > 0) {
        // Shrinks the launch by a tenth each frame, 60 to 54 to 48.6. Attacks and the hover stay
        // closed until the speed is no longer positive.
        if (sky::RigidBody2D* rb = BodyRb()) rb->SetVelocityY(vy * 0.9f);
        return;
    }
    if (CheckAtacking()) return;
    if (body->IsJumping()) {
        // The hover needs both steps: zero speed stops the present descent, and zero gravity keeps
        // a new one from building up.
        if (sky::RigidBody2D* rb = BodyRb()) rb->SetVelocityY(0);
        SetGravity(0);
        return;
    }
    ResetGravity();
    ChangeState(State::Fall);
}

void 白厄::ExitJump() {
    Controlable* body = Body();
    body->jumping = false;
    body->jumpable = true;
    body->Falling = false;
    // A dash or an attack can leave the hover without passing the reset in FrameJump, so gravity
    // is restored here as well.
    ResetGravity();
    trigger = false;
}

void 白厄::EnterFall() {
    Controlable* body = Body();
    ClearAttackFlags();
    Play(transformed ? kGodIdle : kLand);
    // Sets again the airborne flags that ExitJump clears, so a jump that turns into a fall still
    // blocks another jump.
    body->jumping = true;
    body->jumpable = false;
    body->Falling = true;
}

void 白厄::FrameFall() {
    if (CheckDash() || CheckAtacking()) return;
    Walk();
    // The end of the fall is read from vertical speed, not from OnGround.
    if (VerticalSpeed() >= 0) ChangeState(State::Idle);
}

void 白厄::ExitFall() {
    Controlable* body = Body();
    body->jumping = false;
    body->jumpable = true;
    body->Falling = false;
    trigger = false;
}

// --- air attacks ------------------------------------------------------------------------

void 白厄::EnterJumpAttack() {
    Controlable* body = Body();
    if (!transformed) {
        EnterNormalJumpAttack();
        return;
    }
    ApplyTransformedAttackSpeed();
    // Transformed, this state holds only the slam. Without down held, and with no slam already
    // chosen, the press goes to the Attack state, and the return keeps the slam setup from running
    // on top of it.
    if (attacktype != 2 && !body->IsPressingDown()) {
        ChangeState(State::Attack);
        return;
    }
    attacktype = 2;
    body->turnaroundable = false;
    // Without gravity the hero hangs in the air through the wind-up clip; FrameJumpAttack drives
    // him down once it has ended.
    SetGravity(0);
    Restart(kGodAirAttack);
}

// Steps through the air chain by attacktype: 0 plays a spin and moves to 1, 1 plays the smash and
// moves to 2. At 2 neither branch runs, so no clip is restarted.
void 白厄::EnterNormalJumpAttack() {
    Controlable* body = Body();
    sky::RigidBody2D* rb = BodyRb();
    if (attacktype == 0) {
        attacktype = 1;
        body->turnaroundable = true;
        // Softens the rise or fall for the spin: a fall of 12 becomes 6.
        if (rb) rb->SetVelocityY(rb->velocity().y / 2);
        if (body->VM > 0) {
            body->turnaroundable = false;
            if (body->FindClosestTarget(10, 10)) body->SticktoClosestTarget(3);
            Restart(kAirSpin);
        } else {
            SetGravity(1);
            Restart(kSpin);
        }
    } else if (attacktype == 1) {
        attacktype = 2;
        FaceInput();
        body->turnaroundable = false;
        // Lasts for the whole smash; ExitJumpAttack takes it away again.
        body->isInvincible = true;
        body->attacking = true;
        Restart(kSmash);
        if (rb) rb->SetVelocityY(20);
    }
}

// For a transformed hero, trigger means that the slam has landed. Until then only the descent runs
// here; afterwards the landing clip goes through HandleAttack as an untransformed air attack does.
void 白厄::FrameJumpAttack() {
    Controlable* body = Body();
    if (!transformed || trigger) {
        if (body->turnaroundable) FaceInput();
        HandleAttack();
        return;
    }
    if (attacktype == 2 && ClipEnded()) body->moveupword(-300);
    // Runs once per slam, because trigger sends later frames to the branch above. ExitJumpAttack
    // clears trigger, or the next slam would skip its descent.
    if (body->OnGround) {
        trigger = true;
        Restart(kGodAirAttack2);
        attacktype = 0;
    }
}

void 白厄::ExitJumpAttack() {
    Controlable* body = Body();
    body->turnaroundable = true;
    ResetGravity();
    body->isInvincible = false;
    body->StopAttacking();
    trigger = false;
}

// --- the dodge and the guard counter ------------------------------------------------------

void 白厄::EnterDash() {
    if (transformed)
        EnterGuardCounter();
    else
        EnterDodge();
}

void 白厄::EnterDodge() {
    Controlable* body = Body();
    // Only the hero under the player's control may slow the game. A parry window close by earns
    // bullet time, any other dodge the plain slow motion.
    if (body->isControlable) {
        if (AttackSense* sense = AttackSense::Instance()) {
            if (ParryWindowNear(*transform()))
                sense->PlayBulletTime(transform(), 0.15f, 0.15f, 0.5f);
            else
                sense->CMChangetoSlowMotionmode();
        }
    }
    // From 1, EnterNormalJumpAttack goes to the smash and leaves out the spin.
    attacktype = 1;
    dashtimer = 0;
    Play(std::fabs(body->HM2) > 0.01f ? kDash : kJump);
    dashElapsed = 0;
    // Without sideways input the dodge is a backstep: facing stays as it is and the speed is
    // negated.
    bool neutral = std::fabs(body->HM2) <= 0.01f;
    if (!neutral) body->FacetoDirection(body->HM2);
    float speed = DodgeSettings::Speed(!neutral, body->Running);
    body->Move(neutral ? -speed : speed);
    SetGravity(0);
    body->isInvincible = true;
    body->DisableEverything();
    body->Dashing = true;
}

void 白厄::EnterGuardCounter() {
    Controlable* body = Body();
    ApplyTransformedAttackSpeed();
    body->turnaroundable = false;
    body->attacking = true;
    FaceInput();
    body->isInvincible = true;
    Restart(kGodParryAttack);
    // Old motion is cleared before the lift and the small step back are given. Gravity then stays
    // off until ExitDash.
    SetVelocity({0, 0});
    if (body->OnGround) body->moveupword(25);
    body->moveforword(-5);
    SetGravity(0);
}

void 白厄::FrameDash() {
    Controlable* body = Body();
    if (!transformed) {
        if (CheckJumping()) return;
        // Measured in unscaled time because the dodge itself can slow the game; scaled time would
        // stretch it.
        if (DodgeSettings::Advance(dashElapsed, sky::Time::UnscaledDeltaTime(), DodgeSettings::Duration))
            SettleAfterMove();
        return;
    }
    body->turnaroundable = false;
    if (CheckUlting()) return;
    Walk();
    if (timer > 0.5f && timer < 2) {
        body->moveforword(0.5f);
        body->camerashake(0.5f);
    }
    HandleAttack();
}

void 白厄::ExitDash() {
    Controlable* body = Body();
    if (transformed) {
        // The charges are dropped on leaving, not on entering, so their flat attack, 150 at three
        // charges, counts through the whole counter.
        RemoveParryChargeBuff();
        body->turnaroundable = true;
        body->attacking = false;
        // The counter is invincible while it plays; it must not stay so afterwards.
        body->isInvincible = false;
        ResetGravity();
        trigger = false;
        return;
    }
    body->isInvincible = false;
    body->Dashing = false;
    // Stops the slide, or pushes back at 5 when a ledge is close.
    body->Move(body->detectClosetoEdge(3) ? -5.0f : 0.0f);
    if (AttackSense* sense = AttackSense::Instance()) sense->CMChangetoDefaultmode();
    if (sky::RigidBody2D* rb = BodyRb()) {
        rb->SetVelocityY(0);
        rb->SetSimulated(true);
        rb->SetLinearDamping(1);
    }
    body->EnableEverything();
    ResetGravity();
    if (gamemanager* manager = gamemanager::instance.Get()) manager->changecharacterable = true;
    trigger = false;
}
