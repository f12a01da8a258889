// Player: incoming hits (parry, dodge or hurt) and the dodge-counter window.
#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/combat/attackdata.h"
#include "game/team/combat_agent.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_dash_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_walk_state.h"
#include "game/team/statemachine/xingjianya.h"

namespace {
using Kelm::Stancewright::Parameters;
gamemanager* Manager() { return gamemanager::instance.Get(); }
constexpr int kParryFlashEffect = 8;
constexpr int kParryPipUpgrade = 4;
}  // namespace

// An attack with no damage, no living source or the hero itself as source is not hostile. An empty
// Enemy tag falls back to "enemy".
bool Player::IsHostileIncomingAttack(const Attackdata* attack) const {
    if (!attack || attack->selfdamage <= 0) return false;
    const Mainbehavier* source = attack->Source.Get();
    if (!source || source == this) return false;
    return source->gameObject()->CompareTag(Enemy.empty() ? "enemy" : Enemy);
}

// A hostile hit during the dash is a perfect dodge, remembered for the window.
void Player::gethit(const Attackdata& hiterstatus) {
    if (HasHurtInvulnerability()) return;
    // Noted before the base class handles the hit. The flag only marks the dodge; the window opens
    // later, in CompleteDodgeCounterWindow.
    if (Dashing && isInvincible && IsHostileIncomingAttack(&hiterstatus) && health > 0 && InState(DashState.get()))
        successfulDodgePending = true;
    Mainbehavier::gethit(hiterstatus);
}

// A hit while attacking (or in the parry counter) is parried when the gauge can
// pay; an invincible hero dodges it; otherwise the hero is hurt.
void Player::gethit2(float dam, float dir, float str, Element element, hitmode hm, float stry, bool Elementattach,
                     const Attackdata* from) {
    if (HasHurtInvulnerability()) return;
    gamemanager* gm = Manager();
    PlayerInput* input = PlayerInput::instance.Get();
    const bool inParryCounter = InState(AbilityState.get()) && static_cast<int>(AbilityState->type) == 5;
    // An attack that is itself invincible, such as a charge or the fourth ground attack, skips the
    // parry and counts as a dodge below. During the parry counter invincibility doesn't matter, so
    // parries can follow one another while the gauge pays.
    if (((!isInvincible && attacking) || inParryCounter) && input && input->ParryTime >= kParryGaugeNeeded) {
        if (CombatAgent* agent = DrivingAgent()) agent->Reward();
        parrying = false;
        PlayEffect(kParryFlashEffect);
        if (from && from->Source) from->Source->ReceiveSuccessfulParry();
        // Set before the state change so that the ability state is entered with its type in place;
        // inParryCounter recognises later hits by the same value.
        AbilityState->type = 5;
        ChangeState(AbilityState.get());
        successfulParryPending = health > 0;
        if (HasUpgrade(kParryPipUpgrade)) {
            Add_Resource(1);
            nextSkillIsFree = true;
        }
        if (gm) gm->avoidhitcount += 1;
        PlayerInput::ConsumeParryFor(from);
        return;
    }
    if (isInvincible) {
        // Makes the same note as gethit for hits that arrive here directly; setting the flag twice
        // changes nothing.
        if (dam > 0 && Dashing && IsHostileIncomingAttack(from) && health > 0 && InState(DashState.get()))
            successfulDodgePending = true;
        if (CombatAgent* agent = DrivingAgent()) agent->Reward();
        if (gm) gm->avoidhitcount += 1;
        return;
    }
    if (CombatAgent* agent = DrivingAgent()) agent->GetHit();
    // Being hurt forfeits an open counter window and any dodge or parry still waiting to open one.
    ClearDodgeCounterWindow();
    Mainbehavier::gethit2(dam, dir, str, element, hm, stry, Elementattach, from);
    if (gm) gm->gethitcount += 1;
    SetBool(Parameters::GetHit, true);
    ChangeState(nullptr);  // no state while hurt
    // Read after the base class has handled the hit, so this hit's effect on toughness counts.
    if (toughness < 0) {
        PlayPlain("GetHurt");
        SetBool(Parameters::Stunk, true);
    }
}

// --- the dodge-counter window ---

void Player::RegisterSuccessfulDodge() {
    if (health > 0 && InState(DashState.get())) successfulDodgePending = true;
}

void Player::CompleteDodgeCounterWindow() {
    // The pending flag is used up here, so one dodge opens the window once however often this is
    // called.
    if (!successfulDodgePending) return;
    successfulDodgePending = false;
    OpenDodgeCounterWindow();
}

void Player::CompleteParryCounterWindow() {
    if (!successfulParryPending) return;
    successfulParryPending = false;
    OpenDodgeCounterWindow();
}

void Player::OpenDodgeCounterWindow() {
    const bool canCounter = health > 0 && gameObject()->GetComponent<星见雅>();
    // Only a living hero with the 星见雅 component gets a window; a negative setting gives none.
    dodgeCounterRemaining = canCounter ? std::max(0.0f, dodgeCounterWindow) : 0.0f;
}

void Player::ClearDodgeCounterWindow() {
    dodgeCounterRemaining = 0;
    successfulDodgePending = successfulParryPending = false;
}

// Returns false without using up the window when something blocks the counter, so a later call can
// still succeed while time remains.
bool Player::TryStartDodgeCounter() {
    if (dodgeCounterRemaining <= 0 || health <= 0 || Dashing || isstunked || IsReactionFrozen() || DisControlable ||
        !attackable)
        return false;
    // Only standing or walking can turn into a counter; an attack or skill under way is not cut
    // off.
    if (!InState(IdleState.get()) && !InState(WalkState.get())) return false;
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return false;
    // One window pays for one counter.
    ClearDodgeCounterWindow();
    // The count and the queued flag must both be set before ChangeState, because EnterState reads
    // them to start the fourth attack as a dodge counter.
    attackcount = 4;
    AttackState->QueueDodgeCounter();
    ChangeState(AttackState.get());
    return true;
}
