// RonovaDefeatStage: what creation builds: the object tree of layers, the
// ground-clip materials, the particles from the seeded generator, the violet
// pressure light and the pixel lightning.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"
#include "game/enemies/ronova/ronova_mask_library.h"

namespace {
constexpr const char* kGroundClipProgram = "RonovaLanceGroundClip";
constexpr float kLanceArtPixels = 165;
constexpr int kSpeedLineCount = 26;
constexpr int kDustCount = 38, kDebrisCount = 28, kPressureDebrisCount = 26;
constexpr int kBoltWidth = 31, kBoltHeight = 96;
// Columns of the main bolt's corners, joined by eight straight segments. It starts and ends at 15,
// the middle of the 31 columns.
constexpr int kBoltColumns[9] = {15, 18, 11, 17, 9, 16, 13, 21, 15};

// The field is a pointer to member, so one helper serves each mask sprite; without a library the
// result is a null sprite.
sky::SpritePtr LibrarySprite(const RonovaMaskLibrary* lib, sky::SpritePtr RonovaMaskLibrary::*field) {
    return lib ? lib->*field : nullptr;
}
}  // namespace

// Reads solid, bolt, height and ground, so these must be set first; CreateBolt in particular has
// to run before this, or the trail, wake and fissure layers get no lightning.
void RonovaDefeatStage::BuildLayers(const sky::SpritePtr& lanceSprite) {
    const auto library = RonovaMaskLibrary::LoadDefault();
    const RonovaMaskLibrary* lib = library.get();
    const sky::SpritePtr glow = LibrarySprite(lib, &RonovaMaskLibrary::glow);
    const sky::SpritePtr spark = LibrarySprite(lib, &RonovaMaskLibrary::spark);
    flash = Layer("起落亮闪", 89, solid);
    lance = Layer("雷枪", 28, lanceSprite);
    // Scales the lance so that 165 pixels of its art span 0.73 of the stage height, whatever its
    // pixels per unit. At 100 pixels per unit and height 10 the scale is about 4.42, and 1.65
    // units become 7.3.
    const float lanceScale = lanceSprite ? lanceSprite->pixelsPerUnit() * height * 0.73f / kLanceArtPixels : 1;
    lance->transform()->SetLocalScale({lanceScale, lanceScale, 1});
    ascendingLance = Layer("法阵上射雷枪", 27, lanceSprite);
    ascendingLance->transform()->SetLocalScale({0.61f * lanceScale, 0.61f * lanceScale, 1});
    // The same art turned upside down, for the lance that flies up instead of down.
    ascendingLance->transform()->SetLocalEulerAngles({0, 0, 180});
    ascentTrail = Layer("法阵上射雷电尾迹", 26, bolt);
    shock = Layer("贴地冲击环", 30, LibrarySprite(lib, &RonovaMaskLibrary::circle));
    aura = Layer("落点余光", 31, glow);
    portalLight = Layer("法阵亮核", 18, glow);
    ascentFlash = Layer("法阵上射闪光", 28, glow);
    for (auto& s : ascentSparks) s = Layer("法阵上射飞电", 28, spark ? spark : solid);
    groundLight = Layer("落点引光", 21, glow);
    wake = Layer("雷枪残光", 27, bolt);
    fissure = Layer("地面余电", 33, bolt);
    circleBurst = DefeatFlipbook("circle-discharge", transform(), 23);
    groundDischarge = DefeatFlipbook("ground-discharge", transform(), 37);
    lanceTailArcs = DefeatFlipbook("lance-tail-arcs", transform(), 29);
    for (auto& s : impactSpikes) s = Layer("手绘落枪地刺", 32, nullptr);
    speedLines.clear();
    for (int i = 0; i < kSpeedLineCount; ++i) speedLines.push_back(Layer("集中线", 92, solid));
    // Without the library or its additive material these layers keep the material they were
    // created with.
    if (lib && lib->additiveMaterial)
        for (sky::SpriteRenderer* r : {shock.Get(), aura.Get(), portalLight.Get(), ascentFlash.Get(), groundLight.Get()})
            r->SetSharedMaterial(lib->additiveMaterial);
    BuildClipMaterials();
}

// Must follow the creation of both lances. If the shader is missing or unsupported they keep their
// ordinary material and are simply not clipped. Each gets its own material, so that changing a
// value on one leaves the other alone.
void RonovaDefeatStage::BuildClipMaterials() {
    auto program = sky::Shader::Find(kGroundClipProgram);
    if (!program || !program->isSupported()) return;
    lanceMaterial = sky::Material::Create(program, "雷枪落地裁切");
    lanceMaterial->SetFloat("_GroundY", ground.y);
    ascentClipMaterial = sky::Material::Create(program, "法阵上射裁切");
    ascentClipMaterial->SetFloat("_GroundY", ground.y);
    lance->SetSharedMaterial(lanceMaterial);
    ascendingLance->SetSharedMaterial(ascentClipMaterial);
}

void RonovaDefeatStage::BuildParticles() {
    const auto library = RonovaMaskLibrary::LoadDefault();
    const RonovaMaskLibrary* lib = library.get();
    const sky::SpritePtr spark = lib ? (lib->spark ? lib->spark : solid) : solid;
    // The fixed seed makes every run draw the same cloud. All three groups share this generator,
    // so adding a draw or changing a count alters every particle made after it.
    sky::RandomGenerator random(341);
    dust.clear();
    debris.clear();
    pressureDebris.clear();
    for (int i = 0; i < kDustCount; ++i) {
        const sky::SpritePtr sprite = LibrarySprite(lib, i % 2 == 0 ? &RonovaMaskLibrary::smoke : &RonovaMaskLibrary::smokeAlt);
        dust.push_back(MakeParticle(random, i, 35, sprite, true));
        if (lib && lib->alphaMaterial) dust.back().renderer->SetSharedMaterial(lib->alphaMaterial);
    }
    for (int i = 0; i < kDebrisCount; ++i) debris.push_back(MakeParticle(random, i, 36, spark, false));
    for (int i = 0; i < kPressureDebrisCount; ++i) {
        Particle p = MakeParticle(random, i, 36, spark, false);
        // Both draws come after those of MakeParticle and replace or scale its results: the speed
        // drops to 0.29 to 0.52 of the original.
        const float r1 = Range(random, 0, 0.052f), r2 = Range(random, 0.29f, 0.52f);
        p.velocity = p.velocity * r2;
        // Staggers the pieces into a steady stream instead of one burst: piece 0 starts within
        // 0.052 and piece 25 between 1.8 and 1.852.
        p.delay = 0.072f * static_cast<float>(i) + r1;
        p.size *= 0.7f;
        pressureDebris.push_back(p);
    }
}

float RonovaDefeatStage::Range(sky::RandomGenerator& random, float min, float max) {
    return min + (max - min) * std::clamp(random.NextFloat(), 0.0f, 1.0f);
}

// Draws five values in a fixed order: sideways speed, upward speed, delay, size and spin.
// Reordering them would change the whole seeded result. Smoke and debris differ only in their
// layer name and ranges.
RonovaDefeatStage::Particle RonovaDefeatStage::MakeParticle(sky::RandomGenerator& random, int i, int order,
                                                            const sky::SpritePtr& sprite, bool smoke) {
    struct Ranges {
        float vx0, vx1, vy0, vy1, d0, d1, s0, s1, w0, w1;
    };
    static constexpr Ranges kSmoke{4, 13, 0.65f, 4.8f, 0, 0.26f, 1.45f, 4.2f, 7, 29};
    static constexpr Ranges kDebris{3, 14, 3, 9, 0, 0.09f, 0.12f, 0.48f, 90, 310};
    const Ranges& r = smoke ? kSmoke : kDebris;
    Particle p;
    p.renderer = Layer(smoke ? "掀地烟尘" : "飞溅碎片", order, sprite);
    const float vx = Range(random, r.vx0, r.vx1), vy = Range(random, r.vy0, r.vy1);
    p.delay = Range(random, r.d0, r.d1);
    p.size = Range(random, r.s0, r.s1);
    p.spin = Range(random, r.w0, r.w1);
    const float side = i % 2 == 1 ? -1.0f : 1.0f;  // the particles alternate sides
    p.velocity = {vx * side, vy};
    // The spin takes the sign of the side too, so particles thrown left and right turn in opposite
    // directions.
    p.spin *= side;
    return p;
}

// Builds the point light as a copy of an active global light in the same scene, so settings not
// overridden below carry over. Without such a light no pressure light is made, and users of
// pressureLight must allow for that.
void RonovaDefeatStage::InitializePressureLight() {
    sky::Light2D* source = nullptr;
    sky::SceneObject* own = gameObject();
    for (sky::Light2D* l : sky::Engine::Current().FindObjectsOfType<sky::Light2D>()) {
        if (l->lightType != sky::Light2DType::Global || !l->enabled() || !l->gameObject()->activeInHierarchy())
            continue;
        if (own && l->gameObject()->scene() != own->scene()) continue;
        // Any match is kept as a fallback while the search goes on; the light named
        // ArenaGlobalLight wins and ends it.
        source = l;
        if (l->gameObject()->name() == "ArenaGlobalLight") break;
    }
    if (!source) return;
    sky::SceneObject* holder = sky::SceneObject::Create("落点紫色点光", transform());
    // The holder stays inactive while the copy is set up, so it never shows as a second global
    // light.
    holder->SetActive(false);
    auto* light = holder->AddComponent<sky::Light2D>(*source);
    light->lightType = sky::Light2DType::Point;
    light->color = {0.64f, 0.29f, 1, 1};
    light->shadowsEnabled = false;
    // The radii follow the stage height: at height 10 the light is full to 0.425 and ends at 2.5.
    // It starts dark, with intensity 0.
    light->pointLightInnerRadius = 0.0425f * height;
    light->pointLightOuterRadius = 0.25f * height;
    light->intensity = 0;
    holder->SetActive(true);
    pressureLight = light;
}

void RonovaDefeatStage::CreateBolt() {
    auto texture = sky::Texture::Create(kBoltWidth, kBoltHeight, "像素闪电分叉");
    texture->filterMode = sky::FilterMode::Point;
    texture->wrapMode = sky::WrapMode::Clamp;
    for (int y = 0; y < kBoltHeight; ++y)
        for (int x = 0; x < kBoltWidth; ++x) texture->SetPixel32(x, y, {0, 0, 0, 0});
    auto put = [&](int x, int y, sky::Color32 c) {
        // Only x needs checking, since the rows come straight from the loop. Halo pixels beyond
        // the sides are dropped.
        if (x >= 0 && x < kBoltWidth) texture->SetPixel32(x, y, c);
    };
    for (int r = 0; r < kBoltHeight; ++r) {
        // Maps the 96 rows onto the eight segments. Row 30 gives 2.53, so it lies in segment 2,
        // about 0.53 of the way from column 11 to 17, which rounds to 14. The last row gives
        // exactly 8; capping the segment at 7 keeps the lookup of the next corner inside the
        // table.
        const float t = static_cast<float>(r) / 95.0f * 8;
        const int k = std::min(static_cast<int>(std::floor(t)), 7);
        const float from = static_cast<float>(kBoltColumns[k]), to = static_cast<float>(kBoltColumns[k + 1]);
        const int x = static_cast<int>(std::nearbyint(from + (to - from) * std::clamp(t - k, 0.0f, 1.0f)));
        // A near-white core with a violet halo three pixels wide on each side, fading as it goes
        // out.
        for (int j = -3; j <= 3; ++j) {
            static constexpr unsigned char kAlpha[4] = {255, 168, 111, 54};
            const int a = std::abs(j);
            put(x + j, r, a == 0 ? sky::Color32{255, 249, 255, 255} : sky::Color32{181, 104, 255, kAlpha[a]});
        }
        // Two side branches leave the main bolt, one to the right and one to the left, moving a
        // column away every two rows. They are drawn after the halo and so replace it. Row 44 is
        // 11 columns out, at column 22.
        if (r >= 21 && r <= 44) put(std::clamp(x + (r - 21) / 2, 0, kBoltWidth - 1), r, {214, 166, 255, 180});
        if (r >= 56 && r <= 83) put(std::clamp(x - (r - 56) / 2, 0, kBoltWidth - 1), r, {214, 166, 255, 166});
    }
    texture->Apply(false, true);
    boltTexture = texture;
    bolt = sky::Sprite::CreateNormalized(texture, {0, 0, kBoltWidth, kBoltHeight}, {0.5f, 0.5f}, kBoltHeight,
                                         "像素闪电分叉");
}
