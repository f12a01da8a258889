/*
 * Shows or hides a currency counter according to the name of the loaded scene and keeps its text
 * up to date in the training scene. Scene loads lead to `RefreshForScene` and currency changes to
 * `RefreshText`. Both connections last until `DestroyedStep`, whatever the visibility in between.
 */
#include "game/stages/ui/game_currency_display.h"

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"

void GameCurrencyDisplay::CreationStep() {
    if (!displayRoot.Alive()) displayRoot = gameObject();
    m_loadedToken = sky::Engine::Current().sceneLoaded().Connect(
        this, [this](sky::Scene& scene, sky::LoadMode) { RefreshForScene(scene.name()); });
}

void GameCurrencyDisplay::FirstFrameStep() {
    if (PlayerDataManager* data = PlayerDataManager::instance.Get()) {
        m_currencyToken = data->GameCurrencyChanged.Connect(this, [this](int) {
            // In the room map the counter can be visible too, but its text is left alone there.
            if (sky::Scenes::ActiveName() == trainingSceneName) RefreshText();
        });
        m_currencySubscribed = true;
    }
    // The load event for the current scene may have fired before this object was listening, so its
    // state is applied once directly.
    RefreshForScene(sky::Scenes::ActiveName());
}

void GameCurrencyDisplay::DestroyedStep() {
    // The engine and the data manager may already be gone at shutdown, so both are tested before
    // disconnecting.
    if (sky::Engine* e = sky::Engine::TryCurrent()) e->sceneLoaded().Disconnect(m_loadedToken);
    if (PlayerDataManager* data = PlayerDataManager::instance.Get(); data && m_currencySubscribed)
        data->GameCurrencyChanged.Disconnect(m_currencyToken);
}

void GameCurrencyDisplay::RefreshForScene(const std::string& sceneName) {
    bool training = sceneName == trainingSceneName;
    bool shown = training || (keepRougelikeMoneyDisplay && sceneName == ScenesManager::kRoomMapScene);
    // The root may be this very object, which then switches itself off; the way back on is the
    // scene load handler, not a frame step.
    if (sky::SceneObject* root = displayRoot.Get()) root->SetActive(shown);
    if (training) RefreshText();
}

void GameCurrencyDisplay::RefreshText() {
    sky::TextGraphic* text = currencyText.Get();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    if (text && data) text->text = sky::Format("菲林 {0}", data->GameCurrency());
}

void GameCurrencyDisplay::RemapRefs(sky::RefRemap& remap) {
    remap(currencyText, displayRoot);
}
