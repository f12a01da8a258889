/*
 * Creates the art and templates of the combat UI in code: element symbols and a disc drawn pixel
 * by pixel, a health bar, and an element icon with its animation. RegisterCombatUiContent puts
 * them under the names by which scenes and templates ask for them. The icon template loads its
 * symbols by the paths they were registered under, so both loops must build the path alike. The
 * small part helpers feed BuildBarParts, which wires the finished pieces into a HealthBar.
 */
#include "content/ui/combat_ui_content.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/ui/element_ui.h"
#include "game/ui/health_bar.h"
#include "game/ui/health_bar_fx.h"

namespace content {

void BuildCombatHud(sky::Scene& scene);  // combat_hud_scene.cpp

namespace {
// 5 x 5 symbols, top row first: ice, rock, water, fire, grass, thunder, wind, none.
constexpr std::array<const char*, 8> kSymbols = {
    "#.#.#.###.###.#.#.#", "..#...###.#####", ".#..###########.###.", ".#...##.#######.###.",
    "..#..###.#####..#..", "..##.##..###..##.##..", "###.....#####.....###", ".....#...#.#...#....."};

// Each symbol is drawn in its element's colour with a dark rim, so it reads
// over any background; "none" is left empty, so a creature without an element
// shows nothing above its head.
constexpr std::array<sky::Color32, 8> kSymbolColours = {{{0x42, 0xF5, 0xF9, 255}, {0xFF, 0xAF, 0x17, 255},
                                                       {0x13, 0x7D, 0xE7, 255}, {0xFF, 0x13, 0x07, 255},
                                                       {0x00, 0xDB, 0x0F, 255}, {0x9C, 0x1A, 0xFF, 255},
                                                       {0x2E, 0xEC, 0x74, 255}, {0, 0, 0, 0}}};
constexpr int kNoneSymbol = 7;

// Draws a 5 x 5 symbol into 7 x 7 pixels, the extra pixel on each side being room for the rim.
// Symbol rows count from the top and texture rows from the bottom, hence 5 - y: the cell (0, 0)
// lands on pixel (1, 5), and the rim above it on (1, 6).
sky::SpritePtr Glyph(int index) {
    auto texture = sky::Texture::Create(7, 7, "ElementSymbol" + std::to_string(index));
    texture->Fill({0, 0, 0, 0});
    if (index != kNoneSymbol) {
        std::string bits = kSymbols[static_cast<size_t>(index)];
        // Strings may stop short of 25 cells; the padding makes the rest empty and keeps the index
        // in on() inside the string.
        bits.resize(25, '.');
        auto on = [&bits](int x, int y) {
            // Cells outside the grid read as empty, so the rim test may ask for neighbours beyond
            // the edge.
            return x >= 0 && x < 5 && y >= 0 && y < 5 && bits[static_cast<size_t>(y * 5 + x)] == '#';
        };
        for (int y = -1; y < 6; ++y)
            for (int x = -1; x < 6; ++x) {
                bool rim = on(x - 1, y) || on(x + 1, y) || on(x, y - 1) || on(x, y + 1);
                if (on(x, y)) texture->SetPixel32(x + 1, 5 - y, kSymbolColours[static_cast<size_t>(index)]);
                else if (rim) texture->SetPixel32(x + 1, 5 - y, {20, 20, 28, 255});
            }
    }
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, 7, 7}, {3.5f, 3.5f}, 16);
}

sky::SpritePtr Disc(int size, sky::Color32 c) {
    auto texture = sky::Texture::Create(size, size);
    float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, hence the half. With size 16 the radius is 8: pixel (0,
            // 0) gives 56.25 + 56.25 = 112.5, over 64 and so clear, while (7, 0) gives 0.25 +
            // 56.25 = 56.5 and is filled.
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            texture->SetPixel32(x, y, dx * dx + dy * dy <= r * r ? c : sky::Color32{0, 0, 0, 0});
        }
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)},
                               {r, r}, 16);
}

sky::Image* Part(const char* name, sky::Transform* parent, sky::Vec2 min, sky::Vec2 max, sky::Color c) {
    sky::SceneObject* obj = sky::SceneObject::Create(name, parent);
    auto* rect = obj->AddComponent<sky::RectTransform>();
    // With zero offsets the part covers exactly its anchor fractions and follows the parent's
    // size.
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* image = obj->AddComponent<sky::Image>();
    image->color = c;
    // A bar is only shown, so it must not catch pointer events meant for what lies under it.
    image->raycastTarget = false;
    return image;
}

sky::Image* FilledPart(const char* name, sky::Transform* parent, sky::Vec2 min, sky::Vec2 max, sky::Color c) {
    sky::Image* image = Part(name, parent, min, max, c);
    image->type = sky::ImageType::Filled;
    image->fillMethod = sky::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}

// A slider whose fill rect is a plain image stretched by the value.
sky::Slider* SliderPart(const char* name, sky::Transform* parent, sky::Vec2 min, sky::Vec2 max, sky::Color c) {
    sky::SceneObject* obj = sky::SceneObject::Create(name, parent);
    auto* rect = obj->AddComponent<sky::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* slider = obj->AddComponent<sky::Slider>();
    slider->fillRect = Part("Fill", obj->transform(), {0, 0}, {1, 1}, c)->gameObject()->GetComponent<sky::RectTransform>();
    slider->SetValueWithoutNotify(0);
    return slider;
}
}  // namespace

// The bar parts shared by creature bars and the HUD's boss bar.
HealthBar* BuildBarParts(sky::SceneObject& root, sky::Color fillColour) {
    // Heights are fractions of the root: stagger at the bottom from 0 to 0.22, health from 0.3 to
    // 0.8, shield on top from 0.8 to 1. Trail is created before Fill in the same rectangle, so it
    // lies behind and shows only where Fill has shrunk.
    sky::Transform* t = root.transform();
    Part("Background", t, {0, 0.3f}, {1, 1}, {0.08f, 0.08f, 0.1f, 0.9f});
    sky::Image* trail = FilledPart("Trail", t, {0, 0.3f}, {1, 0.8f}, {0.95f, 0.9f, 0.75f, 1});
    sky::Image* fill = FilledPart("Fill", t, {0, 0.3f}, {1, 0.8f}, fillColour);
    sky::Slider* shield = SliderPart("Shield", t, {0, 0.8f}, {1, 1}, {0.75f, 0.9f, 1, 1});
    sky::Slider* stagger = SliderPart("Stagger", t, {0, 0}, {1, 0.22f}, {0.96f, 0.77f, 0.41f, 1});
    auto* fx = trail->gameObject()->AddComponent<HealthBarFX>();
    fx->slider = trail;
    auto* bar = root.AddComponent<HealthBar>();
    bar->slider2 = fill;
    bar->HFX = fx;
    bar->shieldeslider = shield;
    bar->stiffnessslider = stagger;
    // Shield and stagger start hidden, so a fresh bar shows just the health part.
    shield->gameObject()->SetActive(false);
    stagger->gameObject()->SetActive(false);
    return bar;
}

namespace {
void BuildHealthBarTemplate(sky::SceneObject& root) {
    root.SetName("HealthBar");
    auto* canvas = root.AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::WorldSpace);
    canvas->sortingLayerName = "UI";
    // No RectTransform is added by hand, so the canvas has to come first and bring it. Under an
    // unscaled parent, 100 x 14 at the scale of 0.012 makes a bar 1.2 wide and 0.168 high in the
    // world.
    root.GetComponent<sky::RectTransform>()->SetSizeDelta({100, 14});
    root.transform()->SetLocalPosition({0, 1.3f, 0});
    root.transform()->SetLocalScale({0.012f, 0.012f, 1});
    BuildBarParts(root, {0.89f, 0.27f, 0.27f, 1});
}

// Idle, and a short reaction pulse on the trigger that ends by releasing the
// icon's hold.
sky::AnimatorControllerPtr ElementIconController() {
    auto pulse = std::make_shared<sky::AnimationClip>("ElementIcon.Reaction", 0.6f);
    sky::AnimationEvent release;
    // Fires before the clip ends at 0.6 s, so the hold is released before the exit transition
    // leaves the state.
    release.time = 0.55f;
    release.functionName = 元素ui::kStopReaction;
    pulse->AddEvent(release);
    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddParameter(元素ui::kReactionTrigger, sky::AnimatorParameterType::Trigger);
    c->AddState(0, "Idle", nullptr, true);
    auto& reaction = c->AddState(0, "Reaction", pulse, false);
    sky::AnimatorTransition back;
    back.destination = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    reaction.transitions.push_back(back);
    sky::AnimatorTransition enter;
    enter.destination = "Reaction";
    enter.conditions.push_back({元素ui::kReactionTrigger, sky::ConditionMode::If, 0});
    // A new trigger restarts a running pulse: set off at 0 s and again at 0.3 s, the release comes
    // at about 0.85 s, not 0.55 s.
    enter.canTransitionToSelf = true;
    c->layers[0].anyStateTransitions.push_back(enter);
    c->Finalize();
    return c;
}

void BuildElementIconTemplate(sky::SceneObject& root) {
    root.SetName("ElementIcon");
    // The icon's own renderer keeps no picture: the coloured symbol is the
    // whole icon, and its tint is then harmless for "none".
    auto* own = root.AddComponent<sky::SpriteRenderer>();
    own->SetSortingLayerName("UI");
    sky::SceneObject* symbol = sky::SceneObject::Create("Symbol", root.transform());
    auto* sp = symbol->AddComponent<sky::SpriteRenderer>();
    sp->SetSortingLayerName("UI");
    sp->sortingOrder = 1;
    root.AddComponent<sky::Animator>()->SetController(ElementIconController());
    auto* icon = root.AddComponent<元素ui>();
    icon->sprite = own;
    icon->sp = sp;
    icon->elementsprite.clear();
    // The position in the list is the symbol's index, so it must follow the order of kSymbols. The
    // sprites have to be registered before this template is built.
    for (int i = 0; i < 元素ui::kSymbolCount; ++i)
        icon->elementsprite.push_back(sky::Resources::Load<sky::Sprite>("UI/ElementSymbols/" + std::to_string(i)));
}

}  // namespace

void RegisterCombatUiContent() {
    // Every fight scene asks for these; the assets are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    // Glyph reads kSymbols at i unchecked, so kSymbolCount must not go above 8. The lambda copies
    // i, since the loop variable may be gone by the time the sprite is made.
    for (int i = 0; i < 元素ui::kSymbolCount; ++i)
        sky::Resources::Register<sky::Sprite>("UI/ElementSymbols/" + std::to_string(i), [i] { return Glyph(i); });
    sky::Resources::Register<sky::Sprite>("Sirin/Ignition", [] { return Disc(16, {255, 140, 60, 255}); });
    sky::Templates::Register("HealthBar", BuildHealthBarTemplate);
    sky::Templates::Register("ElementIcon", BuildElementIconTemplate);
    sky::Scenes::Register("CombatHud", BuildCombatHud);
}

}  // namespace content
