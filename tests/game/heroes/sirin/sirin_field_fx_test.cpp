// The pixel effect's timing, the charge field's fold and the reveal program.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/heroes/sirin/sirin_charge_field.h"
#include "game/heroes/sirin/sirin_pixel_fx.h"
#include "game/heroes/sirin/sirin_shaders.h"
#include "tests/engine/render/golden.h"

namespace {

// Steps an engine by small fixed times and checks when the pixel effect appears and vanishes, how
// the charge field folds up, and what the reveal shader draws. The first two read object state and
// share these blank sprites, where only the number of frames matters; the last compares a rendered
// frame with an expected picture.
std::vector<sky::SpritePtr> FxFrames(int count) {
    std::vector<sky::SpritePtr> frames;
    auto tex = sky::Texture::Create(2, 2);
    tex->Fill({255, 255, 255, 255});
    for (int i = 0; i < count; ++i) frames.push_back(sky::Sprite::Create(tex, {0, 0, 2, 2}, {1, 1}, 2));
    return frames;
}

// Seconds until the effect's object is gone, in steps of 1/300 s.
float Lifetime(sky::Engine& engine, SirinPixelFx* fx) {
    // The reference is taken while the effect lives and turns false once the object is destroyed;
    // fx itself must not be used after that.
    sky::Ref<sky::SceneObject> o = fx->gameObject();
    float t = 0;
    // The limit of 2 s keeps an effect that never ends from hanging the test; it then returns
    // about 2, and the comparison fails.
    while (o && t < 2) {
        engine.Tick(1.0f / 300);
        t += 1.0f / 300;
    }
    return t;
}

TEST(SirinPixelFxTiming, PlainDelayedAndFadingEffectsLastTheirTime) {
    sky::Engine engine;
    EXPECT_EQ(SirinPixelFx::Spawn({}, {}, 1, 0, false, false, 0), nullptr);
    // Eight frames at 30 per second make 0.267 s. The tolerance of 0.01 s covers the steps of
    // 0.0033 s.
    EXPECT_NEAR(Lifetime(engine, SirinPixelFx::Spawn(FxFrames(8), {}, 1, 0, false, false, 0)), 8.0f / 30, 0.01f);
    // Three frames alone would last 0.1 s; the rest of the 0.6533 s is the fade.
    EXPECT_NEAR(Lifetime(engine, SirinPixelFx::Spawn(FxFrames(3), {}, 1, 0, false, true, 0)), 0.6533f, 0.01f);

    SirinPixelFx* late = SirinPixelFx::Spawn(FxFrames(8), {1, 2, 0}, 0.5f, 38, true, false, 0.24f);
    auto* r = late->gameObject()->GetComponent<sky::SpriteRenderer>();
    EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->sortingOrder, 38);
    EXPECT_FLOAT_EQ(late->transform()->localScale().x, 1);  // twice the given scale
    for (int i = 0; i < 70; ++i) engine.Tick(1.0f / 300);  // 0.233 s
    EXPECT_FALSE(r->enabled());
    // Five more steps make 75, or 0.25 s, just past the delay of 0.24 s.
    for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 300);
    EXPECT_TRUE(r->enabled());
}

TEST(SirinChargeFieldFold, SmoothstepCloseIgnoresLaterCalls) {
    sky::Engine engine;
    const auto sprites = FxFrames(1);
    SirinChargeField* field = SirinChargeField::Spawn({3, 0, 0}, sprites[0], sprites[0], 4.5f, 1.6f);
    EXPECT_EQ(field->gameObject()->name(), SirinChargeField::kObjectName);
    EXPECT_FALSE(field->center->enabled());  // nothing revealed yet
    field->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(field->width, 2.25f);
    EXPECT_TRUE(field->center->enabled());
    EXPECT_TRUE(field->right->flipX);
    // The shader gets the share of the full width: 2.25 / 4.5 = 0.5.
    EXPECT_FLOAT_EQ(field->revealMaterial->GetFloat("_Reveal"), 0.5f);
    field->Close();
    // Without the guard this would widen the closing field to 4.5.
    field->SetProgress(1);
    field->Close();
    EXPECT_FLOAT_EQ(field->width, 2.25f);
    EXPECT_FLOAT_EQ(field->closingTime, 0);
    sky::Ref<sky::SceneObject> o = field->gameObject();
    engine.Tick(0.1f);  // half way: smoothstep leaves half
    ASSERT_TRUE(o);
    EXPECT_NEAR(field->revealMaterial->GetFloat("_Reveal"), 0.25f, 1e-4f);  // 2.25 x 0.5 of 4.5
    EXPECT_NEAR(field->left->transform()->localPosition().x, -2.25f, 0.3f);
    engine.Tick(0.1f);
    // The fold takes 0.2 s; the small extra step carries the time clearly past the end, whatever
    // the rounding of the two before.
    engine.Tick(0.02f);
    EXPECT_FALSE(o);
}

// A white 8-texel strip revealed at 0.5 shows only its middle four columns.
struct SirinRevealGolden : skytest::RenderFixture {};

TEST_F(SirinRevealGolden, HalfRevealShowsTheCentre) {
    // Has to come before Material::Create, which looks the shader up by name.
    sirin_shaders::Register();
    auto strip = Solid({255, 255, 255, 255}, 8, 2);
    sky::SpriteRenderer* r = AddSprite("field", strip, {0, 0});
    auto material = sky::Material::Create(sirin_shaders::kChargeReveal);
    ASSERT_NE(material, nullptr);
    material->SetFloat("_CenterX", 0.5f);
    material->SetFloat("_HalfWidth", 0.5f);
    // Half of the half width is 0.25, so the strip shows from 0.25 to 0.75 across. Column 1 has
    // its centre at 0.1875 and stays dark, column 2 at 0.3125 is lit, and the right side mirrors
    // this.
    material->SetFloat("_Reveal", 0.5f);
    r->SetSharedMaterial(material);
    EXPECT_TRUE(skytest::FrameMatches(Frame(),
                                      {"........", "........", "........", "..WWWW..", "..WWWW..", "........",
                                       "........", "........"},
                                      "sirin_reveal_half"));
}

}  // namespace
