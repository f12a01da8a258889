// The skill wings' light: the flash and the hand light over time, the rays,
// the two feather bursts and their launch, the end of a play, the hover
// feathers, a replay, the missing pieces, the feather cut, the pause.
#include <gtest/gtest.h>

#include <vector>

#include "content/effects/robin_ultimate_programs.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/robin/robin_skill_wings.h"
#include "robin_fx_fixture.h"

namespace {

// Builds a hero at (2, 1) with a body sprite on layer Entity, order 5, and the wings component
// beside it. The tests then step time and read the component's own fields.
class SkillWingsTest : public RobinFxFixture {
protected:
    sky::SceneObject* hero = nullptr;
    RobinSkillWings* wings = nullptr;

    void SetUp() override {
        RobinFxFixture::SetUp();
        content::RegisterRobinUltimatePrograms();
        // A small screen is enough for the timing tests; the one that reads pixels sets a larger
        // size.
        sky::Rendering().SetScreenSize(64, 36);
        hero = sky::SceneObject::Create("Robin");
        hero->transform()->SetPosition({2, 1, 0});
        auto* body = hero->AddComponent<sky::SpriteRenderer>();
        body->SetSprite(RobinOneTexelSprite::Make("RobinBody"));
        body->SetSortingLayerName("Entity");
        body->sortingOrder = 5;
        wings = hero->AddComponent<RobinSkillWings>();
        wings->wingsSprite = WingsTestSprite();
    }
    // Made once and shared, so that the cut test can compare texture pointers. At 24 pixels per
    // unit its 161 x 72 pixels measure about 6.7 x 3 units.
    static sky::SpritePtr WingsTestSprite() {
        static sky::SpritePtr s;
        if (!s) {
            auto t = sky::Texture::Create(161, 72, "WingsTest");
            t->Fill(sky::Color32{255, 255, 255, 255});
            s = sky::Sprite::CreateNormalized(t, {0, 0, 161, 72}, {0.5f, 0.5f}, 24, "WingsTest");
        }
        return s;
    }
    // Index 0 is the left burst and 1 the right. The reference is followed unchecked, so a play
    // has to have built the pieces first.
    sky::ParticleSystem& Side(int i) { return *wings->feathers[static_cast<size_t>(i)].Get(); }
    int RaysShown() const {
        int n = 0;
        // A ray that does not exist counts as not shown, so this can be called before the first
        // play.
        for (const auto& r : wings->flareRays) n += r && r->enabled() ? 1 : 0;
        return n;
    }
    // The mean tells the direction of a whole burst whatever the scatter of single feathers. An
    // empty system gives 0, which avoids a division by zero.
    static float MeanX(const sky::ParticleSystem& ps) {
        std::vector<sky::Particle> all;
        ps.GetParticles(all);
        float sum = 0;
        for (const sky::Particle& p : all) sum += p.position.x;
        return all.empty() ? 0 : sum / static_cast<float>(all.size());
    }
};

// 27 frames of 0.015 s reach the moment the wings are fully open.
TEST_F(SkillWingsTest, TheFlashPeaksWhenTheWingsAreOpenAndTheHandLightRisesHoldsAndFades) {
    wings->Play();
    ASSERT_TRUE(wings->handLightRenderer);
    float peak = 0, peakAt = 0;
    bool raysOnlyWithFlash = true, strengthMatches = true;
    std::vector<std::pair<float, float>> strength;  // (elapsed, s)
    for (int i = 0; i < 80; ++i) {
        Frames(1, 0.015f);
        const float g = wings->Flash(), s = wings->HandLightStrength();
        if (g > peak) peak = g, peakAt = wings->elapsed;
        // The rays come and go as one group: six while the flash is above 0.01, otherwise none. A
        // partial count fails even when the flash is on.
        raysOnlyWithFlash &= (RaysShown() == 6) == (g > 0.01f) && (RaysShown() == 0 || RaysShown() == 6);
        // The flash brightens the hand light but does not make it: at a flash of 0 the material
        // gets 0.6 of the strength s, at the peak the full s.
        strengthMatches &= std::abs(wings->handLightMaterial->GetFloat("_Strength") - (0.6f + 0.4f * g) * s) < 1e-5f;
        EXPECT_EQ(wings->handLightRenderer->enabled(), s > 0.001f) << wings->elapsed;
        strength.emplace_back(wings->elapsed, s);
    }
    EXPECT_NEAR(peakAt, 0.405f, 1e-3f);
    EXPECT_NEAR(peak, 1, 1e-3f);
    EXPECT_TRUE(raysOnlyWithFlash);
    EXPECT_TRUE(strengthMatches);
    // The times are whole multiples of the 0.015 s step (7, 15, 43, 54 and 68 steps), so each row
    // meets one recorded sample within the 1e-3 tolerance. They catch the light rising, holding at
    // 1, fading and gone.
    struct Row {
        float at, s;
    } rows[] = {{0.105f, 0.466f}, {0.225f, 1}, {0.645f, 1}, {0.81f, 0.585f}, {1.02f, 0}};
    for (const Row& r : rows)
        for (const auto& [t, s] : strength)
            if (std::abs(t - r.at) < 1e-3f) {
                EXPECT_NEAR(s, r.s, 0.03f) << "at " << r.at;
            }
    EXPECT_FALSE(wings->handLightRenderer->enabled()) << "gone 1.2 s in";
}

// The long ray reaches well beyond the hand's glow: its bright middle shows.
TEST_F(SkillWingsTest, AtThePeakTheLongRayLightsTheScreenBeyondTheHandGlow) {
    sky::Rendering().SetScreenSize(192, 108);
    sky::SceneObject* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({2.3f, 1.2f, -10});  // on the hand
    auto* camera = cam->AddComponent<sky::Camera>();
    // Half a height of 3 units over 108 rows makes 18 pixels per unit, so the 24 columns left out
    // on either side of the centre are about 1.33 units. The eight rows read lie around the middle
    // row, where the hand is.
    camera->orthographicSize = 3;
    camera->backgroundColor = sky::Color::Black();
    wings->Play();
    Frames(27, 0.015f);
    const sky::RenderTexture& frame = sky::Rendering().screen();
    int lit = 0;
    for (int y = 50; y < 58; ++y)
        for (int x = 0; x < 192; ++x)
            if (std::abs(x - 96) > 24 && frame.GetPixel(x, y).r > 0.2f) ++lit;  // more than 1.3 units out
    EXPECT_GT(lit, 40);
}

TEST_F(SkillWingsTest, FourteenFeathersASideLeaveAtTheirTimeOutwardsAndThePlayEndsAt3105) {
    EXPECT_NEAR(wings->FeatherEmissionTime(), 1.232f, 1e-6f);
    EXPECT_NEAR(wings->EndTime(), 3.105f, 1e-5f);
    wings->Play();
    // The burst is due at 1.232 s. After 61 steps the clock is at 1.22 and nothing has left; step
    // 62 reaches 1.24 and releases both sides together.
    Frames(61);  // 1.22 s
    EXPECT_EQ(Side(0).particleCount() + Side(1).particleCount(), 0);
    Frames(1);
    ASSERT_EQ(Side(0).particleCount(), 14);
    ASSERT_EQ(Side(1).particleCount(), 14);
    EXPECT_EQ(wings->feathersEmitted, 28);
    const float left0 = MeanX(Side(0)), right0 = MeanX(Side(1));
    // The hero stands at x 2, so the two bursts already start on their own sides of it.
    EXPECT_LT(left0, 2.0f);
    EXPECT_GT(right0, 2.0f);
    // In 0.1 s the mean has to move more than 0.2 units, so a slow drift is not enough.
    Frames(5);
    EXPECT_LT(MeanX(Side(0)), left0 - 0.2f) << "the left burst flies left";
    EXPECT_GT(MeanX(Side(1)), right0 + 0.2f) << "the right burst flies right";
    // 61 + 1 + 5 = 67 steps are already done, and 155 in all give 3.10 s, just short of the end at
    // 3.105. The next step passes it.
    Frames(155 - 67);  // 3.10 s
    EXPECT_TRUE(wings->playing);
    Frames(1);
    EXPECT_FALSE(wings->playing);
    EXPECT_EQ(wings->feathersEmitted, 28) << "one burst per play";
}

TEST_F(SkillWingsTest, HoverFeathersComeWithoutHandLightOrRays) {
    wings->PlayHoverFeathers();
    bool lit = false;
    // 70 steps are 1.4 s, which covers both the moment of the flash and the burst at 1.232 s.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        lit |= RaysShown() > 0 || wings->handLightRenderer->enabled();
    }
    EXPECT_FALSE(lit);
    EXPECT_EQ(Side(0).particleCount(), 14);
    EXPECT_EQ(Side(1).particleCount(), 14);
}

TEST_F(SkillWingsTest, ASecondPlayClearsTheFeathersInFlightAndStartsOver) {
    wings->Play();
    Frames(65);
    ASSERT_EQ(Side(0).particleCount(), 14);
    wings->Play();
    // The old feathers go inside Play itself, before any frame runs. The emitted flag must be
    // cleared along with the clock, or the second play would release no burst.
    EXPECT_EQ(Side(0).particleCount() + Side(1).particleCount(), 0);
    EXPECT_FLOAT_EQ(wings->elapsed, 0);
    EXPECT_FALSE(wings->emitted);
    Frames(62);
    EXPECT_EQ(Side(1).particleCount(), 14) << "the new play launches its own";
}

TEST_F(SkillWingsTest, WithoutTheWingsSpriteNothingPlays) {
    // This drops the component's own pointer; the shared sprite lives on for the other tests. The
    // pieces are built on playing, so without the sprite not even the root object appears.
    wings->wingsSprite.reset();
    wings->Play();
    wings->PlayHoverFeathers();
    EXPECT_FALSE(wings->playing);
    EXPECT_FALSE(wings->root);
    EXPECT_EQ(hero->transform()->Find(RobinSkillWings::kRootName), nullptr);
}

TEST_F(SkillWingsTest, WithoutTheHandProgramTheRaysAndFeathersStillPlay) {
    // The program has to go before Play, which is when the hand light would be built.
    ASSERT_TRUE(sky::Shader::Unregister(RobinSkillWings::kHandProgram));
    wings->Play();
    EXPECT_FALSE(wings->handLightRenderer);
    EXPECT_EQ(wings->root->Find(RobinSkillWings::kHandLightName), nullptr);
    Frames(27, 0.015f);
    EXPECT_EQ(RaysShown(), 6);
    Frames(60);
    EXPECT_EQ(Side(0).particleCount(), 14);
    // The registration is shared state outside this test's objects, so it is put back.
    content::RegisterRobinUltimatePrograms();
}

// The feather's cut, and the pieces' sorting above the hero's sprite (order 5).
TEST_F(SkillWingsTest, TheFeatherIsCutFromItsSpriteOrFromTheWingsAndThePiecesSortAboveTheHero) {
    auto featherTexture = sky::Texture::Create(64, 64, "FeatherSheet");
    auto sheet = sky::Sprite::Create(featherTexture, {8, 8, 40, 20}, {0, 0}, 100, "FeatherSheet");
    struct Case {
        sky::SpritePtr feather;
        sky::Rect useful, expected;
        // No feather sprite means the fallback rectangle on the wings' texture. A sprite with an
        // empty useful rectangle is taken whole, and a given rectangle, in texture pixels, wins
        // over the sprite's own.
        const sky::Texture* texture;
    } cases[] = {
        {nullptr, {}, RobinSkillWings::kFallbackFeatherRect, WingsTestSprite()->texture().get()},
        {sheet, {}, {8, 8, 40, 20}, featherTexture.get()},
        {sheet, {12, 10, 20, 9}, {12, 10, 20, 9}, featherTexture.get()},
    };
    for (const Case& c : cases) {
        sky::SceneObject* o = sky::SceneObject::Create("Robin·" + std::to_string(c.expected.width));
        auto* body = o->AddComponent<sky::SpriteRenderer>();
        body->SetSortingLayerName("Entity");
        body->sortingOrder = 5;
        auto* w = o->AddComponent<RobinSkillWings>();
        w->wingsSprite = WingsTestSprite();
        w->featherSprite = c.feather;
        w->featherTextureRect = c.useful;
        w->Play();
        ASSERT_EQ(w->generatedSprites.size(), 1u);
        const sky::Sprite& cut = *w->generatedSprites[0];
        EXPECT_EQ(cut.rect(), c.expected);
        EXPECT_EQ(cut.texture().get(), c.texture);
        // The scale is that of the wings sprite even when the cut comes from the sheet, which has
        // 100 pixels per unit. The pivot is in pixels at the middle: a 40 x 20 cut has it at (20,
        // 10).
        EXPECT_FLOAT_EQ(cut.pixelsPerUnit(), 24);
        EXPECT_FLOAT_EQ(cut.pivot().x, c.expected.width / 2);
        EXPECT_FLOAT_EQ(cut.pivot().y, c.expected.height / 2);
        EXPECT_EQ(w->feathers[0]->textureSheetAnimation.sprites.at(0), w->generatedSprites[0]);
        // The pieces stack upwards from the body's order 5: feathers, then rays, then the hand
        // light on top.
        EXPECT_EQ(w->feathers[0]->sortingOrder, 6);
        EXPECT_EQ(w->flareRays[0]->sortingOrder, 7);
        EXPECT_EQ(w->handLightRenderer->sortingOrder, 8);
        EXPECT_EQ(w->feathers[1]->sortingLayerName(), "Entity");
        EXPECT_EQ(w->particleMaterial->shader()->name(), RobinSkillWings::kFeatherProgram);
    }
}

TEST_F(SkillWingsTest, ThePauseAndAnOpenPanelHoldTheTimingAndDisablingStopsEverything) {
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        SCOPED_TRACE(Name(hold));
        wings->Play();
        Frames(27, 0.015f);
        SetHold(hold);
        const float at = wings->elapsed;
        // 2 s of held frames would carry the clock from 0.405 well past the burst at 1.232, so a
        // clock that kept running would show up as feathers.
        Frames(100);
        EXPECT_FLOAT_EQ(wings->elapsed, at);
        EXPECT_EQ(Side(0).particleCount(), 0) << "no burst while held";
        SetHold(Hold::None);
        // From 0.405 another 1.2 s leads to 1.605, so the burst comes late but is not lost.
        Frames(60);
        EXPECT_EQ(Side(0).particleCount(), 14);
    }
    wings->Play();
    Frames(27, 0.015f);
    ASSERT_EQ(RaysShown(), 6);
    Frames(60);
    // At 1.605 s the feathers are in flight. Disabling must clear them at once, since no later
    // frame of this component would do it.
    wings->SetEnabled(false);
    EXPECT_FALSE(wings->playing);
    EXPECT_EQ(RaysShown(), 0);
    EXPECT_FALSE(wings->handLightRenderer->enabled());
    EXPECT_EQ(Side(0).particleCount() + Side(1).particleCount(), 0);
}

}  // namespace
