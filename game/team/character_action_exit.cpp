/*
 * Follows a hero that has left the field until its action ends. TryBegin adds the component when
 * needed and Begin changes the hero's animator culling and invincibility; AfterFrameStep then
 * checks each frame whether to go on, and Complete retires the action and restores the hero. The
 * finishing flag ties these together: it marks the hero as a background performer and lets each
 * exit complete only once.
 */
#include "game/team/character_action_exit.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_script.h"

ISwitchOutAction* CharacterActionExit::Action() const { return gameObject()->GetComponent<ISwitchOutAction>(); }

bool CharacterActionExit::HasOtherBackground(sky::SceneObject* unit) {
    if (!unit) return false;
    // This class is left out, or a hero already finishing would count as busy with something else
    // and TryBegin would refuse it.
    for (IBackgroundPerformer* p : unit->GetComponents<IBackgroundPerformer>())
        if (!dynamic_cast<CharacterActionExit*>(p) && p->IsBackgroundActive()) return true;
    return false;
}

bool CharacterActionExit::HasBackground(sky::SceneObject* unit) {
    if (!unit) return false;
    for (IBackgroundPerformer* p : unit->GetComponents<IBackgroundPerformer>())
        if (p->IsBackgroundActive()) return true;
    return false;
}

bool CharacterActionExit::IsFinishing(sky::SceneObject* unit) {
    auto* exit = unit ? unit->GetComponent<CharacterActionExit>() : nullptr;
    return exit && exit->finishing;
}

bool CharacterActionExit::TryBegin(sky::SceneObject* unit) {
    if (!unit) return false;
    ISwitchOutAction* action = unit->GetComponent<ISwitchOutAction>();
    // On a refusal adjustplayer sends the outgoing hero back to idle instead.
    if (!action || !action->HasUnfinishedSwitchOutAction() || HasOtherBackground(unit)) return false;
    auto* exit = unit->GetComponent<CharacterActionExit>();
    if (!exit) exit = unit->AddComponent<CharacterActionExit>();
    // Begin must not run twice for one exit: it would save the AlwaysAnimate mode it had set
    // itself, and the original mode would be lost.
    if (exit->finishing) return true;
    return exit->Begin(*action);
}

bool CharacterActionExit::Begin(ISwitchOutAction& action) {
    Mainbehavier* combatant = gameObject()->GetComponent<Mainbehavier>();
    // Checked before anything is changed, so a refused hero keeps its animator mode and its
    // control.
    if (!combatant || combatant->health <= 0) return false;
    actor = combatant;
    animator = gameObject()->GetComponent<sky::Animator>();
    if (sky::Animator* a = animator.Get()) {
        savedCulling = a->cullingMode;
        a->cullingMode = sky::AnimatorCullingMode::AlwaysAnimate;  // keeps animating off screen
    }
    // Set before the action is told to let go, so code called from there already sees the hero as
    // finishing.
    finishing = true;
    action.ReleaseSwitchOutControl();
    combatant->isInvincible = true;
    return true;
}

void CharacterActionExit::ExitAllBackground(sky::SceneObject* unit) {
    if (!unit) return;
    // The exit is completed first, as forced; the loop then stops the other performers and skips
    // this class. Switching calls this on the incoming hero before it takes the field.
    if (auto* exit = unit->GetComponent<CharacterActionExit>()) exit->Complete(true);
    for (IBackgroundPerformer* p : unit->GetComponents<IBackgroundPerformer>())
        if (!dynamic_cast<CharacterActionExit*>(p) && p->IsBackgroundActive()) p->ExitBackground();
}

void CharacterActionExit::AfterFrameStep() {
    if (!finishing) return;
    Mainbehavier* combatant = actor.Get();
    gamemanager* manager = gamemanager::instance.Get();
    // A hero that died or is the player on the field again must not go on finishing in the
    // background, so its action is retired by force, even during a pause.
    if (!combatant || combatant->health <= 0 || combatant->isdead ||
        (manager && manager->player.Get() == gameObject())) {
        Complete(true);
        return;
    }
    if (auto* body = gameObject()->GetComponent<PlayerScript>()) body->HoldMovementInput();
    // Set again each frame, so a reset made elsewhere does not last for the rest of the exit.
    combatant->isInvincible = true;
    ISwitchOutAction* action = Action();
    // During a pause or a panel lock the exit just waits, even if the action has already ended.
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    if (action && action->HasUnfinishedSwitchOutAction()) return;
    Complete(false);
}

void CharacterActionExit::Complete(bool forced) {
    if (!finishing) return;
    // Cleared before the action is retired, so a call that comes back here from the action returns
    // at once.
    finishing = false;
    {
        // A failing retire must not leave the hero invincible or always animating.
        try {
            if (ISwitchOutAction* action = Action()) action->RetireSwitchOutAction(forced);
        } catch (const std::exception& e) {
            sky::Log::Error(std::string("CharacterActionExit: retiring the action failed: ") + e.what(), this);
        } catch (...) {
            sky::Log::Error("CharacterActionExit: retiring the action failed", this);
        }
    }
    RestorePresentation();
}

void CharacterActionExit::RestorePresentation() {
    if (sky::Animator* a = animator.Get()) a->cullingMode = savedCulling;
    if (Mainbehavier* m = actor.Get()) m->isInvincible = false;
}

void CharacterActionExit::DisabledStep() {
    // Without a running exit, savedCulling is a leftover or the default and must not reach the
    // animator.
    if (!finishing) return;
    if (sky::Animator* a = animator.Get()) a->cullingMode = savedCulling;
    finishing = false;
}
