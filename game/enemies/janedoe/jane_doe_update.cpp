// The state update: the gates, the stagger answer, and one function per state.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {

// Decides each frame what the boss does next. UpdateState passes the gates in CanAct, answers a
// finished stagger, advances the shared timer and runs the handler of the current state. Handlers
// move the body and leave through ChangeState, or through HandleAttack and NextOrIdle, which take
// the next state off the queue that the entries filled. FrameStep clears gethit right after this
// update, so a hit counts for one frame only.
sky::SceneObject* FieldHero() {
    gamemanager* manager = gamemanager::instance.Get();
    return manager ? manager->player.Get() : nullptr;
}

// The Attack or Skill action, pressed on the touch buttons or held on its key.
bool HeroSwings() {
    using Action = PlayerKeyBindings::Action;
    PlayerInput* input = PlayerInput::instance.Get();
    if (input && (input->attackPressed || input->abilityPressed)) return true;
    return PlayerKeyBindings::GetKey(Action::Attack) || PlayerKeyBindings::GetKey(Action::Skill);
}

}  // namespace

// While this is false UpdateState returns before the timer advances, so a pause or a freeze does
// not use up a state's time.
bool JaneDoe::CanAct(Enemy& body) const {
    if (body.isdead || body.health <= 0) return false;
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return false;
    return !body.IsReactionFrozen() && !body.IsStaggered();
}

void JaneDoe::UpdateState() {
    Enemy* body = Body();
    Animator();
    if (!body || !CanAct(*body)) return;
    // CanAct has already ruled out a running stagger, so ChangeState accepts the stab here. The
    // flag is cleared first, so one stagger gives one answer.
    if (staggerRecoveryPending || currentstate == State::GetHurt) {
        staggerRecoveryPending = false;
        ChangeState(State::AttackStab);
        return;
    }
    // Most entries reset the timer, but Walk does not: it carries on from the time spent in Idle.
    timer += sky::Time::DeltaTime();
    switch (currentstate) {
        case State::Idle: IdleUpdate(); break;
        case State::Walk: WalkHandler(); break;
        case State::AttackComboOne:
        case State::AttackComboTwo:
        case State::GetHurt: break;
        case State::AttackCharge:
        case State::AttackUltCharge: ChargeUpdate(); break;
        case State::Attack1:
        case State::Attack2:
        case State::Attack4:
        case State::AttackStab:
        case State::AttackStab2:
        case State::Dash: HandleAttack(); break;
        case State::Attack3: LungeStrikeUpdate(); break;
        case State::AttackDash: DashAttackUpdate(); break;
        case State::AttackSpin: SpinUpdate(); break;
        case State::Taunt: TauntUpdate(); break;
    }
}

// Once she has seen the hero she never goes back to peace.
void JaneDoe::IdleUpdate() {
    Enemy* body = Body();
    body->EnableEverything();
    isStopable();
    IdleHandler();
    if (body->anger > 0) {
        body->anger = kHeldAnger;
        return;
    }
    sky::SceneObject* hero = FieldHero();
    if (!hero) return;
    const sky::Vec3 d = hero->transform()->position() - transform()->position();
    // The hero must be strictly nearer than 15 in a straight line: an offset of (9, 12) is exactly
    // 15 and goes unnoticed.
    if (std::sqrt(d.x * d.x + d.y * d.y) >= kTauntDistance) return;
    body->anger = kHeldAnger;
    body->Target = hero;
    ChangeState(State::Taunt);
}

void JaneDoe::IdleHandler() {
    Enemy* body = Body();
    const float distance = Distance();
    if (body->peace) {
        if (std::fabs(body->home.x - transform()->position().x) > kCloseDistance) ChangeState(State::Walk);
        return;
    }
    // After a second at distance 4 she taunts or walks if she can walk and has a target; otherwise
    // she falls through to the combo below.
    if (timer > 1 && body->walkable && body->Target && distance > kCloseDistance) {
        // A whole number 0-2, both ends included: Taunt one time in three.
        ChangeState(sky::Random::RangeInclusive(0, 2) == 0 ? State::Taunt : State::Walk);
        return;
    }
    if (distance <= kCloseDistance) {
        // A due ultimate skips the one-second wait that the spin needs. The count is cleared so
        // the next one has to be earned again.
        if (count >= kUltimateCount) {
            count = 0;
            ChangeState(State::AttackUltCharge);
        } else if (timer > 1) {
            ChangeState(State::AttackSpin);
        }
    } else if (timer > 1) {
        ChangeState(State::AttackComboOne);
    }
}

void JaneDoe::WalkHandler() {
    Enemy* body = Body();
    if (body->peace) {
        // The exact opposite of Idle's test for leaving home, so the two states do not flip back
        // and forth at the limit.
        if (std::fabs(body->home.x - transform()->position().x) <= kCloseDistance) ChangeState(State::Idle);
        return;
    }
    FaceToTarget(-1);
    const float distance = Distance();
    if (distance > kCloseDistance) body->Move(body->speed);
    // With the time carried over from Idle, a walk begun at 1.1 seconds may attack after about 0.9
    // more.
    if (timer < 2 || distance >= kTauntDistance) return;
    if (distance > kCloseDistance) {
        if (body->attackable) ChangeState(State::AttackComboOne);
        return;
    }
    if (body->attackable) {
        CloseAttack();
    } else {
        ChangeState(State::Idle);
    }
}

// Within reach: the ultimate once ten attacks have passed, else the spin.
void JaneDoe::CloseAttack() {
    if (count >= kUltimateCount) {
        count = 0;
        ChangeState(State::AttackUltCharge);
    } else {
        ChangeState(State::AttackSpin);
    }
}

void JaneDoe::ChargeUpdate() {
    FaceToTarget(-1);
    HandleAttack();
}

void JaneDoe::LungeStrikeUpdate() {
    FaceToTarget(-1);
    Body()->moveforword(1);
    // The strike lasts more than a second even if its clip ends sooner.
    if (timer > 1) HandleAttack();
}

void JaneDoe::DashAttackUpdate() {
    Enemy* body = Body();
    // The lunge ends on reach or on time, not on its clip, so a target that keeps away cannot
    // prolong it past about 0.7 seconds.
    if (Distance() < kDashTriggerDistance || timer > 0.7f) {
        body->moveforword(0);  // also drops the stick force
        body->moveforword(1);
        NextOrIdle();
        return;
    }
    body->moveforword(6);
}

void JaneDoe::SpinUpdate() {
    FaceToTarget(-1);
    isStopable();
    if (timer > 0.5f) {
        // Called every frame after the half-second wind-up; a plain play does not restart the
        // clip.
        Play(kSpinAnim);
        Body()->moveforword(1.5f);
    }
    if (timer > 3) HandleAttack();
}

void JaneDoe::TauntUpdate() {
    Enemy* body = Body();
    if (HeroSwings()) {
        // Stays set for the rest of the taunt, so one swing is enough. Leaving the taunt drops the
        // invincibility.
        trigger = true;
        body->isInvincible = true;
    }
    // Checked before the dash, so a hit that lands gets the counter even at a distance.
    if (gethit) {
        // A whole number 0-3, both ends included.
        if (trigger) PlayVoice(sky::Random::RangeInclusive(0, 3));
        body->cameraeffect = 20;
        body->CameraEffect();
        body->stiffness = 0;
        body->EnableEverything();
        ChangeState(State::Attack4);
        return;
    }
    HandleAttack();
    // HandleAttack may just have ended the taunt, and the dash must not override the state it
    // chose.
    if (currentstate == State::Taunt && trigger && Distance() > kDashTriggerDistance) {
        ChangeState(State::Dash);
        PlayVoice(sky::Random::RangeInclusive(0, 3));
    }
}
