/*
 * Checks RonovaEffect: its phase clock, its four batched mesh layers, its trail history and the
 * hand-drawn and mask pieces placed beside them. BeginCharge, Release, Impact and FadeOut move an
 * effect between phases, while Advance adds the frame time, samples the trail and redraws. Checks
 * on redrawn geometry therefore need an Advance first, whereas the drawing primitives can be
 * called directly and read from the layers. Painters are registered per shape and not per effect,
 * so a test can swap in a single square and read exactly what the redraw does to it.
 */
#include "game/enemies/ronova/ronova_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;
using Phase = RonovaEffect::Phase;

class RonovaEffectTest : public RonovaFxFixture {};

// One polygon on the body layer at full alpha: enough to see what the redraw does to it.
void BodySquare(RonovaEffect& fx) {
    // Four corners with alpha 1 on layer 1: a redraw gives a vertex count of 4, and the stored
    // alpha equals the factor applied to it, such as 0.6 or 0.28.
    fx.Poly(1, {1, 0, 0, 1}, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}});
}

// One operation and the state expected right after it; history is the number of trail entries.
struct PhaseStep {
    const char* what;
    std::function<void(RonovaEffect&)> act;
    Phase phase;
    float charge;
    float phaseAge;
    int history;
    bool finished;
};

TEST_F(RonovaEffectTest, PhaseOperationsFollowTheirTable) {
    RonovaEffect* fx = Make(Shape::Crystal);
    // The rows run in order on one effect, each starting from the state the last one left, so a
    // row cannot be moved or added without changing those after it. For example, 0.49 s and then
    // 0.01 s reach the half second that ends an impact.
    const std::vector<PhaseStep> steps = {
        {"a new effect is active at full charge", [](RonovaEffect&) {}, Phase::Active, 1, 0, 0, false},
        {"release before a charge changes nothing", [](RonovaEffect& e) { e.Release(); }, Phase::Active, 1, 0, 0, false},
        {"begin charge", [](RonovaEffect& e) { e.BeginCharge(); }, Phase::Charging, 0, 0, 0, false},
        {"charge is clamped", [](RonovaEffect& e) { e.SetCharge(1.7f); }, Phase::Charging, 1, 0, 0, false},
        {"charging never finishes", [](RonovaEffect& e) { e.Advance(9, 1); }, Phase::Charging, 1, 9, 0, false},
        {"release records one entry", [](RonovaEffect& e) { e.Release(); }, Phase::Active, 1, 0, 1, false},
        {"a charge while active is ignored", [](RonovaEffect& e) { e.SetCharge(0.2f); }, Phase::Active, 1, 0, 1, false},
        {"active never finishes", [](RonovaEffect& e) { e.Advance(9, 1); }, Phase::Active, 1, 9, 1, false},
        {"impact empties the history", [](RonovaEffect& e) { e.Impact(); }, Phase::Impact, 1, 0, 0, false},
        {"a fade during impact is ignored", [](RonovaEffect& e) { e.FadeOut(1); }, Phase::Impact, 1, 0, 0, false},
        {"impact is not over before half a second", [](RonovaEffect& e) { e.Advance(0.49f, 1); }, Phase::Impact, 1,
         0.49f, 0, false},
        {"impact is over at half a second", [](RonovaEffect& e) { e.Advance(0.01f, 1); }, Phase::Impact, 1, 0.5f, 0,
         true},
        {"a negative frame time is dropped", [](RonovaEffect& e) { e.Advance(-1, 0.2f); }, Phase::Impact, 1, 0.5f, 0,
         true},
        {"charge again from any phase", [](RonovaEffect& e) { e.BeginCharge(); }, Phase::Charging, 0, 0, 0, false},
        {"a zero fade lasts 0.05 s", [](RonovaEffect& e) { e.FadeOut(0); }, Phase::Fading, 0, 0, 0, false},
        {"the short fade runs out", [](RonovaEffect& e) { e.Advance(0.05f, 1); }, Phase::Fading, 0, 0.05f, 0, true},
        {"impact during a fade restarts its half second", [](RonovaEffect& e) { e.Impact(); }, Phase::Impact, 0, 0, 0,
         false},
    };
    for (const PhaseStep& s : steps) {
        s.act(*fx);
        SCOPED_TRACE(s.what);
        EXPECT_EQ(fx->CurrentPhase(), s.phase);
        EXPECT_FLOAT_EQ(fx->Charge(), s.charge);
        // Phase ages are sums of float frame times, so they are compared with a tolerance.
        EXPECT_NEAR(fx->PhaseAge(), s.phaseAge, 1e-5f);
        EXPECT_EQ(fx->historyCount, s.history);
        EXPECT_EQ(fx->IsFinished(), s.finished);
    }
    // The impact that cut the fade short leaves the duration at its floor of 0.05 s.
    EXPECT_FLOAT_EQ(fx->fadeDuration, 0.05f);
}

TEST_F(RonovaEffectTest, AFadeBegunMidMotionContinuesTheMotionAge) {
    RonovaEffect* fx = Make(Shape::Feather);
    fx->Advance(0.3f, 1);
    fx->FadeOut(1);
    EXPECT_EQ(fx->CurrentPhase(), Phase::Fading);
    EXPECT_FLOAT_EQ(fx->fadeStartAge, 0.3f);
    // Motion age is the age at which the fade began plus the time spent fading: 0.3 + 0 here, then
    // 0.3 + 0.2 = 0.5. Without the first part the picture would jump back to its start.
    EXPECT_FLOAT_EQ(fx->MotionAge(), 0.3f);
    fx->Advance(0.2f, 1);
    EXPECT_FLOAT_EQ(fx->MotionAge(), 0.5f);
    // The fade lasts 1 s, so 0.2 s leave 0.8. The fast fade is spread over 0.55 of that and is
    // already down to about 0.64.
    EXPECT_NEAR(fx->Fade(0), 0.8f, 1e-5f);
    EXPECT_NEAR(fx->FadeFast(0), 1 - 0.2f / 0.55f, 1e-5f);
    fx->Advance(0.8f, 1);
    EXPECT_TRUE(fx->IsFinished());
}

TEST_F(RonovaEffectTest, ANegativeAdvanceLeavesAgeOpacityAndMeshesAlone) {
    RonovaEffect::SetPainter(Shape::Cross, BodySquare);
    RonovaEffect* fx = Make(Shape::Cross);
    fx->Advance(0.1f, 0.6f);
    const int vertices = fx->VertexCount();
    ASSERT_GT(vertices, 0);
    // The whole call is dropped, so the new opacity of 0.1 must not be taken over either.
    fx->Advance(-0.5f, 0.1f);
    // NaN is neither less than nor greater than zero, so a plain test for a negative time would
    // let it through and spoil the age for good.
    fx->Advance(std::nanf(""), 0.1f);
    EXPECT_FLOAT_EQ(fx->PhaseAge(), 0.1f);
    EXPECT_FLOAT_EQ(fx->opacity, 0.6f);
    EXPECT_EQ(fx->VertexCount(), vertices);
    EXPECT_FLOAT_EQ(fx->layers[1].colors[0].a, 0.6f);
}

TEST_F(RonovaEffectTest, PolygonVerticesSnapToThePixelGridHalvesToEven) {
    // At 2 by 1 units the grid is 64 pixels wide and 32 high, so each axis rounds on its own
    // scale. Rounding halves up would give 1, 2 and 3 pixels in x instead of 0, 2 and 2.
    RonovaEffect* fx = Make(Shape::CastSkirt, {2, 1});
    fx->Poly(0, {1, 1, 1, 1}, {{1.0f / 128, 0}, {3.0f / 128, 0}, {5.0f / 128, 1.0f / 64}});
    ASSERT_EQ(LayerVertices(*fx, 0), 3);
    // 32 pixels per unit over 2 units: 1/128 is half a pixel (to 0), 3/128 one and a half (to 2).
    EXPECT_FLOAT_EQ(fx->layers[0].vertices[0].x, 0);
    EXPECT_FLOAT_EQ(fx->layers[0].vertices[1].x, 2.0f / 64);
    EXPECT_FLOAT_EQ(fx->layers[0].vertices[2].x, 2.0f / 64);  // 2.5 pixels round to 2
    EXPECT_FLOAT_EQ(fx->layers[0].vertices[2].y, 0);          // half a pixel on the 1-unit axis
    EXPECT_EQ(fx->layers[0].triangles, (std::vector<uint32_t>{0, 1, 2}));
    // Two points enclose no area, so the layer keeps the three vertices it had.
    fx->Poly(0, {1, 1, 1, 1}, {{0, 0}, {1, 1}});
    EXPECT_EQ(LayerVertices(*fx, 0), 3) << "fewer than three points draw nothing";
}

TEST_F(RonovaEffectTest, PrimitivesDropDegenerateInputAndBuildTheirOutlines) {
    RonovaEffect* fx = Make(Shape::CastSkirt, {4, 4});
    // The squared length is 1e-8, below the cutoff of 1e-7; such a short line has no dependable
    // direction to build its width from.
    fx->TaperedLine(0, {0.1f, 0.1f}, {0.1f + 1e-4f, 0.1f}, 0.1f, {1, 1, 1, 1});
    EXPECT_EQ(LayerVertices(*fx, 0), 0) << "a line shorter than sqrt(1e-7)";
    // Two points are asked for, and the count is raised to five.
    fx->Blob(0, {0, 0}, {0.2f, 0.1f}, 2, 0.3f, 1, {1, 1, 1, 1});
    EXPECT_EQ(LayerVertices(*fx, 0), 5) << "a blob has at least five points";
    fx->FeatherPoly(1, {0, 0}, 0.5f, 0.3f, {1, 1, 1, 1});
    EXPECT_EQ(LayerVertices(*fx, 1), 12);
    fx->Chip(2, {0, 0}, 0.3f, 1.0f, 0.05f, {1, 1, 1, 1});
    EXPECT_EQ(LayerVertices(*fx, 2), 4);
    // A ribbon folded back on itself keeps a usable normal everywhere.
    fx->Ribbon(3, {0, 0}, {0, 0}, {0, 0}, 0.05f, 0.02f, {1, 1, 1, 1}, 1);
    ASSERT_EQ(LayerVertices(*fx, 3), 8) << "two segments at least";
    for (const sky::Vec3& v : fx->layers[3].vertices) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
    // The first two vertices are the two sides of the ribbon's start, so their order in y shows
    // where the normal points.
    EXPECT_GT(fx->layers[3].vertices[1].y, fx->layers[3].vertices[0].y) << "the fallback normal points up";
}

TEST_F(RonovaEffectTest, HelperFunctionsInSinglePrecision) {
    // Every factor is a float on purpose: the large multiplier magnifies rounding, so the same sum
    // in double would give another fraction.
    const float f = std::sin(0.5f * 12.9898f) * 43758.547f;
    EXPECT_FLOAT_EQ(RonovaEffect::Hash(0.5f), f - std::floor(f));
    // The curve agrees with 1 - (1 - t)^3: 1 - 0.125 = 0.875. Without clamping, t = 2 would give
    // 2.
    EXPECT_FLOAT_EQ(RonovaEffect::Ease(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(RonovaEffect::Ease(2), 1);
    EXPECT_FLOAT_EQ(RonovaEffect::Tint({1, 1, 1, 0.5f}, 3).a, 0.5f);
    // Relative to the pivot the point is (1, 0); a quarter turn makes it (0, 1), and adding the
    // pivot back gives (1, 2).
    const sky::Vec2 r = RonovaEffect::RotateAbout({2, 1}, {1, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-5f);
    EXPECT_NEAR(r.y, 2, 1e-5f);
    // In a quadratic curve the middle point weighs 2 * 0.5 * 0.5 = 0.5 at the halfway mark, so y =
    // 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(RonovaEffect::Bezier({0, 0}, {1, 2}, {2, 0}, 0.5f).y, 1);
    RonovaEffect* fx = Make(Shape::Cross, {4, 2});
    // Local coordinates are divided by the effect's size: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(fx->Local({1, 1}).x, 0.25f);
    EXPECT_FLOAT_EQ(fx->Ground().y, -1);
}

TEST_F(RonovaEffectTest, TheTrailSamplesOncePerAdvanceAndDropsTheOldest) {
    RonovaEffect* fx = Make(Shape::Feather);
    fx->BeginCharge();
    fx->Release();
    // The release itself stores the first entry, so after call i the history holds i + 1 entries
    // until it is full at 24.
    ASSERT_EQ(fx->historyCount, 1);
    for (int i = 1; i <= 30; ++i) {
        fx->transform()->SetPosition({static_cast<float>(i), 0, 0});
        fx->Advance(0.05f, 1);
        EXPECT_EQ(fx->historyCount, std::min(i + 1, 24)) << "call " << i;
    }
    // The newest entry sits at index 0. After 30 calls index 23 holds the position of call 30 - 23
    // = 7.
    EXPECT_FLOAT_EQ(fx->history[0].x, 30);
    EXPECT_FLOAT_EQ(fx->history[23].x, 7) << "the oldest entries dropped off the end";
    RonovaEffect* spike = Make(Shape::Crystal);
    spike->BeginCharge();
    spike->Release();
    spike->Advance(0.05f, 1);
    EXPECT_EQ(spike->historyCount, 1) << "a crystal records its release only";
}

TEST_F(RonovaEffectTest, TheOrbWaveKeepsItsOriginVelocityAndSampleTimes) {
    RonovaEffect* fx = Make(Shape::OrbWave, {2, 1}, {3, 1});
    fx->BeginCharge();
    fx->Release();
    // The origin is where the wave stood at its release.
    EXPECT_FLOAT_EQ(fx->orbOrigin.x, 3);
    fx->SetDirection({0.5f, 0.1f});
    EXPECT_FLOAT_EQ(fx->orbVelocity.x, 0.5f);
    // This direction is only about 0.014 long, so the earlier velocity stays in force.
    fx->SetDirection({0.01f, 0.01f});
    EXPECT_FLOAT_EQ(fx->orbVelocity.x, 0.5f) << "a short direction is dropped";
    fx->Advance(0.03f, 1);
    EXPECT_EQ(fx->historyCount, 1) << "0.045 s between orb samples";
    // The age is now 0.06 s, past the 0.045 s spacing. The sample carries the real age, not the
    // nominal 0.045, and the release at time 0 moves to index 1.
    fx->Advance(0.03f, 1);
    EXPECT_EQ(fx->historyCount, 2);
    EXPECT_FLOAT_EQ(fx->historyTimes[0], 0.06f);
    EXPECT_FLOAT_EQ(fx->historyTimes[1], 0);
}

TEST_F(RonovaEffectTest, AFeatherTurnsToItsFlight) {
    RonovaEffect* fx = Make(Shape::Feather);
    // The direction is normalised, so only its angle counts: straight up is 90 degrees and a
    // flight of (0, 1).
    fx->SetDirection({0, 2});
    EXPECT_NEAR(fx->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_FLOAT_EQ(fx->flight.y, 1);
    // Travel is held to at most 1, and the flight is again reduced to unit length.
    fx->SetBirdTravel(1.4f, {-3, 0});
    EXPECT_FLOAT_EQ(fx->travel, 1);
    EXPECT_FLOAT_EQ(fx->flight.x, -1);
}

TEST_F(RonovaEffectTest, CreationBuildsTheObjectTree) {
    RonovaEffect* fx = Make(Shape::SwordStorm, {4, 0.005f}, {1, 2});
    sky::SceneObject* o = fx->gameObject();
    EXPECT_EQ(o->name(), "davFX_SwordStorm");
    EXPECT_EQ(o->transform()->localScale().y, 0.01f) << "sizes are floored at 0.01";
    const char* names[] = {"01_预警层", "02_主体层", "03_粒子层", "04_反馈层"};
    for (int i = 0; i < 4; ++i) {
        sky::Transform* child = o->transform()->Find(names[i]);
        ASSERT_NE(child, nullptr) << names[i];
        auto* r = child->gameObject()->GetComponent<sky::MeshRenderer>();
        // Orders 16 to 19 follow the layer numbers, so a later layer draws over an earlier one.
        EXPECT_EQ(r->sortingOrder, 16 + i);
        EXPECT_EQ(r->sortingLayerName(), "Entity");
        EXPECT_EQ(fx->layers[static_cast<size_t>(i)].mesh->name, "Ronova batched layer " + std::to_string(i));
    }
    sky::Transform* deck = o->transform()->Find("05_蒙版层");
    sky::Transform* hand = o->transform()->Find("00_手绘主体层");
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(hand, nullptr);
    // Both children undo the parent's scale so that their pieces keep their own proportions: 1 / 4
    // = 0.25 in x and 1 / 0.01 = 100 in y. The floor of 0.01 also keeps a zero size out of this
    // division.
    EXPECT_FLOAT_EQ(deck->localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(hand->localScale().y, 100);
    EXPECT_EQ(fx->MaskPoolCapacity(), 40);
    EXPECT_EQ(fx->handDrawn->pieces.size(), 32u);
    EXPECT_EQ(fx->LayerCount(), 4);
}

TEST_F(RonovaEffectTest, VeilAndOrbLayersTakeTheirOwnSortingAndMaterial) {
    RonovaEffect* veil = Make(Shape::Veil);
    // All four veil layers share one order, far below the 16 to 19 of an ordinary effect, so the
    // veil stays behind those.
    for (const auto& layer : veil->layers) EXPECT_EQ(layer.renderer->sortingOrder, -20);
    RonovaEffect* mote = Make(Shape::OrbMote);
    // Rules out that the next comparison passes on two null pointers.
    ASSERT_NE(RonovaEffect::orbTrailMaterial, nullptr);
    EXPECT_EQ(mote->layers[0].renderer->sharedMaterial(), RonovaEffect::orbTrailMaterial);
    EXPECT_EQ(mote->layers[1].renderer->sharedMaterial(), RonovaEffect::material);
    // A mote gets smaller pools than the 40 masks and 32 hand-drawn pieces of the sword storm.
    EXPECT_EQ(mote->MaskPoolCapacity(), 8);
    EXPECT_EQ(mote->handDrawn->pieces.size(), 8u);
}

TEST_F(RonovaEffectTest, TheGroundSpikeGeometryGivesWayToTheHandDrawnSpike) {
    RonovaEffect::SetPainter(Shape::Crystal, BodySquare);
    RonovaEffect* fx = Make(Shape::Crystal);
    fx->BeginCharge();
    fx->Advance(1, 1);
    EXPECT_FLOAT_EQ(fx->GroundSpikeOverlayOpacity(), 1) << "full while charging";
    fx->Release();
    const struct {
        // The overlay is full up to 0.18 s and gone from 0.45 s; 0.315 s lies midway and gives
        // 0.5.
        float motion, overlay;
    } cases[] = {{0.1f, 1}, {0.18f, 1}, {0.315f, 0.5f}, {0.45f, 0}, {0.6f, 0}};
    float age = 0;
    for (const auto& c : cases) {
        // The table holds ages since the release while Advance takes a step, so the difference is
        // passed: from 0.1 to 0.18 it is 0.08 s.
        fx->Advance(c.motion - age, 1);
        age = c.motion;
        EXPECT_NEAR(fx->GroundSpikeOverlayOpacity(), c.overlay, 1e-4f) << c.motion;
    }
    // While the eruption frames show, the body layer is at 28 % of its strength.
    fx->BeginCharge();
    fx->Release();
    fx->Advance(0.1f, 1);
    // The dimming applies only while hand-drawn frames show, so their presence is made certain
    // before the alpha is read.
    ASSERT_GT(fx->HandDrawnCount(), 0);
    EXPECT_NEAR(fx->layers[1].colors[0].a, 0.28f, 1e-5f);
    fx->Advance(0.5f, 1);
    EXPECT_EQ(fx->HandDrawnCount(), 0);
    RonovaEffect* bare = RonovaEffect::Create(Shape::Crystal, {0, 0}, {2, 2}, nullptr, std::make_shared<RonovaMaskLibrary>());
    // At 0.3 s the overlay would already be partly faded if frames were there to take over; with
    // none, the geometry has to stay at full strength.
    bare->Advance(0.3f, 1);
    EXPECT_FLOAT_EQ(bare->GroundSpikeOverlayOpacity(), 1) << "without hand-drawn frames";
    EXPECT_FLOAT_EQ(bare->layers[1].colors[0].a, 1);
}

TEST_F(RonovaEffectTest, ACastSkirtIsHandDrawnOnly) {
    RonovaEffect* fx = Make(Shape::CastSkirt);
    fx->Advance(0.1f, 1);
    EXPECT_EQ(fx->VertexCount(), 0);
    // The skirt has no geometry of its own, so the one hand-drawn piece is all there is to see.
    EXPECT_EQ(fx->HandDrawnCount(), 1);
    for (const auto& layer : fx->layers) EXPECT_TRUE(layer.mesh->vertices.empty());
}

TEST_F(RonovaEffectTest, AFinishedEffectShowsNothing) {
    RonovaEffect::SetPainter(Shape::Cross, BodySquare);
    RonovaEffect* fx = Make(Shape::Cross);
    fx->Advance(0.1f, 1);
    EXPECT_EQ(fx->VertexCount(), 4);
    EXPECT_EQ(fx->HandDrawnCount(), 1);
    fx->Impact();
    fx->Advance(0.5f, 1);
    EXPECT_EQ(fx->VertexCount(), 0);
    EXPECT_EQ(fx->HandDrawnCount(), 0);
    EXPECT_EQ(fx->MaskPieceCount(), 0);
    // Looks at the mesh itself, which is kept apart from the layer's vertex list, so a square left
    // from the last redraw would be noticed.
    EXPECT_TRUE(fx->layers[1].mesh->vertices.empty());
}

TEST_F(RonovaEffectTest, AMissingLibraryWarnsOncePerEffectAndDrawsGeometryOnly) {
    content::SetRonovaFxLibraryWithheld(true);
    std::vector<std::string> warnings;
    sky::Log::SetSink([&](const sky::LogLine& line) {
        if (line.level == sky::LogLevel::Warning) warnings.push_back(line.text);
    });
    RonovaEffect::SetPainter(Shape::Cross, BodySquare);
    RonovaEffect* a = RonovaEffect::Create(Shape::Cross, {0, 0}, {2, 2});
    RonovaEffect* b = RonovaEffect::Create(Shape::Crystal, {0, 0}, {2, 2});
    // Five frames on two effects must give two warnings, not ten.
    for (int i = 0; i < 5; ++i) {
        a->Advance(0.02f, 1);
        b->Advance(0.02f, 1);
    }
    sky::Log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    // Only the start of the text is compared, so more may follow the fixed warning.
    EXPECT_EQ(warnings[0].rfind(RonovaEffect::kMissingLibraryWarning, 0), 0u) << warnings[0];
    // Without a library there is no pool to take a piece from, and Mask reports this by returning
    // false.
    EXPECT_FALSE(a->Mask(library->glow, {0, 0}, {1, 1}, 0, {1, 1, 1, 1}, 0, false, 10));
    EXPECT_EQ(a->MaskPieceCount(), 0);
    EXPECT_EQ(a->MaskPoolCapacity(), 0);
    EXPECT_EQ(a->HandDrawnCount(), 0);
    EXPECT_EQ(a->VertexCount(), 4) << "the geometry still draws";
    a->SetMaskLibrary(nullptr);
    EXPECT_EQ(a->MaskPoolCapacity(), 0) << "an absent library is ignored";
    // A library given later builds the pool on an effect that already exists, after which the same
    // kind of call succeeds.
    a->SetMaskLibrary(library);
    EXPECT_EQ(a->MaskPoolCapacity(), 40);
    EXPECT_TRUE(a->Mask(library->glow, {0, 0}, {1, 1}, 0, {1, 1, 1, 1}, 0, true, 10));
}

TEST_F(RonovaEffectTest, AVeilFitsTheBoundCameraView) {
    sky::SceneObject* eye = sky::SceneObject::Create("Main Camera");
    eye->transform()->SetPosition({3, 1, -10});
    auto* camera = eye->AddComponent<sky::Camera>();
    camera->orthographicSize = 5;
    RonovaEffect* veil = Make(Shape::Veil);
    veil->BindViewport(camera);
    EXPECT_NEAR(veil->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(veil->transform()->position().y, 1, 1e-4f);
    // An orthographic size of 5 is half the view height, so the view is 10 units high and the
    // veil's 12 reach past its edges. The width follows from the camera's aspect.
    EXPECT_NEAR(veil->size.y, 12, 1e-3f);
    EXPECT_NEAR(veil->size.x, 12 * camera->aspect(), 1e-3f);
    // The fit changes the veil's size, so the deck's inverse scale has to be renewed with it, here
    // to 1 / 12.
    EXPECT_NEAR(veil->deck->transform()->localScale().y, 1.0f / 12, 1e-5f);
    eye->transform()->SetPosition({-2, 0, -10});
    veil->AfterFrameStep();
    EXPECT_NEAR(veil->transform()->position().x, -2, 1e-4f) << "fitted again after each frame";
    // At z 10 the camera has passed the veil, so the fit is skipped and the last good position of
    // -2 stays.
    eye->transform()->SetPosition({0, 0, 10});
    veil->AfterFrameStep();
    EXPECT_NEAR(veil->transform()->position().x, -2, 1e-4f) << "nothing behind the camera";
}

TEST_F(RonovaEffectTest, DestroyingAnEffectDropsItsMeshes) {
    RonovaEffect* fx = Make(Shape::Cross);
    // A weak pointer does not keep the mesh alive, so it expires only if the destroyed effect and
    // its renderers gave up every owner.
    std::weak_ptr<sky::Mesh> mesh = fx->layers[2].mesh;
    sky::DestroyImmediate(fx->gameObject());
    EXPECT_TRUE(mesh.expired());
}

}  // namespace
