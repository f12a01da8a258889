/*
 * Does nearly all its work on entry: it picks the direction and speed, decides between a perfect
 * dodge and slow motion, then makes the hero invincible and starts the dash timer. ExitState takes
 * back only the invincibility.
 */
#include "game/team/statemachine/player_dash_state.h"

#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/attack_sense.h"
#include "game/team/dodge_settings.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"

namespace {
constexpr float kPerfectDodgeRange = 8;
}

void PlayerDashState::EnterState() {
    Player& p = *player;
    // Must come before SlowTheWorld, which may record a new perfect dodge that this call would
    // wipe.
    p.ClearDodgeCounterWindow();
    p.stiffness = 0;
    p.AbilityState->type = 1;
    float speed = kBackStepSpeed;  // a neutral dash steps back, running or not
    if (p.HM2 != 0) {
        p.PlayPlain("星见雅DASH");
        p.direction = p.HM2;
        p.faceatDirection();
        speed = DodgeSettings::Speed(true, p.Running);
    } else {
        p.PlayPlain("星见雅JUMP");
    }
    p.Move(speed);
    // A hero not under the player's control dashes without changing the speed of the world.
    if (p.Controlable) SlowTheWorld();
    p.resetattackcount();
    p.StopAttacking();
    p.DisableEverything();
    if (sky::RigidBody2D* body = p.rb.Get()) {
        const float vy = body->velocity().y;
        // Faster vertical motion is cut to 5 and slower motion stops: 12 becomes 5, -9 becomes -5
        // and 3 becomes 0.
        body->SetVelocityY(vy > kVerticalClamp ? kVerticalClamp : vy < -kVerticalClamp ? -kVerticalClamp : 0.0f);
        body->SetGravityScale(0);
    }
    p.stiffness = 0;
    p.isInvincible = true;
    p.Dashing = true;
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = false;
    // A timer left from an earlier dash could otherwise end this one early.
    if (p.dashTimerRoutine.IsSet()) p.StopRoutine(p.dashTimerRoutine);
    p.DashTimmer(kDashSeconds);
}

// Bullet time and a perfect dodge when an attacker's parry window is close,
// else the world slows while the hero dashes.
void PlayerDashState::SlowTheWorld() {
    AttackSense* sense = AttackSense::Instance();
    if (ParryProperty::AttackerWithin(player->transform()->position(), kPerfectDodgeRange)) {
        if (sense) sense->PlayBulletTime(player->transform(), 0.15f, 0.15f, 0.5f);
        // Counts even when there is no AttackSense to show the bullet time.
        player->RegisterSuccessfulDodge();
        return;
    }
    if (sense) sense->CMChangetoSlowMotionmode();
}

void PlayerDashState::ExitState() { player->isInvincible = false; }

void PlayerDashState::PhysicsUpdate() { player->SticktoGround(); }
