/*
 * Tracks one collider of the active hero and turns Interact presses into the next line of text or
 * a scene load. A trigger contact stores the collider and opens the range; while it is open, each
 * unpaused frame tests that collider again before reading the key, so a change of active hero
 * closes it. Leaving, disabling and a failed test all end in ClearRange, which resets the reading
 * position. The speech bubble and the interact button are shared with other objects, so they are
 * left alone when another object holds the bubble.
 */
#include "game/stages/interaction.h"

#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/stages/chest.h"
#include "game/stages/interaction_hud.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/stages/text_lines.h"
#include "game/stages/text_sign.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

// The instance ID is part of the key, so two zones with the same trouble are each reported once.
void Interaction::WarnOnce(const char* what, const std::string& text) const {
    sky::Log::WarningOnce(std::string("Interaction.") + what + "." + std::to_string(GetInstanceID()),
                          "[" + name() + "] " + text, this);
}

// The match is on the object that holds the rigid body, so a collider on a child object counts
// when the hero's own body carries it.
bool Interaction::IsCurrentPlayer(const sky::Collider2D* collider) const {
    if (!collider || !collider->isActiveAndEnabled()) return false;
    gamemanager* gm = gamemanager::instance.Get();
    sky::RigidBody2D* body = collider->attachedRigidbody();
    if (!gm || !body || !body->simulated()) return false;
    sky::SceneObject* hero = gm->player.Get();
    return hero && body->gameObject() == hero;
}

void Interaction::FirstFrameStep() { line = 0; }

// A disabled zone takes no contacts: it stays out of range.
void Interaction::TriggerStayed(sky::Collider2D& other) {
    if (!isActiveAndEnabled() || !IsCurrentPlayer(&other)) return;
    playerCollider = &other;
    if (!isPlayerInRange) EnterRange();
}

std::string Interaction::Caption() const {
    const Chest* chest = completionChest.Get();
    const std::string caption = chest && chest->IsOpened() ? kCompletedPrefix + scenePrompt : scenePrompt;
    return caption + "\n" + interaction_hud::Prompt();
}

// The range opens even without a bubble: a door still works, it only shows no caption.
void Interaction::EnterRange() {
    isPlayerInRange = true;
    interaction_hud::ShowInteractButton();
    TextSign* bubble = TextSign::Live();
    if (!bubble) {
        WarnOnce("NoBubble", "has no speech bubble in the scene to speak through");
        return;
    }
    bubble->Follow(gameObject());
    if (!scenePrompt.empty()) bubble->SetDialogue(Caption(), kCaptionFontSize);
}

void Interaction::FrameStep() {
    // A pause returns before the test, so by itself it ends neither the range nor the reading
    // position.
    if (gamemanager::IsGameplayPaused() || !isPlayerInRange) return;
    if (!IsCurrentPlayer(playerCollider.Get())) {
        ClearRange();
        return;
    }
    if (!PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Interact)) return;
    if (type == Type::Text && dialogueFile) HandleDialogue();
    else if (type == Type::ChangeScene) HandleSceneChange();
}

void Interaction::TriggerExited(sky::Collider2D& other) {
    // Compares with the stored collider even when that one is already destroyed, so its exit still
    // closes the range; exits of other colliders are ignored.
    if (playerCollider.GetEvenIfDestroyed() == &other) ClearRange();
}

void Interaction::DisabledStep() { ClearRange(); }

void Interaction::ClearRange() {
    if (!isPlayerInRange) return;
    isPlayerInRange = false;
    playerCollider = nullptr;
    line = 0;
    TextSign* bubble = TextSign::Live();
    // Another object has taken the bubble over, so its text and the button stay up for it.
    if (bubble && bubble->Target.Get() && !bubble->Follows(gameObject())) return;
    interaction_hud::HideInteractButton();
    if (bubble) bubble->Hide();
}

void Interaction::HandleDialogue() {
    if (!dialogueFile) {
        sky::Log::Warning("[" + name() + "] dialogueFile is empty!", this);
        return;
    }
    const std::vector<std::string> lines = text_lines::Split(dialogueFile->text);
    // Past the last line a press does nothing, so that line stays shown: with three lines, presses
    // one to three show indexes 0 to 2 and leave line at 3, where the fourth stops.
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) return;
    TextSign* bubble = TextSign::Live();
    if (!bubble) {
        WarnOnce("NoBubble", "has no speech bubble in the scene to speak through");
        return;
    }
    const std::string text = text_lines::Shown(lines[static_cast<size_t>(line)]);
    bubble->Follow(gameObject());
    bubble->SetDialogue(text, fontSize);
    line += 1;
}

void Interaction::HandleSceneChange() {
    ScenesManager* sm = ScenesManager::Instance.Get();
    if (SceneLoading::IsLoading() || !sm) return;
    // RougelikeRoom is turned away even when it could be loaded, with a text of its own; other
    // scenes only when CanLoad refuses them.
    if (scene != ScenesManager::Scene::RougelikeRoom && SceneLoading::CanLoad(ScenesManager::SceneName(scene))) {
        if (scene == ScenesManager::Scene::实战模拟区) LoadTrainingHub();
        else LoadDestination(*sm);
        return;
    }
    if (TextSign* bubble = TextSign::Live())
        bubble->SetDialogue(scene == ScenesManager::Scene::RougelikeRoom ? kRoomMapClosedText : kCannotPassText,
                            kCaptionFontSize);
}

// The arrival position goes into the destination's own asset, which the next
// scene's game manager reads when play starts there.
void Interaction::LoadDestination(ScenesManager& sm) {
    if (playerStorage) {
        playerStorage->InitialValue = playerPosition;
        if (!notisvalued) playerStorage->isValued = true;
    } else {
        WarnOnce("NoStorage", "has no position asset: the hero arrives where the next scene places it");
    }
    if (gamemanager* gm = gamemanager::instance.Get()) gm->NewGame();
    else WarnOnce("NoManager", "finds no game manager to start a new game before the load");
    sm.LoadScene(scene);
}

void Interaction::LoadTrainingHub() {
    // The result is saved only after the load was accepted, and not again for a scene already
    // recorded as cleared. The name comes from the scene this object is in, the one being left.
    if (!SceneLoading::Load(ScenesManager::SceneName(ScenesManager::Scene::实战模拟区))) return;
    if (ScenesManager* sm = ScenesManager::Instance.Get()) sm->BossName.clear();
    const Chest* chest = completionChest.Get();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    const std::string left = gameObject()->scene() ? gameObject()->scene()->name() : std::string();
    if (!chest || !chest->IsOpened() || !data || data->HasClearedScene(left)) return;
    const gamemanager* gm = gamemanager::instance.Get();
    if (!gm) WarnOnce("NoCounters", "finds no game manager: the scene's result is saved with zero counts");
    data->SaveSceneResult(left, gm ? gm->gethitcount : 0, gm ? gm->avoidhitcount : 0, gm ? gm->damagedeal : 0,
                          gm ? gm->timecost : 0);
}

void Interaction::RemapRefs(sky::RefRemap& remap) { remap(completionChest, playerCollider); }
