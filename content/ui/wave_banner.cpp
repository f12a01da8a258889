/*
 * Builds the wave banner as one framed plate with three labels and hands the labels to a
 * WaveStartBanner on the same object. The object is switched off while it is put together and on
 * again at the end, so the component starts with its references set.
 */
#include "content/ui/wave_banner.h"

#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/wave_start_banner.h"

namespace content {
namespace {

// Used for both the rect and the sprite's texture size, which must agree for the frame to stay
// undistorted.
constexpr sky::Vec2 kPlatePixels{180, 52};

sky::RichLabel* BannerLabel(const char* name, sky::Transform* plate, sky::Vec2 sizePixels, sky::Vec2 atPixels,
                            int fontPixels, sky::Color color, sky::TextAlignmentOptions alignment) {
    sky::RectTransform* rect = HudPixelBox(name, plate, {0.5f, 0.5f}, sizePixels, atPixels);
    auto* label = rect->gameObject()->AddComponent<sky::RichLabel>();
    label->fontSize = static_cast<float>(HudFont(fontPixels));
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

}  // namespace

WaveStartBanner* BuildWaveBanner(sky::Transform* parent) {
    sky::RectTransform* rect = HudPixelBox(kWaveBannerName, parent, {0.5f, 1}, kPlatePixels, {0, -36});
    sky::SceneObject* o = rect->gameObject();
    o->SetActive(false);  // the banner takes its rect and labels at creation
    auto* plate = o->AddComponent<sky::Image>();
    // The frame is drawn one texel per screen pixel at the middle UI size.
    plate->sprite = FrameSprite(kWaveBannerName, static_cast<int>(kPlatePixels.x), static_cast<int>(kPlatePixels.y),
                                {230, 196, 96, 255}, {20, 22, 36, 220});
    plate->raycastTarget = false;
    auto* banner = o->AddComponent<WaveStartBanner>();
    const sky::Color gold{1, 0.84f, 0.36f, 1}, ink{0.93f, 0.92f, 0.86f, 1}, dim{0.62f, 0.66f, 0.74f, 1};
    // Across the plate's -90 to 90, the number takes -84 to -28 and the texts -24 to 80, which
    // leaves 4 pixels between them.
    banner->waveNumber =
        BannerLabel("Number", o->transform(), {56, 44}, {-56, 0}, 34, gold, sky::TextAlignmentOptions::Center);
    banner->waveTitle =
        BannerLabel("Title", o->transform(), {104, 22}, {28, 8}, 16, ink, sky::TextAlignmentOptions::MidlineLeft);
    // The caption reaches from -20 up to -4 and the title from -3 to 19, so one pixel parts them.
    banner->waveCaption =
        BannerLabel("Caption", o->transform(), {104, 16}, {28, -12}, 12, dim, sky::TextAlignmentOptions::MidlineLeft);
    o->SetActive(true);
    return banner;
}

}  // namespace content
