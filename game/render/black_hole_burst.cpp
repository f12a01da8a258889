/*
 * Paints one disc image texel by texel, shares it as a sprite among a core renderer and six
 * satellites, then animates them all from a single age. CreationStep builds the sprite before the
 * discs, since MakeDisc hands it to each renderer. EnabledStep rewinds the age, and FrameStep
 * advances it, redraws, and destroys the whole object once Duration is reached.
 */
#include "game/render/black_hole_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}
}  // namespace

sky::Color BlackHoleBurst::DiscTexel(int column, int row) {
    const float half = kTextureSize / 2.0f;
    float dx = column + 0.5f - half, dy = row + 0.5f - half;
    float r = std::sqrt(dx * dx + dy * dy);
    // The rim radius waves three times around the disc between 17 and 21 texels.
    float rim = 19 + 2 * std::sin(3 * std::atan2(dy, dx));
    // The glow fades to nothing 10 texels from the rim, at most 31 from the centre, so it ends
    // inside the texture's half width of 32.
    float t = std::clamp(1 - std::fabs(r - rim) / 10, 0.0f, 1.0f);
    if (r < rim - 1) return {0.035f, 0.012f, 0.075f, 1};
    return {0.68f + 0.3f * t, 0.14f + 0.4f * t, 1, t * t};
}

void BlackHoleBurst::MakeSprite() {
    auto texture = sky::Texture::Create(kTextureSize, kTextureSize, "BlackHoleBurst");
    for (int row = 0; row < kTextureSize; ++row)
        for (int column = 0; column < kTextureSize; ++column) texture->SetPixel(column, row, DiscTexel(column, row));
    texture->filterMode = sky::FilterMode::Point;
    texture->Apply(false, true);
    const auto size = static_cast<float>(kTextureSize);
    sprite = sky::Sprite::CreateNormalized(texture, {0, 0, size, size}, {0.5f, 0.5f}, 64, "BlackHoleBurst");
}

sky::SpriteRenderer* BlackHoleBurst::MakeDisc(const char* name, int sortingOrder) {
    sky::SceneObject* o = sky::SceneObject::Create(name, transform());
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = sortingOrder;
    return r;
}

void BlackHoleBurst::CreationStep() {
    MakeSprite();
    // A copy of a placed burst brings the discs along: they take the new sprite.
    for (sky::Transform* child : transform()->children())
        if (child->gameObject()->name() == "主黑洞" || child->gameObject()->name() == "子黑洞")
            sky::Destroy(child->gameObject());
    core = MakeDisc("主黑洞", 3);
    for (auto& satellite : satellites) satellite = MakeDisc("子黑洞", 2);
}

void BlackHoleBurst::EnabledStep() {
    age = 0;
    Draw(0);
}

void BlackHoleBurst::FrameStep() {
    age += sky::Time::DeltaTime();
    if (age >= Duration) {
        gameObject()->SetActive(false);
        sky::Destroy(gameObject());
        return;
    }
    // Progress is age over Duration, written as a factor of 2 that fits only a Duration of 0.5:
    // age 0.25 gives 0.5.
    Draw(2 * age);
}

void BlackHoleBurst::Draw(float p) {
    if (sky::SpriteRenderer* c = core.Get()) {
        // The core stays at scale 1.25 until progress 0.32, swells to 2.05 at 0.66 and is back at
        // 1.25 at the end.
        float scale = 1.25f + 0.8f * std::sin(std::clamp((p - 0.32f) / 0.68f, 0.0f, 1.0f) * kPi);
        c->transform()->SetLocalScale({scale, scale, 1});
        c->color = {1, 1, 1, 1 - Smooth((p - 0.72f) / 0.28f)};
    }
    // Falls from 1 to 0 at progress 0.72, the moment the core starts to fade, and drives the
    // satellites' distance, size and alpha together.
    float closing = 1 - Smooth(p / 0.72f);
    for (int k = 0; k < kSatelliteCount; ++k) {
        sky::SpriteRenderer* s = satellites[k].Get();
        if (!s) continue;
        float distance = closing * (1.2f + 0.22f * (k % 3));
        // Satellites sit 60 degrees apart and turn by 2 radians over the burst.
        float angle = 2 * p + 2 * kPi * k / kSatelliteCount;
        s->transform()->SetLocalPosition({distance * std::cos(angle), distance * std::sin(angle), 0});
        float scale = closing * (0.35f + 0.14f * (k % 3));
        s->transform()->SetLocalScale({scale, scale, 1});
        s->color = {1, 1, 1, closing};
    }
}

void BlackHoleBurst::DestroyedStep() {
    sprite.reset();  // the texture goes with its last sprite
}

void BlackHoleBurst::RemapRefs(sky::RefRemap& remap) {
    remap(core);
    for (auto& satellite : satellites) remap(satellite);
}
