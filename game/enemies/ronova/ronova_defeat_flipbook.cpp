// RonovaDefeatStage::DefeatFlipbook and the frame loading it shares with the
// lance pickup: the sprites "Frame_" + number under "RonovaDefeat/" + name.
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"

namespace {
constexpr std::string_view kDefeatFramePrefix = "Frame_";
constexpr const char* kDefeatFramesFolder = "RonovaDefeat/";

// The frame number of a sprite name: -1 when it is not "Frame_" and digits
// only, -2 when the digits are more than any sheet of ours holds.
int DefeatFrameIndex(std::string_view name) {
    if (name.substr(0, kDefeatFramePrefix.size()) != kDefeatFramePrefix) return -1;
    const std::string_view digits = name.substr(kDefeatFramePrefix.size());
    // The digit test on the first character keeps out "Frame_-3", which from_chars would accept as
    // a negative number.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return -1;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // On overflow from_chars still stops after the last digit, so a too long number passes this
    // test and gets -2 below, while one with trailing letters gets -1 here.
    if (end != digits.data() + digits.size()) return -1;
    if (error == std::errc::result_out_of_range || value > RonovaDefeatStage::kMaxFrameIndex) return -2;
    if (error != std::errc()) return -1;
    return static_cast<int>(value);
}
}  // namespace

std::vector<sky::SpritePtr> RonovaDefeatStage::LoadFrames(const std::string& assetName) {
    std::vector<sky::SpritePtr> frames;
    bool warnedHuge = false;
    for (const auto& entry : sky::Resources::LoadAll<sky::Sprite>(kDefeatFramesFolder + assetName)) {
        const int index = DefeatFrameIndex(entry.name);
        if (index == -2 && !warnedHuge) {
            warnedHuge = true;
            sky::Log::Warning("dav演出特效帧编号过大，已跳过：" + assetName + "/" + entry.name);
        }
        if (index < 0 || !entry.asset) continue;
        // The number in the name is the slot, so load order does not matter. Frame_0 and Frame_2
        // alone give three slots with slot 1 null, which Draw hides. With Frame_1 and Frame_01 the
        // later one replaces the earlier. The index limit also bounds this resize.
        if (static_cast<size_t>(index) >= frames.size()) frames.resize(static_cast<size_t>(index) + 1);
        frames[static_cast<size_t>(index)] = entry.asset;
    }
    if (frames.empty()) sky::Log::Warning(std::string(kMissingFramesWarning) + assetName);
    return frames;
}

RonovaDefeatStage::DefeatFlipbook::DefeatFlipbook(const std::string& assetName, sky::Transform* parent,
                                                  int sortingOrder)
    : frames(LoadFrames(assetName)) {
    // Without frames no object is made and renderer stays null, which turns Draw into a no-op.
    if (frames.empty()) return;
    sky::SceneObject* o = sky::SceneObject::Create(assetName, parent);
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSortingLayerName("Entity");
    r->sortingOrder = sortingOrder;
    r->SetEnabled(false);
    renderer = r;
}

void RonovaDefeatStage::DefeatFlipbook::Draw(float time, sky::Vec3 center, sky::Vec3 scale, float opacity) {
    sky::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    // floor sends a slightly negative time to frame -1, where a plain cast would give 0 and show
    // the first frame too early. A time of 0.5 gives frame 12. The range is tested on the float,
    // before the cast to an index.
    const float f = std::floor(time * FramesPerSecond);
    const bool inRange = f >= 0 && f < static_cast<float>(frames.size());
    const sky::SpritePtr* sprite = inRange ? &frames[static_cast<size_t>(f)] : nullptr;
    const bool show = sprite && *sprite && opacity > 0;
    r->SetEnabled(show);
    if (!show) return;
    r->SetSprite(*sprite);
    r->transform()->SetPosition(center);
    r->transform()->SetLocalScale(scale);
    r->color = {1, 1, 1, opacity};
}
