/*
 * Paints the gowned singer's animation frames and roster portrait out of plain fills, lines and
 * discs. Each frame starts as a small pose record holding the wing kind, hand offsets, hem swing
 * and extras. AddOriginalStates lists the poses of each animator state, DrawOriginalPose turns one
 * pose into a named sprite, and the results gather in a single RobinArt. The painters share one
 * canvas and meet at fixed rows, so moving one body part usually means moving its neighbours.
 * Head, arms, notes and portrait face come from the shared Robin painters, called here with this
 * palette.
 */
#include "content/heroes/robin_original_art.h"

#include <cmath>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kArtWidth = 52, kArtHeight = 48;
constexpr sky::Vec2 kArtPivot{0.5f, 20.0f / kArtHeight};  // the body's centre; the hem touches row 4

constexpr sky::Color32 kHairBlue{52, 60, 124, 255}, kHairShine{96, 110, 178, 255}, kFace{250, 220, 200, 255},
    kGown{246, 244, 252, 255}, kGownShade{208, 200, 236, 255}, kGownTrim{150, 128, 212, 255},
    kFeather{240, 244, 255, 255}, kFeatherEdge{172, 162, 232, 255}, kHaloGold{255, 212, 104, 255},
    kEyeDark{36, 38, 70, 255}, kLips{224, 118, 142, 255}, kDove{255, 252, 240, 255}, kDoveWing{150, 210, 255, 255},
    kSong{255, 190, 232, 255};
// Filled by position in RobinPalette's field order, so the gown white doubles as the sleeve
// colour. The closing 9 replaces the default hair drop of 6: with the head centred on row 32, the
// hair down her back starts at row 23.
constexpr RobinPalette kOriginalLook{kHairBlue, kHairShine, kFace, kGown, kEyeDark, kLips, kHaloGold, 9};

// Wings: 0 folded at her back, 1 half open, 2 spread and raised, 3 spread and lowered.
struct OriginalPose {
    int bob = 0;
    int wings = 0;
    int lean = 0;
    int sway = 0;  // the hem swung to one side
    // Hand positions relative to the shoulder, in texels with y pointing up; {3, -6} lets the arm
    // hang down in front.
    sky::Vec2 front{3, -6}, back{-2, -6};
    bool mouthOpen = false;
    int doves = 0;  // doves leaving the front hand
    bool notes = false;
};

void Wing(sky::Texture& t, int x, int y, int kind) {
    if (kind == 0) {
        FillTexels(t, x - 6, y - 10, x, y + 6, kFeather);
        FillTexels(t, x - 7, y - 12, x - 5, y + 2, kFeatherEdge);
        FillTexels(t, x - 4, y + 6, x - 1, y + 8, kFeatherEdge);
        return;
    }
    const float reach = kind == 1 ? 10.0f : 18.0f;
    const float lift = kind == 1 ? 4.0f : kind == 2 ? 14.0f : -4.0f;
    // Six feathers fan out as s goes from 0 to 1 while the lift fades away. For kind 2 the first
    // tip lands at (x - 18, y + 14) and the last at (x - 11.7, y - 8); the last tip's height is
    // the same for the three open kinds.
    for (int i = 0; i < 6; ++i) {
        const float s = static_cast<float>(i) / 5;
        PaintLine(t, static_cast<float>(x), static_cast<float>(y) - 2 * s, x - reach * (1 - 0.35f * s),
                  y + lift * (1 - s) - 8 * s, 2.5f, i == 5 ? kFeatherEdge : kFeather);
    }
}

void Gown(sky::Texture& t, int cx, int bob, int sway) {
    for (int row = 0; row < 16; ++row) {
        // Integer division narrows the skirt by one texel a side every three rows, from a half
        // width of 8 at the hem to 3 at the waist.
        const int half = 8 - row / 3;
        const int y = 4 + row + (row > 0 ? bob : 0);
        // The swing fades with height and truncates towards zero: a sway of 2 moves the hem by 2,
        // row 8 by 1 and row 9 upwards by nothing, which keeps the skirt joined to the bodice.
        const int shift = sway * (16 - row) / 16;
        FillTexels(t, cx - half + shift, y, cx + half + 1 + shift, y + 1, row < 2 ? kGownTrim : kGown);
        FillTexels(t, cx - half + shift, y, cx - half + 2 + shift, y + 1, kGownShade);
    }
    // The bodice starts directly above the last skirt row, 19 + bob; a taller or shorter skirt has
    // to move it too.
    FillTexels(t, cx - 3, 20 + bob, cx + 4, 28 + bob, kGown);
    FillTexels(t, cx - 3, 23 + bob, cx + 4, 24 + bob, kGownTrim);  // the sash
}

void Dove(sky::Texture& t, float x, float y) {
    PaintDisc(t, x, y, 1.4f, kDove);
    PaintLine(t, x - 3, y + 2, x, y, 1, kDoveWing);
    PaintLine(t, x, y, x + 1, y + 3, 1, kDoveWing);
    FillTexels(t, static_cast<int>(x) + 1, static_cast<int>(y), static_cast<int>(x) + 3, static_cast<int>(y) + 1,
               kHaloGold);
}

sky::SpritePtr DrawOriginalPose(const std::string& name, const OriginalPose& p) {
    return PaintedSprite(
        name, kArtWidth, kArtHeight,
        [&p](sky::Texture& t) {
            // Painted from back to front, so the wing lies behind the gown and the front arm
            // crosses over the head. The body parts follow bob and lean, while the notes keep
            // fixed texels.
            const int cx = 26 + p.lean, bob = p.bob;
            Wing(t, cx - 2, 26 + bob, p.wings);
            Gown(t, cx, bob, p.sway);
            const sky::Vec2 shoulder{static_cast<float>(cx + 1), static_cast<float>(27 + bob)};
            PaintRobinArm(t, {shoulder.x - 2, shoulder.y}, p.back, kOriginalLook);
            PaintRobinHead(t, cx + 1, 32 + bob, p.mouthOpen, kOriginalLook);
            PaintRobinArm(t, shoulder, p.front, kOriginalLook);
            // The same sum PaintRobinArm makes, so the doves leave from the painted hand. Without
            // bob or lean, a front offset of {6, 3} puts the hand at (33, 30) and three doves at
            // (37, 27), (42, 30) and (47, 33); a fourth would be centred on column 52, beyond the
            // canvas.
            const sky::Vec2 hand{shoulder.x + p.front.x, shoulder.y + p.front.y};
            for (int d = 0; d < p.doves; ++d)
                Dove(t, hand.x + 4 + 5 * static_cast<float>(d), hand.y + 3 * static_cast<float>(d - 1));
            if (p.notes) {
                PaintRobinNote(t, 8, 36, kSong);
                PaintRobinNote(t, 44, 38, kSong);
                PaintRobinNote(t, 42, 16, kSong);
            }
        },
        kArtPivot, 16);
}

sky::SpritePtr DrawOriginalPortrait() {
    return PaintedSprite(
        "原装知更鸟.Portrait", 32, 32,
        [](sky::Texture& t) {
            PaintLine(t, 4, 6, 0, 26, 3, kFeather);
            PaintLine(t, 28, 6, 31, 26, 3, kFeather);
            PaintRobinPortraitFace(t, kOriginalLook);
        },
        {0.5f, 0.5f}, 16);
}

void AddOriginalStates(RobinArt& art) {
    // Appends in list order and numbers from 0, giving sprite names such as 原装知更鸟.知更鸟待机.0. Use one
    // call per state, since a second would restart the numbering. The state names have to equal
    // the kit's state constants, by which the skin and the body look the frames up.
    auto add = [&art](const std::string& state, std::initializer_list<OriginalPose> poses) {
        int i = 0;
        for (const OriginalPose& p : poses)
            art.frames[state].push_back(DrawOriginalPose("原装知更鸟." + state + "." + std::to_string(i++), p));
    };
    const OriginalPose raisedUp{.bob = 2, .wings = 2, .front = {3, 9}, .back = {-3, 9}, .mouthOpen = true};
    add("知更鸟待机", {OriginalPose{}, OriginalPose{.bob = -1, .front = {3, -7}}});
    add("知更鸟走路", {OriginalPose{.sway = 2, .front = {2, -5}, .back = {-3, -5}}, OriginalPose{.bob = 1},
                      OriginalPose{.sway = -2, .front = {4, -5}, .back = {-1, -6}}, OriginalPose{.bob = 1}});
    add("知更鸟跳跃", {OriginalPose{.bob = 1, .wings = 1, .sway = -2, .front = {3, 3}, .back = {-3, 3}}});
    add("知更鸟空中待机", {OriginalPose{.bob = 2, .wings = 2, .front = {4, -1}, .back = {-4, -1}},
                          OriginalPose{.bob = 1, .wings = 3, .front = {4, -2}, .back = {-4, -2}}});
    add("知更鸟空中移动", {OriginalPose{.bob = 2, .wings = 2, .lean = 2, .sway = -3, .front = {5, 0}, .back = {-5, 1}},
                          OriginalPose{.bob = 1, .wings = 3, .lean = 2, .sway = -3, .front = {5, 0}, .back = {-5, 1}}});
    add("知更鸟普攻", {OriginalPose{.lean = 1, .front = {5, 0}, .mouthOpen = true},
                      OriginalPose{.lean = 1, .front = {7, 1}, .mouthOpen = true, .doves = 2}});
    add("知更鸟普攻2", {OriginalPose{.front = {4, 4}, .back = {-3, 5}, .mouthOpen = true},
                       OriginalPose{.front = {6, 3}, .back = {-3, 5}, .mouthOpen = true, .doves = 3},
                       OriginalPose{.front = {5, 1}, .back = {-3, 3}, .doves = 1}});
    add("知更鸟战技", {OriginalPose{.front = {4, 2}, .back = {-4, 2}}, OriginalPose{.wings = 1, .front = {5, 4}, .back = {-5, 4}},
                      OriginalPose{.wings = 2, .front = {5, 5}, .back = {-5, 5}, .mouthOpen = true, .notes = true},
                      OriginalPose{.wings = 2, .front = {5, 5}, .back = {-5, 5}, .notes = true}});
    add("原装知更鸟大招", {raisedUp, OriginalPose{.bob = 3, .wings = 3, .front = {2, 10}, .back = {-2, 10}, .notes = true},
                          raisedUp});
    // The last pose has the height, wings and arms of the first wing-beat frame below, so the
    // opening runs into the beat with only the hem shifting.
    add("原装知更鸟展开羽翼", {OriginalPose{.bob = 1, .front = {3, 2}, .back = {-3, 2}},
                              OriginalPose{.bob = 1, .wings = 1, .front = {4, 2}, .back = {-4, 2}},
                              OriginalPose{.bob = 2, .wings = 3, .front = {4, 0}, .back = {-4, 0}},
                              OriginalPose{.bob = 2, .wings = 2, .front = {4, 0}, .back = {-4, 0}}});
    // Raised, half open, lowered, half open: the fourth frame leads back to the first when the
    // clip loops.
    add("原装知更鸟扇动羽翼", {OriginalPose{.bob = 2, .wings = 2, .sway = -1, .front = {4, 0}, .back = {-4, 0}},
                              OriginalPose{.bob = 1, .wings = 1, .sway = -1, .front = {4, -1}, .back = {-4, -1}},
                              OriginalPose{.bob = 0, .wings = 3, .sway = -1, .front = {4, -2}, .back = {-4, -2}},
                              OriginalPose{.bob = 1, .wings = 1, .sway = -1, .front = {4, -1}, .back = {-4, -1}}});
}

}  // namespace

// The body description, the skin and the roster entry all read this one object, so their frames
// and labels agree.
const RobinArt& DrawRobinOriginalArt() {
    static const RobinArt art = [] {
        RobinArt a;
        AddOriginalStates(a);
        a.portrait = DrawOriginalPortrait();
        return a;
    }();
    return art;
}

}  // namespace content
