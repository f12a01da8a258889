/*
 * Runs one ability from entry to exit; the caller picks it by setting the numeric type before the
 * change of state. Entry readies the body and starts the clip through the hero, and the clip's
 * events come back as triggers that open the follow-up window or end the ability. Exit puts back
 * the gravity saved on entry and ends the invincibility.
 */
#include "game/team/statemachine/player_ability_state.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/cameramain.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_state_machine.h"

namespace {
sky::RigidBody2D* BodyOf(Player& p) { return p.rb.Get(); }

// A left ability stops attacking a moment later, once the hero stands in idle.
sky::Routine StopWhenIdle(Player* p, float seconds) {
    co_await sky::Wait::RealSeconds(seconds);
    // Checked after the wait, since the hero may have entered another state meanwhile, and an
    // attack begun there must not be ended.
    if (p->InState(p->IdleState.get())) p->StopAttacking();
}
}  // namespace

void PlayerAbilityState::EnterState() {
    Player& p = *player;
    p.ClearDodgeCounterWindow();
    timer = 0;
    // Converted before kind is read, so the rest of entry and the clip choice see 4 instead of 1.
    if (static_cast<int>(type) == 1 && p.jumping) {
        type = 4;  // the air skill pulls the hero at the nearest foe
        const sky::Vec2 pull = p.SticktoClosestTargetForce(kAirPull);
        p.Force = pull.x * kAirPullScale;
        if (sky::RigidBody2D* body = BodyOf(p)) body->SetVelocityY(pull.y * kAirPullScale);
    }
    const int kind = static_cast<int>(type);
    if (kind != -2) {
        if (p.HM2 != 0) p.FacetoDirection(p.HM2);
        if (kind == 3) p.StartSlowTime();
        if (Cameramain* cam = Cameramain::instance.Get(); kind == 5 && cam && !cam->Flist.empty())
            cam->SetSize(cam->Flist.front() / kParryCameraDivisor);
    }
    if (!wth) {
        p.StartAbility(type);
        wth = true;
    }
    free = false;
    if (kind != -2) p.isInvincible = true;
    if (kind != -1 && kind != 5) p.attackcount = 4;
    sky::RigidBody2D* body = BodyOf(p);
    // Must be read before the first FrameUpdate, which zeroes gravity for kinds 3 and 4; ExitState
    // writes this value back.
    gravity = body ? body->gravityScale() : 0.0f;
    // ExitState may reset type to 1 before it asks which kind is ending, so the entry kind is kept
    // apart.
    temptype = type;
}

void PlayerAbilityState::FrameUpdate() {
    timer += sky::Time::DeltaTime();
    const int kind = static_cast<int>(type);
    // Only marks the follow-up; it starts when the running clip sends StopAttacking.
    if ((kind == 1 || kind == 4) && free && player->Ability()) type = 2;  // the follow-up is queued
    if (kind == 5) player->Dash();  // a dash may cancel the parry counter
    if (kind == 3 || kind == 4)
        if (sky::RigidBody2D* body = BodyOf(*player)) body->SetGravityScale(0);
}

void PlayerAbilityState::PhysicsUpdate() {
    sky::RigidBody2D* body = BodyOf(*player);
    if (body && body->velocity().y > 0) body->SetVelocityY(0);
}

void PlayerAbilityState::AnimationTriggerEvent(int triggerType) {
    if (triggerType == static_cast<int>(Player::AnimationTriggerType::Combo)) free = true;
    if (triggerType == static_cast<int>(Player::AnimationTriggerType::StopAttacking)) OnStopAttacking();
}

void PlayerAbilityState::OnStopAttacking() {
    Player& p = *player;
    switch (static_cast<int>(type)) {
    case 2:
        // The follow-up starts without leaving the state, so invincibility and the saved gravity
        // carry over. With type back at 1 and free cleared, a further one needs a new Combo event
        // and another press.
        if (p.HM2 != 0) p.FacetoDirection(p.HM2);
        p.StartAbility(2);
        type = 1;
        free = false;
        return;
    case 3:
        p.StartUltimateDamageBuff();
        playerStateMachine->ChangeState(p.IdleState.get());
        return;
    case 5:
        playerStateMachine->ChangeState(p.IdleState.get());
        p.CompleteParryCounterWindow();
        return;
    default: playerStateMachine->ChangeState(p.IdleState.get()); return;
    }
}

void PlayerAbilityState::ExitState(PlayerState* next) {
    Player& p = *player;
    wth = false;
    if (next == p.IdleState.get())
        type = 1;
    else if (static_cast<int>(type) == -2 && p.parrying)
        p.parrying = false;
    // A parry counter stops attacking at once; the other kinds wait a moment and stop only if the
    // hero is in idle by then.
    if (static_cast<int>(temptype) == 5)
        p.StopAttacking();
    else
        p.StartRoutine(StopWhenIdle(&p, kStopDelay));
    if (sky::RigidBody2D* body = BodyOf(p)) body->SetGravityScale(gravity);
    free = false;
    p.isInvincible = false;
    timer = 0;
    p.WalkForce = 0;
}
