// The roster's head crop of its cards, its skills view and the hand-off to the
// upgrade shop.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/ui/hero_portrait_framing.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_skills_view.h"
#include "game/ui/hero_upgrade_shop.h"

void HeroRosterPanel::CreationStep() {
    // Card crops are measured against the mask size, so a resized panel has them worked out again.
    if (auto* rect = gameObject()->GetComponent<sky::RectTransform>())
        rect->sizeChanged.Connect(this, [this] { ApplyPortraitFraming(); });
}

void HeroRosterPanel::ApplyPortraitFraming() {
    for (const Card& card : cards) FrameCard(card);
}

// A card without a portrait image or sprite is left alone. A hero with no framing entry gets the
// default head crop.
void HeroRosterPanel::FrameCard(const Card& card) {
    sky::SceneObject* root = card.root.Get();
    sky::Transform* t = root ? root->transform()->Find("PortraitMask/Portrait") : nullptr;
    auto* picture = t ? t->gameObject()->GetComponent<sky::Image>() : nullptr;
    if (!picture || !picture->sprite) return;
    const PortraitFraming* framing = FramingFor(card.hero);
    if (!framing) return HeroPortraitFraming::ApplyHeadCrop(picture, kCardHeadZoom, 0);
    sky::RectTransform& rect = picture->rectTransform();
    sky::RectTransform* mask = rect.parentRect();
    // heightInFrames is the portrait's height in mask heights: 2.6 with a mask 100 high gives 260,
    // and a sprite of 512 by 1024 then makes the width 130.
    float height = framing->heightInFrames * (mask ? mask->rect().height : 0.0f);
    sky::Rect texels = picture->sprite->rect();
    float aspect = texels.height > 0 ? texels.width / texels.height : 1.0f;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot on the face, anchors at the middle and a zero position together put the face in
    // the centre of the mask, whatever the portrait's size.
    rect.SetPivot(framing->facePivot);
    rect.SetSizeDelta({height * aspect, height});
    rect.SetAnchoredPosition({0, 0});
    picture->preserveAspect = true;
}

bool HeroRosterPanel::SkillsOpen() const { return skillsView.Get() && skillsView->IsOpen(); }

// The large portrait and the skills view take turns. With no view assigned the portrait stays
// visible and the button keeps its closed label, even when open is true.
void HeroRosterPanel::SetSkillsOpen(bool open) {
    HeroSkillsView* view = skillsView.Get();
    if (view) {
        if (open) view->Show(focusedHero);
        else view->Hide();
    }
    if (sky::Image* large = portrait.Get()) large->gameObject()->SetActive(!(open && view));
    if (sky::Button* b = skillsButton.Get())
        if (auto* label = b->gameObject()->GetComponentInChildren<sky::TextGraphic>(true))
            label->text = open && view ? kSkillsOpenLabel : kSkillsClosedLabel;
}

// Prefers the registered shop, then one found in the scene, and only then makes one from the
// template. Null comes back when there is no template either.
HeroUpgradeShop* HeroRosterPanel::FindShop() {
    if (HeroUpgradeShop* shop = HeroUpgradeShop::Instance.Get()) return shop;
    if (HeroUpgradeShop* shop = sky::FindObjectOfType<HeroUpgradeShop>(true)) return shop;
    HeroUpgradeShop* source = upgradeShopTemplate.Get();
    if (!source) return nullptr;
    return sky::Instantiate(*source->gameObject())->GetComponent<HeroUpgradeShop>();
}

void HeroRosterPanel::OpenUpgrades() {
    if (!focusedHero || upgradeOverlayOpen) return;
    HeroUpgradeShop* shop = FindShop();
    if (!shop) {
        if (sky::TextGraphic* t = message.Get()) t->text = kNoShopMessage;
        return;
    }
    // Closing the skills view first brings the portrait back, so the roster is in its plain state
    // when the shop returns to it.
    SetSkillsOpen(false);
    upgradeOverlayOpen = true;
    m_shop = shop;
    SetInert(true);
    static const std::vector<HeroInfoPtr> kNone;
    HeroManager* manager = owner.Get();
    sky::Ref<HeroRosterPanel> self(this);
    shop->OpenForHero(focusedHero, manager ? &manager->heroInfos : &kNone, [self] {
        if (HeroRosterPanel* p = self.Get()) p->ReturnFromUpgrades();
    });
}

// Called by the shop's callback, or by FrameStep once the shop is gone. A fade of 1 makes the
// panel reappear at once instead of fading in again.
void HeroRosterPanel::ReturnFromUpgrades() {
    upgradeOverlayOpen = false;
    m_shop = nullptr;
    fade = 1;
    resumeInputFrame = sky::Time::FrameCount();
    SetInert(false);
    Refresh();
}

// Behind the shop the panel is invisible and takes no pointer events.
void HeroRosterPanel::SetInert(bool inert) {
    if (!group.Get()) group = gameObject()->GetOrAddComponent<sky::CanvasGroup>();
    sky::CanvasGroup* g = group.Get();
    g->alpha = inert ? 0.0f : 1.0f;
    g->interactable = !inert;
    g->blocksRaycasts = !inert;
}
