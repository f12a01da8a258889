/*
 * Makes menu widgets in code: canvases, framed panels, labels and buttons, with the frames painted
 * pixel by pixel. Panels and buttons both take their look from FrameSprite, at one texture pixel
 * per unit of size. A button gets three such frames, and MenuButtonLook picks among them on each
 * frame step from the button's state. DecorateButton does this work on an object that already
 * exists; MenuButton first makes the box for it.
 */
#include "content/ui/menu_widgets.h"

#include <algorithm>

#include "content/ui/hud_box.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace content {

namespace {

// Swaps a button's frame sprite with its state: selected or hovered, pressed,
// else normal. The colour tint still dims a disabled button.
class MenuButtonLook final : public sky::Behaviour {
public:
    SKY_COMPONENT(MenuButtonLook)
    sky::Ref<sky::Image> frame;
    // Unset for a button without a caption. Its alpha is rewritten on each frame step, so a fade
    // set from elsewhere does not last.
    sky::Ref<sky::Text> caption;
    sky::SpritePtr normal, selected, pressed;

    void FrameStep() override {
        auto* button = gameObject()->GetComponent<sky::Button>();
        sky::Image* image = frame.Get();
        if (!button || !image) return;
        sky::SelectionState state = button->currentSelectionState();
        const sky::SpritePtr& look = state == sky::SelectionState::Pressed   ? pressed
                                     : state == sky::SelectionState::Selected ||
                                               state == sky::SelectionState::Highlighted
                                         ? selected
                                         : normal;
        // Only a real change marks the vertices dirty; an idle button costs a comparison.
        if (image->sprite != look) {
            image->sprite = look;
            image->SetVerticesDirty();
        }
        // A button that cannot be used reads as greyed out, caption included.
        if (sky::Text* text = caption.Get()) text->color.a = button->IsInteractable() ? 1.0f : 0.4f;
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(frame, caption); }
};

// Each channel stops at zero and alpha is kept: 36, 42, 62 less 24 gives 12, 18, 38. A negative
// amount could pass 255 and wrap in the cast.
sky::Color32 Darker(sky::Color32 c, int by) {
    auto d = [by](uint8_t v) { return static_cast<uint8_t>(std::max(0, v - by)); };
    return {d(c.r), d(c.g), d(c.b), c.a};
}

}  // namespace

sky::SceneObject* MenuCanvas(const std::string& name, int sortingOrder) {
    auto* o = sky::SceneObject::Create(name);
    o->AddComponent<sky::RectTransform>();
    o->AddComponent<sky::Canvas>()->sortingOrder = sortingOrder;
    o->AddComponent<sky::GraphicRaycaster>();
    return o;
}

// Creates one on every call without looking for another, so call it once per scene.
void MenuEventSystem() { sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>(); }

// Three pixels a side is the least that leaves anything inside the rim. At 3 or 4 that inside is
// all the darker shade; the plain fill first shows at 5 by 5, in the centre pixel.
sky::SpritePtr FrameSprite(const std::string& name, int w, int h, sky::Color32 rim, sky::Color32 fill) {
    w = std::max(w, 3);
    h = std::max(h, 3);
    auto texture = sky::Texture::Create(w, h, name);
    texture->Fill(fill);
    const sky::Color32 inner = Darker(fill, 24);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // A rim pixel such as (0, 1) passes both tests, so the edge has to be asked first.
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            bool second = x == 1 || y == 1 || x == w - 2 || y == h - 2;
            if (edge) texture->SetPixel32(x, y, rim);
            else if (second) texture->SetPixel32(x, y, inner);
        }
    // Clipped corners read as pixel-art panels rather than boxes.
    texture->SetPixel32(0, 0, {0, 0, 0, 0});
    // The corners are cleared after the loop, which would otherwise paint the rim over them.
    texture->SetPixel32(w - 1, 0, {0, 0, 0, 0});
    texture->SetPixel32(0, h - 1, {0, 0, 0, 0});
    texture->SetPixel32(w - 1, h - 1, {0, 0, 0, 0});
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                         100, name);
}

sky::Image* MenuPanel(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                      sky::Color32 rim, sky::Color32 fill) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    // The casts drop fractions: a width of 120.7 gets a texture 120 pixels wide.
    image->sprite = FrameSprite(name, static_cast<int>(size.x), static_cast<int>(size.y), rim, fill);
    return image;
}

sky::Text* MenuLabel(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                     const std::string& text, int fontSize, sky::TextAnchor alignment, sky::Color color) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    auto* label = rect->gameObject()->AddComponent<sky::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Keeps a label laid over a button from taking the pointer from the frame beneath.
    label->raycastTarget = false;
    return label;
}

// Call once per object: an Image already there is reused and its sprite replaced, but the look and
// the button are added anew.
sky::Button* DecorateButton(sky::SceneObject& o, sky::Vec2 size, const std::string& caption, int fontSize) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    auto* frame = o.GetOrAddComponent<sky::Image>();
    frame->sprite = FrameSprite(o.name(), w, h, {120, 132, 160, 255}, {36, 42, 62, 235});
    auto* look = o.AddComponent<MenuButtonLook>();
    look->frame = frame;
    look->normal = frame->sprite;
    look->selected = FrameSprite(o.name() + "Selected", w, h, {255, 214, 92, 255}, {58, 62, 88, 240});
    look->pressed = FrameSprite(o.name() + "Pressed", w, h, {255, 238, 170, 255}, {86, 74, 46, 245});
    auto* button = o.AddComponent<sky::Button>();
    button->targetGraphic = frame;
    if (!caption.empty()) look->caption = MenuLabel("Label", o.transform(), {0.5f, 0.5f}, size, {0, 0}, caption, fontSize);
    return button;
}

sky::Button* MenuButton(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at, const std::string& caption, int fontSize) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    return DecorateButton(*rect->gameObject(), size, caption, fontSize);
}

}  // namespace content
