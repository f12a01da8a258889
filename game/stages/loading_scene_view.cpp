/*
 * Shows the progress of a scene load through optional widgets. Bind starts a new display,
 * SetProgress and ShowError update the stored values, and ShowTexts copies the texts to the
 * labels. With no load running, the first frame starts one itself.
 */
#include "game/stages/loading_scene_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/scene_loading.h"

SKY_DEFINE_METHODS(LoadingSceneView, sky::Behaviour, SKY_METHOD(LoadingSceneView, Retry))

void LoadingSceneView::FirstFrameStep() {
    if (sky::Button* retry = retryButton.Get()) {
        // The listener holds a reference rather than this, so a click after the view is gone does
        // nothing.
        sky::Ref<LoadingSceneView> self(this);
        retry->onClick.AddListener([self] {
            if (LoadingSceneView* v = self.Get()) v->Retry();
        });
    }
    // Opened directly (no transition running): go on to the preview destination.
    if (!SceneLoading::IsLoading()) SceneLoading::Load(previewDestination);
}

void LoadingSceneView::Bind(const std::string& destination) {
    // Must be zeroed before SetProgress(0), which keeps the larger value and would leave the old
    // progress on the bar.
    m_displayed = 0;
    m_destinationText = kDestinationPrefix + SceneLoading::FileStem(destination);
    ShowRetry(false);
    SetProgress(0);
}

void LoadingSceneView::SetProgress(float progress) {
    if (!std::isfinite(progress)) return;
    // Progress 0.6 followed by 0.4 stays at 0.6. The floor below keeps "100%" for a full 1: 0.999
    // shows 99%.
    m_displayed = std::max(m_displayed, std::clamp(progress, 0.0f, 1.0f));
    if (sky::Slider* bar = progressBar.Get()) bar->SetValueWithoutNotify(m_displayed);
    m_percentageText = std::to_string(static_cast<int>(std::floor(m_displayed * 100.0f))) + "%";
    m_statusText = m_displayed >= 1.0f ? kDoneText : kLoadingText;
    ShowTexts();
}

void LoadingSceneView::ShowTexts() {
    if (sky::Text* t = destinationLabel.Get()) t->text = m_destinationText;
    if (sky::Text* t = percentageLabel.Get()) t->text = m_percentageText;
    if (sky::Text* t = statusLabel.Get()) t->text = m_statusText;
}

void LoadingSceneView::ShowError() {
    // The progress is left alone, so bar and percentage stay where the load stopped.
    m_statusText = kErrorText;
    ShowTexts();
    ShowRetry(true);
}

void LoadingSceneView::ShowRetry(bool shown) {
    m_retryShown = shown;
    if (sky::Button* retry = retryButton.Get()) retry->gameObject()->SetActive(shown);
}

void LoadingSceneView::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(progressBar, destinationLabel, percentageLabel, statusLabel, retryButton);
}

void LoadingSceneView::Retry() { SceneLoading::Retry(); }
