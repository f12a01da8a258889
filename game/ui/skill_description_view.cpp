/*
 * Builds and runs one upgrade card. Configure gathers or makes the card's parts, collapses it at
 * once, writes its texts and then lets RefreshUnlockState sort it into bought, next or locked
 * against the purchased level. Clicks are only passed on: the card goes to the shop's
 * SelectUpgrade, the upgrade button to PurchaseUpgrade, each with the stored effect. SetExpanded
 * works out a target height and either writes it to the layout element directly or leaves it to
 * AnimateLayoutHeight, and the parent's layout is rebuilt after each height change.
 */
#include "game/ui/skill_description_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/hero_info.h"
#include "game/ui/hero_upgrade_shop.h"

namespace {
// The animation covers a fraction of the remaining distance each frame and would creep towards its
// target for a long time; within this distance it takes the exact target and ends.
constexpr float kAnimationDone = 0.1f;


// The parent's layer is copied to the child. Callers use the RectTransform added here without a
// null check.
sky::SceneObject* MakeChild(const char* name, sky::SceneObject& parent) {
    sky::SceneObject* obj = sky::SceneObject::Create(name, parent.transform());
    obj->transform()->SetParent(parent.transform(), false);
    obj->SetLayer(parent.layer());
    obj->AddComponent<sky::RectTransform>();
    obj->AddComponent<sky::CanvasRenderer>();
    return obj;
}

// Created texts take the title's font and material, so a card reads as one.
void CopyFont(sky::RichLabel& label, const sky::TextGraphic* title) {
    if (!title) return;
    label.font = title->font;
    label.SetMaterial(title->material());
}
}  // namespace

SkillDescriptionView::SkillDescriptionView()
    : collapsedHeight(101.12f), expandedExtraHeight(126.3f), layoutAnimationSpeed(18) {}

// The parts come first because the later steps read them: a created button copies the place of
// completedMark, and created texts copy the font of sectionName. Calling this again for another
// level reuses the parts it already has.
void SkillDescriptionView::Configure(HeroUpgradeShop* owner, const HeroLevelEffect& levelEffect, int purchasedLevel) {
    shop = owner;
    effect = levelEffect;
    FindParts();
    EnsureUpgradeButton();
    EnsureEffectDescription();
    EnsureLayoutElement();
    cardBackground = gameObject()->GetComponent<sky::Image>();
    // A height of 1 or less is not taken as a real size; collapsedHeight then keeps its earlier
    // value, 101.12 unless something changed it.
    if (auto* rect = gameObject()->GetComponent<sky::RectTransform>(); rect && rect->sizeDelta().y > 1)
        collapsedHeight = rect->sizeDelta().y;
    // Painted from `unlocked` before the refresh below: a fresh card shows the
    // locked background until its next expansion change.
    SetExpanded(false, true);
    if (sky::TextGraphic* title = sectionName.Get())
        title->text = sky::Format(kTitleFormat, levelEffect.level, Price(levelEffect));
    if (sky::RichLabel* text = effectDescription.Get())
        text->text = HeroInfo::IsBlank(levelEffect.description) ? HeroInfo::kMissingEffectText : levelEffect.description;
    RefreshUnlockState(purchasedLevel);
    if (sky::Button* b = button.Get()) {
        // Cleared first so that a card configured twice still calls Select once per click.
        b->onClick.RemoveAllListeners();
        // The listener holds a Ref and looks the view up at click time, so a click after the view
        // is gone does nothing.
        sky::Ref<SkillDescriptionView> self(this);
        b->onClick.AddListener([self] {
            if (SkillDescriptionView* v = self.Get()) v->Select();
        });
    }
}

// Fills only the references that are still empty, so parts assigned beforehand win over the lookup
// by child name. Title and mark are not created when absent; the code that uses them checks for
// null.
void SkillDescriptionView::FindParts() {
    if (!button.Get()) button = gameObject()->GetComponent<sky::Button>();
    sky::Transform* t = transform();
    if (!sectionName.Get())
        if (sky::Transform* c = t->Find("SectionName")) sectionName = c->gameObject()->GetComponent<sky::TextGraphic>();
    if (!completedMark.Get())
        if (sky::Transform* c = t->Find("Completed")) completedMark = c->gameObject();
}

// SetExpanded calls this before it writes through layoutElement without a check.
void SkillDescriptionView::EnsureLayoutElement() {
    if (!layoutElement.Get()) layoutElement = gameObject()->GetOrAddComponent<sky::LayoutElement>();
}

// Takes the button already referenced, then a child named "Upgrade", and creates one only when
// both are missing. CreateUpgradeButton sets the button and label references itself, hence the
// early return.
void SkillDescriptionView::EnsureUpgradeButton() {
    sky::Button* b = upgradeButton.Get();
    if (!b)
        if (sky::Transform* c = transform()->Find("Upgrade")) b = c->gameObject()->GetComponent<sky::Button>();
    if (!b) {
        CreateUpgradeButton();
        return;
    }
    upgradeButton = b;
    if (!upgradeButtonLabel.Get()) upgradeButtonLabel = b->gameObject()->GetComponentInChildren<sky::TextGraphic>(true);
}

// The button takes the exact place of the completed mark. They can share it because
// RefreshUnlockState shows the mark for a bought level and the button for the next one, never
// both.
void SkillDescriptionView::CreateUpgradeButton() {
    sky::SceneObject* obj = MakeChild("Upgrade", *gameObject());
    auto* rect = obj->GetComponent<sky::RectTransform>();
    sky::SceneObject* mark = completedMark.Get();
    sky::Image* markImage = mark ? mark->GetComponent<sky::Image>() : nullptr;
    if (auto* markRect = mark ? mark->GetComponent<sky::RectTransform>() : nullptr) {
        rect->SetAnchors(markRect->anchorMin(), markRect->anchorMax());
        rect->SetPivot(markRect->pivot());
        rect->SetSizeDelta(markRect->sizeDelta());
        rect->SetAnchoredPosition(markRect->anchoredPosition());
        obj->transform()->SetLocalRotation(mark->transform()->localRotation());
        obj->transform()->SetLocalScale(mark->transform()->localScale());
    } else {
        // Without a mark to copy, the button hangs on the middle of the card's right edge. Its
        // centre is 100.5 left of that edge and half its width is about 75, which leaves a gap of
        // about 25.5.
        rect->SetAnchors({1, 0.5f}, {1, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({149.973f, 100});
        rect->SetAnchoredPosition({-100.5f, 0});
    }
    auto* image = obj->AddComponent<sky::Image>();
    if (markImage) {
        image->sprite = markImage->sprite;
        image->type = markImage->type;
    }
    image->color = {0.12f, 0.12f, 0.12f, 1};
    auto* b = obj->AddComponent<sky::Button>();
    b->targetGraphic = image;
    b->colors.normalColor = {1, 1, 1, 1};
    b->colors.highlightedColor = {0.75f, 1, 0.75f, 1};
    b->colors.pressedColor = {0.45f, 0.8f, 0.45f, 1};
    b->colors.disabledColor = {0.35f, 0.35f, 0.35f, 0.6f};
    upgradeButton = b;
    CreateUpgradeLabel(*obj);
}

// Fills the whole button with a label whose size adapts between 14 and 30. The label ignores
// raycasts, leaving pointer hits to the button's image.
void SkillDescriptionView::CreateUpgradeLabel(sky::SceneObject& buttonObject) {
    sky::SceneObject* obj = MakeChild("Label", buttonObject);
    obj->GetComponent<sky::RectTransform>()->Stretch();
    auto* label = obj->AddComponent<sky::RichLabel>();
    CopyFont(*label, sectionName.Get());
    // Stands until RefreshUnlockState replaces it with the text that includes the price.
    label->text = kUpgradeText;
    label->color = {1, 1, 1, 1};
    label->alignment = sky::TextAlignmentOptions::Center;
    label->enableAutoSizing = true;
    label->fontSizeMin = 14;
    label->fontSizeMax = 30;
    label->raycastTarget = false;
    upgradeButtonLabel = label;
}

// Finds the text by child name or creates it below the collapsed part of the card, stretched
// across the width. The size delta of -48 leaves 24 free on each side.
void SkillDescriptionView::EnsureEffectDescription() {
    if (!effectDescription.Get())
        if (sky::Transform* c = transform()->Find("EffectDescription"))
            effectDescription = c->gameObject()->GetComponent<sky::RichLabel>();
    if (effectDescription.Get()) return;
    sky::SceneObject* obj = MakeChild("EffectDescription", *gameObject());
    auto* rect = obj->GetComponent<sky::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // The 16 taken off are 8 above and 8 below the text: with the default 126.3 the text is 110.3
    // high and starts 8 under the collapsed height. ExpandedExtra uses the same 16 when it resizes
    // the text.
    rect->SetSizeDelta({-48, std::max(expandedExtraHeight - 16, 60.0f)});
    rect->SetAnchoredPosition({0, -8 - collapsedHeight});
    auto* text = obj->AddComponent<sky::RichLabel>();
    CopyFont(*text, sectionName.Get());
    text->text = HeroInfo::kMissingEffectText;
    text->color = {0.92f, 0.92f, 0.92f, 1};
    text->alignment = sky::TextAlignmentOptions::TopLeft;
    text->enableAutoSizing = true;
    text->fontSizeMin = 16;
    text->fontSizeMax = 28;
    text->enableWordWrapping = true;
    text->overflowMode = sky::TextOverflowModes::Ellipsis;
    text->raycastTarget = false;
    // Starts hidden; SetExpanded switches it on and off with the expansion.
    obj->SetActive(false);
    effectDescription = text;
}

// With purchasedLevel 2, levels 1 and 2 are bought, level 3 is next and level 4 is locked. A card
// without an effect counts as locked. The background is not repainted here; SetExpanded does that
// from `unlocked`.
void SkillDescriptionView::RefreshUnlockState(int purchasedLevel) {
    const bool next = effect && effect->level == purchasedLevel + 1;
    const bool bought = effect && purchasedLevel >= effect->level;
    unlocked = next || bought;
    if (sky::TextGraphic* title = sectionName.Get()) title->color = bought ? kBoughtTitle : next ? kNextTitle : kLockedTitle;
    if (sky::SceneObject* mark = completedMark.Get()) mark->SetActive(bought);
    if (sky::Button* b = upgradeButton.Get()) {
        b->gameObject()->SetActive(next);
        b->SetInteractable(next);
        // Dropped on every refresh, so repeated refreshes leave one listener on the next level and
        // none on a card that is bought or locked.
        b->onClick.RemoveAllListeners();
        if (next) {
            sky::Ref<SkillDescriptionView> self(this);
            b->onClick.AddListener([self] {
                if (SkillDescriptionView* v = self.Get()) v->Upgrade();
            });
        }
    }
    if (sky::TextGraphic* label = upgradeButtonLabel.Get(); label && effect)
        label->text = sky::Format(kUpgradePriceFormat, Price(*effect));
}

// Returns the height the card gains when expanded and resizes the text to fit it. A text that
// prefers 200 gives 224 and a text height of 208; one that prefers 80 would give 104, so the
// configured 126.3 stands. The width is held at 1 or more, since a text not laid out yet may have
// none.
float SkillDescriptionView::ExpandedExtra() {
    float extra = expandedExtraHeight;
    sky::RichLabel* text = effectDescription.Get();
    if (!text) return extra;
    auto& rect = text->rectTransform();
    float preferred = text->GetPreferredValues(std::max(rect.rect().width, 1.0f), 0).y;
    extra = std::max(extra, preferred + 24);
    rect.SetSizeDelta({rect.sizeDelta().x, extra - 16});
    return extra;
}

void SkillDescriptionView::SetExpanded(bool expanded, bool immediate) {
    EnsureLayoutElement();
    if (sky::RichLabel* text = effectDescription.Get()) text->gameObject()->SetActive(expanded);
    if (sky::Image* background = cardBackground.Get())
        background->color = expanded ? kExpandedBackground : unlocked ? kUnlockedBackground : kLockedBackground;
    const float target = collapsedHeight + (expanded ? ExpandedExtra() : 0.0f);
    // A routine still heading for the old target would write the same height as the new one, and
    // the two would pull against each other.
    if (layoutRoutine.IsRunning()) StopRoutine(layoutRoutine);
    layoutRoutine = {};
    // A card that is not in the hierarchy cannot run a routine: it settles at once.
    if (immediate || !gameObject()->activeInHierarchy()) {
        layoutElement->preferredHeightValue = target;
        RebuildParentLayout();
        return;
    }
    layoutRoutine = StartRoutine(AnimateLayoutHeight(target));
}

sky::Routine SkillDescriptionView::AnimateLayoutHeight(float target) {
    // A negative preferred height means none has been set, so the animation starts from the
    // collapsed height.
    if (sky::LayoutElement* e = layoutElement.Get(); e && e->preferredHeightValue < 0)
        e->preferredHeightValue = collapsedHeight;
    for (;;) {
        // Fetched anew each frame, because the element can be destroyed while the routine waits.
        sky::LayoutElement* e = layoutElement.Get();
        if (!e) co_return;
        float h = e->preferredHeightValue;
        if (std::abs(h - target) <= kAnimationDone) {
            e->preferredHeightValue = target;
            RebuildParentLayout();
            layoutRoutine = {};
            co_return;
        }
        // Capped at 1: a long frame lands on the target instead of overshooting ever further.
        float k = std::min(1.0f, layoutAnimationSpeed * sky::Time::UnscaledDeltaTime());
        e->preferredHeightValue = h + (target - h) * k;
        RebuildParentLayout();
        co_await sky::Wait::Frame();
    }
}

// Rebuilds the parent rather than the card, so that the neighbouring cards move along with the new
// height at once. A parent without a RectTransform is left alone.
void SkillDescriptionView::RebuildParentLayout() {
    sky::Transform* parent = transform()->parent();
    if (auto* rect = parent ? parent->gameObject()->GetComponent<sky::RectTransform>() : nullptr)
        sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Does nothing before Configure has stored an effect or once the shop is gone; the same holds for
// Upgrade.
void SkillDescriptionView::Select() {
    if (HeroUpgradeShop* s = shop.Get(); s && effect) s->SelectUpgrade(this, *effect);
}

void SkillDescriptionView::Upgrade() {
    if (HeroUpgradeShop* s = shop.Get(); s && effect) s->PurchaseUpgrade(this, *effect);
}

// Lists every Ref field of the class; a new Ref field has to be added here too.
void SkillDescriptionView::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(button, sectionName, completedMark, upgradeButton, upgradeButtonLabel, effectDescription);
    remap(layoutElement, cardBackground, shop);
}
