#include "game/stages/loading_scene_view.h"

#include <algorithm>
#include <cmath>

#include "game/stages/scene_loading.h"

SKY_DEFINE_METHODS(LoadingSceneView, sky::Behaviour, SKY_METHOD(LoadingSceneView, Retry))

void LoadingSceneView::FirstFrameStep() {
    // Opened directly (no transition running): go on to the preview destination.
    if (!SceneLoading::IsLoading()) SceneLoading::Load(previewDestination);
}

void LoadingSceneView::Bind(const std::string& destination) {
    m_displayed = 0;
    m_destinationText = kDestinationPrefix + SceneLoading::FileStem(destination);
    m_retryShown = false;
    SetProgress(0);
}

void LoadingSceneView::SetProgress(float progress) {
    if (!std::isfinite(progress)) return;
    m_displayed = std::max(m_displayed, std::clamp(progress, 0.0f, 1.0f));
    m_barValue = m_displayed;
    m_percentageText = std::to_string(static_cast<int>(std::floor(m_displayed * 100.0f))) + "%";
    m_statusText = m_displayed >= 1.0f ? kDoneText : kLoadingText;
}

void LoadingSceneView::ShowError() {
    m_statusText = kErrorText;
    m_retryShown = true;
}

void LoadingSceneView::Retry() { SceneLoading::Retry(); }
