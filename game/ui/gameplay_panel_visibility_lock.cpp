/*
 * Pairs each acquire of the panel input lock with one release, using m_acquired to ignore repeats.
 */
#include "game/ui/gameplay_panel_visibility_lock.h"

#include "game/team/gameplay_panel_input_lock.h"

void GameplayPanelVisibilityLock::AttachTo(sky::SceneObject* panel) {
    if (!panel || panel->GetComponent<GameplayPanelVisibilityLock>()) return;
    panel->AddComponent<GameplayPanelVisibilityLock>();
}

void GameplayPanelVisibilityLock::EnabledStep() {
    if (m_acquired) return;
    m_acquired = true;
    GameplayPanelInputLock::Acquire();
}

// Disabling and then destroying the panel both lead here; the cleared flag makes the second call
// do nothing.
void GameplayPanelVisibilityLock::Release() {
    if (!m_acquired) return;
    m_acquired = false;
    GameplayPanelInputLock::Release();
}

void GameplayPanelVisibilityLock::DisabledStep() { Release(); }
void GameplayPanelVisibilityLock::DestroyedStep() { Release(); }
