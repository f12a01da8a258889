/*
 * Draws the small enemies, their shots and the mage's shield as sprites made from text, where a
 * character is an ink and '.' is clear. A frame function stamps body parts onto a blank canvas,
 * adds weapon strokes and lets Draw turn the rows into a sprite with that enemy's ink table. The
 * Make functions gather the frames into poses, and the public functions build them on first call
 * and keep them. Row 0 is the top here. The part tables are filled at program start, so the public
 * functions must not be called from another source file's static initialisers.
 */
#include "content/enemies/small_enemy_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/prefabs/enemy_sprites.h"

namespace content {
namespace {

using Rows = std::vector<std::string>;
using E = Mainbehavier::Element;

// --- drawing on text rows ---------------------------------------------------------

Rows Blank(int width, int height) { return Rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.')); }

// Drops texels outside the canvas, so callers may let parts and strokes hang over the edge. The
// width is checked against the row itself, not against a common width.
void Put(Rows& canvas, int x, int y, char ink) {
    if (y < 0 || y >= static_cast<int>(canvas.size())) return;
    std::string& row = canvas[static_cast<size_t>(y)];
    if (x < 0 || x >= static_cast<int>(row.size())) return;
    row[static_cast<size_t>(x)] = ink;
}

// The part's clear texels ('.') leave the canvas as it was.
void Stamp(Rows& canvas, const Rows& part, int x, int y) {
    // Each row is walked to its own length, so a part may have ragged rows, as kQQLegsStand does
    // with 8 and 9 characters. Because '.' is skipped, a part cannot erase what lies below it.
    for (size_t r = 0; r < part.size(); ++r)
        for (size_t c = 0; c < part[r].size(); ++c)
            if (part[r][c] != '.') Put(canvas, x + static_cast<int>(c), y + static_cast<int>(r), part[r][c]);
}

// Takes one step per texel along the longer axis, so the line has no gaps, and draws both ends.
// From (18, 12) to (21, 20) there are 8 steps; the fourth lands on x = 19.5, rounded to 20, and y
// = 16.
void Line(Rows& canvas, int x0, int y0, int x1, int y1, char ink) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // Equal end points give zero steps; the check avoids 0 / 0 and a single texel is drawn.
        const float t = steps == 0 ? 0 : static_cast<float>(i) / static_cast<float>(steps);
        Put(canvas, static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
            ink);
    }
}

// Both corners are included: 17, 10 to 18, 11 fills four texels. Reversed corners draw nothing.
void Block(Rows& canvas, int x0, int y0, int x1, int y1, char ink) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(canvas, x, y, ink);
}

// Works on its own copy, so the rows passed in stay as they were.
Rows Mirrored(Rows rows) {
    for (std::string& row : rows) std::reverse(row.begin(), row.end());
    return rows;
}

// Shared by the enemies' ink tables. The other letters have a meaning only within one table: 'r'
// and 'b', for example, are different colours from one enemy to another.
constexpr PixelInk kOutline{'k', {30, 24, 36, 255}};

sky::SpritePtr Draw(const std::string& name, const Rows& rows, std::initializer_list<PixelInk> inks) {
    return PixelSprite(name, rows, inks, {0.5f, 0.5f}, kEnemyPixelsPerUnit);
}

// --- the melee grunt: an armoured swordsman, 24 x 24 -------------------------------------

const Rows kGruntHead = {"..kkkk..", ".kaaaak.", "kaaaaaak", "kaAAAArk", "kaaaaaak", ".kaaaak.", "..ksk..."};
const Rows kGruntTorso = {"..kkkkkkkk..", ".kaaaaaaaak.", "kaAaaaaaaAak", "kaAaaccaaAak",
                          "kaAaaccaaAak", ".kaaaaaaaak.", ".kAAAAAAAAk.", "..kkkkkkkk.."};
const Rows kGruntLegsStand = {"..kAk.kAk.", "..kAk.kAk.", "..kAk.kAk.", "..kAk.kAk.", "..kAk.kAk.",
                              "..kAk.kAk.", "..kAk.kAk.", ".kAAk.kAAk", ".kkkk.kkkk"};
// All three leg sets are 9 rows high, so stamped at row 15 they end on row 23, the canvas's last.
// Their widths differ, which is why each comes with its own legsX.
const Rows kGruntLegsStride = {"...kAkkAk....", "..kAk..kAk...", "..kAk..kAk...", ".kAk....kAk..", ".kAk....kAk..",
                               "kAk......kAk.", "kAk......kAk.", "kAAk.....kAAk", "kkkk.....kkkk"};
const Rows kGruntLegsCross = {"...kAkAk...", "...kAkAk...", "...kAkAk...", "....kAAk...", "....kAAk...",
                              "....kAAk...", "....kAAk...", "...kAAAAk..", "...kkkkkk.."};

enum class Blade { Rest, Up, Slash, Thrust, Chop };

// Strokes are in canvas coordinates and ignore the frame's lean and bob, so a new lean may need
// the hand moved here as well. Two parallel lines one texel apart give the blade its thickness.
void GruntBlade(Rows& c, Blade b) {
    switch (b) {
        case Blade::Rest:
            Block(c, 17, 10, 18, 11, 'b');
            Line(c, 18, 12, 21, 20, 'w');
            Line(c, 19, 12, 22, 20, 'w');
            break;
        case Blade::Up:
            Block(c, 14, 7, 15, 8, 'b');
            Line(c, 14, 6, 10, 0, 'w');
            Line(c, 15, 6, 11, 0, 'w');
            break;
        case Blade::Slash:
            Block(c, 17, 9, 18, 10, 'b');
            Line(c, 19, 9, 23, 7, 'w');
            Line(c, 19, 10, 23, 8, 'w');
            break;
        case Blade::Thrust:
            Block(c, 17, 12, 18, 13, 'b');
            Line(c, 19, 12, 23, 12, 'w');
            Line(c, 19, 13, 23, 13, 'w');
            break;
        case Blade::Chop:
            Block(c, 16, 5, 17, 6, 'b');
            Line(c, 18, 6, 23, 13, 'w');
            Line(c, 18, 7, 22, 14, 'w');
            break;
    }
}

// Lean shifts torso and head sideways, positive towards the blade, and bob lowers them, while the
// legs stay put and the feet never leave the ground.
sky::SpritePtr GruntFrame(const std::string& name, const Rows& legs, int legsX, Blade blade, int lean, int bob) {
    Rows c = Blank(24, 24);
    // Later stamps cover earlier ones, so the order is legs, torso, head, blade. The torso fills
    // rows 7 to 14, right above the legs; with a bob of 1 it slides over their first row, and no
    // gap opens.
    Stamp(c, legs, legsX, 15);
    Stamp(c, kGruntTorso, 6 + lean, 7 + bob);
    Stamp(c, kGruntHead, 8 + lean, 0 + bob);
    GruntBlade(c, blade);
    return Draw(name, c,
                {kOutline, {'a', {150, 156, 170, 255}}, {'A', {96, 100, 118, 255}}, {'s', {226, 214, 186, 255}},
                 {'r', {230, 50, 40, 255}}, {'w', {236, 240, 248, 255}}, {'b', {132, 86, 46, 255}},
                 {'c', {176, 42, 54, 255}}});
}

SmallEnemyPoses MakeGrunt() {
    SmallEnemyPoses p;
    p.idle = {GruntFrame("Grunt.Idle0", kGruntLegsStand, 7, Blade::Rest, 0, 0),
              GruntFrame("Grunt.Idle1", kGruntLegsStand, 7, Blade::Rest, 0, 1)};
    p.walk = {GruntFrame("Grunt.Walk0", kGruntLegsStride, 5, Blade::Rest, 0, 0),
              GruntFrame("Grunt.Walk1", kGruntLegsCross, 6, Blade::Rest, 0, 1)};
    // The attack frames are told apart only by their place in the list: windup, slash, thrust,
    // chop. The body leans back for the windup and forwards for the blows.
    p.attack = {GruntFrame("Grunt.Windup", kGruntLegsStand, 7, Blade::Up, -1, 0),
                GruntFrame("Grunt.Slash", kGruntLegsStride, 5, Blade::Slash, 1, 0),
                GruntFrame("Grunt.Thrust", kGruntLegsStride, 5, Blade::Thrust, 2, 1),
                GruntFrame("Grunt.Chop", kGruntLegsStand, 7, Blade::Chop, 1, 1)};
    p.hurt = GruntFrame("Grunt.Hurt", kGruntLegsStand, 7, Blade::Rest, -2, 1);
    return p;
}

// --- 丘丘人: a masked club carrier, 20 x 20 ----------------------------------------------

const Rows kQQHead = {"..hhhh..", ".hhhhhhh", ".kmmmmmk", "kmmrmmmk", "kmmkmmkk", "kmmmmmmk", ".kmmmmk."};
const Rows kQQTorso = {"..kttttk..", ".kttttttk.", ".kttttttk.", ".kttTTttk.", ".kllllllk.", "..kllllk.."};
// Each of these leg sets has 7 rows and is stamped at row 13, so the feet end on row 19, the
// bottom of the 20-row canvas.
const Rows kQQLegsStand = {".kTk.kTk", ".kTk.kTk", ".kTk.kTk", ".kTk.kTk", ".kTk.kTk", "kTTk.kTTk", "kkkk.kkkk"};
const Rows kQQLegsStride = {"..kTkTk...", ".kTk..kTk.", ".kTk..kTk.", "kTk....kTk", "kTk....kTk", "kTTk...kTTk",
                            "kkkk...kkkk"};
const Rows kQQLegsCross = {"..kTkTk.", "..kTkTk.", "...kTTk.", "...kTTk.", "...kTTk.", "..kTTTTk", "..kkkkkk"};

enum class Club { Rest, Up, Swing, Sweep };

// Only the resting club follows the lean; the other positions are fixed on the canvas. In the run
// frames a lean of 2 puts the club's head in columns 18 to 20, and Put drops column 20, which lies
// outside the canvas.
void QQClub(Rows& c, Club club, int lean) {
    switch (club) {
        case Club::Rest:
            Line(c, 15 + lean, 10, 16 + lean, 13, 'b');
            Block(c, 16 + lean, 13, 18 + lean, 16, 'B');
            break;
        case Club::Up:
            Line(c, 12, 7, 10, 3, 'b');
            Block(c, 8, 0, 10, 3, 'B');
            break;
        case Club::Swing:
            Line(c, 15, 9, 17, 9, 'b');
            Block(c, 17, 7, 19, 11, 'B');
            break;
        case Club::Sweep:
            Line(c, 15, 12, 17, 14, 'b');
            Block(c, 17, 14, 19, 17, 'B');
            break;
    }
}

// Built like GruntFrame, from the legs up with the weapon on top, on a smaller canvas: the head
// fills rows 0 to 6, the torso 7 to 12 and the legs the rest.
sky::SpritePtr QQFrame(const std::string& name, const Rows& legs, int legsX, Club club, int lean, int bob) {
    Rows c = Blank(20, 20);
    Stamp(c, legs, legsX, 13);
    Stamp(c, kQQTorso, 5 + lean, 7 + bob);
    Stamp(c, kQQHead, 6 + lean, 0 + bob);
    QQClub(c, club, lean);
    return Draw(name, c,
                {kOutline, {'h', {70, 50, 40, 255}}, {'m', {242, 236, 220, 255}}, {'r', {210, 46, 40, 255}},
                 {'t', {208, 160, 104, 255}}, {'T', {150, 108, 64, 255}}, {'l', {92, 124, 60, 255}},
                 {'b', {132, 86, 46, 255}}, {'B', {90, 58, 32, 255}}});
}

SmallEnemyPoses MakeQQren() {
    SmallEnemyPoses p;
    p.idle = {QQFrame("QQren.Idle0", kQQLegsStand, 6, Club::Rest, 0, 0),
              QQFrame("QQren.Idle1", kQQLegsStand, 6, Club::Rest, 0, 1)};
    // Holds two gaits in one list: the first two frames walk upright, the last two run with a
    // forward lean of 2.
    p.walk = {QQFrame("QQren.Walk0", kQQLegsStride, 5, Club::Rest, 0, 0),
              QQFrame("QQren.Walk1", kQQLegsCross, 5, Club::Rest, 0, 1),
              QQFrame("QQren.Run0", kQQLegsStride, 4, Club::Rest, 2, 1),
              QQFrame("QQren.Run1", kQQLegsCross, 5, Club::Rest, 2, 0)};
    p.attack = {QQFrame("QQren.Windup", kQQLegsStand, 6, Club::Up, -1, 0),
                QQFrame("QQren.Swing", kQQLegsStride, 5, Club::Swing, 1, 0),
                QQFrame("QQren.Sweep", kQQLegsStride, 5, Club::Sweep, 1, 1)};
    p.hurt = QQFrame("QQren.Hurt", kQQLegsStand, 6, Club::Rest, -2, 1);
    return p;
}

// --- the Skitterling: a low crawler that throws glowing balls, 22 x 12 ------------------------

const Rows kSkitterBody = {"....kkkkkk....", "..kkppppppkk..", ".kppPppppPppk.", "kpppPppppPpppk",
                           "kPPPPPPPPPPPPk", ".kkkkkkkkkkkk."};
const Rows kSkitterHead = {"kkk.", "kyyk", "kppk", "kkk."};

// Three legs at columns 6, 10 and 14, each bent once. Neighbours swing in opposite directions and
// the other phase flips them all: the first leg's foot is at column 4 in phase 0 and at column 8
// in phase 1.
void SkitterLegs(Rows& c, int phase) {
    for (int i = 0; i < 3; ++i) {
        const int x = 6 + i * 4;
        const int swing = (i + phase) % 2 == 0 ? -1 : 1;
        Line(c, x, 8, x + swing, 10, 'n');
        Line(c, x + swing, 10, x + swing * 2, 11, 'n');
    }
}

// raise lifts the head by that many rows and the claw's tip by twice as many; a negative value, as
// in the hurt frame, lowers them.
sky::SpritePtr SkitterFrame(const std::string& name, int phase, int raise, bool ball) {
    Rows c = Blank(22, 12);
    // The legs go first, so the body's bottom row, also row 8, hides where they join.
    SkitterLegs(c, phase);
    Stamp(c, kSkitterBody, 4, 3);
    Stamp(c, kSkitterHead, 17, 4 - raise);
    // The front claws, up when it throws.
    Line(c, 19, 7 - raise, 21, 5 - raise * 2, 'n');
    // The bounds keep the ball three rows high at the canvas's top. With raise 0 it covers rows 2
    // to 4, with raise 1 rows 0 to 2, and a higher raise would leave it there.
    if (ball) Block(c, 19, std::max(0, 2 - raise * 2), 21, std::max(2, 4 - raise * 2), 'o');
    return Draw(name, c,
                {kOutline, {'p', {110, 68, 146, 255}}, {'P', {66, 40, 94, 255}}, {'y', {250, 222, 82, 255}},
                 {'n', {52, 38, 62, 255}}, {'o', {250, 250, 226, 255}}});
}

SmallEnemyPoses MakeSkitterling() {
    SmallEnemyPoses p;
    p.idle = {SkitterFrame("Skitterling.Idle0", 0, 0, false), SkitterFrame("Skitterling.Idle1", 0, 1, false)};
    p.walk = {SkitterFrame("Skitterling.Walk0", 0, 0, false), SkitterFrame("Skitterling.Walk1", 1, 0, false)};
    // The ball is in the claws only in the first frame; the throw itself is drawn without it.
    p.attack = {SkitterFrame("Skitterling.Raise", 0, 1, true), SkitterFrame("Skitterling.Throw", 0, 2, false)};
    p.hurt = SkitterFrame("Skitterling.Hurt", 1, -1, false);
    return p;
}

// --- the slime: an elemental blob, 16 x 12 --------------------------------------------

const Rows kSlimeRest = {"................", "................", "......kkkk......", "....kkEEEEkk....",
                         "...kEEHHEEEEk...", "..kEEHEEEEEEEk..", "..kEEEEEkEEkEk..", ".kEEEEEEkEEkEEk.",
                         ".kEEEEEEEEEEEEk.", ".kDDEEEEEEEEDDk.", ".kDDDDDDDDDDDDk.", "..kkkkkkkkkkkk.."};
// The slime's shapes are complete 16 by 12 frames, not parts to stamp, so they go to Draw
// directly. The blank rows on top keep the squashed shape on the same ground line as the others.
const Rows kSlimeSquash = {"................", "................", "................", "................",
                           "......kkkkk.....", "...kkkEEEEEkk...", "..kEEHHEEEEEEk..", ".kEEHEEEEkEEkEk.",
                           "kEEEEEEEEkEEkEEk", "kDDEEEEEEEEEEDDk", "kDDDDDDDDDDDDDDk", ".kkkkkkkkkkkkkk."};
const Rows kSlimeLunge = {"..........kkk...", "........kkEEEk..", ".......kEHHEEEk.", "......kEHEEEkEk.",
                          ".....kEEEEEEkEEk", "....kEEEEEEEEEEk", "...kEEEEEEEEEEk.", "..kEEEEEEEEEEEk.",
                          ".kEEEEEEEEEEEk..", ".kDDEEEEEEEDDk..", ".kDDDDDDDDDDk...", "..kkkkkkkkkk...."};

// Scales the three colour channels and makes the result opaque, whatever alpha came in. The
// slime's shade is 236 * 0.62 = 146.32, cut to 146. The clamp keeps factors above 1 from
// overflowing the byte.
sky::Color32 Scaled(sky::Color32 c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), 255};
}

// Light grey, so the renderer's tint gives the slime its element's colour.
SmallEnemyPoses MakeSlime() {
    const sky::Color32 body{236, 236, 236, 255};
    auto frame = [&](const std::string& name, const Rows& rows) {
        return Draw("Slime." + name, rows,
                    {kOutline, {'E', body}, {'D', Scaled(body, 0.62f)}, {'H', {255, 255, 255, 255}}});
    };
    SmallEnemyPoses p;
    p.idle = {frame("Idle0", kSlimeRest), frame("Idle1", kSlimeSquash)};
    // The slime has no walk art of its own; the list is copied and points to the very same
    // sprites.
    p.walk = p.idle;
    p.attack = {frame("Crouch", kSlimeSquash), frame("Lunge", kSlimeLunge)};
    p.hurt = frame("Hurt", kSlimeSquash);
    return p;
}

// --- the abyss mage: a hooded caster with a staff, 22 x 24, drawn facing left -----------------

const Rows kMageHood = {"...kkk..", "..kvvvk.", ".kvvvvvk", "kvvffffk", "kvffefek", "kvvffffk", ".kvvvvk."};
// The robe has 17 rows and starts at row 7, so it reaches row 23, the last one. Whatever lowers it
// pushes its bottom rows off the canvas, where Put drops them.
const Rows kMageRobe = {"....kkkkkk....", "...kvvvvvvk...", "..kvvVvvVvvk..", "..kvvVvvVvvk..", "..kvvvoovvvk..",
                        "..kvvvvvvvvk..", ".kvvVvvvvVvvk.", ".kvvVvvvvVvvk.", ".kvvvvvvvvvvk.", ".kvvVvvvvVvvk.",
                        "kvvvVvvvvVvvvk", "kvvvVvvvvVvvvk", "kvvvvvvvvvvvvk", "kvvVvvvvvvVvvk", "kvvVvvvvvvVvvk",
                        "kVVVVVVVVVVVVk", "kkkkkkkkkkkkkk"};

enum class Staff { Rest, Raised, Cast, Summon, Dropped };

// Coordinates are those before the final mirroring, so the staff stands on the right here and on
// the left in the sprite. Only the resting staff uses bob.
void MageStaff(Rows& c, Staff s, int bob) {
    switch (s) {
        case Staff::Rest:
            // The top moves with the bob while the lower end stays on row 23, so the staff remains
            // planted on the ground.
            Line(c, 19, 3 + bob, 19, 23, 'b');
            Block(c, 18, 0 + bob, 20, 2 + bob, 'o');
            break;
        case Staff::Raised:
            Line(c, 18, 3, 18, 17, 'b');
            Block(c, 17, 0, 19, 2, 'o');
            Put(c, 16, 0, 'e');
            Put(c, 20, 1, 'e');
            break;
        case Staff::Cast:
            Line(c, 13, 12, 19, 7, 'b');
            Block(c, 19, 4, 21, 6, 'o');
            Put(c, 21, 3, 'e');
            break;
        case Staff::Summon:
            Line(c, 18, 3, 18, 17, 'b');
            Block(c, 17, 0, 19, 2, 'o');
            // Five loose sparks spread round the mage at fixed places; the other staff positions
            // have two at most.
            for (auto [x, y] : std::array<std::pair<int, int>, 5>{{{1, 3}, {3, 1}, {20, 4}, {2, 7}, {21, 9}}})
                Put(c, x, y, 'e');
            break;
        case Staff::Dropped:
            Line(c, 10, 23, 21, 19, 'b');
            Block(c, 20, 17, 21, 18, 'o');
            break;
    }
}

// hem shifts the robe's lower edge by its sign only, and weak selects the slumped pose, in which
// the robe and hood ignore bob.
sky::SpritePtr MageFrame(const std::string& name, int bob, int hem, Staff staff, bool weak = false) {
    Rows c = Blank(22, 24);
    // A copy, because the sway below edits the rows and kMageRobe is shared by all frames.
    Rows robe = kMageRobe;
    // The last four rows move one texel, right for a positive hem and left for a negative one. A
    // '.' is added on one side and a character dropped on the other, so the row's width stays the
    // same.
    if (hem != 0)  // the hem sways as it glides
        for (size_t r = robe.size() - 4; r < robe.size(); ++r)
            robe[r] = hem > 0 ? "." + robe[r].substr(0, robe[r].size() - 1) : robe[r].substr(1) + ".";
    // Upright, the hood's 7 rows end right where the robe begins. When weak, the hood is at row 6
    // and the robe at row 10, so the hood sinks three rows into it, moved two columns forwards,
    // and the robe's last three rows fall off the canvas.
    const int hoodY = weak ? 6 : bob;
    Stamp(c, robe, 4, 7 + (weak ? 3 : bob));
    Stamp(c, kMageHood, weak ? 9 : 7, hoodY);
    MageStaff(c, staff, bob);
    // The drawing faces right until this flip. On the 22-wide canvas column 19, the resting staff,
    // becomes column 2.
    return Draw(name, Mirrored(c),
                {kOutline, {'v', {88, 54, 124, 255}}, {'V', {52, 30, 82, 255}}, {'f', {26, 18, 36, 255}},
                 {'e', {252, 206, 96, 255}}, {'b', {120, 80, 50, 255}}, {'o', {236, 240, 255, 255}}});
}

SmallEnemyPoses MakeMage() {
    SmallEnemyPoses p;
    p.idle = {MageFrame("AbyssMage.Idle0", 0, 0, Staff::Rest), MageFrame("AbyssMage.Idle1", 1, 0, Staff::Rest)};
    // Bob and hem change together, so the mage glides by rising and swaying with no leg frames.
    p.walk = {MageFrame("AbyssMage.Walk0", 0, 1, Staff::Rest), MageFrame("AbyssMage.Walk1", 1, -1, Staff::Rest)};
    p.attack = {MageFrame("AbyssMage.Raise", 0, 0, Staff::Raised), MageFrame("AbyssMage.Cast", 0, 1, Staff::Cast),
                MageFrame("AbyssMage.Summon", 0, 0, Staff::Summon)};
    p.hurt = MageFrame("AbyssMage.Weak", 0, 0, Staff::Dropped, true);
    return p;
}

// --- shots and the shield ----------------------------------------------------------------

// One small mark per element inside a round ball, so the elements differ by shape too.
const std::map<E, Rows>& BallMarks() {
    static const std::map<E, Rows> marks = {
        {E::冰, {"..w..", "w.w.w", ".www.", "w.w.w", "..w.."}}, {E::岩, {".www.", "wwwww", "ww.ww", "wwwww", ".www."}},
        {E::水, {"..w..", ".www.", "wwwww", "wwwww", ".www."}}, {E::火, {"..w..", ".ww..", ".www.", "wwwww", ".www."}},
        {E::草, {"...ww", "..www", ".www.", "www..", "w...."}}, {E::雷, {"...w.", "..w..", ".www.", "..w..", ".w..."}},
        {E::风, {".www.", "w...w", "..ww.", "w....", ".www."}},
    };
    return marks;
}

// The 5 by 5 mark stamped at 3, 3 covers columns and rows 3 to 7 of the 10 by 10 ball. at() throws
// for an element that has no mark, so a new element needs an entry in BallMarks first.
sky::SpritePtr Ball(E element) {
    Rows c = {"...oooo...", "..oOOOOo..", ".oOOOOOOo.", "oOOOOOOOOo", "oOOOOOOOOo",
              "oOOOOOOOOo", "oOOOOOOOOo", ".oOOOOOOo.", "..oOOOOo..", "...oooo..."};
    Stamp(c, BallMarks().at(element), 3, 3);
    // The element's number goes into the name, so each ball's sprite has a distinct one. With 1.5
    // times the texels per unit, the 10 texels take up as much room as about 6.7 texels of an
    // enemy.
    return PixelSprite("SkitterBall." + std::to_string(static_cast<int>(element)), c,
                       {{'o', {190, 190, 200, 255}}, {'O', {236, 236, 240, 255}}, {'w', {255, 255, 255, 255}}},
                       {0.5f, 0.5f}, kEnemyPixelsPerUnit * 1.5f);
}

}  // namespace

// The first call draws the frames; later calls return the same object, so references to it stay
// valid while the program runs. The four functions below work alike.
const SmallEnemyPoses& GruntArt() {
    static const SmallEnemyPoses art = MakeGrunt();
    return art;
}
const SmallEnemyPoses& QQrenArt() {
    static const SmallEnemyPoses art = MakeQQren();
    return art;
}
const SmallEnemyPoses& SkitterlingArt() {
    static const SmallEnemyPoses art = MakeSkitterling();
    return art;
}
const SmallEnemyPoses& SlimeArt() {
    static const SmallEnemyPoses art = MakeSlime();
    return art;
}
const SmallEnemyPoses& MageArt() {
    static const SmallEnemyPoses art = MakeMage();
    return art;
}

sky::SpritePtr ShieldBubbleSprite() {
    static const sky::SpritePtr s = RingSprite("AbyssMage.Shield", 34, 2, {255, 255, 255, 200}, kEnemyPixelsPerUnit);
    return s;
}
// Larger and thicker than the bubble and fully opaque, where the bubble has alpha 200, so it
// stands out when shown over it.
sky::SpritePtr ShieldFlashSprite() {
    static const sky::SpritePtr s = RingSprite("AbyssMage.ShieldFlash", 36, 4, {255, 255, 255, 255}, kEnemyPixelsPerUnit);
    return s;
}

// The caller gets its own list, but the sprites in it are shared. An element is known only by its
// place, in the order written here, so adding or moving one shifts the indices.
std::vector<sky::SpritePtr> ElementBallSprites() {
    static const std::vector<sky::SpritePtr> balls = {Ball(E::冰), Ball(E::岩), Ball(E::水), Ball(E::火),
                                                      Ball(E::草), Ball(E::雷), Ball(E::风)};
    return balls;
}

// Eight by seven texels with a white core, at the enemies' own scale, unlike the element balls
// with their finer texels.
sky::SpritePtr BoltSprite() {
    static const sky::SpritePtr s = PixelSprite(
        "AbyssBolt", {"..oooo..", ".oOOOOoo", "oOOwwOOo", "oOwwwwOO", "oOOwwOOo", ".oOOOOoo", "..oooo.."},
        {{'o', {200, 200, 220, 255}}, {'O', {236, 236, 248, 255}}, {'w', {255, 255, 255, 255}}}, {0.5f, 0.5f},
        kEnemyPixelsPerUnit);
    return s;
}

}  // namespace content
