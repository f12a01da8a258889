/*
 * Plays a short sprite sequence picked by elapsed real time. Play loads the shared frames, builds
 * a canvas with one image and draws frame 0 at once. AfterFrameStep then chooses the index, and
 * DrawFrame swaps the sprite and places it afresh each time, so a moving camera or a resized
 * screen is followed. After the last frame the object destroys itself.
 */
#include "game/render/combat_impact_flash.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/render/impact_flash_fallback.h"

std::array<sky::SpritePtr, CombatImpactFlash::FrameCount> CombatImpactFlash::frames;
bool CombatImpactFlash::s_loaded = false;

namespace {
constexpr std::string_view kFramePrefix = "Frame_";
constexpr float kReferenceWidth = 320;
constexpr float kReferenceHeight = 180;
}  // namespace

// Both are cleared together, because empty frames with the flag still set would not be filled
// again.
void CombatImpactFlash::ResetFrames() {
    frames = {};
    s_loaded = false;
}

int CombatImpactFlash::SlotOfName(const std::string& name) {
    if (name.compare(0, kFramePrefix.size(), kFramePrefix) != 0) return -1;
    const char* first = name.data() + kFramePrefix.size();
    const char* last = name.data() + name.size();
    int slot = -1;
    auto [end, err] = std::from_chars(first, last, slot);
    // Rejects an empty number, an overflow and trailing text such as "Frame_3a"; a minus sign does
    // parse, so "Frame_-1" is left to the range check below.
    if (err != std::errc() || end != last || first == last) return -1;
    return slot >= 0 && slot < FrameCount ? slot : -1;
}

void CombatImpactFlash::EnsureFramesLoaded() {
    if (s_loaded) return;
    s_loaded = true;
    for (auto& entry : sky::Resources::LoadAll<sky::Sprite>(kFramesFolder)) {
        int slot = SlotOfName(entry.name);
        // Names such as "Frame_3" and "Frame_03" share slot 3, where the later entry wins.
        if (slot >= 0 && entry.asset) frames[slot] = entry.asset;
    }
}

CombatImpactFlash* CombatImpactFlash::Play(sky::Camera* view, sky::Vec3 focus) {
    EnsureFramesLoaded();
    if (!frames[0] || sky::Engine::Current().FindObjectOfType<ImpactFlashFallback>()) return nullptr;
    sky::SceneObject* root = sky::SceneObject::Create("战斗全屏黑白闪");
    auto* canvas = root->AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::ScreenSpaceOverlay);
    canvas->sortingOrder = 500;
    sky::SceneObject* frameObj = sky::SceneObject::Create("冲击帧", root->transform());
    auto* rect = frameObj->GetOrAddComponent<sky::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    auto* img = frameObj->AddComponent<sky::Image>();
    img->raycastTarget = false;
    auto* flash = root->AddComponent<CombatImpactFlash>();
    flash->image = img;
    flash->view = view;
    flash->focus = focus;
    flash->startTime = sky::Time::RealTimeSinceStartup();
    flash->DrawFrame(0);
    return flash;
}

CombatImpactFlash::Placement CombatImpactFlash::Place(const sky::Sprite& sprite, sky::Vec2 p, int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    p.x = std::clamp(p.x, 0.0f, w);
    p.y = std::clamp(p.y, 0.0f, h);
    // The scale grows with the focus's distance from the centre. On a 1920 wide screen it is 6 at
    // the centre and 12 at the right edge, where a 320 wide frame with a central pivot spans 3840
    // and still reaches the left side.
    float sx = (2 * std::fabs(p.x - w / 2) + w) / kReferenceWidth;
    float sy = (2 * std::fabs(p.y - h / 2) + h) / kReferenceHeight;
    float sw = sprite.rect().width, sh = sprite.rect().height;
    Placement out;
    out.size = {sx * sw, sy * sh};
    // The anchors sit at the screen centre, so positions are measured from there; the last term
    // shifts the rect's middle until the sprite's own pivot lies on the focus.
    out.anchoredPosition = {p.x - w / 2 + sx * (sw / 2 - sprite.pivot().x), p.y - h / 2 + sy * (sh / 2 - sprite.pivot().y)};
    return out;
}

sky::Vec2 CombatImpactFlash::FocusScreenPoint(int width, int height) const {
    if (sky::Camera* cam = view.Get()) {
        sky::Vec3 s = cam->WorldToScreenPoint(focus);
        return {s.x, s.y};
    }
    return {width / 2.0f, height / 2.0f};
}

void CombatImpactFlash::DrawFrame(int index) {
    sky::Image* img = image.Get();
    if (!img || index < 0 || index >= FrameCount) return;
    const sky::SpritePtr& sprite = frames[index];
    img->sprite = sprite;
    // An empty slot hides the image for its turn instead of leaving the previous frame up.
    img->SetEnabled(sprite != nullptr);
    if (!sprite) return;
    int w = sky::Screen::width(), h = sky::Screen::height();
    Placement at = Place(*sprite, FocusScreenPoint(w, h), w, h);
    auto* rect = img->gameObject()->GetComponent<sky::RectTransform>();
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.anchoredPosition);
    img->SetVerticesDirty();
}

void CombatImpactFlash::AfterFrameStep() {
    double elapsed = sky::Time::RealTimeSinceStartup() - startTime;
    // 0.11 seconds gives 3.3 and so frame 3; a long hitch skips frames, and from 8/30 of a second
    // on the flash ends.
    int index = static_cast<int>(std::floor(elapsed * FramesPerSecond));
    if (index < FrameCount) {
        DrawFrame(index);
        return;
    }
    if (sky::Image* img = image.Get()) img->SetEnabled(false);
    sky::Destroy(gameObject());
}

void CombatImpactFlash::RemapRefs(sky::RefRemap& remap) { remap(image, view); }
