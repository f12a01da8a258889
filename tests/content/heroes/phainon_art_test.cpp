// The sword hero's drawn figure: every pose stands where the body stands,
// faces the way the body's facing scale expects, and his portrait is framed
// as the other heroes' portraits are.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/heroes/hero_body.h"
#include "content/heroes/phainon_art.h"
#include "content/heroes/traveler_art.h"
#include "engine/render/texture.h"

namespace {

constexpr float kBodyHalfHeight = 1; // the hero body's box is two units tall, centred on the object

// Columns and rows of the sprite's fully opaque texels, relative to its pivot.
struct OpaqueExtent {
    int lowest = 1 << 20, rightmost = -(1 << 20), leftmost = 1 << 20;
};

OpaqueExtent ExtentOf(const sky::Sprite& sprite) {
    OpaqueExtent e;
    const sky::Texture& t = *sprite.texture();
    for (int y = 0; y < static_cast<int>(sprite.rect().height); ++y)
        for (int x = 0; x < static_cast<int>(sprite.rect().width); ++x)
            if (t.GetPixel32(x, y).a == 255) {
                const int px = x - static_cast<int>(sprite.pivot().x),
                          py = y - static_cast<int>(sprite.pivot().y);
                e.lowest = std::min(e.lowest, py);
                e.rightmost = std::max(e.rightmost, px);
                e.leftmost = std::min(e.leftmost, px);
            }
    return e;
}

class PhainonArtTest : public ::testing::Test {
protected:
    content::PhainonArt art = content::DrawPhainonArt();
};

TEST_F(PhainonArtTest, BothSkinsDrawTheSameLabelsWithTheGreatswordMovesAndExtraFrames) {
    const auto normal = art.normal->labels(content::kHeroSkinCategory);
    const auto transformed = art.transformed->labels(content::kHeroSkinCategory);
    EXPECT_EQ(std::set<std::string>(normal.begin(), normal.end()),
              std::set<std::string>(transformed.begin(), transformed.end()));
    std::set<std::string> wanted = {content::kPhainonStabPose, content::kPhainonSmashPose,
                                    content::kPhainonSpinPose, content::kPhainonSlamPose,
                                    content::kPhainonGuardPose};
    for (auto pose : {content::HeroPose::Stand, content::HeroPose::Walk, content::HeroPose::Attack,
                      content::HeroPose::Skill, content::HeroPose::Jump, content::HeroPose::Fall,
                      content::HeroPose::Dash, content::HeroPose::Parry, content::HeroPose::Ultimate})
        wanted.insert(content::HeroPoseLabel(pose));
    wanted.insert(std::begin(content::kPhainonStandFrames), std::end(content::kPhainonStandFrames));
    wanted.insert(std::begin(content::kPhainonWalkFrames), std::end(content::kPhainonWalkFrames));
    for (const std::string& label : wanted)
        for (const auto& skin : {art.normal, art.transformed}) {
            sky::SpritePtr sprite = skin->GetSprite(content::kHeroSkinCategory, label);
            ASSERT_NE(sprite, nullptr) << skin->name << " " << label;
            EXPECT_EQ(sprite->pixelsPerUnit(), 16) << label;
        }
}

// A pose on the ground puts the soles on the body box's bottom (its dark rim
// one texel under), so the figure neither floats nor sinks into the ledge.
TEST_F(PhainonArtTest, EveryGroundPoseStandsOnTheBodysFeet) {
    const std::set<std::string> airborne = {content::HeroPoseLabel(content::HeroPose::Jump),
                                            content::HeroPoseLabel(content::HeroPose::Fall)};
    for (const auto& skin : {art.normal, art.transformed})
        for (const std::string& label : skin->labels(content::kHeroSkinCategory)) {
            if (airborne.count(label)) continue;
            const sky::Sprite& sprite = *skin->GetSprite(content::kHeroSkinCategory, label);
            const int boxBottom = -static_cast<int>(kBodyHalfHeight * sprite.pixelsPerUnit());
            EXPECT_EQ(ExtentOf(sprite).lowest, boxBottom - 1) << skin->name << " " << label;
        }
}

// The body mirrors the figure with its facing scale, so it must be drawn
// facing +x: the thrust reaches far ahead of the body's centre, not behind it.
TEST_F(PhainonArtTest, TheThrustReachesTowardTheFacingSide) {
    for (const auto& skin : {art.normal, art.transformed}) {
        const OpaqueExtent e =
            ExtentOf(*skin->GetSprite(content::kHeroSkinCategory, content::kPhainonStabPose));
        EXPECT_GT(e.rightmost, 20) << skin->name;
        EXPECT_GT(e.rightmost, -e.leftmost) << skin->name;
    }
}

// The team frames size a portrait by its canvas, so his matches the others'.
TEST_F(PhainonArtTest, ThePortraitIsFramedLikeTheOtherHeroesPortraits) {
    const content::TravelerArt traveler = content::DrawTravelerArt();
    ASSERT_NE(art.portrait, nullptr);
    EXPECT_EQ(art.portrait->rect().width, traveler.portrait->rect().width);
    EXPECT_EQ(art.portrait->rect().height, traveler.portrait->rect().height);
    EXPECT_EQ(art.portrait->pivot().x, traveler.portrait->pivot().x);
    EXPECT_EQ(art.portrait->pivot().y, traveler.portrait->pivot().y);
}

} // namespace
