// The volume's colour adjustments, bloom and vignette on a small frame; an
// override switched off leaves the frame as drawn.
#include <gtest/gtest.h>

#include "engine/render/post_processing.h"
#include "tests/engine/render/golden.h"

namespace {

using sky::Color;

// Draws a small scene, puts named overrides with key and value pairs on the volume that
// Rendering() holds, and compares the float pixels of the finished frame. Each test sets up its
// scene and overrides first and then calls Frame(), which applies what is active at that moment.
// As the volume is not owned by the test, TearDown empties it before the base fixture winds down.
// The last test uses a volume of its own and needs no frame.
struct PostProcessingTest : skytest::RenderFixture {
    sky::PostProcessVolume& volume() { return sky::Rendering().volume(); }
    sky::VolumeOverride& Add(const char* name, std::vector<std::pair<std::string, float>> values) {
        sky::VolumeOverride& o = volume().Add(name);
        o.values = std::move(values);
        return o;
    }
    void TearDown() override {
        volume().overrides.clear();
        skytest::RenderFixture::TearDown();
    }
    // A red square in the middle of a grey frame.
    void Scene() {
        camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        AddSprite("Red", Solid({255, 0, 0, 255}), {0, 0});
    }
};

TEST_F(PostProcessingTest, SaturationDownToGreyAndOffLeavesTheFrame) {
    Scene();
    sky::VolumeOverride& o = Add("ColorAdjustments", {{"saturation", -100}});
    o.active = false;
    EXPECT_FLOAT_EQ(Frame().GetPixel(4, 4).r, 1);
    EXPECT_FLOAT_EQ(Frame().GetPixel(4, 4).g, 0);
    o.active = true;
    Color c = Frame().GetPixel(4, 4);
    // Full desaturation leaves the luminance, and for pure red that is just red's weight, 0.2126.
    // The weights add up to 1, which is why the grey background stays at 0.5.
    EXPECT_NEAR(c.r, 0.2126f, 1e-4f);
    EXPECT_NEAR(c.g, 0.2126f, 1e-4f);
    EXPECT_NEAR(c.b, 0.2126f, 1e-4f);
    EXPECT_NEAR(Frame().GetPixel(0, 0).r, 0.5f, 1e-4f) << "grey stays grey";
}

TEST_F(PostProcessingTest, ColourFilterExposureAndContrast) {
    Scene();
    Add("ColorAdjustments", {{"colorFilter.r", 1}, {"colorFilter.g", 0.5f}, {"colorFilter.b", 0.25f}});
    Color c = Frame().GetPixel(0, 0);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.b, 0.125f, 1e-4f);
    // The filter has to go first, or it would still scale green and blue and sit beside the second
    // override of the same name.
    volume().overrides.clear();
    // The order of the two steps matters: contrast first would leave 0.5 where it is and exposure
    // would then give 1.0, not 1.5. The result above 1 also shows that nothing clamps the frame
    // here.
    Add("ColorAdjustments", {{"postExposure", 1}, {"contrast", 100}});
    EXPECT_NEAR(Frame().GetPixel(0, 0).r, 1.5f, 1e-4f) << "0.5 doubled, then 0.5 + 2 x (1 - 0.5)";
}

TEST_F(PostProcessingTest, BloomGlowsAroundABrightPixelOnly) {
    camera->backgroundColor = Color::Black();
    // One unit wide and centred on (0.5, 0.5), the spark fills exactly pixel (4, 4), so light in
    // any other pixel comes from the bloom.
    AddSprite("Spark", Solid({255, 255, 255, 255}, 1, 1), {0.5f, 0.5f});
    Add("Bloom", {{"threshold", 0.5f}, {"intensity", 2}});
    sky::RenderTexture& f = Frame();
    EXPECT_GT(f.GetPixel(5, 4).r, 0.01f) << "beside the spark";
    EXPECT_GT(f.GetPixel(6, 6).r, 0.01f) << "two texels off, inside the blur";
    EXPECT_FLOAT_EQ(f.GetPixel(0, 0).r, 0) << "far away";
    EXPECT_GT(f.GetPixel(4, 4).r, 1) << "the spark itself brighter";
}

TEST_F(PostProcessingTest, VignetteDarkensTheCornersNotTheCentre) {
    camera->backgroundColor = Color::White();
    Add("Vignette", {{"intensity", 0.8f}, {"smoothness", 0.5f}});
    sky::RenderTexture& f = Frame();
    float corner = f.GetPixel(0, 0).r, centre = f.GetPixel(4, 4).r;
    EXPECT_LT(corner, 0.6f);
    // Four is not the exact middle of eight columns; the centre lies on the corner of this pixel,
    // so a bound is used in place of exactly 1.
    EXPECT_GT(centre, 0.95f);
    EXPECT_NEAR(f.GetPixel(7, 7).r, corner, 1e-4f) << "symmetric about the centre";
}

TEST(PostProcessVolumeTest, InsertedOverridesAreKeptOnceAndRemoved) {
    sky::PostProcessVolume v;
    auto mine = std::make_shared<sky::VolumeOverride>(sky::VolumeOverride{"Bloom", true, {}});
    v.Add("Bloom");
    v.Insert(mine);
    // The same pointer a second time is ignored, while a different override of the same name is
    // kept: one added plus one inserted makes two.
    v.Insert(mine);
    EXPECT_EQ(v.overrides.size(), 2u);
    EXPECT_NE(v.Find("Bloom"), mine.get()) << "Find takes the first of a name";
    v.Remove(mine.get());
    EXPECT_EQ(v.overrides.size(), 1u);
}

}  // namespace
