/*
 * Paints every frame of the figure from lines, discs and arcs onto a 64 x 48 texture. Small
 * functions return a Pose, the positions of hips, feet, hands, blade and hair in pixels with y
 * growing upwards; Figure then draws that pose in fixed layers, together with the Extras for
 * effects such as slash arcs or after-images. Paint names the frames and groups them by action,
 * and JaneDoeArt keeps the finished set. Shoulders, head and limbs are derived from the hips, so
 * moving the hips carries the upper body along while feet and hands stay where the pose puts them.
 */
#include "content/enemies/janedoe_art.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kW = 64, kH = 48;
constexpr int kFeetY = 6;  // kJaneDoeFeetBelowPivot x 16 below the middle row
constexpr float kDegToRad = 3.14159265f / 180;

constexpr sky::Color32 kHair{34, 26, 52, 255}, kHairShine{70, 58, 104, 255}, kRibbon{206, 42, 68, 255},
    kSkin{244, 214, 196, 255}, kEye{226, 52, 96, 255}, kBlouse{232, 232, 242, 255}, kCoat{40, 44, 76, 255},
    kCoatEdge{92, 98, 150, 255}, kSash{206, 42, 68, 255}, kLegs{28, 26, 38, 255}, kBoots{60, 46, 52, 255},
    kBlade{226, 236, 250, 255}, kBladeEdge{150, 200, 255, 255}, kHilt{212, 170, 70, 255},
    kArc{196, 226, 255, 210}, kArcCore{248, 252, 255, 255}, kBlur{170, 200, 255, 110}, kSmear{120, 110, 190, 120},
    kGlow{255, 90, 130, 90}, kGlowCore{255, 170, 200, 200}, kStreak{220, 240, 255, 180};

struct Point {
    float x, y;
};

// One pose of the figure: where her hips, feet and hands are, where the blade
// points and how her ponytail and coat tail swing. Facing right.
struct Pose {
    // The defaults are a complete pose, so the pose functions set just what differs.
    Point hip{28, 20};
    float lean = 1;  // how far the shoulders stand ahead of the hips
    Point frontFoot{31, kFeetY}, backFoot{25, kFeetY};
    Point frontHand{35, 24}, backHand{24, 23};
    // Positive turns upwards: 90 is straight up, -90 straight down, and 180 points behind her.
    float bladeAngle = -40;  // degrees, 0 ahead
    float bladeLength = 17;
    Point hairTip{17, 22};
    float coatSwing = 0;  // the coat tail's reach behind her
    bool eyesShut = false;
};

// From the default pose, hip (28, 20) and lean 1, the shoulder comes to (29, 31) and the head to
// (30.4, 36). The head takes 1.4 times the lean, as it is further up the tilted torso.
Point Shoulder(const Pose& p) { return {p.hip.x + p.lean, p.hip.y + 11}; }
Point Head(const Pose& p) { return {p.hip.x + p.lean * 1.4f + 1, p.hip.y + 16}; }

// Two strokes through a joint at the midpoint, shifted sideways by bend: positive ahead, negative
// behind. The default front leg from (28, 20) to (31, 6) with bend 1.5 has its knee at (31, 13).
void Limb(sky::Texture& t, Point from, Point to, float bend, float width, sky::Color32 c) {
    const Point knee{(from.x + to.x) / 2 + bend, (from.y + to.y) / 2};
    PaintLine(t, from.x, from.y, knee.x, knee.y, width, c);
    PaintLine(t, knee.x, knee.y, to.x, to.y, width, c);
}

void DrawHair(sky::Texture& t, const Pose& p) {
    const Point head = Head(p);
    const Point tie{head.x - 3, head.y + 1};
    // Two strokes meet at the midpoint raised by 1, which gives the tail a slight arch, and narrow
    // from 3 to 2. The ribbon goes on last to cover the joint at the head.
    PaintLine(t, tie.x, tie.y, (tie.x + p.hairTip.x) / 2, (tie.y + p.hairTip.y) / 2 + 1, 3, kHair);
    PaintLine(t, (tie.x + p.hairTip.x) / 2, (tie.y + p.hairTip.y) / 2 + 1, p.hairTip.x, p.hairTip.y, 2, kHair);
    PaintDisc(t, tie.x, tie.y, 1.3f, kRibbon);
}

void DrawLegsAndCoat(sky::Texture& t, const Pose& p) {
    // The back leg, then the coat, then the front leg, so that the coat tail hangs between the
    // two.
    Limb(t, p.hip, p.backFoot, -1, 2.2f, kLegs);
    PaintDisc(t, p.backFoot.x, p.backFoot.y + 0.5f, 1.2f, kBoots);
    // The coat tail: from the waist down behind her, swinging back as she moves.
    const float back = 6 + p.coatSwing;
    // Four strokes side by side fill the cloth. Standing, with hip (28, 20) and no swing, the
    // first runs from (29, 22) to (22, 11) in the edge colour and the last from (26, 22) to (26.5,
    // 14); the later ones paint over part of the first.
    for (int i = 0; i < 4; ++i)
        PaintLine(t, p.hip.x + 1 - static_cast<float>(i), p.hip.y + 2, p.hip.x - back + static_cast<float>(i) * 1.5f,
                  p.hip.y - 9 + static_cast<float>(i), 1.6f, i == 0 ? kCoatEdge : kCoat);
    Limb(t, p.hip, p.frontFoot, 1.5f, 2.2f, kLegs);
    PaintDisc(t, p.frontFoot.x + 0.5f, p.frontFoot.y + 0.5f, 1.2f, kBoots);
}

void DrawBody(sky::Texture& t, const Pose& p) {
    const Point s = Shoulder(p), head = Head(p);
    // The far arm goes first, so that the torso covers its shoulder.
    Limb(t, s, p.backHand, 1, 1.6f, kCoat);
    PaintLine(t, p.hip.x, p.hip.y + 1, s.x, s.y, 4.2f, kBlouse);
    PaintLine(t, p.hip.x - 1.5f, p.hip.y + 2, s.x - 1.8f, s.y, 1.4f, kCoat);  // the coat's open front, behind
    PaintLine(t, p.hip.x - 1.5f, p.hip.y + 1.5f, p.hip.x + 1.8f, p.hip.y + 1.5f, 1.6f, kSash);
    PaintDisc(t, head.x, head.y, 3.2f, kSkin);
    PaintLine(t, head.x - 3, head.y + 2.5f, head.x + 2.5f, head.y + 2.8f, 1.8f, kHair);  // the fringe
    PaintDisc(t, head.x - 1.8f, head.y + 1, 2, kHair);
    PaintDisc(t, head.x - 2.5f, head.y + 2.5f, 0.6f, kHairShine);
    if (p.eyesShut) {
        PaintLine(t, head.x + 1, head.y, head.x + 2.5f, head.y, 0.8f, kHair);
    } else {
        PaintDisc(t, head.x + 1.8f, head.y + 0.2f, 0.6f, kEye);
    }
}

void DrawBlade(sky::Texture& t, const Pose& p) {
    // The blade is built from the hand along the angle: in Lunge(0) the hand at (38, 25), angle 0
    // and length 19 put the tip at (57, 25). The hilt reaches 2 pixels the other way.
    const float a = p.bladeAngle * kDegToRad;
    const Point dir{std::cos(a), std::sin(a)};
    const Point tip{p.frontHand.x + dir.x * p.bladeLength, p.frontHand.y + dir.y * p.bladeLength};
    PaintLine(t, p.frontHand.x - dir.x * 2, p.frontHand.y - dir.y * 2, p.frontHand.x, p.frontHand.y, 1.6f, kHilt);
    PaintLine(t, p.frontHand.x, p.frontHand.y, tip.x, tip.y, 1.3f, kBlade);
    PaintLine(t, p.frontHand.x + dir.x * 3, p.frontHand.y + dir.y * 3 + 0.6f, tip.x, tip.y + 0.6f, 0.6f, kBladeEdge);
    // The near arm comes after the blade, so the hand lies over the grip.
    Limb(t, Shoulder(p), p.frontHand, -0.5f, 1.6f, kSkin);
}

// What a pose adds around her.
struct Extras {
    // Zero switches an effect off, so a default Extras adds nothing. Paint sets fields by name,
    // and C++ wants those names in the order of declaration here.
    float arcFrom = 0, arcTo = 0, arcRadius = 0;  // a slash arc around her shoulder
    float blurRadius = 0;                        // the spin's ring of blur
    int smearCopies = 0;                         // the dash's after-images
    float streak = 0;                            // the stab's line ahead of the blade
    float glow = 0;                              // the charge's aura
};

void DrawExtrasBehind(sky::Texture& t, const Pose& p, const Extras& e) {
    if (e.glow > 0) {
        PaintDisc(t, p.hip.x, p.hip.y + 6, e.glow, kGlow);
        PaintDisc(t, p.hip.x, p.hip.y + 6, e.glow * 0.45f, kGlowCore);
    }
    for (int i = 1; i <= e.smearCopies; ++i) {
        const float dx = -5.0f * static_cast<float>(i);
        // Each copy is 5 pixels further back and thinner: the first has width 4.5, the fourth 1.5.
        // The width stays positive for up to five copies.
        PaintLine(t, p.hip.x + dx, p.hip.y - 10, p.hip.x + dx + 1, p.hip.y + 14, 5.5f - static_cast<float>(i), kSmear);
    }
    if (e.blurRadius > 0) {
        const Point c{p.hip.x + 2, p.hip.y + 7};
        PaintArc(t, c.x, c.y, e.blurRadius, 0, 360, 2.4f, kBlur);
        // A brighter partial arc 3 pixels inside the ring, so blurRadius has to be above 3.
        PaintArc(t, c.x, c.y, e.blurRadius - 3, 200, 340, 1.4f, kArc);
    }
}

void DrawExtrasFront(sky::Texture& t, const Pose& p, const Extras& e) {
    const Point s = Shoulder(p);
    if (e.arcRadius > 0) {
        PaintArc(t, s.x, s.y, e.arcRadius, e.arcFrom, e.arcTo, 2.2f, kArc);
        // The bright core leaves out the first 30 percent of the sweep, so the arc looks faded
        // where it began. The slash from 110 to -40 has its core from 65 to -40; the signed
        // difference makes rising sweeps work too.
        PaintArc(t, s.x, s.y, e.arcRadius, e.arcFrom + (e.arcTo - e.arcFrom) * 0.3f, e.arcTo, 1, kArcCore);
    }
    if (e.streak > 0) {
        const float a = p.bladeAngle * kDegToRad;
        // The same tip as in DrawBlade; the two formulas must change together or the streak comes
        // loose from the blade.
        const Point tip{p.frontHand.x + std::cos(a) * p.bladeLength, p.frontHand.y + std::sin(a) * p.bladeLength};
        // The streak runs level whatever the blade's angle, which fits the stab because Lunge
        // holds the blade at 0 degrees.
        PaintLine(t, tip.x, tip.y, tip.x + e.streak, tip.y, 1, kStreak);
        PaintLine(t, tip.x - 4, tip.y + 2, tip.x + e.streak * 0.6f, tip.y + 2, 0.6f, kStreak);
        PaintLine(t, tip.x - 4, tip.y - 2, tip.x + e.streak * 0.6f, tip.y - 2, 0.6f, kStreak);
    }
}

// The painter captures p and e by reference, and callers pass temporaries, so it may run only
// while this call lasts.
sky::SpritePtr Figure(const std::string& name, const Pose& p, const Extras& e = {}) {
    return PaintedSprite(
        "JaneDoe." + name, kW, kH,
        [&](sky::Texture& t) {
            // Back to front: each step paints over the ones before it, so the ponytail ends up
            // behind the body and a slash arc in front of the blade.
            DrawExtrasBehind(t, p, e);
            DrawHair(t, p);
            DrawLegsAndCoat(t, p);
            DrawBody(t, p);
            DrawBlade(t, p);
            DrawExtrasFront(t, p, e);
        },
        {0.5f, 0.5f}, kJaneDoePixelsPerUnit);
}

// --- the poses -------------------------------------------------------------------

Pose Stand(float breath) {
    // Breath moves the hips, the sword hand and the hair tip together while the feet stay planted;
    // the idle frames use 0 and -1.
    Pose p;
    p.hip.y += breath;
    p.frontHand = {34, 21 + breath};
    p.bladeAngle = -55;
    p.hairTip = {17, 21 + breath};
    return p;
}

// The frame must be 0 to 3, as it indexes the stride table. Frames 0 and 2 put the feet at x 33
// and 25 and then swap them; frames 1 and 3 bring them together at 29 and lift the hips by 1. The
// free hand swings against the front foot.
Pose Step(int frame) {
    static const float kStride[4] = {4, 0, -4, 0};
    Pose p;
    const float s = kStride[frame];
    p.hip.x = 29;
    p.hip.y += frame % 2 == 1 ? 1.0f : 0.0f;
    p.frontFoot = {29 + s, kFeetY};
    p.backFoot = {29 - s, kFeetY};
    p.frontHand = {34, 22};
    p.backHand = {25 - s * 0.5f, 23};
    p.bladeAngle = -150;  // held low behind her as she walks
    p.bladeLength = 15;
    p.hairTip = {16, 24 + (frame % 2 == 1 ? 1.0f : 0.0f)};
    p.coatSwing = 2;
    return p;
}

// The low, wide stance behind most attack frames: hips 3 pixels lower than standing and feet 15
// apart. Callers give the sword hand and the blade's angle.
Pose Crouched(Point hand, float bladeAngle) {
    Pose p;
    p.hip = {27, 17};
    p.lean = 3;
    p.frontFoot = {35, kFeetY};
    p.backFoot = {20, kFeetY};
    p.frontHand = hand;
    p.bladeAngle = bladeAngle;
    p.hairTip = {14, 26};
    p.coatSwing = 4;
    return p;
}

Pose Lunge(float reach) {
    Pose p = Crouched({38 + reach, 25}, 0);
    p.lean = 5;
    // The foot follows by half the reach: with 4 the hand is at x 42 and the foot at 40, and the
    // dash's -2 gives 36 and 37.
    p.frontFoot = {38 + reach * 0.5f, kFeetY};
    p.bladeLength = 19;
    p.hairTip = {10, 29};
    p.coatSwing = 6;
    return p;
}

// The blade's angle comes first here, the reverse of Crouched.
Pose Raised(float bladeAngle, Point hand) {
    Pose p;
    p.lean = -1;
    p.frontHand = hand;
    p.bladeAngle = bladeAngle;
    p.hairTip = {19, 20};
    return p;
}

Pose Taunting(float beckon) {
    Pose p = Stand(0);
    p.lean = -1;
    p.frontFoot = {32, kFeetY};
    p.backHand = {37 + beckon, 33 + beckon};  // the free hand raised, beckoning
    p.frontHand = {27, 20};
    p.bladeAngle = -120;
    p.bladeLength = 16;
    return p;
}

Pose Hurt() {
    Pose p;
    p.hip = {26, 18};
    p.lean = -3;
    p.frontFoot = {30, kFeetY};
    p.backFoot = {21, kFeetY};
    p.frontHand = {31, 18};
    p.backHand = {22, 26};
    p.bladeAngle = -100;
    // The hair tip is level with the head instead of hanging, as if flung up by the blow.
    p.hairTip = {22, 34};
    p.eyesShut = true;
    return p;
}

JaneDoeLook Paint() {
    JaneDoeLook l;
    l.idle = {Figure("Idle0", Stand(0)), Figure("Idle1", Stand(-1))};
    for (int i = 0; i < 4; ++i) l.walk.push_back(Figure("Walk" + std::to_string(i), Step(i)));
    l.windUp = Figure("WindUp", Crouched({24, 28}, 150));
    l.lunge = Figure("Lunge", Lunge(0), Extras{.smearCopies = 2});
    l.stabReady = Figure("StabReady", Crouched({30, 24}, 180 - 5));
    l.stab = Figure("Stab", Lunge(4), Extras{.streak = 12});
    // The arc follows the blade between the two frames: it goes from 100 to -30 degrees and the
    // arc from 110 to -40. When a pose's angle changes, the arc's ends should follow.
    l.slash = {Figure("Slash0", Raised(100, {31, 33})),
               Figure("Slash1", Crouched({40, 20}, -30), Extras{.arcFrom = 110, .arcTo = -40, .arcRadius = 17})};
    l.slash3 = {Figure("Slash3a", Crouched({25, 18}, -160)),
                Figure("Slash3b", Raised(60, {38, 30}), Extras{.arcFrom = -70, .arcTo = 80, .arcRadius = 16})};
    l.slash4 = {Figure("Slash4a", Raised(150, {27, 34})),
                Figure("Slash4b", Crouched({38, 16}, -60), Extras{.arcFrom = 150, .arcTo = -60, .arcRadius = 19})};
    // The two frames hold the blade at 10 and 190 degrees, half a turn apart, inside the same
    // ring, so alternating them reads as spinning.
    l.spin = {Figure("Spin0", Crouched({36, 22}, 10), Extras{.blurRadius = 21}),
              Figure("Spin1", Crouched({22, 24}, 190), Extras{.blurRadius = 21})};
    l.strike = {Figure("Strike0", Raised(120, {30, 35}), Extras{.glow = 9}),
                Figure("Strike1", Lunge(2), Extras{.arcFrom = 120, .arcTo = -30, .arcRadius = 18})};
    // Both frames share one pose and differ only in the glow's radius, which makes the aura pulse.
    l.charge = {Figure("Charge0", Crouched({26, 22}, 200), Extras{.glow = 11}),
                Figure("Charge1", Crouched({26, 22}, 200), Extras{.glow = 14})};
    l.taunt = {Figure("Taunt0", Taunting(0)), Figure("Taunt1", Taunting(2))};
    l.hurt = Figure("Hurt", Hurt());
    l.dash = Figure("Dash", Lunge(-2), Extras{.smearCopies = 4});
    return l;
}

}  // namespace

const JaneDoeLook& JaneDoeArt() {
    // Painted at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const JaneDoeLook look = Paint();
    return look;
}

}  // namespace content
