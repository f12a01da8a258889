// 2D lights on lit sprites: a point light's intensity adds to the ambient
// colour within its radius, and at 0 it adds nothing.
#include <gtest/gtest.h>

#include "engine/render/light2d.h"
#include "tests/engine/render/golden.h"

namespace {

using namespace sky;
using skytest::FrameMatches;
using skytest::RenderFixture;

struct LitBladeScene : RenderFixture {
    Light2D* point = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        auto* s = AddSprite("lit", Solid({255, 255, 255, 255}, 8, 8), {0, 0});
        s->SetSharedMaterial(Material::Create(shaders::kLitSprite));
        auto* ambient = SceneObject::Create("ambient")->AddComponent<Light2D>();
        ambient->lightType = Light2DType::Global;
        ambient->intensity = 0.5f;
        point = SceneObject::Create("blade light")->AddComponent<Light2D>();
        point->color = {1, 0.5f, 0, 1};
        point->pointLightInnerRadius = 1;
        point->pointLightOuterRadius = 2;
    }
};

TEST_F(LitBladeScene, APointLightAtZeroLeavesTheDimAmbient) {
    point->intensity = 0;
    const std::vector<std::string> dim(8, "gggggggg");
    EXPECT_TRUE(FrameMatches(Frame(), dim, "light_off"));
}

TEST_F(LitBladeScene, APointLightAtNineTenthsBrightensWhatItReaches) {
    point->intensity = 0.9f;
    const RenderTexture& frame = Frame();
    const Color32 centre = ToColor32(frame.GetPixel(4, 4)), corner = ToColor32(frame.GetPixel(0, 0));
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.r, centre.b);  // the light's own colour
    EXPECT_NEAR(corner.r, 128, 2);  // out of its reach
    EXPECT_NEAR(corner.b, 128, 2);
}

}  // namespace
