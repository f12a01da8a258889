/*
 * Paints the defeat scene's sprites texel by texel and registers them, with the phase circle's
 * template and clip, under paths to look up. Painters draw with y growing upwards, mostly wide
 * dark layers first and narrow bright ones on top; frame functions turn a frame number into a
 * sprite. The sheets go through RegisterSheet as callables, while the lance and the spikes are
 * built on first use and kept in function statics. Template and clip both read CirclePieces, which
 * keeps child names and curve paths equal. RegisterRonovaDefeatArt has to run before a sheet or
 * the circle is asked for by path.
 */
#include "content/enemies/ronova_defeat_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr sky::Color32 kLanceCore{246, 238, 255, 255};
constexpr sky::Color32 kLanceEdge{186, 128, 255, 255};
constexpr sky::Color32 kLanceInk{84, 38, 150, 255};
constexpr sky::Color32 kBoltPale{236, 220, 255, 255};
constexpr sky::Color32 kBoltViolet{168, 100, 255, 220};

// The given alpha scales the colour's own alpha instead of replacing it: kBoltViolet at 0.5 gives
// 220 * 0.5 = 110. The clamp keeps the product within 0..c.a, so it fits the unsigned char.
sky::Color32 Faded(sky::Color32 c, float alpha) {
    c.a = static_cast<unsigned char>(std::clamp(alpha, 0.0f, 1.0f) * c.a);
    return c;
}

// A stable value in 0..1 for (a, b), so the bolts crack the same way every run.
float DefeatArtNoise(int a, int b) {
    // Unsigned arithmetic wraps on overflow, which the hash relies on; with signed ints these
    // products would be undefined behaviour.
    unsigned h = static_cast<unsigned>(a) * 2654435761u ^ static_cast<unsigned>(b) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    // Only the low 16 bits are kept and divided by their largest value, so both 0 and 1 can come
    // out.
    return static_cast<float>((h ^ (h >> 13)) & 0xffffu) / 65535.0f;
}

// A jagged bolt from one point to another in a few kinks.
void PaintBolt(sky::Texture& t, sky::Vec2 from, sky::Vec2 to, int seed, float jag, float width, sky::Color32 c) {
    constexpr int kSegments = 5;
    sky::Vec2 prev = from;
    const sky::Vec2 d = to - from;
    const sky::Vec2 n{-d.y, d.x};
    // n is d turned by a quarter and just as long, so n * (off / len) moves a kink sideways by off
    // texels whatever the bolt's length. The lower bound prevents a division by zero when both
    // ends coincide.
    const float len = std::max(std::sqrt(n.x * n.x + n.y * n.y), 0.001f);
    for (int i = 1; i <= kSegments; ++i) {
        const float s = static_cast<float>(i) / kSegments;
        // Noise in 0..1 becomes an offset in -jag..jag: 0.75 with a jag of 4 gives 0.25 * 2 * 4 =
        // 2 texels. The last point gets none, so the bolt ends exactly on its target.
        const float off = i == kSegments ? 0 : (DefeatArtNoise(seed, i) - 0.5f) * 2 * jag;
        const sky::Vec2 next = from + d * s + n * (off / len);
        PaintLine(t, prev.x, prev.y, next.x, next.y, width, c);
        prev = next;
    }
}

void RegisterSheet(const std::string& asset, int frames, const std::function<sky::SpritePtr(int)>& make) {
    for (int i = 0; i < frames; ++i) {
        const std::string name = "Frame_" + std::to_string(i);
        // The lambda holds its own copy of make and i, because it outlives this call and the
        // caller's std::function.
        sky::Resources::Register<sky::Sprite>("RonovaDefeat/" + asset + "/" + name, [make, i] { return make(i); },
                                              name);
    }
}

// The circle's discharge: a ring bursting outwards with bolts running from its middle.
sky::SpritePtr CircleDischargeFrame(int f) {
    constexpr int kSize = 72, kFrames = 12;
    // Dividing by kFrames - 1 makes u run from 0 to exactly 1, so the last frame has fade 0 and
    // the burst ends fully transparent. The ring's radius grows from 8 to 34 meanwhile.
    const float u = static_cast<float>(f) / (kFrames - 1);
    return PaintedSprite("Frame_" + std::to_string(f), kSize, kSize, [=](sky::Texture& t) {
        const float c = kSize / 2.0f, r = 8 + 26 * u, fade = 1 - u * u;
        PaintArc(t, c, c, r, 0, 360, 3.5f - 2 * u, Faded(kBoltPale, fade));
        PaintArc(t, c, c, r * 0.7f, 0, 360, 1.5f, Faded(kBoltViolet, fade));
        for (int k = 0; k < 7; ++k) {
            // Seven bolts about 360 / 7 degrees apart; the whole fan turns 13 degrees per frame.
            // The frame number is in the seed below too, so the kinks change each frame.
            const float a = (k * 51.4f + 13 * f) * 3.14159f / 180;
            const sky::Vec2 to{c + std::cos(a) * (r + 4), c + std::sin(a) * (r + 4)};
            PaintBolt(t, {c, c}, to, k * 17 + f, 4, 1.5f, Faded(kBoltPale, fade));
        }
        PaintDisc(t, c, c, 6 * (1 - u) + 1, Faded({255, 255, 255, 255}, fade));
    }, {0.5f, 0.5f}, 32);
}

// Arcs leaping from the strike point along the ground, on a glowing patch.
sky::SpritePtr GroundDischargeFrame(int f) {
    constexpr int kWidth = 110, kHeight = 64, kFrames = 24;
    // Full strength up to frame 18, then the last five frames fade: 5/6 at frame 19 down to 1/6 at
    // frame 23.
    const float fade = f > kFrames - 6 ? (kFrames - f) / 6.0f : 1;
    return PaintedSprite("Frame_" + std::to_string(f), kWidth, kHeight, [=](sky::Texture& t) {
        // The strike point is 9 texels above the bottom edge, the same 9 as in the pivot below.
        // Change both together, or the arcs no longer start at the object's position.
        const float cx = kWidth / 2.0f, cy = 9;
        for (int x = 0; x < kWidth; ++x) {
            // d is 0 at the strike point and 1 at the left edge, so the glow is brightest in the
            // middle and runs out to nothing at the sides.
            const float d = std::fabs(x - cx) / cx;
            FillTexels(t, x, static_cast<int>(cy) - 2, x + 1, static_cast<int>(cy) + 1,
                       Faded({150, 80, 240, 200}, (1 - d) * fade));
        }
        for (int k = 0; k < 5; ++k) {
            const float side = k % 2 == 0 ? -1.0f : 1.0f;
            // Reach lies in 12..52 texels, within the 55 on either side of the middle. The factor
            // 1 - reach / 60 keeps far arcs low: at reach 12 an arc may rise 4 + 32 texels, at
            // reach 52 only about 9.
            const float reach = 12 + 40 * DefeatArtNoise(f, k);
            const sky::Vec2 to{cx + side * reach, cy + 4 + 40 * DefeatArtNoise(k, f + 3) * (1 - reach / 60)};
            PaintBolt(t, {cx, cy}, to, f * 7 + k, 5, k == 0 ? 2.0f : 1.2f, Faded(k % 2 ? kBoltViolet : kBoltPale, fade));
        }
        PaintDisc(t, cx, cy, 4, Faded({255, 255, 255, 255}, fade));
    }, {0.5f, 9.0f / kHeight}, 32);
}

// Small arcs crackling round the lance's tail, turning a little each frame.
sky::SpritePtr LanceTailArcsFrame(int f) {
    constexpr int kSize = 46;
    return PaintedSprite("Frame_" + std::to_string(f), kSize, kSize, [=](sky::Texture& t) {
        const float c = kSize / 2.0f;
        for (int k = 0; k < 3; ++k) {
            // Each arc spans 80 of its 120 degrees, leaving gaps of 40 between the three. The set
            // advances 37 degrees per frame.
            const float from = f * 37.0f + k * 120, r = 9 + 5 * DefeatArtNoise(f, k);
            PaintArc(t, c, c, r, from, from + 80, 2, k == 0 ? kBoltPale : kBoltViolet);
        }
        const float a = f * 0.7f;
        PaintBolt(t, {c, c}, {c + std::cos(a) * 20, c + std::sin(a) * 20}, f, 3, 1, kBoltPale);
    }, {0.5f, 0.5f}, 32);
}

// The floating lance orb: a violet sphere with a pale core, pulsing once a second, a spark circling it.
sky::SpritePtr LanceOrbFrame(int f) {
    constexpr int kSize = 18, kFrames = 24;
    // Divided by kFrames, not kFrames - 1: frame 24 would equal frame 0, so the loop closes
    // without a doubled frame.
    const float phase = static_cast<float>(f) / kFrames * 2 * 3.14159f;
    return PaintedSprite("Frame_" + std::to_string(f), kSize, kSize, [=](sky::Texture& t) {
        const float c = kSize / 2.0f, pulse = 0.5f + 0.5f * std::sin(phase);
        // The halo's radius peaks at 8.5 and the spark reaches 7.5 + 1.2 = 8.7, both inside the 9
        // texels from the middle to the edge.
        PaintDisc(t, c, c, 7.5f + pulse, {120, 60, 220, 150});
        PaintDisc(t, c, c, 6, {170, 110, 255, 235});
        PaintDisc(t, c, c, 3 + pulse, kLanceCore);
        PaintLine(t, c, c - 5, c, c + 5, 1, {255, 255, 255, 255});
        PaintDisc(t, c + std::cos(phase) * 7.5f, c + std::sin(phase) * 7.5f, 1.2f, kBoltPale);
    }, {0.5f, 0.5f}, 48);
}

// Column 7 is the middle of the 15-wide texture. The end coordinates passed to FillTexels are
// exclusive, so the shaft is ink in columns 5 to 9, edge colour in 6 to 8 and core in 7. The order
// matters, since each fill covers part of the one before.
void PaintLanceTexels(sky::Texture& t) {
    constexpr int kMid = 7;
    // The shaft, from the head up to the butt.
    FillTexels(t, kMid - 2, 24, kMid + 3, 160, kLanceInk);
    FillTexels(t, kMid - 1, 24, kMid + 2, 160, kLanceEdge);
    FillTexels(t, kMid, 26, kMid + 1, 158, kLanceCore);
    FillTexels(t, kMid - 3, 158, kMid + 4, 165, kLanceEdge);  // the butt cap
    // The forked head, pointing down: a long middle blade and two prongs.
    for (int y = 0; y < 26; ++y) {
        // Integer division widens the blade by one texel per side every four rows. At rows 24 and
        // 25 half is 6 and the ink spans columns 0 to 14, the full width, so a longer or steeper
        // head needs a wider texture.
        const int half = y / 4;
        FillTexels(t, kMid - half - 1, y, kMid + half + 2, y + 1, kLanceInk);
        FillTexels(t, kMid - half, y, kMid + half + 1, y + 1, y < 3 ? kLanceCore : kLanceEdge);
        if (y > 2) FillTexels(t, kMid, y, kMid + 1, y + 1, kLanceCore);
    }
    for (int side : {-1, 1}) PaintLine(t, kMid + side * 6.0f, 10, kMid + side * 3.0f, 26, 2, kLanceEdge);
    for (int side : {-1, 1}) PaintLine(t, kMid + side * 6.0f, 10, kMid + side * 6.0f, 14, 1, kLanceCore);
}

// One frame of the hand-drawn ground spike: rising, standing, cracking, breaking.
void PaintSpikeTexels(sky::Texture& t, int frame) {
    constexpr int kWidth = 27;
    // Indexed by the frame, which must be 0 to 3. The tallest, 26, has to fit the 28 rows that
    // RonovaDefeatImpactSpikes gives the texture.
    static constexpr int kHeights[4] = {9, 20, 26, 14};
    const int tall = kHeights[frame];
    for (int y = 0; y < tall; ++y) {
        // The half width shrinks linearly to the point. In frame 2 at row 13 it is 13.5 * 0.5 =
        // 6.75, so x0 = 6 and x1 = 21, and the ink covers columns 6 to 20.
        const float w = (kWidth / 2.0f) * (1 - static_cast<float>(y) / tall) * (frame == 3 ? 0.8f : 1);
        const int x0 = static_cast<int>(13.5f - w), x1 = static_cast<int>(13.5f + w) + 1;
        FillTexels(t, x0, y, x1, y + 1, kLanceInk);
        FillTexels(t, x0 + 1, y, x1 - 1, y + 1, frame == 0 ? kLanceCore : kLanceEdge);
        FillTexels(t, 13, y, 14, y + 1, kLanceCore);
    }
    if (frame >= 2) PaintLine(t, 9, 3, 15, 16, 1, {40, 10, 80, 255});
    // The broken spike is only 14 rows tall; its four fragments hover above the stump at heights
    // 16 and 21 in turn.
    if (frame == 3)
        for (int k = 0; k < 4; ++k) PaintDisc(t, 3.0f + 7 * k, 16 + 5 * (k % 2), 1.5f, kLanceEdge);
}

// The phase circle's artwork: rings and runes one unit across, the clip unfolds them.
sky::SpritePtr CircleRuneSprite() {
    return PaintedSprite("grand-circle-runes", 64, 64, [](sky::Texture& t) {
        for (int k = 0; k < 16; ++k) {
            const float a = k * 22.5f * 3.14159f / 180, r = 26;
            const float x = 32 + std::cos(a) * r, y = 32 + std::sin(a) * r;
            PaintLine(t, x - 1.5f, y - 1.5f, x + 1.5f, y + 1.5f, 1, {236, 220, 255, 255});
            if (k % 2 == 0) PaintLine(t, x - 1.5f, y + 1.5f, x + 1.5f, y - 1.5f, 1, {236, 220, 255, 255});
        }
    }, {0.5f, 0.5f}, 64);
}

sky::SpritePtr CircleStarSprite() {
    return PaintedSprite("grand-circle-star", 64, 64, [](sky::Texture& t) {
        for (int k = 0; k < 6; ++k) {
            // Each point is joined to the next but one, which closes into two interlocked
            // triangles, a six-pointed star. For k = 4 and 5 the second angle passes 360 degrees,
            // where cosine and sine simply wrap.
            const float a = k * 60 * 3.14159f / 180, b = (k + 2) * 60 * 3.14159f / 180, r = 21;
            PaintLine(t, 32 + std::cos(a) * r, 32 + std::sin(a) * r, 32 + std::cos(b) * r, 32 + std::sin(b) * r, 1,
                      {236, 220, 255, 255});
        }
    }, {0.5f, 0.5f}, 64);
}

// The name serves both as the child object's name and as the curve path in the clip. unfoldAt is
// the time in the clip when the piece starts to grow, turn its final Z rotation; the signs
// alternate, so neighbouring pieces turn against each other.
struct CirclePiece {
    const char* name;
    std::function<sky::SpritePtr()> sprite;
    float unfoldAt;
    float turn;
};

const std::vector<CirclePiece>& CirclePieces() {
    static const std::vector<CirclePiece> pieces = {
        {"OuterRing", [] { return RingSprite("grand-circle-outer", 64, 2, {236, 220, 255, 255}, 64); }, 0, 40},
        {"Runes", CircleRuneSprite, 0.35f, -70},
        {"InnerRing", [] { return RingSprite("grand-circle-inner", 40, 2, {236, 220, 255, 255}, 64); }, 0.7f, 90},
        {"Star", CircleStarSprite, 1.05f, -120},
    };
    return pieces;
}

// The Animator sits on the root and the sprites on its direct children, matching the clip, whose
// paths are bare piece names.
void BuildGrandCircle(sky::SceneObject& root) {
    root.SetName("grand-circle");
    root.AddComponent<sky::Animator>();
    for (const CirclePiece& piece : CirclePieces()) {
        sky::SceneObject* o = sky::SceneObject::Create(piece.name, root.transform());
        o->AddComponent<sky::SpriteRenderer>()->SetSprite(piece.sprite());
    }
}

void AddCurve(sky::AnimationClip& clip, const std::string& path, sky::CurveProperty property,
              std::vector<sky::ClipKey> keys) {
    sky::ClipCurve curve;
    curve.path = path;
    curve.property = property;
    curve.keys = std::move(keys);
    clip.AddCurve(std::move(curve));
}

// Each piece grows out of nothing in turn while it turns; the clip's last part only turns.
std::shared_ptr<sky::AnimationClip> GrandCircleClip() {
    constexpr float kLength = 3;
    auto clip = std::make_shared<sky::AnimationClip>("grand-circle", kLength);
    for (const CirclePiece& piece : CirclePieces()) {
        // Growth takes 0.8, overshoots to 1.08 and settles 0.2 later. The star, starting last at
        // 1.05, peaks at 1.85 and rests from 2.05. An unfoldAt of 2 or more would push the
        // settling key to or past the clip's end.
        const float t0 = piece.unfoldAt, t1 = t0 + 0.8f;
        for (auto axis : {sky::CurveProperty::ScaleX, sky::CurveProperty::ScaleY})
            AddCurve(*clip, piece.name, axis, {{0, 0}, {t0, 0}, {t1, 1.08f}, {t1 + 0.2f, 1}, {kLength, 1}});
        AddCurve(*clip, piece.name, sky::CurveProperty::RotationZ, {{0, 0}, {kLength, piece.turn}});
    }
    return clip;
}

}  // namespace

// The 15 by 165 size belongs to the fixed coordinates in PaintLanceTexels; at 16 texels per unit
// the lance is a little over 10 units long.
sky::SpritePtr RonovaDefeatLance() {
    static const sky::SpritePtr lance = PaintedSprite("RonovaDefeatLance", 15, 165, PaintLanceTexels, {0.5f, 0}, 16);
    return lance;
}

const std::vector<sky::SpritePtr>& RonovaDefeatImpactSpikes() {
    static const std::vector<sky::SpritePtr> frames = [] {
        std::vector<sky::SpritePtr> out;
        for (int f = 0; f < 4; ++f)
            out.push_back(PaintedSprite("落枪地刺_" + std::to_string(f), 27, 28,
                                        [f](sky::Texture& t) { PaintSpikeTexels(t, f); }, {0.5f, 0}, 16));
        return out;
    }();
    return frames;
}

// The flag makes repeated calls harmless. The counts passed here must agree with kFrames in the
// frame functions, which base their fades and loops on it.
void RegisterRonovaDefeatArt() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSheet("circle-discharge", 12, CircleDischargeFrame);
    RegisterSheet("ground-discharge", 24, GroundDischargeFrame);
    RegisterSheet("lance-tail-arcs", 24, LanceTailArcsFrame);
    RegisterSheet("ronova-lance-orb", 24, LanceOrbFrame);
    // Template and clip share one path without clashing, as one goes to Templates and the other to
    // Resources.
    sky::Templates::Register(kRonovaGrandCirclePath, BuildGrandCircle);
    sky::Resources::Register<sky::AnimationClip>(kRonovaGrandCirclePath, GrandCircleClip, "grand-circle");
}

}  // namespace content
