// The defeat cinematic's layers, scrubbed by setting its clock: sample values
// of the painters, the framing's weight and boundary, the seeded particles,
// the pixel lightning, the flipbooks' frames and the phase circle.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_phase_circle.h"
#include "tests/game/enemies/ronova/ronova_defeat_fixture.h"

namespace {

// Each cinematic test kills the boss for real, once, to get a stage built by the game itself, and
// from then on moves only the stage's clock. The painters must therefore give the right picture
// for any clock value, including one earlier than the last drawn.
class RonovaDefeatPaintersTest : public RonovaDefeatFixture {
protected:
    // Null until Start has run; it is then the stage the boss's own brain refers to, so a test
    // only borrows it.
    RonovaDefeatStage* stage = nullptr;

    // The order matters: the camera rig and the defeat art must be in place before health drops to
    // 0, because the frame after Kill is the one in which the brain has to build the stage.
    void Start() {
        MakeCameraRig();
        MakeBoss();
        ArmDefeat();
        Steps(1);
        Kill();
        Steps(1);
        stage = Cinematic();
        ASSERT_NE(stage, nullptr);
    }
    // The cinematic drawn at one moment of its clock.
    void DrawAt(float e) {
        // Writes the clock directly and steps no frame, so the time cannot drift between the
        // drawing and the checks that read it.
        stage->elapsed = e;
        stage->UpdateFraming();
        stage->DrawCircle();
        stage->DrawStrike();
    }
    // A renderer that was never created counts as hidden too, so a negative check says more when
    // the same layer is also seen shown at another moment.
    static bool Shown(const sky::Ref<sky::SpriteRenderer>& r) { return r.Get() && r->enabled(); }
};

TEST_F(RonovaDefeatPaintersTest, TheFramingEasesInHoldsAndEasesOut) {
    Start();
    struct Moment {
        float at, weight;
    };
    // The samples pin the ends of the easing: full weight by 0.54, still full at 4.65, gone by
    // 5.33. The shape of the curve between them is left free.
    for (const Moment m : {Moment{0, 0}, Moment{0.54f, 1}, Moment{2.5f, 1}, Moment{4.65f, 1}, Moment{5.33f, 0}}) {
        DrawAt(m.at);
        EXPECT_NEAR(stage->cameraOffset->Weight, m.weight, 1e-4f) << "at " << m.at;
    }
    EXPECT_GT(stage->cameraOffset->MinimumSize, 0);
    EXPECT_NEAR(stage->cameraOffset->Focus.x, stage->ground.x, 1e-5f);
}

TEST(RonovaDefeatFraming, ABoundarySmallerThanTheViewShrinksItAndAPerspectiveLensIsUntouched) {
    sky::Engine engine;
    sky::SceneObject* bounds = sky::SceneObject::Create("Bounds");
    auto* box = bounds->AddComponent<sky::BoxCollider2D>();
    box->SetSize({16, 8});
    sky::SceneObject* shot = sky::SceneObject::Create("Shot");
    auto* vcam = shot->AddComponent<sky::VirtualCamera>();
    // With bounds of 16 by 8, the height allows a half size of 8 / 2 = 4 and the width allows (16
    // / 2) / 2 = 4. Both limits agree, so the view can match the bounds on both axes.
    vcam->outputAspect = 2;
    auto* offset = shot->AddComponent<RonovaDefeatCameraOffset>();
    offset->applyAfter = sky::CameraStage::Finalize;
    offset->Boundary = box;
    offset->Weight = 1;
    // Larger than the bounds allow, as is the lens's own 5 below: the boundary has to win over
    // both.
    offset->MinimumSize = 10;
    // Off centre on purpose. A view as large as its bounds has no room to move, so the focus must
    // be pulled back to 0, 0.
    offset->Focus = {3, 1};
    sky::CameraState state;
    state.lens.orthographicSize = 5;
    offset->StageStep(*vcam, sky::CameraStage::Finalize, state, 0);
    EXPECT_FLOAT_EQ(state.lens.orthographicSize, 4) << "half the bounds' height, half their width over the aspect";
    EXPECT_NEAR(state.CorrectedPosition().x, 0, 1e-4f) << "the view fills the bounds exactly";
    EXPECT_NEAR(state.CorrectedPosition().y, 0, 1e-4f);
    // A fresh state, so no correction from the first call carries over. Weight and minimum size
    // stay as they were, which leaves the projection as the reason nothing changes.
    sky::CameraState perspective;
    perspective.lens.orthographic = false;
    perspective.lens.orthographicSize = 5;
    offset->StageStep(*vcam, sky::CameraStage::Finalize, perspective, 0);
    EXPECT_FLOAT_EQ(perspective.lens.orthographicSize, 5);
    EXPECT_FLOAT_EQ(perspective.positionCorrection.x, 0);
}

TEST_F(RonovaDefeatPaintersTest, TheFallingLanceItsWakeAndTailArcsShowFromTheLaunchAndFadeTogether) {
    Start();
    // The last hidden sample is 1.76 and the first shown one is 1.8, so the launch must fall
    // between them.
    for (float e : {0.5f, 1.2f, 1.76f}) {
        DrawAt(e);
        EXPECT_FALSE(Shown(stage->lance)) << e;
        EXPECT_FALSE(Shown(stage->wake)) << e;
        EXPECT_FALSE(Shown(stage->lanceTailArcs.renderer)) << e;
    }
    DrawAt(1.8f);
    EXPECT_TRUE(Shown(stage->lance));
    EXPECT_TRUE(Shown(stage->wake));
    EXPECT_TRUE(Shown(stage->lanceTailArcs.renderer));
    // A moment inside the fade-out. The lance's alpha gets only a loose range, but the tail arcs
    // must match it exactly.
    DrawAt(4.9f);
    const float alpha = stage->lance->color.a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    EXPECT_FLOAT_EQ(stage->lanceTailArcs.renderer->color.a, alpha);
    DrawAt(5.2f);
    EXPECT_FALSE(Shown(stage->lance));
    EXPECT_FALSE(Shown(stage->lanceTailArcs.renderer));
    // Seated: 0.065 of the view height in the resistance and 0.175 at the breakthrough.
    EXPECT_NEAR(RonovaDefeatStage::LancePenetration(2.105f), 0.24f, 1e-5f);
    // A negative depth would lift the lance above the ground line, so it is held at 0.
    EXPECT_FLOAT_EQ(RonovaDefeatStage::LancePenetration(-0.1f), 0);
    DrawAt(4.5f);
    // The depth is a share of the view height: with a height of 15 the lance would sit 0.24 x 15 =
    // 3.6 below the ground.
    EXPECT_NEAR(stage->LancePosition().y, stage->ground.y - 0.24f * stage->height, 1e-3f);
    ASSERT_NE(stage->lanceMaterial, nullptr) << "the ground clip is registered";
    EXPECT_FLOAT_EQ(stage->lanceMaterial->GetFloat("_GroundY"), stage->ground.y);
}

TEST_F(RonovaDefeatPaintersTest, DebrisNeverGoesBelowTheGroundAndTheSameSeedMakesTheSameParticles) {
    Start();
    for (float e = 4.0f; e < 5.3f; e += 0.05f) {
        DrawAt(e);
        // Only enabled particles are checked, since a hidden one may keep a stale position.
        for (const RonovaDefeatStage::Particle& p : stage->debris)
            if (p.renderer->enabled()) { EXPECT_GE(p.renderer->transform()->position().y, stage->ground.y + 0.2f - 1e-4f); }
    }
    EXPECT_EQ(stage->dust.size(), 38u);
    EXPECT_EQ(stage->debris.size(), 28u);
    EXPECT_EQ(stage->pressureDebris.size(), 26u);
    EXPECT_LT(stage->dust[1].velocity.x, 0) << "odd particles fly to the other side";
    // A second stage made directly, while the first still exists: equal values show that the
    // particles do not depend on how many were drawn before.
    auto* again = RonovaDefeatStage::Create(brain, nullptr, camera, brain->defeatLance, {0, 0}, nullptr);
    for (size_t i = 0; i < stage->debris.size(); ++i) {
        EXPECT_EQ(again->debris[i].velocity, stage->debris[i].velocity);
        // There are 28 debris pieces but 26 pressure pieces; the remainder keeps the index in
        // range, so 26 and 27 compare pieces 0 and 1 again.
        EXPECT_EQ(again->pressureDebris[i % 26].delay, stage->pressureDebris[i % 26].delay);
    }
    sky::Destroy(again->gameObject());
}

TEST_F(RonovaDefeatPaintersTest, ThePixelLightningFollowsItsControlColumnsWithTwoForks) {
    Start();
    const sky::Texture& bolt = *stage->boltTexture;
    ASSERT_EQ(bolt.width(), 31);
    ASSERT_EQ(bolt.height(), 96);
    // Gives the leftmost column of a row that has exactly the core colour, or -1 when there is
    // none. The forks are measured from it, so their checks follow the path wherever it bends.
    auto core = [&](int row) {
        for (int x = 0; x < 31; ++x)
            if (bolt.GetPixel32(x, row) == sky::Color32{255, 249, 255, 255}) return x;
        return -1;
    };
    EXPECT_EQ(core(0), 15);
    EXPECT_EQ(core(95), 15);
    EXPECT_EQ(core(12), 18) << "t = 12/95 x 8 = 1.01: the second column";
    // Row 30 lies on the first fork, nine rows in: 4 columns right of the path.
    EXPECT_EQ(bolt.GetPixel32(core(30) + 4, 30), (sky::Color32{214, 166, 255, 180}));
    EXPECT_EQ(bolt.GetPixel32(core(70) - 7, 70), (sky::Color32{214, 166, 255, 166}));
    // 96 rows at 96 pixels per unit make the sprite one unit high, so its vertical scale equals
    // its height in the world.
    EXPECT_FLOAT_EQ(stage->bolt->pixelsPerUnit(), 96);
}

TEST_F(RonovaDefeatPaintersTest, TheImpactSpikesShowOnlyWithExactlyFourFrames) {
    Start();
    // Sweeps the strike in steps of 0.03 instead of trusting one moment, so a small change of the
    // spikes' timing does not break the test.
    auto anySpike = [&] {
        bool any = false;
        for (float e = 2.0f; e < 4.5f; e += 0.03f) {
            DrawAt(e);
            for (const auto& r : stage->impactSpikes) any = any || Shown(r);
        }
        return any;
    };
    EXPECT_TRUE(anySpike());
    // The stage already exists, so the frame count has to be looked up while drawing. The second
    // sweep also starts back at 2.0 and must hide whatever the first one left shown.
    brain->defeatImpactFrames.pop_back();
    EXPECT_FALSE(anySpike());
}

TEST_F(RonovaDefeatPaintersTest, WithoutACircleTheSkyPointCarriesTheDischargeAndTheAscent) {
    Start();
    // Before the launch of the falling lance, while the ascending one is still on its way up.
    DrawAt(1.3f);
    ASSERT_TRUE(Shown(stage->circleBurst.renderer));
    EXPECT_NEAR(stage->circleBurst.renderer->transform()->position().y, stage->sky.y, 1e-4f);
    EXPECT_TRUE(Shown(stage->ascendingLance));
    EXPECT_GT(stage->ascendingLance->transform()->position().y, stage->sky.y);
}

TEST_F(RonovaDefeatPaintersTest, ABlankSpriteIsHiddenNotStretched) {
    Start();
    auto tex = sky::Texture::Create(4, 4, "blank");
    // An empty rectangle gives a sprite of size 0; fitting that to 2 by 2 would divide by zero.
    auto blank = sky::Sprite::Create(tex, {0, 0, 0, 0}, {0, 0}, 16, "blank");
    stage->flash->SetSprite(blank);
    RonovaDefeatStage::Place(stage->flash.Get(), {0, 0, 0}, {2, 2}, 0, {1, 1, 1, 1});
    EXPECT_FALSE(stage->flash->enabled());
    EXPECT_TRUE(std::isfinite(stage->flash->transform()->localScale().x));
}

// Sprites registered under "RonovaDefeat/" + folder for one test.
void RegisterDefeatTestFrames(const std::string& folder, const std::vector<std::string>& names) {
    // The factories share this one texture and capture it and the name by value, so they stay
    // valid after this function returns.
    auto tex = sky::Texture::Create(4, 4, folder);
    for (const std::string& n : names)
        sky::Resources::Register<sky::Sprite>("RonovaDefeat/" + folder + "/" + n,
                                              [tex, n] { return sky::Sprite::Create(tex, {0, 0, 4, 4}, {2, 2}, 16, n); },
                                              n);
}

TEST(RonovaDefeatFrames, OnlyExactFrameNamesCountAndGapsShowNothing) {
    sky::Engine engine;
    sky::LogCapture log;
    RegisterDefeatTestFrames("test-gaps", {"Frame_0", "Frame_1", "Frame_3", "frame_2", "Frame_x", "Frame_-1",
                                           "Frame_2147483647", "Frame_99999999999999999999"});
    const auto frames = RonovaDefeatStage::LoadFrames("test-gaps");
    // The size is the highest accepted index plus one, 3 + 1, and the missing index 2 stays as an
    // empty slot. Accepting the largest int as an index would ask for over two billion slots.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0] && frames[1] && frames[3]);
    EXPECT_FALSE(frames[2]);
    EXPECT_TRUE(log.Contains("Frame_2147483647") || log.Contains("过大")) << "the huge numbers are skipped, warned";
    sky::SceneObject* parent = sky::SceneObject::Create("Parent");
    RonovaDefeatStage::DefeatFlipbook book("test-gaps", parent->transform(), 5);
    ASSERT_TRUE(book.renderer.Get());
    // The sheet plays at 24 frames a second. Sampling half a frame in, 1.5 / 24 for frame 1, keeps
    // rounding from picking a neighbour.
    book.Draw(1.5f / 24, {0, 0, 0}, {1, 1, 1}, 1);
    EXPECT_TRUE(book.renderer->enabled());
    book.Draw(2.5f / 24, {0, 0, 0}, {1, 1, 1}, 1);
    EXPECT_FALSE(book.renderer->enabled()) << "frame 2 is a gap";
    book.Draw(3.5f / 24, {0, 0, 0}, {1, 1, 1}, 1);
    EXPECT_TRUE(book.renderer->enabled());
    book.Draw(-0.01f, {0, 0, 0}, {1, 1, 1}, 1);
    EXPECT_FALSE(book.renderer->enabled());
    RonovaDefeatStage::DefeatFlipbook none("no-such-sheet", parent->transform(), 5);
    EXPECT_FALSE(none.renderer.Get());
    EXPECT_TRUE(log.Contains(std::string(RonovaDefeatStage::kMissingFramesWarning) + "no-such-sheet"));
}

TEST_F(RonovaDefeatPaintersTest, ThePhaseCircleUnfoldsTurnsAndFadesIn) {
    MakeBoss();
    sky::SceneObject* backdrop = sky::SceneObject::Create("Backdrop");
    auto* sr = backdrop->AddComponent<sky::SpriteRenderer>();
    sr->SetSortingLayerName("Entity");
    sr->sortingOrder = 7;
    auto circle = RonovaPhaseCircle::Create(backdrop->transform());
    ASSERT_NE(circle, nullptr);
    ASSERT_FALSE(circle->renderers.empty());
    // One above the backdrop's 7, so the circle is drawn just in front of it.
    for (const auto& r : circle->renderers) EXPECT_EQ(r->sortingOrder, 8);
    circle->Draw(0.4f, {1, 0, 0, 1}, 0.5f);
    EXPECT_NEAR(circle->renderers[0]->color.a, 0.5f * 0.5f, 1e-4f) << "halfway through the 0.8 s fade";
    EXPECT_NEAR(circle->artwork->transform()->localEulerAngles().z, 13 * 0.4f, 1e-3f);
    // The lesser of 72% of the clip and 2.18 s: a 3 s clip would hold at 2.16, a 4 s one at 2.18
    // instead of 2.88.
    const float hold = std::min(0.72f * circle->clip->length(), 2.18f);
    circle->Draw(hold, {1, 0, 0, 1}, 0.5f);
    // The clip turns its pieces over its whole length: a held clip keeps the turn it had at the hold.
    const float held = circle->artwork->transform()->Find("Runes")->localEulerAngles().z;
    circle->Draw(0.5f, {1, 0, 0, 1}, 0.5f);
    EXPECT_FLOAT_EQ(circle->artwork->transform()->Find("Runes")->localEulerAngles().z, held);
    EXPECT_NEAR(circle->renderers[0]->color.a, 0.5f, 1e-4f);
    auto bare = RonovaPhaseCircle::Create(nullptr);
    ASSERT_NE(bare, nullptr);
    // With no parent there is no backdrop order to build on, so a fixed one is used.
    EXPECT_EQ(bare->renderers[0]->sortingOrder, -24);
}

}  // namespace
