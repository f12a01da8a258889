/*
 * Checks the burst picture that takes over the drawing of a Domain effect: a fixed set of sprite
 * pieces plus one debris mesh. The tests copy the game's template and drive it with SetTimeline,
 * which takes the phase, the progress, the time and the opacity in that order. The first such call
 * builds the pieces and later calls only pose them, so artwork has to be removed before it. The
 * last test goes through RonovaEffect, which holds its own copy of the burst and passes its clock
 * and fade on to it.
 */
#include "game/enemies/ronova/ronova_domain_burst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Phase = RonovaEffect::Phase;

class RonovaDomainBurstTest : public RonovaFxFixture {
protected:
    // A copy of the game's template, with some of its artwork taken away.
    RonovaDomainBurst* MakeBurst(bool withGlow = true, bool withAlpha = true) {
        // The template is shared, so the copy is what loses its artwork; clearing fields on the
        // template itself would reach later tests.
        sky::SceneObject* tmpl = sky::Templates::Get(content::kRonovaDomainBurstTemplate);
        auto* burst = sky::Instantiate(*tmpl)->GetComponent<RonovaDomainBurst>();
        if (!withGlow) burst->glow = nullptr;
        if (!withAlpha) burst->alphaMaterial = nullptr;
        return burst;
    }
    // Compared with RendererCount, so that a second build leaving old objects under the burst
    // would show up as extra children.
    static int Children(const RonovaDomainBurst& b) { return static_cast<int>(b.transform()->children().size()); }
};

TEST_F(RonovaDomainBurstTest, WarmupBuildsThePiecesOnce) {
    RonovaDomainBurst* burst = MakeBurst();
    burst->SetTimeline(Phase::Charging, 0.5f, 0.1f, 1);
    EXPECT_EQ(burst->RendererCount(), 39);
    EXPECT_EQ(Children(*burst), 39);
    // A change of phase must reuse the pieces built while charging, so both counts stay at 39.
    burst->SetTimeline(Phase::Active, 1, 0.2f, 1);
    EXPECT_EQ(burst->RendererCount(), 39);
    EXPECT_EQ(Children(*burst), 39);
    EXPECT_EQ(burst->pieces.front().renderer->gameObject()->name(), "Bed_0");
    EXPECT_EQ(burst->pieces.back().renderer->gameObject()->name(), "Smoke_9");
    EXPECT_NE(burst->transform()->Find(RonovaDomainBurst::kDebrisName), nullptr);
    EXPECT_EQ(burst->debrisMesh->name, "Ronova burst debris");
}

TEST_F(RonovaDomainBurstTest, AMissingSpriteLeavesItsPiecesOut) {
    RonovaDomainBurst* burst = MakeBurst(false);
    burst->SetTimeline(Phase::Active, 1, 0.1f, 1);
    // Two pieces depend on the glow, so 39 - 2 = 37 remain; a piece without its sprite is not
    // built at all.
    EXPECT_EQ(burst->RendererCount(), 37) << "the heart and the flash use the glow";
}

TEST_F(RonovaDomainBurstTest, NoAlphaMaterialStillBuildsTheDebris) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it must be taken off before the test returns.
    sky::Log::SetSink([&](const sky::LogLine& line) {
        if (line.level == sky::LogLevel::Warning) warnings.push_back(line.text);
    });
    RonovaDomainBurst* burst = MakeBurst(true, false);
    burst->SetTimeline(Phase::Active, 1, 0.3f, 1);
    // A second pose checks that the warning is given once and not on every call.
    burst->SetTimeline(Phase::Active, 1, 0.4f, 1);
    sky::Log::SetSink(nullptr);
    ASSERT_NE(burst->debrisMaterial, nullptr);
    EXPECT_EQ(burst->debrisMaterial->mainTexture(), burst->smoke->texture());
    EXPECT_GT(burst->DebrisVertexCount(), 0);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(RonovaDomainBurstTest, ZeroOpacityHidesEveryPieceButKeepsTheDebris) {
    RonovaDomainBurst* burst = MakeBurst();
    burst->SetTimeline(Phase::Active, 1, 0.2f, 0);
    for (const auto& piece : burst->pieces) EXPECT_FALSE(piece.renderer->enabled()) << piece.renderer->name();
    ASSERT_GT(burst->DebrisVertexCount(), 0);
    // The debris keeps its vertices at alpha 0, so a vertex count above zero does not mean that
    // anything can be seen.
    for (const sky::Color& c : burst->debrisMesh->colors) EXPECT_EQ(c.a, 0);
    burst->SetTimeline(Phase::Active, 1, 0.2f, 1);
    int shown = 0;
    for (const auto& piece : burst->pieces) shown += piece.renderer->enabled() ? 1 : 0;
    // A lower bound, since not every piece has to be visible at 0.2 s.
    EXPECT_GT(shown, 20);
}

TEST_F(RonovaDomainBurstTest, TheTimelineIsClampedAndPosedThroughBlocks) {
    RonovaDomainBurst* burst = MakeBurst();
    // Each value is out of range: progress 1.5 becomes 1, time -2 becomes 0 and opacity 3 becomes
    // 1.
    burst->SetTimeline(Phase::Active, 1.5f, -2, 3);
    EXPECT_EQ(burst->time, 0);
    EXPECT_EQ(burst->progress, 1);
    EXPECT_EQ(burst->opacity, 1);
    EXPECT_FALSE(burst->IsCharging());
    burst->SetTimeline(Phase::Active, 1, 0.2f, 1);
    for (const auto& piece : burst->pieces) {
        if (piece.role != RonovaDomainBurst::Role::Column) continue;
        // A missing property yields a zero vector, so the comparison fails cleanly instead of
        // reading through a null pointer.
        const sky::Vec4 uv = piece.renderer->propertyBlock().sheet().Find(sky::Shader::PropertyToID("_UVScale"))
                                 ? std::get<sky::Vec4>(*piece.renderer->propertyBlock().sheet().Find(
                                       sky::Shader::PropertyToID("_UVScale")))
                                 : sky::Vec4{};
        EXPECT_EQ(uv, (sky::Vec4{0.45f, 0.65f, 0, 0}));
        // Comparing pointers shows that the pieces share the burst's materials: column 0 uses the
        // alpha one, the other columns the additive one. What differs per piece goes into its
        // property block.
        EXPECT_EQ(piece.renderer->sharedMaterial(), piece.index == 0 ? burst->alphaMaterial : burst->additiveMaterial)
            << "no material per piece";
    }
    EXPECT_FLOAT_EQ(burst->GroundWidth(), 1);
}

TEST_F(RonovaDomainBurstTest, ChargingStreaksConvergeWithTheCharge) {
    RonovaDomainBurst* burst = MakeBurst();
    // With the charge going from 0 to 1, the streaks' start moves in from radius 0.43 to 0.025.
    const struct {
        float charge, radius;
    } cases[] = {{0, 0.43f}, {1, 0.025f}};
    for (const auto& c : cases) {
        burst->SetTimeline(Phase::Charging, c.charge, 0, 1);
        // Eighteen streaks of one triangle each make 54 vertices, with nothing else in the mesh
        // while charging.
        ASSERT_EQ(burst->DebrisVertexCount(), 18 * 3);
        // The first streak starts at angle 0: its first two corners straddle (r, -0.44).
        const sky::Vec3 a = burst->vertices[0], b = burst->vertices[1];
        // The two corners lie on either side of the streak's start, so their midpoint cancels the
        // width and leaves the radius.
        EXPECT_NEAR((a.x + b.x) / 2, c.radius, 1e-4f) << c.charge;
        EXPECT_NEAR((a.y + b.y) / 2, -0.44f, 1e-4f);
    }
}

TEST_F(RonovaDomainBurstTest, AFadedRibbonAddsNoGeometry) {
    RonovaDomainBurst* burst = MakeBurst();
    burst->SetTimeline(Phase::Active, 1, 0.1f, 1);
    const int before = burst->DebrisVertexCount();
    // Called directly, Ribbon adds to the debris SetTimeline has just built, so only the
    // difference counts. An alpha of 0.005 is too faint and adds nothing; 0.5 adds 5 * 8 = 40
    // vertices.
    burst->Ribbon({0, 0}, {0.1f, 0.1f}, {0.2f, 0.3f}, 0.02f, {1, 0, 0, 0.005f}, 17, 0.2f);
    EXPECT_EQ(burst->DebrisVertexCount(), before);
    burst->Ribbon({0, 0}, {0.1f, 0.1f}, {0.2f, 0.3f}, 0.02f, {1, 0, 0, 0.5f}, 17, 0.2f);
    EXPECT_EQ(burst->DebrisVertexCount(), before + 5 * 8) << "five peeling segments";
}

TEST_F(RonovaDomainBurstTest, AnEffectWithABurstLeavesThePictureToIt) {
    sky::SceneObject* tmpl = sky::Templates::Get(content::kRonovaDomainBurstTemplate);
    ASSERT_NE(tmpl, nullptr);
    RonovaEffect* fx = Make(RonovaEffect::Shape::Domain, {3, 2});
    fx->AttachDomainBurst(tmpl->GetComponent<RonovaDomainBurst>());
    // The second attach must be ignored, or two bursts would draw on top of each other.
    fx->AttachDomainBurst(tmpl->GetComponent<RonovaDomainBurst>());
    ASSERT_TRUE(fx->domainBurst);
    EXPECT_EQ(fx->gameObject()->GetComponentsInChildren<RonovaDomainBurst>(true).size(), 1u) << "only once";
    EXPECT_EQ(fx->domainBurst->transform()->localScale(), (sky::Vec3{1, 1, 1}));
    fx->BeginCharge();
    fx->Release();
    fx->Advance(0.2f, 1);
    // With a burst attached the count comes from its debris, while the effect's own layers are
    // switched off.
    EXPECT_EQ(fx->VertexCount(), fx->domainBurst->DebrisVertexCount());
    EXPECT_GT(fx->VertexCount(), 0);
    for (const auto& layer : fx->layers) EXPECT_FALSE(layer.renderer->enabled());
    EXPECT_EQ(fx->MaskPieceCount(), 0);
    // The burst is now at 0.4 s. Another 0.2 s into a fade of 0.4 s gives time 0.6 and opacity 1 -
    // 0.2 / 0.4 = 0.5.
    fx->Advance(0.2f, 1);
    fx->FadeOut(0.4f);
    fx->Advance(0.2f, 1);
    EXPECT_FLOAT_EQ(fx->domainBurst->time, 0.6f) << "the fade continues the burst's clock";
    EXPECT_FLOAT_EQ(fx->domainBurst->opacity, 0.5f);
    fx->Advance(0.4f, 1);
    EXPECT_TRUE(fx->IsFinished());
    // An effect without a burst drops to zero vertices once it is finished; this one keeps the
    // burst's geometry.
    EXPECT_GT(fx->VertexCount(), 0) << "a finished effect with a burst leaves the fade to it";
}

}  // namespace
