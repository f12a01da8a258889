// ZhuJue: parrying an incoming attack and the short pose that follows.
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/attackdata.h"
#include "game/combat/fx_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/older/older_driver_steps.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/zhujue.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {
constexpr int kParryFlash = 8;
}

// A hit from nowhere (a plain-value hit) is parried without turning and
// without telling an attacker.
bool ZhuJue::TryParryIncomingAttack(const Attackdata& hit) {
    if (!FindBody()) return false;
    玩家主要代码* body = Body();
    // The pose takes control away, so a second hit during it cannot be parried again.
    if (body->health <= 0 || body->isdead || !body->iscontrolable) return false;
    if (!PlayerKeyBindings::GameplayInputAllowed()) return false;
    PlayerInput* input = PlayerInput::instance.Get();
    if (!input || input->ParryTime < kParryGaugeNeeded) return false;
    // Game time, so slow motion stretches the window: an attack input at 10.0 covers a hit at 10.4
    // but not one at 10.6.
    const bool recentAttack = sky::Time::GameTime() - input->LastAttackInputTime() <= kAttackInputWindow;
    // An active parrying state is enough by itself, even when invincible. Otherwise the hero must
    // not be invincible and needs a recent attack input, or a running attack with the button still
    // held.
    const bool accepted =
        body->parrying || (!body->isInvincible && (recentAttack || (body->attacking && body->AttackHeld())));
    if (!accepted) return false;
    ++SuccessfulParryCount;
    Mainbehavier* attacker = hit.Source.Get();
    if (attacker) {
        // Turns the hero towards the attacker; at equal x he faces right. The scale is rebuilt
        // from the body's own size so that the mirroring follows direction.
        body->direction = attacker->transform()->position().x < body->transform()->position().x ? -1.0f : 1.0f;
        const float s = body->scale;
        body->transform()->SetLocalScale({s * body->direction, s, s});
    }
    // Control and animator speed are saved before the lines below overwrite them;
    // FinishParryRecovery puts them back.
    controlBeforeParry = body->iscontrolable;
    sky::Animator* a = body->Animator();
    parryAnimationSpeed = a ? a->speed : 1;
    body->StopAttacking();
    body->DisableEverything();
    body->iscontrolable = false;
    body->Force = body->WalkForce = 0;
    body->isInvincible = true;
    body->resetattackcount();
    if (a) {
        a->ResetTrigger(玩家主要代码::kAttackTrigger);
        a->ResetTrigger(玩家主要代码::kAbilityTrigger);
        OlderDriverSteps::SetAbilityCount(body, 0);
        // Starts the state at its beginning and then stops the animator, so the pose is its first
        // frame held still. The triggers are cleared first so that a queued attack does not fire
        // afterwards.
        a->Play(kParryState, 0, 0.0f);
        a->speed = 0;
    }
    // From here on IsParryRecovering is true and the driver's steps are held.
    parryRecoveryRemaining = kParryPoseSeconds;
    if (FXManager* fx = FXManager::instance.Get()) fx->PlayFX(kParryFlash, body->transform()->position());
    if (attacker) attacker->ReceiveSuccessfulParry();
    if (gamemanager* gm = gamemanager::instance.Get()) gm->avoidhitcount += 1;
    PlayerInput::ConsumeParryFor(&hit);
    return true;
}

// The pose holds behind a pause or an open panel.
void ZhuJue::AdvanceParryRecovery() {
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    // At a physics step of 0.02 s the 0.35 s pose takes 18 steps.
    parryRecoveryRemaining -= sky::Time::FixedDeltaTime();
    if (parryRecoveryRemaining > 0) return;
    parryRecoveryRemaining = 0;
    FinishParryRecovery(true);
}

// Control comes back only to the living hero still on the field.
void ZhuJue::FinishParryRecovery(bool restoreControl) {
    // DisabledStep arrives here with time still left, so the timer is cleared here too; otherwise
    // the pose would go on after enabling.
    parryRecoveryRemaining = 0;
    玩家主要代码* body = Body();
    if (!body) return;
    sky::Animator* a = body->Animator();
    // Speed and invincibility are given back even to a hero who is dead or off the field; the rest
    // depends on the check below.
    if (a) a->speed = parryAnimationSpeed;
    body->isInvincible = false;
    if (restoreControl && body->health > 0 && body->IsActiveHero()) {
        body->iscontrolable = controlBeforeParry;
        body->EnableEverything();
        body->DashAble = true;
        if (a) a->Play(玩家主要代码::kIdleState, 0, 0.0f);
    }
    ApplySelectedElement(body);
}
