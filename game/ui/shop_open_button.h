#pragma once
// A scene button that opens the upgrade shop of its scene on the hero it
// showed last. Without a shop in the scene it is invisible and ignores clicks;
// it looks again every quarter second of real time.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class HeroUpgradeShop;
namespace sky {
class Button;
class CanvasGroup;
}  // namespace sky

class ShopOpenButton : public sky::Behaviour {
    SKY_COMPONENT(ShopOpenButton)
    SKY_METHODS();

public:
    static constexpr float kAvailabilityPeriod = 0.25f;
    static constexpr const char* kNoShopWarning = "ShopOpenButton: 当前场景中没有找到 HeroUpgradeShop。";

    sky::Ref<sky::Button> button;
    sky::Ref<sky::CanvasGroup> canvasGroup;
    float nextAvailabilityCheck = 0;

    void CreationStep() override;
    void FrameStep() override;
    void OpenShop();
    void RemapRefs(sky::RefRemap& remap) override;

    // The live shop: the last one created or opened, else any in the loaded scenes.
    static HeroUpgradeShop* FindShop();

private:
    void RefreshAvailability();
};
