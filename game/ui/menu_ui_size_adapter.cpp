/*
 * Scales the buttons and texts below one menu object by a shared size from 0 to 1. SetSize and
 * ResetState change the shared value; each enabled adapter applies it on the Changed signal, or
 * from AfterFrameStep when the value differs or the refresh time is up. ApplyNow skips the work
 * unless NeedsPass finds a difference, then handles layouts, buttons, texts and scroll contents in
 * that order. Sizes are computed from remembered bases, so repeated passes do not add up.
 */
#include "game/ui/menu_ui_size_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/team/game_save_prefs.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/menu_text_size_baseline.h"
#include "game/ui/roster_diagonal_layout.h"
#include "game/ui/skill_description_view.h"

namespace {
// NaN is caught first, since clamp would not bring it into the range.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

float SquaredDistance(sky::Vec2 a, sky::Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

sky::Vec2 RectSize(const sky::SceneObject& obj) {
    const auto* rect = obj.GetComponent<sky::RectTransform>();
    return rect ? rect->size() : sky::Vec2{};
}

MenuTextSizeBaseline& BaselineOf(sky::SceneObject& obj) { return *obj.GetOrAddComponent<MenuTextSizeBaseline>(); }

// Buttons placed by a layout that sets their height keep the size it gives them.
bool ButtonKeepsSize(const sky::SceneObject& obj) {
    if (obj.GetComponent<sky::ContentSizeFitter>() || obj.GetComponent<SkillDescriptionView>()) return true;
    sky::Transform* parent = obj.transform()->parent();
    if (!parent) return false;
    sky::SceneObject* p = parent->gameObject();
    if (p->GetComponent<sky::HorizontalLayoutGroup>() || p->GetComponent<RosterDiagonalLayout>()) return true;
    // A vertical layout counts only if it controls its children's height; otherwise the button may
    // grow.
    const auto* vertical = p->GetComponent<sky::VerticalLayoutGroup>();
    return vertical && vertical->childControlHeight;
}
}  // namespace

void MenuUISizeAdapter::SetSize(float value) {
    NormalizedSize = Clamp01(value);
    // Raised even for an unchanged value; NeedsPass then keeps the listeners from redoing the
    // work.
    Changed.Raise();
}

void MenuUISizeAdapter::ResetState() {
    Changed.Clear();
    // The setting is stored as a percentage: a saved 75 gives 0.75, and with nothing saved the
    // size is 0.5. Clearing the listeners first means this change is not signalled; enabled
    // adapters notice it in AfterFrameStep.
    NormalizedSize = Clamp01(GameSavePrefs::GetFloat(kSettingKey, 50.0f) / 100.0f);
}

void MenuUISizeAdapter::CreationStep() {
    if (independentCanvas) MakeIndependentCanvas();
}

void MenuUISizeAdapter::MakeIndependentCanvas() {
    sky::SceneObject* obj = gameObject();
    // Detached first, so that the canvas becomes a root of its own and does not depend on the
    // former parent when scenes change.
    obj->transform()->SetParent(nullptr, false);
    auto* canvas = obj->GetOrAddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::ScreenSpaceOverlay);
    canvas->sortingOrder = kOverlayOrder;
    auto* scaler = obj->GetOrAddComponent<sky::CanvasScaler>();
    scaler->uiScaleMode = sky::UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    obj->GetOrAddComponent<sky::GraphicRaycaster>();
    sky::Scenes::DontDestroyOnLoad(obj);
}

void MenuUISizeAdapter::EnabledStep() {
    m_token = Changed.Connect(this, [this] { ApplyNow(); });
    // -1 lies outside the 0 to 1 range, so the next AfterFrameStep makes a full pass, catching
    // changes missed while disabled.
    m_lastValue = -1;
}

void MenuUISizeAdapter::DisabledStep() { Changed.Disconnect(m_token); }

void MenuUISizeAdapter::AfterFrameStep() {
    // Unscaled time keeps the periodic check running while the game's time is stopped.
    if (m_lastValue == NormalizedSize && sky::Time::UnscaledTime() < m_nextRefresh) return;
    ApplyNow();
}

bool MenuUISizeAdapter::NeedsPass(sky::Vec2 rootSize) const {
    // The distance is squared, so 1e-10 stands for a change of 0.00001 in the root's size.
    if (SquaredDistance(rootSize, m_lastRootSize) >= 1e-10f || m_lastValue != NormalizedSize) return true;
    for (auto* l : gameObject()->GetComponentsInChildren<sky::RichLabel>(true))
        if (!m_tmpSizes.contains(l->GetInstanceID())) return true;
    for (auto* t : gameObject()->GetComponentsInChildren<sky::Text>(true))
        if (!m_legacySizes.contains(t->GetInstanceID())) return true;
    return false;
}

void MenuUISizeAdapter::ApplyNow() {
    if (!isActiveAndEnabled()) return;
    // Set before NeedsPass, so a check that finds nothing also waits the full interval; the
    // searches through the children are not repeated each frame.
    m_nextRefresh = sky::Time::UnscaledTime() + kRefreshSeconds;
    sky::Vec2 rootSize = RectSize(*gameObject());
    if (!NeedsPass(rootSize)) return;
    m_lastRootSize = rootSize;
    m_lastValue = NormalizedSize;
    // Size 0 leaves texts at their base and size 1 gives the maximum. With a maximum of 1.5, size
    // 0.5 gives 1.25.
    float textScale = 1 + (maximumTextScale - 1) * Clamp01(NormalizedSize);
    // Brings pending layout up to date, because the steps below read actual rectangle sizes.
    sky::Canvas::ForceUpdateCanvases();
    for (auto* grid : gameObject()->GetComponentsInChildren<RosterDiagonalLayout>(true))
        grid->ApplyAccessibilityScale(NormalizedSize);
    // Comes before the texts: ScaleText fits a text to its rectangle, which may stretch with its
    // button.
    ScaleButtons();
    for (auto* l : gameObject()->GetComponentsInChildren<sky::RichLabel>(true)) ScaleLabel(*l, textScale);
    for (auto* t : gameObject()->GetComponentsInChildren<sky::Text>(true)) ScaleText(*t, textScale);
    // Has to follow the text scaling, as the heights of cards and scroll contents depend on the
    // new font sizes.
    RelayoutCardsAndScrolls();
    if (auto* roster = gameObject()->GetComponent<HeroRosterPanel>()) roster->ApplyPortraitFraming();
}

// Cards keep their expansion at the new text sizes; scroll contents follow at once.
void MenuUISizeAdapter::RelayoutCardsAndScrolls() {
    for (auto* card : gameObject()->GetComponentsInChildren<SkillDescriptionView>(true)) {
        sky::Transform* text = card->transform()->Find("EffectDescription");
        // Passes the card's present state back in, so it is laid out again without opening or
        // closing. A card with no "EffectDescription" child counts as collapsed.
        card->SetExpanded(text && text->gameObject()->activeSelf(), true);
    }
    for (auto* scroll : gameObject()->GetComponentsInChildren<sky::ScrollRect>(true))
        if (sky::RectTransform* content = scroll->content.Get()) sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void MenuUISizeAdapter::ScaleButtons() {
    for (auto* b : gameObject()->GetComponentsInChildren<sky::Button>(true)) {
        sky::SceneObject* obj = b->gameObject();
        auto* rect = obj->GetComponent<sky::RectTransform>();
        if (!rect || ButtonKeepsSize(*obj)) continue;
        int id = rect->GetInstanceID();
        // Recorded on the first pass only, before this adapter has changed the button; later
        // passes start from these values.
        if (!m_buttonSizes.contains(id)) {
            m_buttonSizes[id] = rect->sizeDelta();
            // The real height is kept beside sizeDelta because for stretched anchors sizeDelta is
            // only a difference from the parent and may be 0.
            m_buttonHeights[id] = rect->size().y;
        }
        sky::Vec2 base = m_buttonSizes[id];
        // Only the height grows. With a growth factor of 0.2, a button 100 high gains 10 at size
        // 0.5 and 20 at size 1.
        rect->SetSizeDelta({base.x, base.y + m_buttonHeights[id] * kButtonGrowth * NormalizedSize});
    }
}

void MenuUISizeAdapter::ScaleLabel(sky::RichLabel& label, float textScale) {
    int id = label.GetInstanceID();
    auto found = m_tmpSizes.find(id);
    float base = 0;
    if (found != m_tmpSizes.end()) {
        base = found->second;
    } else {
        MenuTextSizeBaseline& baseline = BaselineOf(*label.gameObject());
        // With auto sizing on, fontSize is merely the last fitted result, so the upper limit
        // serves as the base. A baseline already on the object wins, as the current size may be
        // scaled.
        if (baseline.size <= 0) baseline.size = label.enableAutoSizing ? label.fontSizeMax : label.fontSize;
        base = baseline.size;
        m_tmpSizes[id] = base;
    }
    label.fontSize = textScale * base;
    // These labels can take more height, so they wrap at the full size; the others must fit the
    // space they have and may shrink.
    bool grows = label.gameObject()->GetComponent<sky::ContentSizeFitter>() ||
                 label.gameObject()->name() == "EffectDescription";
    if (grows) {
        label.enableAutoSizing = false;
        label.enableWordWrapping = true;
        label.overflowMode = sky::TextOverflowModes::Overflow;
    } else {
        label.enableAutoSizing = true;
        // A base of 20 at scale 1.25 may range from 12 to 25; a base of 10 stops at 8 rather than
        // 6.
        label.fontSizeMin = std::max(8.0f, 0.6f * base);
        label.fontSizeMax = textScale * base;
        label.overflowMode = sky::TextOverflowModes::Truncate;
    }
    label.ForceMeshUpdate();
}

void MenuUISizeAdapter::ScaleText(sky::Text& text, float textScale) {
    int id = text.GetInstanceID();
    auto found = m_legacySizes.find(id);
    int base = 0;
    if (found != m_legacySizes.end()) {
        base = found->second;
    } else {
        MenuTextSizeBaseline& baseline = BaselineOf(*text.gameObject());
        if (baseline.size <= 0) baseline.size = static_cast<float>(text.fontSize);
        // By default nearbyint rounds halves to the even number, so 12.5 becomes 12 and 17.5
        // becomes 18.
        base = static_cast<int>(std::nearbyint(baseline.size));
        m_legacySizes[id] = base;
    }
    int size = static_cast<int>(std::nearbyint(textScale * static_cast<float>(base)));
    text.resizeTextForBestFit = false;
    // The full size and overflow modes are set before measuring, because the preferred width and
    // height below depend on them.
    text.fontSize = size;
    text.horizontalOverflow = sky::HorizontalWrapMode::Overflow;
    text.verticalOverflow = sky::VerticalWrapMode::Truncate;
    sky::Vec2 rect = RectSize(*text.gameObject());
    // Leaves 16 units of width and 8 of height free. A rectangle 106 wide offers 90; a text that
    // wants 120 gets a factor of 0.75, and size 20 becomes 15. The cap of 1 prevents enlarging,
    // and the inner limits keep tiny rectangles and empty texts from giving zero or negative
    // terms.
    float fit = std::min({1.0f, std::max(1.0f, rect.x - 16) / std::max(1.0f, text.preferredWidth()),
                          std::max(1.0f, rect.y - 8) / std::max(1.0f, text.preferredHeight())});
    // Rounds down so the result does not exceed the fit, but readability wins below 8: such a text
    // keeps size 8 and may be cut off at the bottom.
    text.fontSize = std::max(8, static_cast<int>(std::floor(fit * static_cast<float>(size))));
}
