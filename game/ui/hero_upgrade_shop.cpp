/*
 * Runs the upgrade shop as a modal panel, opened either by itself through OpenPanel or from the
 * roster through OpenForHero. OpenForHero stores the wanted hero and a close callback, then joins
 * the OpenPanel path, which syncs the hero list, refreshes the currency and shows one hero. The
 * hero buttons are rebuilt when the list is replaced, and clicking one shows its hero. ClosePanel
 * closes the shop and then runs the stored callback once, handing control back to the roster.
 */
#include "game/ui/hero_upgrade_shop.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/stages/player_data_manager.h"
#include "game/ui/hero_upgrade_shop_layout.h"
#include "game/ui/roster_card_shear.h"
#include "game/ui/shop_text_style.h"
#include "game/ui/skill_description_view.h"

SKY_DEFINE_METHODS(HeroUpgradeShop, ModalPanelController, SKY_METHOD(HeroUpgradeShop, OpenPanel),
                   SKY_METHOD(HeroUpgradeShop, ClosePanel), SKY_METHOD(HeroUpgradeShop, RefreshUpgradeState))

sky::Ref<HeroUpgradeShop> HeroUpgradeShop::Instance;

HeroUpgradeShop::HeroUpgradeShop() { transitionSpeed = 18; }

std::string HeroUpgradeShop::GetHeroId(const HeroInfo* hero) { return hero ? hero->KeyId() : "Unknown"; }

// Without a hero the key is the one built from the id "Unknown".
std::string HeroUpgradeShop::GetSaveKey(const HeroInfo* hero) {
    return hero ? hero->UpgradeKey() : HeroInfo::UpgradeKeyFor(GetHeroId(hero));
}

void HeroUpgradeShop::CreationStep() {
    Instance = this;
    if (useRosterStyle) selectedHeroPortrait = portraitOverride;
    else selectedHeroPortrait = HeroUpgradeShopLayout::Apply(heroListContent.Get(), heroButtonTemplate.Get(),
                                                             upgradeListContent.Get());
    if (sky::Button* b = buyButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->gameObject()->SetActive(false);
    }
    if (sky::TextGraphic* t = currencyText.Get()) t->gameObject()->SetActive(true);
    BindCloseButton();
    BuildHeroButtons();
    SubscribeCurrency();
    RefreshCurrency();
}

// The base hides the panel on the first frame; a shop opened before it stays open.
void HeroUpgradeShop::FirstFrameStep() {
    if (!IsOpen()) ModalPanelController::FirstFrameStep();
}

void HeroUpgradeShop::BindCloseButton() {
    sky::Button* b = closeButton.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    sky::Ref<HeroUpgradeShop> self(this);
    b->onClick.AddListener([self] {
        if (HeroUpgradeShop* s = self.Get()) s->ClosePanel();
    });
}

void HeroUpgradeShop::OpenPanel() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SyncHeroRoster();
    if (useRosterStyle) FitScreen();
    Instance = this;
    // DisabledStep may have dropped the currency subscription, so each opening subscribes anew.
    SubscribeCurrency();
    RefreshCurrency();
    if (sky::Button* b = closeButton.Get()) {
        b->gameObject()->SetActive(true);
        BindCloseButton();
        b->transform()->SetAsLastSibling();
    }
    ModalPanelController::OpenPanel();
    // Order of choice: the hero asked for by OpenForHero, then the one selected before, then the
    // first non-null entry. The request is cleared after use, so a later plain OpenPanel does not
    // repeat it.
    if (requestedHero) {
        selectedHero = requestedHero;
        requestedHero = nullptr;
    } else if (!selectedHero) {
        auto first = std::find_if(heroInfos.begin(), heroInfos.end(), [](const HeroInfoPtr& h) { return h != nullptr; });
        if (first != heroInfos.end()) selectedHero = *first;
    }
    if (selectedHero) ShowHero(selectedHero);
}

void HeroUpgradeShop::FitScreen() {
    sky::SceneObject* root = panelRoot.Get();
    sky::Transform* image = root ? root->transform()->Find("Image") : nullptr;
    auto* rect = image ? image->gameObject()->GetComponent<sky::RectTransform>() : nullptr;
    if (!rect) return;
    image->SetLocalScale({1, 1, 1});
    image->SetLocalRotation(sky::Quat::Identity());
    rect->Stretch();
}

void HeroUpgradeShop::OpenForHero(const HeroInfoPtr& hero, const std::vector<HeroInfoPtr>* availableHeroes,
                                  std::function<void()> onClosed) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    returnToRoster = std::move(onClosed);
    // Has to be set before OpenPanel, which consumes it; a null hero falls back to the usual
    // choice there.
    requestedHero = hero;
    // A copy: it behaves as the roster's own list (the sync compares entries)
    // and cannot outlive the manager that owns that list.
    if (availableHeroes && !availableHeroes->empty()) {
        // A null or empty list skips this and leaves the current heroes in place.
        heroInfos = *availableHeroes;
        BuildHeroButtons();
    }
    OpenPanel();
}

void HeroUpgradeShop::ClosePanel() {
    if (IsOpen()) {
        ModalPanelController::ClosePanel();
        RunPendingCallback();
        return;
    }
    sky::SceneObject* root = panelRoot.Get();
    // Visibility is read before the base call, which may hide the root. A panel that was already
    // hidden does not run the callback, so a stray close does not send control back to the roster.
    bool wasVisible = root && root->activeSelf();
    ModalPanelController::ClosePanel();
    if (wasVisible) RunPendingCallback();
}

void HeroUpgradeShop::RunPendingCallback() {
    if (!returnToRoster) return;
    // Moved out and cleared before the call, so a callback that closes or reopens the shop neither
    // runs itself again nor loses a new callback stored meanwhile.
    std::function<void()> callback = std::move(returnToRoster);
    returnToRoster = nullptr;
    callback();
}

void HeroUpgradeShop::DisabledStep() {
    // The player data manager can be gone already, for instance during teardown; then there is
    // nothing to unsubscribe from.
    if (PlayerDataManager::instance.Get()) UnsubscribeCurrency();
    ModalPanelController::DisabledStep();
}

void HeroUpgradeShop::SyncHeroRoster() {
    HeroManager* manager = HeroManager::instance.Get();
    if (!manager) manager = sky::FindObjectOfType<HeroManager>(true);
    // An equal list is left alone, as a rebuild would recreate the buttons, reset the scrolling
    // and show the first hero.
    if (!manager || manager->heroInfos.empty() || manager->heroInfos == heroInfos) return;
    // BuildHeroButtons ends by showing the first hero, so the earlier selection is noted and put
    // back if the new list still has it.
    HeroInfoPtr noted = selectedHero;
    heroInfos = manager->heroInfos;
    BuildHeroButtons();
    if (noted && std::find(heroInfos.begin(), heroInfos.end(), noted) != heroInfos.end()) selectedHero = noted;
}

void HeroUpgradeShop::BuildHeroButtons() {
    sky::Transform* content = heroListContent.Get();
    sky::Button* templ = heroButtonTemplate.Get();
    if (!content || !templ) return;
    // Counting down keeps the remaining indexes right even if a child leaves the list at once. The
    // template is spared because it serves as the first button.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        sky::SceneObject* child = content->GetChild(i)->gameObject();
        if (child == templ->gameObject()) continue;
        child->SetActive(false);
        sky::Destroy(child);
    }
    bool first = true;
    for (const HeroInfoPtr& hero : heroInfos) {
        if (!hero) continue;
        // With three heroes the template serves the first and two copies serve the others.
        sky::Button* b = first ? templ : sky::Instantiate(*templ->gameObject(), content)->GetComponent<sky::Button>();
        first = false;
        if (b) ConfigureHeroButton(*b, hero);
    }
    // The new buttons need their layout before the scroll position is set, where 0 is the left
    // end.
    sky::Canvas::ForceUpdateCanvases();
    if (auto* rect = content->gameObject()->GetComponent<sky::RectTransform>())
        sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    for (sky::Transform* t = content->parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject()->GetComponent<sky::ScrollRect>()) {
            scroll->SetHorizontalNormalizedPosition(0);
            break;
        }
    auto shown = std::find_if(heroInfos.begin(), heroInfos.end(), [](const HeroInfoPtr& h) { return h != nullptr; });
    if (shown != heroInfos.end()) ShowHero(*shown);
}

// Sets everything anew, because a copy is made from a template already set up for the first hero
// and brings that hero's name, label and portrait along.
void HeroUpgradeShop::ConfigureHeroButton(sky::Button& button, const HeroInfoPtr& hero) {
    sky::SceneObject* obj = button.gameObject();
    obj->SetName(kButtonPrefix + GetHeroId(hero.get()));
    obj->SetActive(true);
    button.onClick.RemoveAllListeners();
    sky::Ref<HeroUpgradeShop> self(this);
    button.onClick.AddListener([self, hero] {
        if (HeroUpgradeShop* s = self.Get()) s->ShowHero(hero);
    });
    PlaceHeroLabel(*obj, *hero);
    auto* image = obj->GetOrAddComponent<sky::Image>();
    image->sprite = nullptr;
    image->color = kHeroButtonColour;
    button.targetGraphic = image;
    PlaceHeroPortrait(*obj, *hero);
    if (useRosterStyle) ApplyRosterLook(button);
}

void HeroUpgradeShop::PlaceHeroLabel(sky::SceneObject& buttonObject, const HeroInfo& hero) {
    sky::TextGraphic* label = buttonObject.GetComponentInChildren<sky::TextGraphic>(true, false);
    if (!label) return;
    label->gameObject()->SetActive(true);
    label->text = GetHeroId(&hero);
    ShopTextStyle::PlaceHeroLabel(*label);
}

void HeroUpgradeShop::PlaceHeroPortrait(sky::SceneObject& buttonObject, const HeroInfo& hero) {
    // Copies and buttons used before already have this child, so it is created only when absent.
    sky::Transform* found = buttonObject.transform()->Find("Portrait");
    sky::SceneObject* portrait = found ? found->gameObject() : nullptr;
    if (!portrait) {
        portrait = sky::SceneObject::Create("Portrait", buttonObject.transform());
        portrait->transform()->SetParent(buttonObject.transform(), false);
        portrait->AddComponent<sky::RectTransform>();
        portrait->AddComponent<sky::CanvasRenderer>();
        portrait->AddComponent<sky::Image>();
    }
    auto* rect = portrait->GetOrAddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // Insets of 10 left and right, 20 below and 5 above: a button of 100 by 120 gets a portrait
    // area of 80 by 95.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-10, -5});
    // Drawn first, the portrait lies behind the label.
    portrait->transform()->SetAsFirstSibling();
    auto* image = portrait->GetOrAddComponent<sky::Image>();
    // The portrait must not take pointer events meant for the button.
    image->raycastTarget = false;
    image->sprite = hero.sprite;
    image->preserveAspect = true;
    image->color = {1, 1, 1, 1};
}

void HeroUpgradeShop::ApplyRosterLook(sky::Button& button) {
    // GetOrAdd keeps a reconfigured button from collecting a second shear.
    auto* shear = button.gameObject()->GetOrAddComponent<RosterCardShear>();
    shear->Configure(button.gameObject()->GetComponent<sky::RectTransform>());
    button.colors.highlightedColor = kRosterTint;
    button.colors.selectedColor = kRosterTint;
}

void HeroUpgradeShop::RemapRefs(sky::RefRemap& remap) {
    ModalPanelController::RemapRefs(remap);
    remap(heroListContent, heroButtonTemplate, upgradeListContent, skillDescriptionTemplate, currencyText);
    remap(buyButton, closeButton, selectedHeroName, selectedHeroLevel, portraitOverride, statusText);
    remap(selectedHeroPortrait);
    remap(upgradeViews);
}
