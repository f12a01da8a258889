/*
 * Paints the hero's effect sprites, gauge pieces and portrait, and builds the frame sheet for the
 * variant played frame by frame. Each animated effect is a list of sprites painted for a progress
 * t that climbs in even steps to 1, with size, width and opacity computed from t. SirinEffects
 * paints the whole set on first use and hands out the same one afterwards. DrawSirinSheet instead
 * copies the shared hero skin's pose drawings, shifting some of them by a texel, and paints anew
 * on each call.
 */
#include "content/heroes/sirin_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr float kPpu = 16;
constexpr sky::Color32 kFlame{255, 140, 50, 255}, kCore{255, 236, 160, 255}, kViolet{190, 110, 255, 255},
    kPink{242, 190, 255, 255}, kDeep{90, 30, 120, 255}, kEmber{255, 80, 40, 255};

// Scales the colour's own alpha instead of replacing it. The clamp lets callers pass values such
// as 1.2 - t, which exceeds 1 early on, and keeps the cast to a byte in range. At t = 1 an opaque
// colour ends at about 51.
sky::Color32 Faded(sky::Color32 c, float alpha) {
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(c.a));
    return c;
}

// A burst of rays that grows with the frame.
std::vector<sky::SpritePtr> Spark(const char* name, int frames, int size, sky::Color32 ray, sky::Color32 core) {
    std::vector<sky::SpritePtr> out;
    for (int f = 0; f < frames; ++f) {
        // Starts at 1 / frames, never 0, so the first picture already shows something: five frames
        // give 0.2, 0.4, 0.6, 0.8 and 1.
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        out.push_back(PaintedSprite(std::string(name) + std::to_string(f), size, size, [&](sky::Texture& tex) {
            // Rays grow from near 0.35 to 0.95 of the half width. At size 16 the last frame
            // reaches 7.6 of 8 texels, just inside the canvas.
            const float c = static_cast<float>(size) / 2, len = c * (0.35f + 0.6f * t);
            for (int i = 0; i < 8; ++i) {
                // 0.785398 is 45 degrees in radians, and the t term turns the whole burst a little
                // further each frame.
                const float a = static_cast<float>(i) * 0.785398f + t * 0.4f;
                PaintLine(tex, c, c, c + std::cos(a) * len, c + std::sin(a) * len, 1.2f, Faded(ray, 1.2f - t));
            }
            // The core shrinks while the rays grow, but keeps a radius of at least 1 and does not
            // fade.
            PaintDisc(tex, c, c, std::max(1.0f, c * 0.35f * (1 - t)), core);
        }, {0.5f, 0.5f}, kPpu));
    }
    return out;
}

// An expanding ring of fire.
std::vector<sky::SpritePtr> Ring(const char* name, int frames, int size, sky::Color32 color) {
    std::vector<sky::SpritePtr> out;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        out.push_back(PaintedSprite(std::string(name) + std::to_string(f), size, size, [&](sky::Texture& tex) {
            const float c = static_cast<float>(size) / 2;
            // The ring widens while it thins and fades. At size 32 the last frame has radius 15.2,
            // width 1.3 and a tenth of the opacity.
            PaintArc(tex, c, c, c * (0.2f + 0.75f * t), 0, 360, 2.5f * (1.2f - t) + 0.8f, Faded(color, 1.1f - t));
            // A flash in the first half only. With six frames it shows in the first two, at 2/3
            // and 1/3 of its full radius, and is gone at t = 0.5. It uses kCore whatever colour
            // the ring has.
            if (t < 0.5f) PaintDisc(tex, c, c, c * 0.4f * (1 - 2 * t), kCore);
        }, {0.5f, 0.5f}, kPpu));
    }
    return out;
}

// A flame spike driven into the ground, rising then thinning.
std::vector<sky::SpritePtr> Stab(int frames) {
    std::vector<sky::SpritePtr> out;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        out.push_back(PaintedSprite("西琳.DownStab" + std::to_string(f), 10, 28, [&](sky::Texture& tex) {
            // The tip reaches the full 28 texels at t = 0.625, then only the width goes on
            // falling. With five frames the tip stands at about 11.7, 19.4, 27, 28 and 28.
            const float top = 4 + 24 * std::min(1.0f, t * 1.6f), w = 3.2f * (1.1f - t) + 0.8f;
            PaintLine(tex, 5, 1, 5, top, w, Faded(kFlame, 1.2f - t));
            // The core follows at 0.8 of the height and never fades. The pivot is at the bottom
            // edge, so the spike grows up from the spot where it is placed.
            PaintLine(tex, 5, 1, 5, top * 0.8f, w * 0.45f, kCore);
        }, {0.5f, 0}, kPpu));
    }
    return out;
}

// A magic circle drawn stroke by stroke: the ring, then the star inside.
std::vector<sky::SpritePtr> Circle(int frames) {
    std::vector<sky::SpritePtr> out;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        out.push_back(PaintedSprite("西琳.MagicCircle" + std::to_string(f), 48, 16, [&](sky::Texture& tex) {
            // The sweep closes at t = 2/3. With eight frames the fifth still shows 337.5 degrees
            // and the sixth is the first full ring.
            PaintArc(tex, 24, 8, 7, 0, 360 * std::min(1.0f, t * 1.5f), 1.2f, kViolet);
            if (t > 0.5f)
                for (int i = 0; i < 5; ++i) {
                    // The points are 72 degrees apart and each line goes to the point 144 degrees
                    // on, skipping one, which draws a five-pointed star. Its radius of 6.5 keeps
                    // it inside the ring at 7.
                    const float a = static_cast<float>(i) * 1.2566f, b = a + 2.5133f;
                    PaintLine(tex, 24 + std::cos(a) * 6.5f, 8 + std::sin(a) * 6.5f, 24 + std::cos(b) * 6.5f,
                              8 + std::sin(b) * 6.5f, 1, kPink);
                }
        }, {0.5f, 0}, kPpu));
    }
    return out;
}

sky::SpritePtr Field() {
    return PaintedSprite("西琳.ChargeField", 72, 10, [](sky::Texture& tex) {
        for (int x = 0; x < 72; ++x) {
            // Near 0 at both ends and 0.986 in the middle. The cast drops the fraction, so the
            // flame's upper bound goes from 3 at the ends to 3 + 4 = 7 at the centre.
            const float edge = 1 - std::fabs(static_cast<float>(x) - 35.5f) / 36;
            FillTexels(tex, x, 0, x + 1, 2, Faded(kEmber, 0.9f));
            FillTexels(tex, x, 2, x + 1, 3 + static_cast<int>(5 * edge), Faded(kFlame, 0.45f));
            // Painted after the flame so that every sixth column stands out as a bright tongue,
            // even at the low ends.
            if (x % 6 == 0) FillTexels(tex, x, 2, x + 1, 7, Faded(kCore, 0.8f));
        }
    }, {0.5f, 0}, kPpu);
}

sky::SpritePtr Needle() {
    return PaintedSprite("西琳.ChargeNeedle", 5, 22, [](sky::Texture& tex) {
        PaintLine(tex, 2.5f, 0, 2.5f, 21, 1.4f, kViolet);
        PaintDisc(tex, 2.5f, 19, 2, kPink);
    }, {0.5f, 0}, kPpu);
}

sky::SpritePtr Fragment() {
    return PixelSprite("西琳.MirrorFragment", {"..##..", ".#pp#.", "#pwwp#", "#pwwp#", ".#pp#.", "..##.."},
                       {{'#', kViolet}, {'p', kPink}, {'w', {255, 255, 255, 220}}});
}

sky::SpritePtr Badge() {
    return PaintedSprite("Sirin/StackBadge", 16, 16, [](sky::Texture& tex) {
        PaintDisc(tex, 8, 8, 7.5f, kDeep);
        PaintArc(tex, 8, 8, 7, 0, 360, 1.2f, kViolet);
    }, {0.5f, 0.5f}, kPpu);
}

sky::SpritePtr Portrait() {
    return PaintedSprite("西琳.Portrait", 32, 32, [](sky::Texture& tex) {
        PaintDisc(tex, 16, 16, 15, kDeep);
        FillTexels(tex, 10, 8, 22, 20, {248, 220, 200, 255});
        // The hair overlaps the top two rows of the face, so it has to follow the skin.
        FillTexels(tex, 8, 18, 24, 26, kPink);
        FillTexels(tex, 8, 6, 11, 20, kPink);
        FillTexels(tex, 19, 13, 20, 14, kDeep);
        FillTexels(tex, 13, 13, 14, 14, kDeep);
        PaintDisc(tex, 24, 24, 3, kFlame);
    }, {0.5f, 0.5f}, kPpu);
}

// The frame counts are chosen here. Keep them above 0, because the templates take the first frame
// of traceHole and trace without checking for an empty list.
SirinEffectArt DrawEffects() {
    SirinEffectArt a;
    a.hitSpark = Spark("西琳.HitSpark", 5, 16, kFlame, kCore);
    a.impact = Ring("西琳.Impact", 6, 32, kFlame);
    a.blast = Spark("西琳.Blast", 6, 28, kViolet, kPink);
    a.downStab = Stab(5);
    a.magicCircle = Circle(8);
    a.traceHole = Ring("西琳.TraceHole", 6, 24, kDeep);
    a.trace = Ring("西琳.Trace", 6, 40, kViolet);
    a.chargeField = Field();
    a.chargeNeedle = Needle();
    a.fragment = Fragment();
    a.stackBadge = Badge();
    a.portrait = Portrait();
    // Both gauge pieces are flat blocks, so stretching them over the gauge's box loses no detail.
    a.gaugeFill = BlockSprite("西琳.GaugeFill", 4, 4, {255, 170, 80, 255});
    a.gaugeTrack = BlockSprite("西琳.GaugeTrack", 4, 4, {40, 24, 52, 220});
    return a;
}

}  // namespace

// Used for the normal body and for the frame sheet alike, so the two variants keep the same
// colours.
HeroLook SirinLook() {
    HeroLook look;
    look.body = {124, 44, 128, 255};
    look.trim = {250, 224, 206, 255};
    look.weapon = kFlame;
    look.hair = kPink;
    return look;
}

const SirinEffectArt& SirinEffects() {
    // Painted on the first call and kept until the program ends, so references to it stay valid
    // and its sprites can be shared freely.
    static const SirinEffectArt art = DrawEffects();
    return art;
}

// Entry i of the result shows the pose at index i of the input. Frame indices chosen by the caller
// therefore hold for the sheet without translation.
std::vector<sky::SpritePtr> DrawSirinSheet(const std::vector<HeroPose>& poseOfFrame) {
    const sky::SpriteLibraryAssetPtr skin = DrawHeroSkin(SirinLook(), "西琳.Sheet");
    std::vector<sky::SpritePtr> sheet;
    std::map<HeroPose, int> counts;
    for (HeroPose pose : poseOfFrame) {
        const sky::SpritePtr base = skin->GetSprite(kHeroSkinCategory, HeroPoseLabel(pose));
        // Counts the earlier frames with this pose, so each pose starts its own bobbing cycle
        // wherever its frames lie in the sheet.
        const int n = counts[pose]++;
        // Gives offsets 0, 1, 1, 0 and repeats: up for two frames, down for two.
        const int bob = (n % 4 == 1 || n % 4 == 2) ? 1 : 0;
        const sky::Texture& from = *base->texture();
        const int w = from.width(), h = from.height();
        sheet.push_back(PaintedSprite("西琳.Sheet" + std::to_string(sheet.size()), w, h, [&](sky::Texture& tex) {
            // The bound drops the top row when the picture moves up, as it would land outside the
            // texture. The bottom row is then left unpainted.
            for (int y = 0; y + bob < h; ++y)
                for (int x = 0; x < w; ++x) tex.SetPixel32(x, y + bob, from.GetPixel32(x, y));
        }, {0.5f, 0.5f}, kPpu));
    }
    return sheet;
}

}  // namespace content
