// The cloth components: the spring skirt's copies and hang, pixel snapping,
// the Verlet chain's sag, swing and pause, the Bezier ribbon's curve, length
// limit and wind, and the deformer's control points.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/render/cloth/skirt_bezier.h"
#include "game/render/cloth/skirt_deformer.h"
#include "game/render/cloth/skirt_physics.h"
#include "game/render/cloth/skirt_verlet.h"

namespace {

// Owns the engine and the log capture that all the cloth tests share; the engine comes first, so
// it is there before any object is made and goes away last.
class ClothTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    void Frames(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Sets the world position even when a parent is given. The ribbon's root stays at the origin,
    // so there the local position comes out the same.
    static sky::Transform* Point(const char* name, sky::Vec3 at, sky::Transform* parent = nullptr) {
        sky::SceneObject* o = sky::SceneObject::Create(name, parent);
        o->transform()->SetPosition(at);
        return o->transform();
    }
};

TEST_F(ClothTest, SpringSkirtCopiesItsSpriteAndHangsWiderApartLowerDown) {
    sky::SceneObject* o = sky::SceneObject::Create("Skirt");
    auto* own = o->AddComponent<sky::SpriteRenderer>();
    own->SetSprite(sky::Sprite::Create(sky::Texture::Create(16, 16), {0, 0, 16, 16}, {8, 16}, 16));  // 1 unit tall
    own->color = {1, 0.5f, 0.5f, 1};
    auto* skirt = o->AddComponent<SkirtPhysics>();
    Frames(1);
    ASSERT_EQ(skirt->segments.size(), 8u);
    // The skirt's own renderer is switched off, since the eight copies are drawn in its place.
    EXPECT_FALSE(own->enabled());
    struct Case {
        int i;
        // From the first copy to the last, alpha falls from 0.6 to 0.3 and width from 1 to 0.8.
        // The green of 0.5 must survive, so the tint is copied and alpha alone varies.
        float alpha, width;
    } cases[] = {{0, 0.6f, 1}, {7, 0.3f, 0.8f}};
    for (const Case& c : cases) {
        sky::Transform* t = skirt->segments[c.i].transform.Get();
        EXPECT_EQ(t->gameObject()->name(), "SkirtSegment_" + std::to_string(c.i));
        auto* r = t->gameObject()->GetComponent<sky::SpriteRenderer>();
        EXPECT_NEAR(r->color.a, c.alpha, 1e-5f);
        EXPECT_FLOAT_EQ(r->color.g, 0.5f);
        EXPECT_NEAR(t->localScale().x, c.width, 1e-5f);
        EXPECT_NEAR(skirt->segments[c.i].width, c.width, 1e-5f);
    }
    // Snapping moves positions by up to half a texel, which could hide or fake the small
    // differences between the gaps compared below.
    skirt->snapToPixelGrid = false;  // the rest shape without the texel steps
    // Five seconds at 60 frames a second let the springs settle before the gaps are measured.
    Frames(300);
    float upper = skirt->segments[0].transform->position().y - skirt->segments[1].transform->position().y;
    float lower = skirt->segments[6].transform->position().y - skirt->segments[7].transform->position().y;
    EXPECT_GT(lower, upper);
}

TEST_F(ClothTest, SnapToPixelGridRoundsHalvesToEven) {
    SkirtPhysics skirt;
    struct Case {
        // The grid step is 1/16, or 0.0625. 0.09375 is 1.5 steps and goes to 2, giving 0.125,
        // while 0.03125 is half a step and goes to 0; rounding halves away from zero would give
        // 0.0625. 0.1 is 1.6 steps, an ordinary round up to 0.125.
        float in, out;
    } cases[] = {{0.09375f, 0.125f}, {0.03125f, 0}, {-0.09375f, -0.125f}, {0.1f, 0.125f}};
    for (const Case& c : cases) {
        sky::Vec3 p = skirt.SnapToPixelGrid({c.in, c.in, 3});
        EXPECT_FLOAT_EQ(p.x, c.out) << c.in;
        EXPECT_FLOAT_EQ(p.y, c.out) << c.in;
        // Depth is passed through unsnapped.
        EXPECT_FLOAT_EQ(p.z, 3);
    }
}

// Builds a chain of six knots laid out level, 0.2 apart and one unit long in total, with the first
// one alone held fixed. The knots have no parent, so moving the root does not carry them along.
class VerletTest : public ClothTest {
protected:
    sky::SceneObject* root = nullptr;
    SkirtVerlet* chain = nullptr;
    void SetUp() override {
        root = sky::SceneObject::Create("Scarf");
        chain = root->AddComponent<SkirtVerlet>();
        for (int i = 0; i < 6; ++i)
            chain->points.push_back({Point("Knot", {0.2f * i, 0, 0}), i == 0, {}});
    }
    sky::Vec3 At(int i) { return chain->points[i].transform->position(); }
};

// A scarf's settings: lighter than the defaults' pull, so it hangs near its length.
TEST_F(VerletTest, TopStaysTheRestSagsAndSwingsBackAfterASideStep) {
    chain->gravity = -0.05f;
    chain->stiffness = 0.5f;
    chain->damping = 0.95f;
    Frames(240);
    // The fixed knot must not drift at all, while the free ones have fallen from their level
    // start.
    EXPECT_FLOAT_EQ(At(0).x, 0);
    EXPECT_FLOAT_EQ(At(0).y, 0);
    EXPECT_LT(At(5).y, -0.3f) << "the free end sags";
    float restX = At(5).x;
    root->transform()->SetPosition({1, 0, 0});
    // The top knot is moved by hand to match the root, as it isn't a child. The other knots can
    // follow just through the chain.
    chain->points[0].transform->SetPosition({1, 0, 0});
    Frames(1);
    float lagged = At(5).x;
    // Subtracting the step of 1 gives the position relative to the moved top, so a value below
    // restX means the free end was left behind.
    EXPECT_LT(lagged - 1, restX) << "the cloth lags behind the move";
    Frames(240);
    EXPECT_GT(At(5).x, lagged) << "and swings back under its top";
}

TEST_F(VerletTest, StandsStillWhilePausedAndResumesWhereItWas) {
    Frames(10);
    sky::Vec3 before = At(4);
    // Verlet motion stores no velocity: the difference between the current and previous position
    // is the movement. A pause that overwrote prevPos would keep the place but lose the swing.
    sky::Vec3 inertia = before - chain->points[4].prevPos;
    sky::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(At(4).x, before.x);
    EXPECT_FLOAT_EQ(At(4).y, before.y);
    EXPECT_FLOAT_EQ((before - chain->points[4].prevPos).y, inertia.y) << "its last movement is kept";
    sky::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_GT((At(4) - before).Length(), 0) << "and it moves on";
    // Destroys a knot in the middle of the chain; the component has to survive the empty reference
    // and name its object in the log.
    sky::Destroy(chain->points[3].transform->gameObject());
    Frames(2);
    EXPECT_TRUE(log.Contains("SkirtVerlet: a point of Scarf is gone"));
}

class BezierTest : public ClothTest {
protected:
    sky::SceneObject* root = nullptr;
    SkirtBezier* ribbon = nullptr;
    sky::LineRenderer* line = nullptr;
    void SetUp() override {
        root = sky::SceneObject::Create("Ribbon");
        line = root->AddComponent<sky::LineRenderer>();
        ribbon = root->AddComponent<SkirtBezier>();
        // Wind and the length limit are off by default here, so the curve can be compared with
        // exact values; a limit of 0 means none, and the controls below lie up to 2 units apart.
        ribbon->enableWind = false;
        ribbon->maxSegmentLength = 0;
    }
    // Appends to the ribbon, so successive calls within a test lengthen the same curve.
    void Controls(std::initializer_list<sky::Vec3> ps) {
        for (sky::Vec3 p : ps) ribbon->segments.push_back(Point("Control", p, root->transform()));
    }
};

TEST_F(BezierTest, CurvesThroughOneTwoThreeAndFiveControlPoints) {
    Controls({{0, 0, 0}});
    Frames(1);
    EXPECT_EQ(line->positionCount(), 0) << "one point draws nothing";
    Controls({{2, 0, 0}});
    // Three samples fall at t = 0, 0.5 and 1, which puts the middle one at x = 1.
    ribbon->resolution = 3;
    Frames(1);
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1) << "two points: a straight line";
    EXPECT_FLOAT_EQ(ribbon->GetPointOnMultiSegmentBezier(2).x, 2) << "t clamped";
    Controls({{2, 2, 0}});
    // The weights at 0.5 are 0.25, 0.5 and 0.25: x is 0.5 * 2 + 0.25 * 2 = 1.5 and y is 0.25 * 2 =
    // 0.5.
    EXPECT_FLOAT_EQ(ribbon->GetPointOnMultiSegmentBezier(0.5f).x, 1.5f) << "quadratic";
    EXPECT_FLOAT_EQ(ribbon->GetPointOnMultiSegmentBezier(0.5f).y, 0.5f);
    Controls({{0, 2, 0}, {0, 4, 0}});
    // Two cubic pieces: 0..3, then 3, 4, 4, 4 (the last point repeated).
    sky::Vec3 p3 = ribbon->segments[3]->localPosition(), p4 = ribbon->segments[4]->localPosition();
    // With two pieces, 0.75 is the middle of the second. Its controls are at y = 2, 4, 4 and 4,
    // which gives 2 / 8 + 4 * 7 / 8 = 3.75.
    sky::Vec3 second = ribbon->GetPointOnMultiSegmentBezier(0.75f);
    sky::Vec3 want = SkirtBezier::CalculateCubicBezierPoint(0.5f, p3, p4, p4, p4);
    EXPECT_FLOAT_EQ(second.x, want.x);
    EXPECT_FLOAT_EQ(second.y, want.y);
    EXPECT_FLOAT_EQ(ribbon->GetPointOnMultiSegmentBezier(1).y, 4);
    ribbon->resolution = -2;
    Frames(1);
    EXPECT_EQ(line->positionCount(), 0) << "a negative resolution counts as none";
}

TEST_F(BezierTest, FarControlPullsEveryLaterOneAlong) {
    Controls({{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}});
    ribbon->maxSegmentLength = 0.5f;
    // Control 1 is now 3 units from the root and is pulled back to 0.5 along the same line.
    // Control 2, at (1, 0), is then about 1.12 from it and has to move as well, so the limit must
    // work outward from the root using corrected positions.
    ribbon->segments[1]->SetLocalPosition({0, -3, 0});
    Frames(1);
    for (size_t i = 0; i + 1 < 4; ++i)
        EXPECT_LE((ribbon->segments[i + 1]->localPosition() - ribbon->segments[i]->localPosition()).Length(), 0.5f + 1e-5f)
            << i;
    EXPECT_NEAR(ribbon->segments[1]->localPosition().y, -0.5f, 1e-5f);
}

TEST_F(BezierTest, WindWavesAcrossItsDirection) {
    struct Case {
        // The axis is the expected direction of the wave, at right angles to the wind. The third
        // case has a wind of length 5 and must give the same result as length 1.
        sky::Vec3 direction, axis;
    } cases[] = {{{0, 1, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 5, 0}, {1, 0, 0}}};
    for (const Case& c : cases) {
        ribbon->windDirection = c.direction;
        // Called directly, the method applies wind even though the fixture turned enableWind off.
        sky::Vec3 w = ribbon->ApplyWindEffect(0.25f, {});
        // The wave is scaled by 0.5 and by t, so a quarter of the way along it moves at most 0.125
        // and at the root not at all.
        float amount = std::sin(2 * 3.14159265f * 0.25f + sky::Time::GameTime() * 2) * 0.5f * 0.25f;
        EXPECT_NEAR(w.x, c.axis.x * amount, 1e-5f);
        EXPECT_NEAR(w.y, c.axis.y * amount, 1e-5f);
        EXPECT_FLOAT_EQ(ribbon->ApplyWindEffect(0, {}).Length(), 0) << "nothing at the root";
    }
}

TEST_F(ClothTest, DeformerWritesTheFourControlPointsOrWarnsOnce) {
    sky::SceneObject* o = sky::SceneObject::Create("Curtain");
    o->AddComponent<sky::SpriteRenderer>();
    auto* d = o->AddComponent<SkirtDeformer>();
    ASSERT_NE(d->mat, nullptr);
    d->p0 = Point("P0", {1, 2, 3});
    d->p1 = Point("P1", {4, 5, 6});
    d->p2 = Point("P2", {7, 8, 9});
    // p3 is still unset, so both frames find an incomplete set, but a single warning is logged.
    Frames(2);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
    // Setting the last point is enough: the next frame writes the vectors without any restart. The
    // points' x, y and z are passed on, with w as 0.
    d->p3 = Point("P3", {-1, -2, 0});
    Frames(1);
    sky::Vec4 v = d->mat->GetVector("_P1");
    EXPECT_FLOAT_EQ(v.x, 4);
    EXPECT_FLOAT_EQ(v.z, 6);
    EXPECT_FLOAT_EQ(v.w, 0);
    EXPECT_FLOAT_EQ(d->mat->GetVector("_P3").y, -2);
}

}  // namespace
