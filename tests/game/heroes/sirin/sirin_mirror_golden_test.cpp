// Golden frames of the ultimate's drawing on an overlay canvas: the mirror's
// oval of spans over a test texture, its glass shards in place and half way
// through the shatter (with an offset map), and the crack overlay through the
// crack-reveal program at 0, 0.5 and 1. A mismatch leaves the frame and a diff.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin_mirror_surface.h"
#include "game/heroes/sirin/sirin_shaders.h"
#include "tests/png_golden.h"

namespace {

namespace fs = std::filesystem;

// A 33 x 36 texture with one colour per texel, so every block of the mirror
// and every shard's shift shows where it samples.
sky::TexturePtr MirrorTestPattern() {
    auto t = sky::Texture::Create(SirinMirrorSurface::kColumns, SirinMirrorSurface::kRows, "pattern");
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            t->SetPixel32(x, y, {static_cast<uint8_t>(40 + 6 * x), static_cast<uint8_t>(30 + 6 * y),
                                 static_cast<uint8_t>((x / 3 + y / 3) % 2 ? 220 : 70), 255});
    t->filterMode = sky::FilterMode::Point;
    t->wrapMode = sky::WrapMode::Clamp;
    t->Apply(false, false);
    return t;
}

// Red and green around mid-grey in four quarters: each quarter's shards shift their own way.
sky::TexturePtr ShardOffsets() {
    auto t = sky::Texture::Create(2, 2, "offsets");
    t->SetPixel32(0, 0, {168, 88, 128, 255});
    t->SetPixel32(1, 0, {88, 128, 128, 255});
    t->SetPixel32(0, 1, {128, 168, 128, 255});
    t->SetPixel32(1, 1, {168, 168, 128, 255});
    t->Apply(false, false);
    return t;
}

class SirinMirrorGoldenFrames : public ::testing::Test {
protected:
    sky::Engine engine;
    fs::path outDir = fs::temp_directory_path() / ("skyrend-sirin-golden-" + std::to_string(::getpid()));
    sky::SceneObject* canvas = nullptr;

    void SetUp() override {
        sky::Rendering().SetScreenSize(88, 72);
        auto* eye = sky::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<sky::Camera>()->backgroundColor = {0.1f, 0.1f, 0.12f, 1};
        canvas = sky::SceneObject::Create("必杀演出画布");
        canvas->AddComponent<sky::RectTransform>();
        canvas->AddComponent<sky::Canvas>();
    }
    sky::RectTransform* Stretched(const char* name) {
        auto* rect = sky::SceneObject::Create(name, canvas->transform())->AddComponent<sky::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        return rect;
    }
    SirinMirrorSurface* Surface() {
        auto* surface = Stretched("战场镜像")->gameObject()->AddComponent<SirinMirrorSurface>();
        surface->SetSnapshot(MirrorTestPattern(), ShardOffsets());
        return surface;
    }
    ::testing::AssertionResult Shows(const std::string& name) {
        engine.Tick(1.0f / 60.0f);
        fs::create_directories(outDir);
        const fs::path actual = outDir / (name + ".png");
        sky::Rendering().screen().WritePng(actual.string());
        return png_golden::Matches(actual, "sirin/" + name + ".png", outDir);
    }
};

TEST_F(SirinMirrorGoldenFrames, TheMirrorDrawsTheTextureBlockilyInsideItsOval) {
    Surface()->SetPose(-1, false);
    EXPECT_TRUE(Shows("mirror_spans"));
}

TEST_F(SirinMirrorGoldenFrames, TheShardsSitInPlaceThenFlyApartHalfWay) {
    SirinMirrorSurface* surface = Surface();
    surface->SetPose(-1, true);
    EXPECT_TRUE(Shows("shards_in_place"));
    surface->SetPose(0.5f, true);
    EXPECT_TRUE(Shows("shards_mid_shatter"));
}

// A lattice of white lines, revealed from the centre outward.
TEST_F(SirinMirrorGoldenFrames, TheCrackRevealGrowsFromTheCentre) {
    sirin_shaders::Register();
    auto lattice = sky::Texture::Create(22, 18, "lattice");
    lattice->Fill({0, 0, 0, 0});
    for (int y = 0; y < lattice->height(); ++y)
        for (int x = 0; x < lattice->width(); ++x)
            if (x % 4 == 1 || y % 4 == 1 || (x + y) % 7 == 0) lattice->SetPixel32(x, y, {255, 255, 255, 255});
    lattice->Apply(false, false);
    auto* cracks = Stretched("镜面裂痕")->gameObject()->AddComponent<sky::Image>();
    cracks->sprite = sky::Sprite::CreateNormalized(lattice, {0, 0, 22, 18}, {0.5f, 0.5f}, 1);
    auto material = sky::Material::Create(sky::Shader::Find(sirin_shaders::kCrackReveal), "SirinCrackReveal");
    ASSERT_NE(material, nullptr);
    cracks->SetMaterial(material);
    for (const auto& [reveal, name] : {std::pair{0.0f, "crack_reveal_0"}, std::pair{0.5f, "crack_reveal_half"},
                                       std::pair{1.0f, "crack_reveal_full"}}) {
        material->SetFloat("_Reveal", reveal);
        cracks->SetMaterialDirty();
        EXPECT_TRUE(Shows(name)) << reveal;
    }
}

}  // namespace
