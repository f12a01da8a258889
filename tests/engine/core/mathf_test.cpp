// Scalar helpers, curves, gradients and colour conversions.
#include "engine/core/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/colour.h"
#include "engine/core/curve.h"
#include "engine/core/gradient.h"

using namespace sky;

namespace {

// Checks numeric results with small tables: a loop feeds each row to one or two functions and
// streams the input into the failure message. The meaning of a, b and expected in this row type
// changes with the test; in the curve test b is a second expected value, not an input. The tests
// share no state, so each can run alone.
struct Case3 {
    float a, b, expected;
};

TEST(MathfTest, DeltaAngleIsTheShorterSignedArc) {
    // The result lies in (-180, 180]. From 0 to 270 the short way is -90, and an exact half turn
    // comes out as +180 in either direction: 180 to 0 gives 180, not -180. Whole turns drop out,
    // so 720 to 0 is 0.
    const Case3 cases[] = {{0, 90, 90},    {0, 270, -90}, {350, 10, 20}, {10, 350, -20},
                           {0, 180, 180},  {180, 0, 180}, {0, -180, 180}, {720, 0, 0},
                           {-90, 90, 180}, {45, 45, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
}

TEST(MathfTest, AngleWrapsKeepTheirHalfOpenRanges) {
    struct Case {
        float in, wrap, low, full;
    };
    // The three wraps differ in which end they keep: (-180, 180], [-180, 180) and [0, 360). The
    // input 540 is 180 plus one turn, so it gives 180, -180 and 180; 190 gives -170, -170 and 190.
    const Case cases[] = {{180, 180, -180, 180},   {-180, 180, -180, 180}, {540, 180, -180, 180},
                          {360, 0, 0, 0},          {-10, -10, -10, 350},   {190, -170, -170, 190},
                          {-190, 170, 170, 170},   {0, 0, 0, 0},           {725, 5, 5, 5}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::WrapAngle(c.in), c.wrap) << c.in;
        EXPECT_FLOAT_EQ(Mathf::WrapAngleLow(c.in), c.low) << c.in;
        EXPECT_FLOAT_EQ(Mathf::WrapAngle360(c.in), c.full) << c.in;
    }
}

TEST(MathfTest, MoveTowardsLandsExactlyAndTakesTheShortArcForAngles) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    // 0.9 + 0.3 would pass the target, so the step stops on it, and the exact comparison proves no
    // rounding residue is left.
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The short arc from 350 to 10 is 20 degrees, less than the step of 30, so the target comes
    // back as given: 10, not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 10), (Vec2{3, 4}));
    // The distance is 5, so a step of 2.5 covers half of it: (1.5, 2).
    Vec2 step = Mathf::MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 2.5f);
    EXPECT_FLOAT_EQ(step.x, 1.5f);
    EXPECT_FLOAT_EQ(step.y, 2.0f);
}

TEST(MathfTest, RepeatPingPongLerpsAndSmoothStep) {
    // A negative input still lands in [0, length): -0.5 with length 2 gives 1.5, where std::fmod
    // would give -0.5.
    const Case3 repeat[] = {{5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {4, 2, 0}, {0, 3, 0}};
    for (const auto& c : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a;
    // The value climbs to the length and walks back: 3 with length 2 is one past the end, so 1,
    // and 5 is one into the next round trip of 4.
    const Case3 ping[] = {{0, 2, 0}, {1.5f, 2, 1.5f}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}};
    for (const auto& c : ping) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a;
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // With equal ends the span is zero; the answer is 0 rather than a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    EXPECT_EQ(Mathf::SmoothStep(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.5f), 0.5f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.25f), 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(1, -1), 135.0f);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, RoundingSendsHalvesToEven) {
    const Case3 cases[] = {{127.5f, 0, 128}, {126.5f, 0, 126}, {2.5f, 0, 2},  {3.5f, 0, 4},
                           {-2.5f, 0, -2},   {-3.5f, 0, -4},   {2.49f, 0, 2}, {0.5f, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.a), static_cast<int>(c.expected)) << c.a;
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershootAndHonoursTheSpeedCap) {
    float v = 0, x = 0;
    for (int i = 0; i < 300; ++i) {
        // v is passed by reference and carries the velocity from one call to the next, so it must
        // keep its value between steps. 300 steps of 1/60 s make 5 s, long against the smoothing
        // time of 0.3.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    float capped = 0, cv = 0;
    // A top speed of 5 over 0.1 s allows at most 0.5 units of movement, however far the target is.
    capped = Mathf::SmoothDamp(capped, 100, cv, 0.1f, 0.1f, 5);
    EXPECT_LE(capped, 0.5f + 1e-4f);
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10, v, 0.3f, 0), 3.0f);
}

TEST(MathfTest, PerlinNoiseIsSmoothDeterministicAndAboutZeroToOne) {
    // The bounds start at the opposite ends so that samples pull them apart. The last two checks
    // fail for noise that stays in the range but is nearly flat. x runs from -50 to about 224, so
    // negative coordinates are covered too.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.137f - 50, y = i * 0.071f + 3;
        float n = Mathf::PerlinNoise(x, y);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        ASSERT_LT(std::fabs(n - Mathf::PerlinNoise(x + 0.001f, y)), 0.01f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

TEST(CurveTest, HermiteBetweenKeysAndHeldEnds) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The ease curve is one second long and is read at half the row's time: the row 0.5 reads it
    // at 0.25 and expects 0.15625. Times before the first key or past the last hold the end
    // values.
    const Case3 cases[] = {{-1, 0, 0}, {0.5f, 1, 0.15625f}, {1, 2, 0.5f}, {2, 4, 1}, {3, 4, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(linear.Evaluate(c.a), c.b) << c.a;
        EXPECT_FLOAT_EQ(ease.Evaluate(c.a * 0.5f), c.a < 0 ? 0.0f : c.expected) << c.a;
    }
    // The infinite tangent turns the first segment into a step: 1 holds until the key at time 1
    // takes over with 5.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    AnimationCurve added;
    added.AddKey(1, 10);
    added.AddKey(0, 0);
    EXPECT_EQ(added.keys().front().time, 0.0f);
    // A key at time 1 exists already, so its index is returned and the length stays 2.
    EXPECT_EQ(added.AddKey(1, 20), 1);
    EXPECT_EQ(added.length(), 2);
}

TEST(GradientTest, ColourAndAlphaKeysBlendApartAndReplacingColoursKeepsAlpha) {
    ColorGradient g;
    // The alpha keys have their own times: alpha falls from 1 to 0 by 0.5 and stays there, while
    // colour blends over the whole range. At 0.25 alpha is therefore 0.5.
    g.SetKeys({{Color::Red(), 0}, {Color::Blue(), 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1), (Color{1, 0, 0, 1}));
    g.SetColorKeys({{Color::Green(), 0}});
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0, 1, 0, 0}));
    g.mode = GradientMode::Fixed;
    g.SetColorKeys({{Color::Red(), 0}, {Color::Blue(), 1}});
    // In Fixed mode a key's colour holds until the next key's time, so 0.9 is still red.
    EXPECT_EQ(g.Evaluate(0.9f).r, 1.0f);
}

TEST(ColourTest, HexTextParsesAndPrints) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // Short forms double each digit: the 8 in #F80 becomes 0x88, which is 136. The leading # is
    // required, and five digits are refused.
    const Case cases[] = {{"#FF8000", true, {255, 128, 0, 255}}, {"#ff800080", true, {255, 128, 0, 128}},
                          {"#F80", true, {255, 136, 0, 255}},    {"#F808", true, {255, 136, 0, 136}},
                          {"FF8000", false, {}},                 {"#GG0000", false, {}},
                          {"#12345", false, {}},                 {"", false, {}}};
    for (const auto& c : cases) {
        // A failed parse must leave the output untouched, so it starts with a known colour.
        Color out = Color::Black();
        EXPECT_EQ(TryParseHtmlColor(c.text, out), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(ToColor32(out), c.expected) << c.text;
        else EXPECT_EQ(out, Color::Black()) << c.text;
    }
    EXPECT_EQ(ToHtmlRGB({1, 0.5f, 0}), "FF8000");
    // Channels clamp before conversion: 2 gives FF and -1 gives 00. Alpha 0.5 is 127.5, which
    // rounds to 128, or 80 in hex.
    EXPECT_EQ(ToHtmlRGBA({2, -1, 0, 0.5f}), "FF000080");
}

TEST(ColourTest, BytesRoundHalvesToEvenAndHsvRoundTrips) {
    EXPECT_EQ(FloatToByte(0.5f), 128);  // 127.5 -> 128
    EXPECT_EQ(FloatToByte(126.5f / 255), 126);
    EXPECT_EQ(FloatToByteTruncated(0.5f), 127);
    // Converting NaN to an integer is undefined in C++, so it needs a fixed answer of its own.
    EXPECT_EQ(FloatToByte(NAN), 0);
    EXPECT_EQ(HSVToRGB(0, 1, 1), Color::Red());
    EXPECT_EQ(HSVToRGB(1.0f / 3, 1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(HSVToRGB(0, 0, 2, false), Color::White());
    float h, s, v;
    RGBToHSV({0.2f, 0.4f, 0.8f}, h, s, v);
    Color back = HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0.2f, 1e-6);
    EXPECT_NEAR(back.g, 0.4f, 1e-6);
    EXPECT_NEAR(back.b, 0.8f, 1e-6);
}

}  // namespace
