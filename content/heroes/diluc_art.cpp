/*
 * Paints the hero's sprites pixel by pixel from a table of stances. A stance gives the blade
 * angle, hand reach, lean, crouch and stride, and three painters turn it into a body, a slash arc
 * and a flame on canvases of equal size. Because they share the stance list and the same hand
 * position, the three sprites for one state line up when laid over each other. `DrawLayer` files
 * the results in a sprite library under the state's name, and two entry points return either the
 * full set or just the effect sprites.
 */
#include "content/heroes/diluc_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "content/heroes/hero_body.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kCanvas = 44;  // the figure's square canvas, the body's centre in the middle
// 44 pixels at 16 per unit make a sprite 2.75 world units square.
constexpr float kPpu = 16;
constexpr float kToRad = 0.0174532925f;

constexpr sky::Color32 kCoat{44, 34, 40, 255}, kCoatTrim{150, 40, 36, 255}, kSkin{240, 208, 184, 255},
    kHair{196, 42, 30, 255}, kSteel{196, 200, 214, 255}, kGuard{214, 170, 72, 255}, kBoot{26, 20, 24, 255},
    kSlashInk{255, 255, 255, 200}, kFireCore{255, 236, 130, 255}, kFireEdge{255, 110, 30, 230};

// One pose facing +x; y grows upwards.
struct Stance {
    // Also the label the finished sprite is stored under, so the same text finds the matching
    // image in all three libraries.
    const char* state;
    float bladeDeg = -60;  // the claymore's angle from the facing direction
    // Offset of the hand in pixels from its resting place in front of the chest; see `GripOf`.
    int reachX = 3, reachY = -1;
    int lean = 0, crouch = 0, stride = 2;
    bool airborne = false;
    float arcFrom = 0, arcTo = 0;  // a slash arc when they differ
};

class Canvas {
public:
    explicit Canvas(const std::string& name) : m_tex(sky::Texture::Create(kCanvas, kCanvas, name)), m_name(name) {
        m_tex->Fill({0, 0, 0, 0});
    }
    void Put(int x, int y, sky::Color32 c) {
        // Clips silently, and the blades depend on it: in "A 0" the hand is at x 31 and the
        // blade's far end near x 46, past the last column, 43.
        if (x >= 0 && y >= 0 && x < kCanvas && y < kCanvas) m_tex->SetPixel32(x, y, c);
    }
    void Block(int x, int y, int w, int h, sky::Color32 c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Put(x + i, y + j, c);
    }
    void Stroke(float x0, float y0, float x1, float y1, sky::Color32 c, int width) {
        // One step more than the longer axis is long, so neighbouring stamps are less than a pixel
        // apart and leave no gaps. From (0,0) to (5,3) that is n = 6 and seven stamps. The extra
        // step also keeps the division valid for a line of no length.
        const int n = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int s = 0; s <= n; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(n);
            // The point is the lower left corner of the stamp, so a wider stroke grows to the
            // right and upwards, not evenly around the line.
            Block(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
                  width, width, c);
        }
    }
    void Sweep(float cx, float cy, float radius, float fromDeg, float toDeg, sky::Color32 c) {
        // About one step per 4 degrees, roughly a pixel at radius 15. An arc from 120 to -25 spans
        // 145 degrees, giving n = 38; the added 2 keeps n above zero for tiny spans.
        const int n = static_cast<int>(std::fabs(toDeg - fromDeg) / 4) + 2;
        for (int s = 0; s <= n; ++s) {
            const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(s) / static_cast<float>(n)) * kToRad;
            // Three neighbouring radii make the band three pixels thick. Pixels are replaced, not
            // blended, so overlapping samples do not build up opacity.
            for (float r = radius - 1; r <= radius + 1; r += 1)
                Put(static_cast<int>(std::lround(cx + r * std::cos(a))), static_cast<int>(std::lround(cy + r * std::sin(a))),
                    c);
        }
    }
    sky::SpritePtr Done() {
        m_tex->Apply();
        return sky::Sprite::CreateNormalized(m_tex, {0, 0, float(kCanvas), float(kCanvas)}, {0.5f, 0.5f}, kPpu, m_name);
    }

private:
    sky::TexturePtr m_tex;
    std::string m_name;
};

struct Grip {
    float hx, hy, ux, uy;  // the hand and the blade's unit direction
};

Grip GripOf(const Stance& s) {
    // These must stay equal to `cx` and `hip` in `DrawFigure`, or arcs and flames would drift off
    // the blade. For "Idle", with reach 2 and -2, the hand comes out at (26, 23).
    const float hip = 16.0f - static_cast<float>(s.crouch), cx = 21.0f + static_cast<float>(s.lean);
    return {cx + 3 + static_cast<float>(s.reachX), hip + 9 + static_cast<float>(s.reachY), std::cos(s.bladeDeg * kToRad),
            std::sin(s.bladeDeg * kToRad)};
}

// Paints back to front, since later blocks overwrite earlier ones: legs, coat, head and hair, then
// arm, hilt and blade. Changing the order changes what covers what.
void DrawFigure(Canvas& c, const Stance& s) {
    const int cx = 21 + s.lean, hip = 16 - s.crouch;
    if (s.airborne) {
        c.Block(cx - 3, hip - 6, 3, 6, kCoat);
        c.Block(cx + 1, hip - 4, 5, 2, kCoat);
        c.Block(cx + 5, hip - 7, 2, 4, kBoot);
    } else {
        // The upper ends follow lean and crouch but the feet do not: they depend on stride alone,
        // so a leaning or crouching figure keeps its boots on the same ground row.
        c.Stroke(float(cx - 1), float(hip), float(21 - s.stride), 6, kCoat, 2);
        c.Stroke(float(cx + 2), float(hip), float(22 + s.stride), 6, kCoat, 2);
        c.Block(20 - s.stride, 5, 4, 2, kBoot);
        c.Block(22 + s.stride, 5, 4, 2, kBoot);
    }
    c.Block(cx - 4, hip, 9, 11, kCoat);            // the long coat
    c.Block(cx - 6, hip - 4, 3, 7, kCoat);         // its tails behind
    c.Block(cx - 4, hip + 4, 9, 1, kCoatTrim);     // the belt
    c.Block(cx + 3, hip + 6, 2, 5, kCoatTrim);     // the lapel on the facing side
    const int head = hip + 11;
    c.Block(cx - 2, head, 6, 6, kSkin);
    c.Block(cx - 3, head + 4, 7, 3, kHair);
    c.Stroke(float(cx - 3), float(head + 4), float(cx - 7), float(head - 4), kHair, 2);  // the tied-back mane
    c.Put(cx + 3, head + 2, kBoot);                // the eye shows the facing
    const Grip g = GripOf(s);
    c.Stroke(float(cx + 2), float(hip + 9), g.hx, g.hy, kSkin, 2);
    // The hilt runs from 2 pixels behind the hand to 1 ahead of it, and the blade takes over from
    // 2 to 17 along the same direction.
    c.Stroke(g.hx - g.ux * 2, g.hy - g.uy * 2, g.hx + g.ux, g.hy + g.uy, kGuard, 2);  // hilt and cross-guard
    c.Stroke(g.hx + g.ux * 2, g.hy + g.uy * 2, g.hx + g.ux * 17, g.hy + g.uy * 17, kSteel, 3);  // the broad blade
}

void DrawArc(Canvas& c, const Stance& s) {
    // Equal angles mean no swing. The canvas is still saved, fully transparent, so the label
    // exists in the slash library and shows nothing.
    if (s.arcFrom == s.arcTo) return;
    const Grip g = GripOf(s);
    // Two bands around a point just behind the hand, a strong outer one and a fainter inner one.
    // Both are white, so a tint can give them any colour.
    c.Sweep(g.hx - 2, g.hy, 15, s.arcFrom, s.arcTo, kSlashInk);
    c.Sweep(g.hx - 2, g.hy, 12, s.arcFrom, s.arcTo, {255, 255, 255, 120});
}

// Tongues of fire along the blade, licking upwards.
void DrawFire(Canvas& c, const Stance& s) {
    const Grip g = GripOf(s);
    for (int i = 3; i <= 18; i += 2) {
        const float x = g.hx + g.ux * static_cast<float>(i), y = g.hy + g.uy * static_cast<float>(i);
        // Varies the length without randomness: i = 3, 5, 7 give 2, 4, 3 and the cycle repeats. In
        // the next line `i` is odd, so the tip shifts by 2 or 0 pixels in turn, and redrawing
        // gives the same flame.
        const int tongue = 2 + (i * 7) % 3;
        c.Stroke(x, y + 1, x + static_cast<float>((i % 4) - 1), y + 1 + static_cast<float>(tongue), kFireEdge, 1);
        c.Block(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), 2, 2, kFireCore);
    }
}

std::vector<Stance> Stances() {
    auto pose = [](const char* state, float blade, int rx, int ry) {
        Stance s;
        s.state = state, s.bladeDeg = blade, s.reachX = rx, s.reachY = ry;
        return s;
    };
    std::vector<Stance> all;
    all.push_back(pose("Idle", -55, 2, -2));
    Stance walk = pose("W", -45, 2, -1);
    walk.stride = 4;
    Stance run = pose("R", -160, -1, 0);
    run.lean = 2, run.stride = 5, run.crouch = 1;
    Stance jump = pose("J", 40, 2, 2);
    jump.airborne = true;
    Stance fall = pose("F", -30, 2, 0);
    fall.airborne = true;
    Stance dash = pose("D", 190, -3, 0);
    dash.lean = 4, dash.crouch = 2, dash.stride = 6;
    Stance guard = pose("P", 95, 4, 1);
    guard.crouch = 1;
    all.insert(all.end(), {walk, run, jump, fall, dash, guard});
    // In most rows the blade angle equals `to`, so the blade rests where its arc ends: "A 0"
    // sweeps from 120 down to -25 and holds the blade at -25.
    const struct {
        const char* state;
        float blade, from, to;
        int crouch;
        bool air;
    } swings[] = {{"A 0", -25, 120, -25, 0, false},  {"A 1", 100, -50, 100, 0, false}, {"A 2", 0, 40, -10, 1, false},
                  {"A 3", -85, 160, -85, 3, false},  {"JA2", 85, -60, 90, 0, true},   {"E 1", -20, 110, -20, 1, false},
                  {"E 2", 115, -40, 115, 0, false},  {"E 3", -90, 170, -90, 3, false}, {"HeldAttack", 10, 180, 10, 1, false},
                  {"ULT", 90, 220, -20, 0, false},   {"短大招", 30, 140, 0, 1, false},  {"AirComboFirst", -20, 110, -20, 0, true},
                  {"JA3", 100, -60, 100, 0, true},   {"JA", -90, 200, -90, 2, true},   {"JA1", -95, 180, -95, 4, false}};
    for (const auto& w : swings) {
        // All swings share a long reach of 5, a forward lean and a wide stride; the stride has no
        // effect on airborne ones, whose legs are drawn tucked.
        Stance s = pose(w.state, w.blade, 5, 0);
        s.arcFrom = w.from, s.arcTo = w.to, s.crouch = w.crouch, s.airborne = w.air, s.lean = 2, s.stride = 4;
        all.push_back(s);
    }
    return all;
}

using Layer = void (*)(Canvas&, const Stance&);

// `Layer` is a plain function pointer, so a lambda passed here must capture nothing. All layers
// walk the same stances and so end up with the same labels.
sky::SpriteLibraryAssetPtr DrawLayer(const std::string& name, Layer layer) {
    auto library = std::make_shared<sky::SpriteLibraryAsset>();
    library->name = name;
    for (const Stance& s : Stances()) {
        Canvas c(name + "." + s.state);
        layer(c, s);
        library->Add(kHeroSkinCategory, s.state, c.Done());
    }
    // The builder's plain pose labels point at fitting states.
    const std::pair<HeroPose, const char*> plain[] = {
        {HeroPose::Stand, "Idle"}, {HeroPose::Walk, "W"},    {HeroPose::Attack, "A 0"},
        {HeroPose::Skill, "E 1"},  {HeroPose::Jump, "J"},    {HeroPose::Fall, "F"},
        {HeroPose::Dash, "D"},     {HeroPose::Parry, "P"},   {HeroPose::Ultimate, "ULT"}};
    // Adds second labels for sprites already in the library and draws nothing new, so it must
    // follow the loop above, and the names on the right must be states from `Stances`.
    for (const auto& [p, state] : plain)
        library->Add(kHeroSkinCategory, HeroPoseLabel(p), library->GetSprite(kHeroSkinCategory, state));
    return library;
}

sky::SpritePtr FirebirdSprite() {
    // 18 x 10 pixels at 10 per unit, so the bird spans 1.8 x 1 world units, larger per pixel than
    // the hero at 16.
    return PixelSprite("Diluc.Firebird",
                       {"......oo..........", "....ooyoo.....oo..", "..ooyyyyoo..ooyo..", "ooyyywwyyyooyyyo..",
                        "..ooyyyyyyyyyyyyoo", "....ooyyyyyyyywyyo", "......ooyyyyyyyoo.", "..ooooyyyyyoooo...",
                        "ooyyyyyoooo.......", "..oooo............"},
                       {{'o', {255, 90, 20, 230}}, {'y', {255, 180, 60, 255}}, {'w', {255, 250, 210, 255}}},
                       {0.5f, 0.5f}, 10);
}

sky::SpritePtr FlameBladeSprite() {
    return PixelSprite("Diluc.FlameBlade",
                       {"...oo.....", ".....oo...", "......oyo.", ".......oyw", ".......oyw", "......oyo.", ".....oo...",
                        "...oo....."},
                       {{'o', {255, 100, 30, 230}}, {'y', {255, 200, 80, 255}}, {'w', {255, 250, 220, 255}}},
                       {0.5f, 0.5f}, 16);
}

sky::SpritePtr SkillIcon() {
    return PixelSprite("Diluc.BurningSkill",
                       {"....o...", "...oyo..", "..oyyo..", ".oyywyo.", ".oywwyo.", "oyywwyyo", ".oyyyyo.", "..oooo.."},
                       {{'o', {255, 90, 20, 255}}, {'y', {255, 180, 60, 255}}, {'w', {255, 250, 210, 255}}},
                       {0.5f, 0.5f}, 16);
}

}  // namespace

// Leaves the three libraries and the portrait null. That spares a caller who needs one effect the
// 66 canvases of the full set, 22 stances in three layers.
DilucArt DrawDilucEffectArt() {
    DilucArt a;
    a.firebird = FirebirdSprite();
    a.flameBlade = FlameBladeSprite();
    a.burst = RingSprite("Diluc.Burst", 40, 4, {255, 255, 255, 230});
    a.spark = RingSprite("Diluc.ParrySpark", 20, 2, {255, 220, 140, 230});
    a.skillIcon = SkillIcon();
    return a;
}

DilucArt DrawDilucArt() {
    DilucArt a = DrawDilucEffectArt();
    a.body = DrawLayer("Diluc.Body", [](Canvas& c, const Stance& s) { DrawFigure(c, s); });
    a.slash = DrawLayer("Diluc.Slash", [](Canvas& c, const Stance& s) { DrawArc(c, s); });
    a.flame = DrawLayer("Diluc.Flame", [](Canvas& c, const Stance& s) { DrawFire(c, s); });
    // Not a separate drawing but the body's own "Idle" sprite, so the body layer has to be drawn
    // first.
    a.portrait = a.body->GetSprite(kHeroSkinCategory, "Idle");
    return a;
}

}  // namespace content
