#pragma once
// The loading scene's view: the destination, a bar that never moves back
// between two bindings, the percentage, a status line and the retry button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class Button;
class Slider;
class Text;
}  // namespace sky

class LoadingSceneView : public sky::Behaviour {
    SKY_COMPONENT(LoadingSceneView)
    SKY_METHODS();

public:
    static constexpr const char* kDestinationPrefix = "前往  ";
    static constexpr const char* kLoadingText = "正在加载场景…";
    static constexpr const char* kDoneText = "加载完成，即将进入";
    static constexpr const char* kErrorText = "加载未完成，请重试";

    // Set in the scene; each may be unset, and every step that uses one then skips it.
    sky::Ref<sky::Slider> progressBar;
    sky::Ref<sky::Text> destinationLabel;
    sky::Ref<sky::Text> percentageLabel;
    sky::Ref<sky::Text> statusLabel;
    sky::Ref<sky::Button> retryButton;
    std::string previewDestination = "实战模拟区";

    void FirstFrameStep() override;

    float DisplayedProgress() const { return m_displayed; }
    void Bind(const std::string& destination);
    void SetProgress(float progress);
    void ShowError();
    void Retry();

    // What the view shows; the widgets follow these.
    const std::string& destinationText() const { return m_destinationText; }
    const std::string& percentageText() const { return m_percentageText; }
    const std::string& statusText() const { return m_statusText; }
    bool retryShown() const { return m_retryShown; }

    void RemapRefs(sky::RefRemap& remap) override;

private:
    void ShowRetry(bool shown);
    void ShowTexts();
    float m_displayed = 0;
    std::string m_destinationText;
    std::string m_percentageText;
    std::string m_statusText;
    bool m_retryShown = false;
};
