// The ink pass of the gunner's end skill on a small frame: at rest it queues
// nothing; black and white frames threshold the picture; the mix blends the
// ink picture over the frame by strength x ink strength.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "game/render/himeko_impact_feature.h"
#include "tests/engine/render/golden.h"

namespace {

using skytest::FrameMatches;

struct HimekoImpactFeatureTest : skytest::RenderFixture {
    std::shared_ptr<HimekoImpactFeature> feature = std::make_shared<HimekoImpactFeature>();

    void SetUp() override {
        RenderFixture::SetUp();
        sky::Shader::ResetGlobals();
        // A grey backdrop with a white block over pixels 2..3 of rows 2..3 (from the top).
        AddSprite("backdrop", Solid({128, 128, 128, 255}, 8, 8), {0, 0})->sortingOrder = 0;
        AddSprite("block", Solid({255, 255, 255, 255}, 2, 2), {-1, 1})->sortingOrder = 1;
        sky::Rendering().SetRendererList({{"default", {feature}}});
    }
    void TearDown() override {
        sky::Shader::ResetGlobals();
        RenderFixture::TearDown();
    }
    void Set(const char* name, float v) { sky::Shader::SetGlobalFloat(name, v); }
};

TEST_F(HimekoImpactFeatureTest, AtRestTheFrameIsAsDrawn) {
    std::vector<sky::RenderPass*> queue;
    feature->AddRenderPasses(*camera, queue);
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(FrameMatches(Frame(), {"gggggggg", "gggggggg", "ggWWgggg", "ggWWgggg", "gggggggg", "gggggggg",
                                       "gggggggg", "gggggggg"},
                             "impact_rest"));
}

TEST_F(HimekoImpactFeatureTest, BlackAndWhiteFramesThresholdThePicture) {
    Set("_HimekoImpactThreshold", 0.6f);
    Set("_HimekoImpactBlackFrame", 1);
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "..WW....", "..WW....", "........", "........",
                                       "........", "........"},
                             "impact_black"));
    Set("_HimekoImpactBlackFrame", 0);
    Set("_HimekoImpactWhiteFrame", 1);
    EXPECT_TRUE(FrameMatches(Frame(), {"WWWWWWWW", "WWWWWWWW", "WW..WWWW", "WW..WWWW", "WWWWWWWW", "WWWWWWWW",
                                       "WWWWWWWW", "WWWWWWWW"},
                             "impact_white"));
}

TEST_F(HimekoImpactFeatureTest, TheInkPictureIsMixedOverTheFrameByStrengthTimesInk) {
    Set("_HimekoImpactThreshold", 0.6f);
    Set("_HimekoImpactStrength", 1);
    Set("_HimekoImpactInkStrength", 1);
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "..WW....", "..WW....", "........", "........",
                                       "........", "........"},
                             "impact_full"));
    Set("_HimekoImpactInkStrength", 0.5f);
    const sky::Color grey = Frame().GetPixel(7, 0);
    EXPECT_NEAR(grey.r, 0.25f, 0.01f) << "half of the grey toward its black ink";
}

}  // namespace
