#include "content/scenes/filter_presets.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/pipeline.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/render/filter_manager.h"

namespace content {
namespace {

// A frame of an old photograph around the screen: brown edges, clear inside.
sky::Image* PhotoFrame(sky::Transform* canvas) {
    sky::SceneObject* o = sky::SceneObject::Create("老照片边框", canvas);
    o->AddComponent<sky::RectTransform>()->Stretch();
    o->transform()->SetAsFirstSibling();  // under the buttons
    auto* image = o->AddComponent<sky::Image>();
    image->raycastTarget = false;
    image->sprite = PaintedSprite("老照片边框", 96, 54, [](sky::Texture& t) {
        const sky::Color32 edge{92, 64, 38, 255}, inner{150, 112, 70, 255};
        FillTexels(t, 0, 0, 96, 3, edge);
        FillTexels(t, 0, 51, 96, 54, edge);
        FillTexels(t, 0, 0, 3, 54, edge);
        FillTexels(t, 93, 0, 96, 54, edge);
        FillTexels(t, 3, 3, 93, 4, inner);
        FillTexels(t, 3, 50, 93, 51, inner);
        for (int c = 0; c < 6; ++c) FillTexels(t, 3 + c, 3 + c, 9 - c, 4 + c, inner);  // a photo corner
    }, {0.5f, 0.5f});
    return image;
}

std::shared_ptr<sky::VolumeOverride> Override(const char* name, std::vector<std::pair<std::string, float>> values) {
    return std::make_shared<sky::VolumeOverride>(sky::VolumeOverride{name, true, std::move(values)});
}

}  // namespace

// The presets and their buttons: grey, warm with a glow, dark corners, and a
// faded brown memory inside the photo frame.
FilterManager* BuildFilterPresets(sky::Transform* row, sky::Transform* canvas, const FilterButtonRow& layout) {
    // Built inactive: the manager reads its presets when it comes alive,
    // which for an object made outside a scene's build is at once.
    sky::SceneObject* host = sky::SceneObject::Create("FilterManager");
    host->SetActive(false);
    auto* manager = host->AddComponent<FilterManager>();
    sky::Image* frame = PhotoFrame(canvas);
    manager->allUIEffects = {{"老照片边框", frame}};
    manager->filters = {
        {"黑白", Override("ColorAdjustments", {{"saturation", -100}}), nullptr, nullptr, {}},
        {"暖色", Override("ColorAdjustments", {{"colorFilter.r", 1}, {"colorFilter.g", 0.85f}, {"colorFilter.b", 0.62f}}),
         Override("Bloom", {{"threshold", 0.7f}, {"intensity", 1.2f}, {"tint.r", 1}, {"tint.g", 0.8f}, {"tint.b", 0.5f}}),
         nullptr, {}},
        {"暗角", nullptr, nullptr, Override("Vignette", {{"intensity", 0.6f}, {"smoothness", 0.45f}}), {}},
        {"回忆",
         Override("ColorAdjustments",
                  {{"saturation", -75}, {"colorFilter.r", 1}, {"colorFilter.g", 0.82f}, {"colorFilter.b", 0.58f}}),
         nullptr, Override("Vignette", {{"intensity", 0.45f}, {"smoothness", 0.5f}, {"color.r", 0.2f}, {"color.g", 0.12f}}),
         {frame}},
    };
    sky::Vec2 at = layout.first;
    for (const char* name : {"黑白", "暖色", "暗角", "回忆"}) {
        sky::Button* b = MenuButton(name, row, layout.anchor, layout.size, at, name, layout.fontSize);
        b->onClick.AddPersistentListener(manager, "ApplyFilter", sky::CallArg::String(name));
        at = at + layout.step;
    }
    MenuButton("清除", row, layout.anchor, layout.size, at, "清除", layout.fontSize)
        ->onClick.AddPersistentListener(manager, "ClearFilter");
    host->SetActive(true);
    return manager;
}

}  // namespace content
