// RonovaJudgmentStage: the giant eye, four sprite layers playing frame
// sequences: the rupture wave, the lids and wings, the iris that follows the
// active hero until the eye opens fully, and its red glow.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_judgment_shaders.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "game/enemies/ronova/ronova_mask_library.h"
#include "game/team/gamemanager.h"

namespace {
// Loads the frame sequences, builds the sprite layers, and on each DrawEye derives one frame
// number and one world size per art pixel from the stage time, which the placing methods then
// share. Layers that could not be built stay null and are skipped, but without the eye layer
// itself nothing here is drawn. CreateEyeLayer reads its sorting from the back canvas, so that
// canvas has to be created before CreateEye. The gaze offset is the state carried from tick to
// tick: it follows the hero until the full opening begins, then fades out.
constexpr std::string_view kFramePrefix = "Frame_";

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void ShowJudgmentLayer(sky::SpriteRenderer& r, const sky::SpritePtr& sprite, sky::Vec2 at, sky::Vec3 scale,
                       sky::Color colour) {
    r.SetSprite(sprite);
    r.transform()->SetPosition({at.x, at.y, 0});
    r.transform()->SetLocalScale(scale);
    r.color = colour;
}

// Returns a reference, hence the static empty sprite for when both indices are out of range. The
// fallback frame may itself be null, so callers test the sprite before using it.
const sky::SpritePtr& FrameOr(const std::vector<sky::SpritePtr>& frames, int n, int fallback) {
    static const sky::SpritePtr none;
    if (n >= 0 && n < static_cast<int>(frames.size()) && frames[static_cast<size_t>(n)])
        return frames[static_cast<size_t>(n)];
    if (fallback >= 0 && fallback < static_cast<int>(frames.size())) return frames[static_cast<size_t>(fallback)];
    return none;
}
}  // namespace

void RonovaJudgmentStage::LoadFrames(const std::string& path, std::vector<sky::SpritePtr>& frames) {
    for (const sky::NamedAsset<sky::Sprite>& e : sky::Resources::LoadAll<sky::Sprite>(path)) {
        if (!e.asset || e.name.compare(0, kFramePrefix.size(), kFramePrefix) != 0) continue;
        const char* first = e.name.data() + kFramePrefix.size();
        const char* last = e.name.data() + e.name.size();
        int n = -1;
        const auto [end, error] = std::from_chars(first, last, n);
        // The whole rest of the name must be a number: Frame_07 fills slot 7, Frame_7b is dropped.
        // The vector is never resized, so the caller's size sets the highest frame accepted, and a
        // repeated number keeps the last sprite loaded.
        if (error != std::errc() || end != last || n < 0 || n >= static_cast<int>(frames.size())) continue;
        frames[static_cast<size_t>(n)] = e.asset;
    }
}

sky::SpriteRenderer* RonovaJudgmentStage::CreateEyeLayer(const std::string& layerName, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(layerName, transform());
    o->transform()->SetLocalPosition({0, 0, 0});
    o->transform()->SetLocalScale({1, 1, 1});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    if (const sky::MeshRenderer* canvas = back.renderer.Get()) {
        r->SetSortingLayerID(canvas->sortingLayerID());
        r->sortingOrder = canvas->sortingOrder + order;
    }
    // Hidden until a placing method has given it a sprite, position and colour.
    r->SetEnabled(false);
    return r;
}

void RonovaJudgmentStage::CreateEye() {
    eyeFrames.assign(48, nullptr);
    waveFrames.assign(16, nullptr);
    irisFrames.assign(16, nullptr);
    LoadFrames(kEyePath, eyeFrames);
    LoadFrames(kRupturePath, waveFrames);
    // Only the first and last frames are demanded; a gap between them is filled by FrameOr with
    // the half-open frame.
    if (!eyeFrames[0] || !eyeFrames[EyeLastFrame]) {
        sky::Log::Warning(kMissingEyeWarning, this);
        return;
    }
    eyeWave = CreateEyeLayer("黑红扩散波", 1);
    eyeRenderer = CreateEyeLayer("巨眼裁决眼翼", 2);
    std::shared_ptr<sky::Shader> iris;
    // The iris needs its own shader, which receives the eye's aperture every tick. If the shader
    // is withheld or unsupported, the layer is not created and the eye plays without an iris.
    if (!withholdShaders) {
        ronova_judgment_shaders::Register();
        iris = sky::Shader::Find(kIrisShader);
    }
    LoadFrames(kIrisPath, irisFrames);
    if (iris && iris->isSupported() && irisFrames[0]) {
        irisMaterial = sky::Material::Create(iris, "追踪玩家的虹膜");
        sky::SpriteRenderer* r = CreateEyeLayer("追踪玩家的虹膜", 3);
        r->SetMaterial(irisMaterial);
        irisRenderer = r;
    }
    const std::shared_ptr<RonovaMaskLibrary> library = RonovaMaskLibrary::LoadDefault();
    if (library && library->glow && library->additiveMaterial) {
        sky::SpriteRenderer* r = CreateEyeLayer("虹膜红色泛光", 4);
        r->SetSprite(library->glow);
        // This material belongs to the mask library and is shared, so the glow is varied only
        // through the sprite colour.
        r->SetSharedMaterial(library->additiveMaterial);
        eyeGlow = r;
    }
}

void RonovaJudgmentStage::DrawEye(float alpha) {
    sky::SpriteRenderer* eye = eyeRenderer.Get();
    if (!eye) return;
    // Two clocks: one starts when the rise ends, the other when the opening phase ends. Both are
    // negative before that, which leaves halfP and fullP at 0.
    const float tOpen = time - timeline.rise, tFull = time - (timeline.rise + timeline.open);
    const float halfP = Clamp01(tOpen / HalfOpenDuration);
    const float fullP = tFull < 0 ? 0 : Clamp01(tFull / FullOpenDuration);
    int frame;
    const bool full = tFull >= 0;
    // Each stage plays eight transition frames and then loops at 16 frames a second: 12 half-open
    // frames, repeating every 0.75 s, or 20 full-open ones, every 1.25 s. Half a second into the
    // half-open loop shows HalfOpenFrame + 8.
    if (!full)
        frame = halfP < 1 ? static_cast<int>(std::floor(8 * halfP))
                          : HalfOpenFrame + static_cast<int>(std::floor((tOpen - HalfOpenDuration) * 16)) % 12;
    else
        frame = fullP < 1 ? static_cast<int>(std::floor(8 * fullP + FullTransitionFrame))
                          : FullOpenFrame + static_cast<int>(std::floor((tFull - FullOpenDuration) * 16)) % 20;
    const bool shown = alpha > 0.001f;
    eye->SetEnabled(shown);
    // World size of one art pixel, with 240 of them spanning the safe width: a half width of 6
    // gives 12 / 240 = 0.05.
    const float unit = 2 * SafeEyeHalfWidth() / 240;
    if (shown) PlaceEyeSprite(frame, unit, alpha);
    // The wave plays twice, shortly after the eye starts to open and again, larger, when it opens
    // fully. Switching the age to tFull is what restarts it.
    DrawEyeWave(full ? tFull : tOpen - 0.0525f, alpha, unit * (full ? 3.1f : 2.46f));
    const float open = Smooth(static_cast<float>(frame - FullTransitionFrame) / 8);
    // The iris rests 7 art pixels below the eye centre and rises to 5 above it as open goes from 0
    // to 1.
    const sky::Vec2 irisBase = eyeCenter + sky::Vec2{0, unit * (12 * open - 7)};
    if (!full) UpdateGaze(irisBase);
    // The last gaze is frozen at full opening and scaled away by open, so the iris glides to the
    // middle instead of jumping.
    const sky::Vec2 irisPos = irisBase + gazeOffset * (unit * (1 - open));
    PlaceIris(frame, unit, open, irisPos, shown ? alpha : 0);
    PlaceGlow(full, halfP, fullP, tFull, unit, irisPos, shown ? alpha : 0);
}

void RonovaJudgmentStage::PlaceEyeSprite(int frame, float unit, float alpha) {
    const sky::SpritePtr& sprite = FrameOr(eyeFrames, frame, HalfOpenFrame);
    // Cancels the sprite's own resolution: at 100 pixels per unit and a unit of 0.05 the scale is
    // 5, and one art pixel measures 0.05.
    const float s = unit * (sprite ? sprite->pixelsPerUnit() : 1);
    ShowJudgmentLayer(*eyeRenderer.Get(), sprite, eyeCenter - sky::Vec2{0, 8 * unit}, {s, s, 1}, {1, 1, 1, alpha});
}

void RonovaJudgmentStage::UpdateGaze(sky::Vec2 irisBase) {
    sky::Vec2 delta;
    const gamemanager* manager = gamemanager::instance.Get();
    if (const sky::SceneObject* hero = manager ? manager->player.Get() : nullptr) {
        const sky::Vec3 p = hero->transform()->position();
        delta = sky::Vec2{p.x, p.y} - irisBase;
    }
    const float halfWidth = SafeEyeHalfWidth();
    const sky::Vec2 n{delta.x / halfWidth, delta.y / std::max(halfWidth, 2 * framingHalfHeight)};
    // In art pixels, at most 17 sideways and 6 up or down. With a half width of 6, a hero 3 units
    // to the right gives 8.5.
    const sky::Vec2 target{17 * std::clamp(n.x, -1.0f, 1.0f), 6 * std::clamp(n.y, -1.0f, 1.0f)};
    // Exponential easing closes the same share of the gap per second at any frame rate: about 21%
    // in one step of 1/60 s, and the same in two of 1/120 s.
    gazeOffset = gazeOffset + (target - gazeOffset) * Clamp01(1 - std::exp(-14 * sky::Time::DeltaTime()));
}

void RonovaJudgmentStage::PlaceIris(int frame, float unit, float open, sky::Vec2 irisPos, float alpha) {
    sky::SpriteRenderer* iris = irisRenderer.Get();
    if (!iris) return;
    const bool on = frame >= 1 && alpha > 0.001f;
    iris->SetEnabled(on);
    if (!on) return;
    // The last component grows with the lids: 14 at frame 4, 28 from frame 8 on, and up to 48 more
    // as the eye opens fully.
    if (irisMaterial)
        irisMaterial->SetVector("_EyeAperture", {eyeCenter.x, eyeCenter.y, unit,
                                                 28 * Smooth(static_cast<float>(frame) / 8) + 48 * open});
    const int n = static_cast<int>(std::floor(16 * time)) % 16;
    const sky::SpritePtr& sprite = FrameOr(irisFrames, n, 0);
    const float s = unit * (sprite ? sprite->pixelsPerUnit() : 1) * (0.7428572f + 0.2571428f * open);
    ShowJudgmentLayer(*iris, sprite, irisPos, {s, s, 1}, {1, 1, 1, alpha});
}

void RonovaJudgmentStage::PlaceGlow(bool full, float halfP, float fullP, float tFull, float unit, sky::Vec2 irisPos,
                                    float alpha) {
    sky::SpriteRenderer* glow = eyeGlow.Get();
    if (!glow) return;
    const bool on = halfP > 0.04f && alpha > 0.001f;
    glow->SetEnabled(on);
    if (!on) return;
    const float pulse = full ? std::cos(9 * time) : std::cos(5 * time);
    // A flash on full opening that dies away linearly: 0.26 at first, 0.13 after 0.11 s, gone at
    // 0.22 s.
    const float burst = full ? 0.26f * (1 - Clamp01(tFull / 0.22f)) : 0;
    const float w = unit * (58 + 37 * fullP), h = w * (0.48f + 0.44f * fullP);
    const sky::SpritePtr sprite = glow->sprite();
    const sky::Vec3 size = sprite ? sprite->bounds().size() : sky::Vec3{1, 1, 1};
    // Dividing by the sprite's own size makes the glow w by h in world units whatever its texture;
    // the floor prevents a division by zero.
    const sky::Vec3 scale{w / std::max(size.x, 1e-5f), h / std::max(size.y, 1e-5f), 1};
    const float a = Clamp01(halfP * alpha * (burst + (0.82f + 0.18f * pulse) * (0.25f + 0.29f * fullP)));
    ShowJudgmentLayer(*glow, sprite, irisPos, scale, {1, 0.07f, 0.12f, a});
}

void RonovaJudgmentStage::DrawEyeWave(float age, float alpha, float worldPerPixel) {
    sky::SpriteRenderer* wave = eyeWave.Get();
    if (!wave) return;
    const float f = age * WaveFrameRate;
    const int slots = static_cast<int>(waveFrames.size());
    // A negative or non-finite age becomes -1, which hides the wave, and the upper clamp keeps the
    // cast to int defined.
    const int n = std::isfinite(f) ? static_cast<int>(std::floor(std::clamp(f, -1.0f, 1e6f))) : -1;
    const bool on = n >= 0 && alpha > 0.001f && n < slots && waveFrames[static_cast<size_t>(n)];
    wave->SetEnabled(on);
    if (!on) return;
    const sky::SpritePtr& sprite = waveFrames[static_cast<size_t>(n)];
    const int next = std::min(n + 1, 15);
    // The radius is interpolated between frames and divided by the one for the current frame, so
    // the ring grows smoothly. With radii 20 and 30 and f halfway, the sprite is scaled by 1.25.
    const float radius = WaveRadii[n] + Clamp01(f - static_cast<float>(n)) * (WaveRadii[next] - WaveRadii[n]);
    const float s = radius * sprite->pixelsPerUnit() * worldPerPixel / WaveRadii[n];
    // The wave fades from frame 13 to the end: with 16 slots, f = 14.5 gives t = 0.5 and half the
    // alpha. The test for 13 slots avoids dividing by zero.
    const float t = slots == 13 ? 0 : Clamp01((f - 13) / static_cast<float>(slots - 13));
    ShowJudgmentLayer(*wave, sprite, eyeCenter, {s, s, 1}, {1, 1, 1, (1 - Smooth(t)) * alpha});
}
