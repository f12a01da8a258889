/*
 * Paints the sword hero's sprites pixel by pixel. MovePoses lists a Pose for each animator state,
 * and MingxinPoses derives more from the same base poses. DrawSkin sends each one through
 * DrawPose, where a Figure owns the canvas while the aura, speed lines, body and sword are painted
 * back to front, and files the sprite under the state's name. DrawDuzArt runs this once per
 * palette and adds the loose sprites for swords, blade, rings and pips.
 */
#include "content/heroes/duz_art.h"

#include <cmath>
#include <memory>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"
#include "game/heroes/duz/duz.h"

namespace content {
namespace {

constexpr int kSize = 40;  // the figure's canvas; the body's centre is the middle
constexpr float kPixelsPerUnit = 16;
constexpr float kDegToRad = 0.0174532925f;

// Initialised by position, so the order of the fields matters to both palettes below. Two colours
// do double duty: caseColour also paints the sword's grip, and eye also paints the boots.
struct Palette {
    sky::Color32 coat, trim, skin, hair, blade, caseColour, eye;
};
constexpr Palette kNormal{{48, 62, 110, 255}, {220, 225, 240, 255}, {245, 214, 190, 255}, {30, 30, 44, 255},
                          {190, 235, 255, 255}, {120, 86, 60, 255}, {20, 20, 30, 255}};
constexpr Palette kMingxin{{235, 235, 245, 255}, {110, 200, 255, 255}, {245, 214, 190, 255}, {200, 225, 255, 255},
                           {255, 250, 200, 255}, {70, 110, 170, 255}, {40, 80, 160, 255}};

// One pose of the figure facing +x (y grows upwards).
struct Pose {
    int lean = 0;            // the torso's shift toward the facing side
    int crouch = 0;          // how far the hips sink
    int stride = 2;          // feet apart
    bool airborne = false;   // knees tucked
    float swordDeg = -70;    // blade angle from the facing direction, counter-clockwise
    int reach = 3, lift = -2;  // the hand from the shoulder
    bool slash = false;      // an arc of the cut
    // Degrees around the body, measured like swordDeg. The cut may run either way: 60 to -30
    // sweeps downward, -60 to 50 sweeps upward.
    float slashFrom = 0, slashTo = 0;
    bool swordOnBack = false;  // the sword rides in its case (the run)
    bool speedLines = false;
    bool ghost = false;      // the vanish: a faint outline only
};

class Figure {
public:
    // Clears the canvas to full transparency first, so pixels that no shape touches stay
    // invisible.
    explicit Figure(const std::string& name) : m_texture(sky::Texture::Create(kSize, kSize, name)), m_name(name) {
        m_texture->Fill({0, 0, 0, 0});
    }
    // Drops pixels that fall outside the canvas, which lets poses overshoot it. The lunge's hand
    // is at x 33 and its blade tip near x 48, so the blade is cut off at column 39. A pixel that
    // is hit again is replaced, not blended, even by a translucent colour.
    void Dot(int x, int y, sky::Color32 c) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) m_texture->SetPixel32(x, y, c);
    }
    void Box(int x, int y, int w, int h, sky::Color32 c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Dot(x + i, y + j, c);
    }
    // Samples the segment less than one pixel apart along its longer axis, so no gaps appear. From
    // x 1 to x 9 that is 9 steps and 10 samples. The added 1 also keeps the divisor above zero
    // when both ends coincide. Thickness grows right and up from each sample, not evenly around
    // it.
    void Line(float x0, float y0, float x1, float y1, sky::Color32 c, int thick = 1) {
        const int steps = static_cast<int>(std::ceil(std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
        for (int s = 0; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            Box(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
                thick, thick, c);
        }
    }
    void Arc(float cx, float cy, float r, float fromDeg, float toDeg, sky::Color32 c) {
        // Dividing degrees times radius by 30 spaces the dots about half a pixel apart. A 90
        // degree cut at radius 14 takes 42 + 4 = 46 steps; the added 4 keeps the divisor above
        // zero for an empty sweep.
        const int steps = static_cast<int>(std::fabs(toDeg - fromDeg) * r / 30) + 4;
        for (int s = 0; s <= steps; ++s) {
            const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(s) / static_cast<float>(steps)) * kDegToRad;
            Dot(static_cast<int>(std::lround(cx + r * std::cos(a))), static_cast<int>(std::lround(cy + r * std::sin(a))), c);
        }
    }
    // Call once all shapes are drawn, since Apply is what hands the painted pixels on to the
    // texture. At 16 pixels per unit the 40 pixel canvas spans 2.5 units, with the pivot at its
    // centre.
    sky::SpritePtr Finish() {
        m_texture->Apply();
        return sky::Sprite::CreateNormalized(m_texture, {0, 0, float(kSize), float(kSize)}, {0.5f, 0.5f}, kPixelsPerUnit,
                                             m_name);
    }

private:
    sky::TexturePtr m_texture;
    std::string m_name;
};

// Keeps the colour and replaces its alpha with 70 out of 255, whatever it was before.
sky::Color32 Faint(sky::Color32 c) { return {c.r, c.g, c.b, 70}; }

void DrawBody(Figure& f, const Pose& p, const Palette& k) {
    // The anchor for everything above the legs: cx follows the lean, hip sinks with the crouch.
    // DrawSword and DrawMingxinAura compute the same pair, so a change here must be made there too
    // or the sword and halo drift off the body.
    const int cx = 19 + p.lean, hip = 14 - p.crouch;
    const sky::Color32 coat = p.ghost ? Faint(k.coat) : k.coat, trim = p.ghost ? Faint(k.trim) : k.trim;
    const sky::Color32 skin = p.ghost ? Faint(k.skin) : k.skin, hair = p.ghost ? Faint(k.hair) : k.hair;
    // The tucked legs hang from the hip and ignore stride.
    if (p.airborne) {  // knees tucked forward
        f.Box(cx - 3, hip - 6, 2, 6, coat);
        f.Box(cx + 1, hip - 4, 4, 2, coat);
        f.Box(cx + 4, hip - 7, 2, 4, coat);
    } else {
        // The feet are placed from fixed columns 19 and 20 and row 5, not from cx or hip. Leaning
        // or crouching therefore moves the torso while the feet stay planted, and a crouch of 3
        // shortens the legs by lowering the hip from 14 to 11.
        f.Line(static_cast<float>(cx - 1), static_cast<float>(hip), static_cast<float>(19 - p.stride), 5, coat, 2);
        f.Line(static_cast<float>(cx + 1), static_cast<float>(hip), static_cast<float>(20 + p.stride), 5, coat, 2);
        f.Box(18 - p.stride, 4, 3, 1, k.eye);  // boots
        f.Box(20 + p.stride, 4, 3, 1, k.eye);
    }
    f.Box(cx - 3, hip, 7, 10, coat);             // coat
    f.Box(cx - 4, hip - 3, 2, 5, coat);          // coat tail behind
    f.Box(cx - 3, hip + 3, 7, 1, trim);          // sash
    f.Box(cx + 3, hip + 6, 1, 4, trim);          // collar on the facing side
    const int head = hip + 10;
    f.Box(cx - 2, head, 6, 6, skin);
    f.Box(cx - 3, head + 4, 7, 3, hair);
    f.Line(static_cast<float>(cx - 3), static_cast<float>(head + 5), static_cast<float>(cx - 9),
           static_cast<float>(head - 3), hair, 2);  // the ponytail streams behind
    f.Dot(cx + 2, head + 2, k.eye);               // the eye shows the facing
}

// Draws the arm, grip, blade and cut, or just the case when the sword is carried. It runs after
// DrawBody so that the arm and blade cover the coat.
void DrawSword(Figure& f, const Pose& p, const Palette& k) {
    const int cx = 19 + p.lean, hip = 14 - p.crouch;
    const sky::Color32 blade = p.ghost ? Faint(k.blade) : k.blade;
    if (p.swordOnBack) {
        f.Line(static_cast<float>(cx - 5), static_cast<float>(hip + 2), static_cast<float>(cx + 1),
               static_cast<float>(hip + 13), k.caseColour, 2);  // the case across the back
        // Leaves before the arm, blade and slash, so a pose with swordOnBack shows none of them
        // even if slash is set.
        return;
    }
    // The shoulder is the fixed point; reach and lift move the hand away from it, and a negative
    // reach puts the hand behind.
    const float sx = static_cast<float>(cx + 2), sy = static_cast<float>(hip + 8);
    const float hx = sx + static_cast<float>(p.reach), hy = sy + static_cast<float>(p.lift);
    f.Line(sx, sy, hx, hy, p.ghost ? Faint(k.skin) : k.skin, 2);
    // A unit vector along the blade. When standing, the hand is at (24, 20) and -70 degrees gives
    // about (0.34, -0.94), so the tip 15 pixels out lands near (29, 6), just above the boots.
    const float a = p.swordDeg * kDegToRad, ux = std::cos(a), uy = std::sin(a);
    f.Line(hx - ux, hy - uy, hx + ux, hy + uy, k.caseColour, 2);  // grip
    f.Line(hx + ux * 2, hy + uy * 2, hx + ux * 15, hy + uy * 15, blade, 1);
    // The arc is centred on the torso at shoulder height, not on the hand, so reach does not shift
    // it.
    if (p.slash) f.Arc(static_cast<float>(cx), sy, 14, p.slashFrom, p.slashTo, {200, 240, 255, 170});
}

void DrawSpeed(Figure& f) {
    for (int y : {10, 16, 22, 27}) f.Line(1, static_cast<float>(y), 9, static_cast<float>(y), {190, 220, 255, 150});
}

// The Mingxin look: a pale halo behind the figure and a flying sword that
// floats above the shoulder, point forward.
void DrawMingxinAura(Figure& f, const Pose& p, const Palette& k) {
    const int cx = 19 + p.lean, hip = 14 - p.crouch;
    f.Arc(static_cast<float>(cx), static_cast<float>(hip + 8), 12, 0, 360, {190, 235, 255, 90});
    f.Arc(static_cast<float>(cx), static_cast<float>(hip + 8), 11, 0, 360, {230, 250, 255, 60});
    // The hair ends at hip + 16, so this row floats clear of the head. Standing, it is row 35 and
    // the lighter row above it is 36, both inside the canvas. The upper row stops two pixels
    // earlier, which tapers the point.
    const float y = static_cast<float>(hip + 21);
    f.Line(static_cast<float>(cx - 8), y, static_cast<float>(cx + 6), y, k.blade, 1);
    f.Line(static_cast<float>(cx - 8), y + 1, static_cast<float>(cx + 4), y + 1, {255, 255, 255, 200}, 1);
    f.Box(cx - 10, static_cast<int>(y) - 1, 2, 3, k.trim);  // the guard
}

sky::SpritePtr DrawPose(const Pose& p, const Palette& k, const std::string& name, bool mingxin) {
    Figure f(name);
    // Order is depth here, because later pixels replace earlier ones: the halo and speed lines
    // must come first to stay behind the figure.
    if (mingxin) DrawMingxinAura(f, p, k);
    if (p.speedLines) DrawSpeed(f);
    DrawBody(f, p, k);
    DrawSword(f, p, k);
    return f.Finish();
}

// The Mingxin form's states, built on the plain poses.
std::vector<std::pair<const char*, Pose>> MingxinPoses(const Pose& stand, const Pose& cut1, const Pose& cut2,
                                                      const Pose& cut3, const Pose& liftUp, const Pose& drop,
                                                      const Pose& lunge) {
    Pose onSword = stand;  // riding the sword: knees tucked, blade level under the feet
    onSword.airborne = true, onSword.swordDeg = 0, onSword.reach = -3, onSword.lift = -10;
    // Copies inherit everything not overwritten: this one keeps the level blade of cut1 and its
    // arc from 60 to -30. Editing a base pose therefore also changes the Mingxin poses built on
    // it.
    Pose a4 = cut1;
    a4.lean = 3, a4.speedLines = true;
    Pose a5 = cut3;  // the heavy sweep
    // cut3 is a thrust with its slash switched off, so it has to be switched on again here. The
    // arc covers 180 degrees.
    a5.slash = true, a5.slashFrom = 120, a5.slashTo = -60, a5.crouch = 3;
    Pose air1 = cut2;
    air1.airborne = true;
    Pose air2 = cut1;
    air2.airborne = true, air2.slashFrom = 90, air2.slashTo = -90;
    Pose badao = lunge;  // the draw-cut
    // The slash flag and speed lines already come from the lunge; only the angles differ.
    badao.swordDeg = -10, badao.slashFrom = 60, badao.slashTo = -60;
    Pose feiguang = cut1;
    feiguang.lean = 4, feiguang.speedLines = true, feiguang.slashFrom = 80, feiguang.slashTo = -80;
    Pose rise = liftUp;  // transforming: blade raised high
    // The slash inherited from the launcher is cleared. The hand rises to row 30 and the blade
    // points straight up, so its upper part runs past the top row, 39, and is clipped.
    rise.slash = false, rise.swordDeg = 90, rise.lift = 8;
    Pose end = stand;
    end.swordDeg = -90, end.reach = 1, end.lift = -3;
    Pose ult3 = drop;
    ult3.slash = true, ult3.slashFrom = 180, ult3.slashTo = -90;
    // One pose may serve several states: the raised blade appears under three labels, and the
    // lunge is used here unchanged for the second ultimate phase.
    return {{duz::kTransformedFall, onSword}, {duz::kFenShui1, a4},        {duz::kFenShui3, a5},
            {duz::kAir1, air1},               {duz::kAir2, air2},          {duz::kJi, badao},
            {duz::kFeiguangSlash, feiguang},  {duz::kTransform, rise},     {duz::kUltTransform, rise},
            {duz::kTransformEnd, end},        {duz::kUlt1, rise},          {duz::kUlt2, lunge},
            {duz::kUlt3, ult3}};
}

// Each animator state and the pose it shows.
std::vector<std::pair<const char*, Pose>> MovePoses() {
    // The defaults in Pose are the standing figure, so poses below name only what differs from it.
    Pose stand;
    Pose walk = stand;
    walk.stride = 4;
    walk.lean = 1;
    Pose caseRun;
    caseRun.lean = 3, caseRun.stride = 5, caseRun.crouch = 1, caseRun.swordOnBack = true, caseRun.speedLines = true;
    Pose jump;
    jump.airborne = true, jump.swordDeg = -40;
    Pose dash;
    // At 190 degrees with the hand behind the shoulder, the blade trails backward and slightly
    // down.
    dash.lean = 4, dash.crouch = 2, dash.stride = 6, dash.swordDeg = 190, dash.reach = -2, dash.speedLines = true;
    Pose cut1;  // a level cut
    cut1.lean = 2, cut1.swordDeg = 0, cut1.reach = 5, cut1.lift = 0, cut1.slash = true, cut1.slashFrom = 60,
    cut1.slashTo = -30;
    Pose cut2 = cut1;  // rising back-hand
    // Starting below and ending above makes the arc rise; the lean, reach and slash flag come from
    // cut1.
    cut2.swordDeg = 50, cut2.lift = 3, cut2.slashFrom = -60, cut2.slashTo = 50;
    Pose cut3 = cut1;  // a thrust
    cut3.lean = 4, cut3.stride = 5, cut3.crouch = 2, cut3.swordDeg = 5, cut3.reach = 7, cut3.slash = false;
    Pose liftUp;  // the launcher: blade high, the body rising
    liftUp.airborne = true, liftUp.swordDeg = 85, liftUp.reach = 2, liftUp.lift = 6, liftUp.slash = true,
    liftUp.slashFrom = -40, liftUp.slashTo = 90;
    Pose drop;  // the plunge: point down
    drop.airborne = true, drop.crouch = 2, drop.swordDeg = -90, drop.reach = 3, drop.lift = -4;
    // Keeps the dash's lean, crouch, stride and speed lines, and brings the blade round to the
    // front.
    Pose skillDash = dash;
    skillDash.swordDeg = 0, skillDash.reach = 6, skillDash.lift = 0, skillDash.slash = true, skillDash.slashFrom = 40,
    skillDash.slashTo = -40;
    Pose skillDash2 = skillDash;
    skillDash2.swordDeg = -30, skillDash2.slashFrom = -40, skillDash2.slashTo = 40;
    Pose throwing;  // the hand flung forward, the sword gone
    throwing.lean = 2, throwing.swordDeg = 20, throwing.reach = 6, throwing.lift = 2, throwing.slash = true,
    throwing.slashFrom = 10, throwing.slashTo = 30;
    Pose guard;  // the parry: blade upright before the face
    guard.crouch = 1, guard.swordDeg = 95, guard.reach = 4, guard.lift = 1;
    Pose stance = guard;  // the counter stance: low, blade slanted across
    stance.crouch = 3, stance.stride = 4, stance.swordDeg = 140, stance.reach = 3;
    Pose lunge = cut3;  // the parry counter
    lunge.lean = 5, lunge.stride = 7, lunge.speedLines = true, lunge.slash = true, lunge.slashFrom = 30,
    lunge.slashTo = -30;
    std::vector<std::pair<const char*, Pose>> poses = {{duz::kIdle, stand},         {duz::kWalk, walk},          {duz::kCaseRun, caseRun},
            {duz::kJump, jump},          {duz::kDash, dash},          {duz::kParry, guard},
            {duz::kAttack1, cut1},       {duz::kAttack2, cut2},       {duz::kAttack3, cut3},
            {duz::kLiftUp, liftUp},      {duz::kDrop, drop},          {duz::kSkillDash1, skillDash},
            {duz::kSkillDash2, skillDash2}, {duz::kSkillThrow, throwing}, {duz::kCounterStance, stance},
            {duz::kParryCounter, lunge}};
    // The Mingxin moves join the same table, so both skins carry the same 29 state labels and
    // swapping skins leaves no state without a picture.
    for (auto& p : MingxinPoses(stand, cut1, cut2, cut3, liftUp, drop, lunge)) poses.push_back(p);
    return poses;
}

constexpr const char* kVanishLabel = "Vanish";

// Fills one skin: a sprite per state, the vanish, then the shared pose labels. Sprite names join
// the skin's name and the state, as in "duz.Normal.Vanish".
sky::SpriteLibraryAssetPtr DrawSkin(const Palette& k, const std::string& name, bool mingxin) {
    auto skin = std::make_shared<sky::SpriteLibraryAsset>();
    skin->name = name;
    for (const auto& [state, pose] : MovePoses())
        skin->Add(kHeroSkinCategory, state, DrawPose(pose, k, name + "." + state, mingxin));
    Pose ghost;
    ghost.ghost = true;
    // The vanish is the standing pose in faint colours, and passing false leaves out the halo in
    // the Mingxin skin as well.
    skin->Add(kHeroSkinCategory, kVanishLabel, DrawPose(ghost, k, name + ".Vanish", false));
    // The shared pose labels point at a fitting move, for anything asking for a plain pose.
    const std::pair<HeroPose, const char*> shared[] = {
        {HeroPose::Stand, duz::kIdle},     {HeroPose::Walk, duz::kWalk},       {HeroPose::Attack, duz::kAttack1},
        {HeroPose::Skill, duz::kSkillThrow}, {HeroPose::Jump, duz::kJump},     {HeroPose::Fall, duz::kJump},
        {HeroPose::Dash, duz::kDash},      {HeroPose::Parry, duz::kParry},     {HeroPose::Ultimate, duz::kLiftUp}};
    // Looks up sprites added by the loop above, so it must run after it. The labels share those
    // sprites and nothing is drawn again; Fall, for example, shows the jump.
    for (const auto& [pose, state] : shared) skin->Add(kHeroSkinCategory, HeroPoseLabel(pose), skin->GetSprite(kHeroSkinCategory, state));
    return skin;
}

sky::SpritePtr SwordSprite(const std::string& name, bool pointsUp) {
    if (!pointsUp)
        return PixelSprite(name, {"..............", "g............", "hgbbbbbbbbbbw.", "hgbbbbbbbbbbbw", "g............"},
                           {{'h', {120, 86, 60, 255}}, {'g', {230, 200, 90, 255}}, {'b', {190, 235, 255, 255}},
                            {'w', {255, 255, 255, 255}}},
                           {0.5f, 0.5f}, 16);
    return PixelSprite(name, {".w.", "bwb", "bwb", "bwb", "bwb", "bwb", "bwb", "ggg", ".h.", ".h."},
                       {{'h', {120, 86, 60, 255}}, {'g', {230, 200, 90, 255}}, {'b', {150, 220, 255, 255}},
                        {'w', {255, 255, 255, 255}}},
                       {0.5f, 0.5f}, 16);
}

sky::SpritePtr BladeSprite() {
    return PixelSprite("duz.Blade",
                       {"....cc....", "......cc..", ".......wc.", "........wc", "........wc", ".......wc.", "......cc..",
                        "....cc...."},
                       {{'c', {120, 210, 255, 230}}, {'w', {240, 250, 255, 255}}}, {0.5f, 0.5f}, 16);
}

sky::SpritePtr PipSprite(const std::string& name, bool full) {
    // Full and empty pips share shape and rim, so swapping one for the other changes only the
    // centre.
    const sky::Color32 rim{200, 230, 255, 255}, fill = full ? sky::Color32{120, 220, 255, 255} : sky::Color32{30, 40, 60, 200};
    return PixelSprite(name, {"...r...", "..rfr..", ".rfffr.", "rfffffr", ".rfffr.", "..rfr..", "...r..."},
                       {{'r', rim}, {'f', fill}}, {0.5f, 0.5f}, 16);
}

}  // namespace

// Draws both skins and all loose sprites anew on every call, even when the caller keeps just one
// of them.
DuzArt DrawDuzArt() {
    DuzArt art;
    art.normal = DrawSkin(kNormal, "duz.Normal", false);
    art.transformed = DrawSkin(kMingxin, "duz.Transformation", true);
    art.displaySword = SwordSprite("duz.DisplaySword", false);
    // Each state maps to a label of the same name, because DrawSkin files the poses under the
    // state names.
    for (const auto& [state, pose] : MovePoses()) art.stateLabels.emplace_back(state, state);
    art.sword = SwordSprite("duz.Sword", false);
    art.streamSword = SwordSprite("duz.StreamSword", true);
    art.blade = BladeSprite();
    art.blast = RingSprite("duz.Blast", 40, 4, {150, 225, 255, 200});
    art.slash = RingSprite("duz.Slash", 28, 2, {220, 245, 255, 180});
    art.pipFull = PipSprite("duz.PipFull", true);
    art.pipEmpty = PipSprite("duz.PipEmpty", false);
    // Shares the idle sprite of the normal skin, which must already be drawn.
    art.portrait = art.normal->GetSprite(kHeroSkinCategory, duz::kIdle);
    return art;
}

}  // namespace content
