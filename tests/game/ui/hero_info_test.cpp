/*
 * Tests a hero's data lookups and the cropping of its portrait. The lookups answer even for
 * missing data: an unknown level gives a placeholder entry, and a blank id gives the asset's name.
 * The crop measures the visible part of the sprite and derives the portrait's pivot and size from
 * it, so transparent margins do not shift the head.
 */
#include "game/ui/hero_info.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/hero_portrait_framing.h"

namespace {
TEST(HeroInfoTest, LevelLookupFallsBackToAPlaceholder) {
    HeroInfo info;
    for (int level = 1; level <= 6; ++level) info.levelEffects.push_back({level, level * 10, "L" + std::to_string(level)});
    // A second entry for level 3 shows that the first match wins: the cost stays 30.
    info.levelEffects.push_back({3, 999, "duplicate"});
    struct Case {
        int level, cost;
        std::string text;
    };
    // A missing level returns the level that was asked for, with a cost of 1 and the placeholder
    // text. This holds below the range (0), above it (7) and for a hero with no entries.
    for (const Case& c : {Case{1, 10, "L1"}, Case{3, 30, "L3"}, Case{6, 60, "L6"}, Case{7, 1, "升级效果待配置"},
                          Case{0, 1, "升级效果待配置"}}) {
        HeroLevelEffect e = info.GetLevelEffect(c.level);
        EXPECT_EQ(e.level, c.level);
        EXPECT_EQ(e.cost, c.cost) << c.level;
        EXPECT_EQ(e.description, c.text) << c.level;
    }
    EXPECT_EQ(HeroInfo{}.GetLevelEffect(2).cost, 1);
}

TEST(HeroInfoTest, BlankIdFallsBackToTheAssetName) {
    HeroInfo info;
    info.name = "HeroAsset";
    // Ids made only of spaces or tabs count as blank, just like an empty one.
    for (const char* id : {"", "   ", "\t"}) {
        info.Id = id;
        EXPECT_EQ(info.KeyId(), "HeroAsset");
    }
    info.Id = "西琳";
    EXPECT_EQ(info.KeyId(), "西琳");
}

class PortraitTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    // The framing cache is static, so it is emptied before the next test makes its own sprites.
    void TearDown() override { HeroPortraitFraming::ClearCache(); }
};

TEST_F(PortraitTest, HeadCropUsesTheVisibleBoundsNotTheSpriteRectangle) {
    // A 100 x 200 sprite whose visible figure fills only the lower half.
    auto texture = sky::Texture::Create(100, 200);
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < 100; ++y)
        for (int x = 20; x < 80; ++x) texture->SetPixel32(x, y, {255, 255, 255, 255});
    auto sprite = sky::Sprite::Create(texture, {0, 0, 100, 200}, {50, 0}, 100);
    // Trimming gives the sprite its visible bounds, here x 20 to 80 and y 0 to 100.
    sprite->TrimToAlpha();
    sky::SceneObject* frame = sky::SceneObject::Create("Frame");
    frame->AddComponent<sky::RectTransform>()->SetSizeDelta({80, 80});
    sky::SceneObject* portrait = sky::SceneObject::Create("Portrait", frame->transform());
    auto* rect = portrait->AddComponent<sky::RectTransform>();
    auto* image = portrait->AddComponent<sky::Image>();
    image->sprite = sprite;
    HeroPortraitFraming::ApplyHeadCrop(image, 1.35f, 8);
    EXPECT_NEAR(rect->pivot().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->pivot().y, 70.0f / 200, 1e-4f);  // 70 % up the visible 100 texels
    // The visible 100 texels are scaled to 1.35 times the frame's 80, so one texel becomes 1.08
    // units. The whole sprite, empty half included, then measures 108 by 216.
    float k = 80 * 1.35f / 100;
    EXPECT_NEAR(rect->sizeDelta().x, 100 * k, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 200 * k, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition(), (sky::Vec2{0, 8}));
    EXPECT_EQ(rect->anchorMin(), (sky::Vec2{0.5f, 0.5f}));
}
}  // namespace
