/*
 * Shows a flame and a stack number at a slot position of the bound target. Bind stores the target
 * and the stack reader and builds the badge on first use; AfterFrameStep then polls the reader and
 * moves, updates or hides the badge. Once the count reaches zero the reader is dropped, and the
 * badge stays hidden until the next Bind.
 */
#include "game/ui/sirin_ignition_indicator.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/ui/element_ui.h"

namespace {
sky::RectTransform* Box(sky::SceneObject& obj, sky::Vec2 size, sky::Vec2 at) {
    auto* r = obj.GetOrAddComponent<sky::RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}
}  // namespace

void SirinIgnitionIndicator::Bind(Mainbehavier* target, std::function<int()> readStacks) {
    m_target = target;
    m_readStacks = std::move(readStacks);
    if (!m_badge.IsSet()) BuildBadge();
}

void SirinIgnitionIndicator::BuildBadge() {
    sky::SceneObject* root = sky::SceneObject::Create(kBadgeName);
    // At the scale of 0.025 set below, 64 by 36 becomes 1.6 by 0.9 world units.
    Box(*root, {64, 36}, {0, 0});
    auto* canvas = root->AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::WorldSpace);
    // After the canvas: a canvas made in screen space takes the scale over.
    root->transform()->SetLocalScale({0.025f, 0.025f, 0.025f});
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = 5;

    sky::SceneObject* flameObj = sky::SceneObject::Create("Flame", root->transform());
    Box(*flameObj, {32, 32}, {0, 0});
    auto* flame = flameObj->AddComponent<sky::Image>();
    flame->sprite = sky::Resources::Load<sky::Sprite>(kFlameSprite);
    flame->preserveAspect = true;
    flame->raycastTarget = false;
    // Without its sprite the flame is switched off and the number shows alone.
    flame->SetEnabled(flame->sprite != nullptr);

    sky::SceneObject* stacksObj = sky::SceneObject::Create("Stacks", root->transform());
    Box(*stacksObj, {34, 36}, {14, -8});
    auto* label = stacksObj->AddComponent<sky::RichLabel>();
    label->font = sky::Fonts::Get(kBadgeFont);  // the game font stands in when absent
    label->fontSize = 26;
    label->bold = true;
    label->alignment = sky::TextAlignmentOptions::Center;
    label->color = {248 / 255.0f, 219 / 255.0f, 1, 1};
    label->raycastTarget = false;

    // Starts hidden; AfterFrameStep shows it once it has a count and has placed it.
    root->SetActive(false);
    m_badge = root;
    m_number = label;
}

// Asks the reader directly, so the answer can be ahead of the number on the badge.
bool SirinIgnitionIndicator::HasStacks() const { return m_readStacks && m_readStacks() > 0; }

void SirinIgnitionIndicator::AfterFrameStep() {
    if (!m_readStacks) return;
    int count = m_readStacks();
    sky::SceneObject* b = m_badge.Get();
    if (count <= 0) {
        if (b) b->SetActive(false);
        // Ends the polling; later frames return at the first test.
        m_readStacks = nullptr;
        m_displayedStacks = 0;
        return;
    }
    // The text is rebuilt only when the count changes, not every frame.
    if (count != m_displayedStacks)
        if (sky::RichLabel* label = m_number.Get()) label->text = std::to_string(count);
    m_displayedStacks = count;
    if (!b) return;
    // If the target is gone while stacks remain, the badge stays where it last was.
    if (Mainbehavier* target = m_target.Get()) b->transform()->SetPosition(元素ui::GetSlotPosition(*target, 2, true));
    b->SetActive(true);
}

// The badge is created without a parent, so it has to be hidden here explicitly; AfterFrameStep
// shows it again while stacks remain.
void SirinIgnitionIndicator::DisabledStep() {
    if (sky::SceneObject* b = m_badge.Get()) b->SetActive(false);
}

// For the same reason the badge has to be destroyed along with its indicator, or it would be left
// in the scene.
void SirinIgnitionIndicator::DestroyedStep() {
    if (sky::SceneObject* b = m_badge.Get()) sky::Destroy(b);
}
