/*
 * Acts on a body handed in by its driver and keeps no state of its own: the phase and age of the
 * guard stance live in the caller's abilitycount and count. Starting the stance blocks character
 * switching and makes the body invincible; ending it undoes both and calls StartAbility.
 * GuardStance adds one fixed time step per call, so it has to run once per physics step.
 */
#include "game/team/older/older_driver_steps.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/team/gamemanager.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_key_bindings.h"

namespace {
constexpr const char* kAbilityCount = "abilitycount";
void AllowSwitching(bool allowed) {
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = allowed;
}
}  // namespace

void OlderDriverSteps::FaceBody(玩家主要代码& body, float scale) {
    // A direction of 0 would flatten the hero to zero width. With scale 2 and direction -1 the
    // result is (-2, 2, 2).
    if (!body.turnaroundable || body.direction == 0) return;
    body.transform()->SetLocalScale({scale * body.direction, scale, scale});
}

void OlderDriverSteps::SetAbilityCount(玩家主要代码* body, int value) {
    if (sky::Animator* a = body ? body->Animator() : nullptr) a->SetInteger(kAbilityCount, value);
}

// The stance holds while it is young, unhit since the body's last physics step
// and the Skill action is held; however it ends, the counter strike follows.
void OlderDriverSteps::GuardStance(玩家主要代码& body, int& abilitycount, float& count, bool melee) {
    const bool held = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Skill);
    if (abilitycount == 0) {
        if (!held || !body.abilityable || body.abilitycooldownnow > 0) return;
        if (melee) body.DisableEverything();
        SetAbilityCount(&body, 0);
        body.resetattackcount();
        if (sky::Animator* a = body.Animator()) a->SetTrigger(玩家主要代码::kAbilityTrigger);
        body.usingskill();
        abilitycount = 1;
        count = 0;
        AllowSwitching(false);
        body.isInvincible = true;
        return;
    }
    count += sky::Time::FixedDeltaTime();
    if (count < kGuardSeconds && body.gethitcount > 0 && held) return;
    // Invincibility is lifted before the strike starts, so whatever StartAbility sets afterwards
    // stands.
    body.isInvincible = false;
    body.StartAbility();
    SetAbilityCount(&body, 1);
    abilitycount = 0;
    AllowSwitching(true);
}
