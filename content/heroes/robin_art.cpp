/*
 * Paints the singer's frames in code and keeps them in one shared RobinArt. AddStates lists the
 * poses of each animation state, DrawPose turns each pose into a sprite by calling the part
 * painters from back to front, and the portrait is painted apart on its own canvas. The body parts
 * line up only because each takes its place from the same cx and bob plus fixed offsets, so moving
 * one part means checking its neighbours.
 */
#include "content/heroes/robin_art.h"

#include <cmath>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kWidth = 40, kHeight = 44;
// Dividing by kHeight pins the pivot to row 20, 16 rows above the feet, even if the canvas grows
// upward.
constexpr sky::Vec2 kPivot{0.5f, 20.0f / kHeight};  // the body's centre; its feet sit at row 4

constexpr sky::Color32 kHair{58, 66, 128, 255}, kHairLight{92, 104, 170, 255}, kSkin{250, 218, 196, 255},
    kDress{244, 242, 250, 255}, kTrim{176, 150, 220, 255}, kStocking{70, 72, 104, 255}, kWing{236, 240, 255, 255},
    kWingTip{190, 176, 236, 255}, kHalo{255, 214, 110, 255}, kEye{40, 40, 72, 255}, kMouth{220, 120, 140, 255},
    kRing{140, 230, 255, 220}, kNote{255, 196, 236, 255}, kBird{255, 250, 235, 255};
constexpr RobinPalette kLook{kHair, kHairLight, kSkin, kDress, kEye, kMouth, kHalo};

// One drawn pose, facing right. Hands are offsets from the shoulder.
struct RobinPose {
    // AddStates names only the fields that differ from these defaults, and C++ wants designated
    // initialisers in declaration order, so reordering fields can break it. On the ground bob
    // moves what is above the feet, which stay on row 4; airborne, it lifts the legs too.
    int bob = 0;                       // the whole figure's lift
    int strideFront = 0, strideBack = 0;  // feet ahead (+) or behind (-)
    bool airborne = false;             // legs together, toes down
    bool wingsOpen = false;
    int lean = 0;
    sky::Vec2 front{3, -5}, back{-2, -5};
    bool mouthOpen = false;
    int ring = 0;       // a sound ring at the front hand: 0 none, else its radius
    bool notes = false;  // notes at both hands
    bool point = false;  // the front arm held straight
    bool bird = false;   // a bird outline over the raised hand
    bool aura = false;   // notes circling her
    int swirl = 0;       // the skirt flared to one side
};

void Wings(sky::Texture& t, int x, int y, bool open) {
    if (open) {
        // Four feathers fan out from one root: the first ends 7 left and 6 up, the last 10 left
        // and level with the root, in the tip colour.
        for (int i = 0; i < 4; ++i) {
            const float s = static_cast<float>(i);
            PaintLine(t, x, y, x - 7 - s, y + 6 - 2 * s, 2, i == 3 ? kWingTip : kWing);
        }
        return;
    }
    FillTexels(t, x - 4, y - 6, x, y + 4, kWing);
    FillTexels(t, x - 5, y - 5, x - 4, y + 2, kWingTip);
    FillTexels(t, x - 3, y - 8, x - 1, y - 6, kWingTip);
}

void Legs(sky::Texture& t, int cx, int bob, const RobinPose& p) {
    if (p.airborne) {
        FillTexels(t, cx - 2, 6 + bob, cx + 2, 12 + bob, kStocking);
        FillTexels(t, cx, 5 + bob, cx + 2, 6 + bob, kTrim);
        return;
    }
    // Only the upper edge follows bob, so the legs stretch while the feet stay planted: bob 1 runs
    // them from 4 to 13. The airborne branch above moves both edges and ignores the strides.
    FillTexels(t, cx - 2 + p.strideBack, 4, cx + p.strideBack, 12 + bob, kStocking);
    FillTexels(t, cx + 1 + p.strideFront, 4, cx + 3 + p.strideFront, 12 + bob, kStocking);
    FillTexels(t, cx - 3 + p.strideBack, 4, cx + p.strideBack, 5, kTrim);
    FillTexels(t, cx + 1 + p.strideFront, 4, cx + 4 + p.strideFront, 5, kTrim);
}

// Integer division steps the skirt: half goes 6, 6, 5, 5, 4, 4, 3, 3, 2 from hem to waist. A swirl
// of 2 shifts the hem by 2, rows 1 to 4 by 1 and the rest by 0; truncation toward zero makes -2
// the exact mirror. The hem starts at 11 + bob, below the legs' upper edge, so it must be painted
// after them to hide the join.
void Dress(sky::Texture& t, int cx, int bob, int swirl) {
    for (int row = 0; row < 9; ++row) {
        const int half = 6 - row / 2;
        const int y = 11 + bob + row;
        const int shift = swirl * (8 - row) / 8;
        FillTexels(t, cx - half + shift, y, cx + half + 1 + shift, y + 1, row == 0 ? kTrim : kDress);
    }
    FillTexels(t, cx - 3, 19 + bob, cx + 4, 27 + bob, kDress);
    FillTexels(t, cx - 3, 22 + bob, cx + 4, 23 + bob, kTrim);  // the sash
}

void Extras(sky::Texture& t, sky::Vec2 shoulder, const RobinPose& p) {
    const sky::Vec2 hand{shoulder.x + p.front.x, shoulder.y + p.front.y};
    if (p.ring > 0) PaintArc(t, hand.x + 2, hand.y, static_cast<float>(p.ring), -70, 70, 2, kRing);
    if (p.notes) {
        PaintRobinNote(t, hand.x + 2, hand.y + 2, kNote);
        PaintRobinNote(t, shoulder.x + p.back.x - 1, shoulder.y + p.back.y + 3, kNote);
    }
    if (p.point) PaintLine(t, hand.x + 1, hand.y, hand.x + 8, hand.y, 1, kRing);
    if (p.bird) {
        PaintLine(t, hand.x - 3, hand.y + 5, hand.x, hand.y + 3, 1, kBird);
        PaintLine(t, hand.x, hand.y + 3, hand.x + 3, hand.y + 5, 1, kBird);
        PaintDisc(t, hand.x, hand.y + 3, 1, kBird);
    }
    // These notes sit at fixed canvas places and follow neither bob nor lean.
    if (p.aura) {
        PaintRobinNote(t, 5, 30, kNote);
        PaintRobinNote(t, 33, 34, kNote);
        PaintRobinNote(t, 31, 12, kNote);
    }
}

sky::SpritePtr DrawPose(const std::string& name, const RobinPose& p) {
    return PaintedSprite(
        name, kWidth, kHeight,
        [&p](sky::Texture& t) {
            // Lean slides the whole figure sideways, legs included; it does not tilt it. Later
            // paint covers earlier, so the wings come first, and the front arm goes over the dress
            // and the head.
            const int cx = 20 + p.lean, bob = p.bob;
            Wings(t, cx - 2, 24 + bob, p.wingsOpen);
            Legs(t, cx, bob, p);
            Dress(t, cx, bob, p.swirl);
            const sky::Vec2 shoulder{static_cast<float>(cx + 1), static_cast<float>(26 + bob)};
            PaintRobinArm(t, {shoulder.x - 2, shoulder.y}, p.back, kLook);
            PaintRobinHead(t, cx + 1, 31 + bob, p.mouthOpen, kLook);
            PaintRobinArm(t, shoulder, p.front, kLook);
            Extras(t, shoulder, p);
        },
        kPivot, 16);
}

// The roster and HUD picture: her head and halo, larger.
sky::SpritePtr DrawPortrait() {
    return PaintedSprite(
        "知更鸟.Portrait", 32, 32,
        [](sky::Texture& t) {
            PaintRobinPortraitFace(t, kLook);
            FillTexels(t, 2, 4, 6, 18, kWing);
        },
        {0.5f, 0.5f}, 16);
}

void AddStates(RobinArt& art) {
    auto add = [&art](const std::string& state, std::initializer_list<RobinPose> poses) {
        int i = 0;
        // Frames are appended in listing order and numbered from 0, so a second run on the same
        // art would double them.
        for (const RobinPose& p : poses) art.frames[state].push_back(DrawPose(state + "." + std::to_string(i++), p));
    };
    // The second frame drops the shoulder by 1 and the hand by 1 more, taking the hand from row 21
    // to 19.
    add("知更鸟待机", {RobinPose{}, RobinPose{.bob = -1, .front = {3, -6}}});
    add("知更鸟走路", {RobinPose{.strideFront = 2, .strideBack = -2, .front = {2, -5}, .back = {-3, -4}},
                      RobinPose{.bob = 1},
                      RobinPose{.strideFront = -2, .strideBack = 2, .front = {4, -4}, .back = {-1, -5}},
                      RobinPose{.bob = 1}});
    add("知更鸟跳跃", {RobinPose{.bob = 1, .airborne = true, .wingsOpen = true, .front = {3, 3}, .back = {-3, 3}}});
    add("知更鸟空中待机", {RobinPose{.bob = 2, .airborne = true, .wingsOpen = true, .front = {4, -1}, .back = {-4, -1},
                                    .mouthOpen = true}});
    add("知更鸟空中移动", {RobinPose{.bob = 2, .airborne = true, .wingsOpen = true, .lean = 2, .front = {5, 0},
                                    .back = {-5, 1}}});
    add("知更鸟普攻", {RobinPose{.lean = 1, .front = {6, 0}, .mouthOpen = true, .ring = 4}});
    add("知更鸟普攻2", {RobinPose{.front = {4, 4}, .back = {-3, 5}, .mouthOpen = true, .notes = true}});
    add("知更鸟普攻3", {RobinPose{.strideFront = 2, .strideBack = -2, .lean = 1, .front = {7, 1}, .point = true}});
    add("知更鸟战技", {RobinPose{.wingsOpen = true, .front = {5, 3}, .back = {-5, 3}, .mouthOpen = true, .aura = true}});
    add("知更鸟战技2", {RobinPose{.front = {2, 7}, .back = {-2, -5}, .bird = true}});
    add("知更鸟跳舞", {RobinPose{.front = {4, 4}, .back = {-4, -4}, .mouthOpen = true, .swirl = 2},
                      RobinPose{.bob = 1, .wingsOpen = true, .front = {2, 7}, .back = {-5, 2}},
                      RobinPose{.front = {5, -3}, .back = {-3, 5}, .mouthOpen = true, .swirl = -2},
                      RobinPose{.bob = 1, .wingsOpen = true, .front = {5, 4}, .back = {-5, 4}, .aura = true}});
}

}  // namespace

// The static is built on the first call, and C++ makes concurrent first callers wait for it; later
// calls hand out the same const object.
const RobinArt& DrawRobinHeroArt() {
    static const RobinArt art = [] {
        RobinArt a;
        AddStates(a);
        a.portrait = DrawPortrait();
        return a;
    }();
    return art;
}

}  // namespace content
