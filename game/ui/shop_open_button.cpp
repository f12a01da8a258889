/*
 * Ties a button's click and visibility to whether a shop can be found. CreationStep wires the
 * click and does the first check, and FrameStep repeats the check on a timer. OpenShop looks the
 * shop up again for itself, since the last check may be out of date by then.
 */
#include "game/ui/shop_open_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/ui/hero_upgrade_shop.h"

SKY_DEFINE_METHODS(ShopOpenButton, sky::Behaviour, SKY_METHOD(ShopOpenButton, OpenShop))

HeroUpgradeShop* ShopOpenButton::FindShop() {
    if (HeroUpgradeShop* shop = HeroUpgradeShop::Instance.Get()) return shop;
    return sky::FindObjectOfType<HeroUpgradeShop>(true);
}

void ShopOpenButton::CreationStep() {
    if (!button.Get()) button = gameObject()->GetComponent<sky::Button>();
    canvasGroup = gameObject()->GetOrAddComponent<sky::CanvasGroup>();
    if (sky::Button* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        // The listener holds a reference and not a bare pointer, so a click after this component
        // is gone does nothing.
        sky::Ref<ShopOpenButton> self(this);
        b->onClick.AddListener([self] {
            if (ShopOpenButton* s = self.Get()) s->OpenShop();
        });
    }
    RefreshAvailability();
}

void ShopOpenButton::FrameStep() {
    // Unscaled time keeps the check running while game time is stopped.
    float now = sky::Time::UnscaledTime();
    if (now < nextAvailabilityCheck) return;
    nextAvailabilityCheck = now + kAvailabilityPeriod;
    RefreshAvailability();
}

void ShopOpenButton::RefreshAvailability() {
    const bool available = FindShop() != nullptr;
    if (sky::Button* b = button.Get()) b->SetInteractable(available);
    if (sky::CanvasGroup* g = canvasGroup.Get()) {
        // Hidden through the group with the object left active, so FrameStep can go on looking for
        // a shop.
        g->alpha = available ? 1.0f : 0.0f;
        g->blocksRaycasts = available;
        g->interactable = available;
    }
}

void ShopOpenButton::OpenShop() {
    HeroUpgradeShop* shop = FindShop();
    if (!shop) {
        sky::Log::Warning(kNoShopWarning, button.Get());
        return;
    }
    // The shop found may sit on an inactive object, which has to be switched on before its panel
    // opens.
    if (!shop->gameObject()->activeSelf()) shop->gameObject()->SetActive(true);
    shop->OpenPanel();
}

void ShopOpenButton::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(button, canvasGroup);
}
