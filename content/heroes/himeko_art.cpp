/*
 * Paints the hero's sprites into small textures at 16 texels per unit. Two pose tables hold one
 * row per animator state; a draw function turns each row into a sprite, which goes into one sprite
 * library under the row's state name. Canvas takes a texture from clear, through clipped drawing,
 * to a centred sprite, while the effect sprites are filled through shared helpers instead. Shapes
 * are laid down back to front, so the order of draw calls decides what shows. Nothing is cached:
 * both public functions draw again on each call.
 */
#include "content/heroes/himeko_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/heroes/hero_body.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr float kPpu = 16;
constexpr float kToRad = 0.0174532925f;
// Both canvases put the feet 16 texels below the centre pivot (20 - 4 here, 32 - 16 for the mech),
// which is one unit at kPpu. Gunner and mech therefore stand on the same ground line when one
// replaces the other.
constexpr int kGunnerCanvas = 40;  // feet at texel 4: the body's bottom edge
constexpr int kMechCanvas = 64;    // feet at texel 16

constexpr sky::Color32 kCoat{236, 232, 226, 255}, kCoatShade{180, 172, 168, 255}, kHair{196, 36, 40, 255},
    kSkin{244, 214, 190, 255}, kDark{40, 34, 44, 255}, kGold{232, 184, 70, 255}, kRifle{70, 74, 92, 255},
    kFlash{255, 230, 120, 255}, kMechRed{186, 44, 40, 255}, kMechSteel{150, 156, 170, 255},
    kMechDark{56, 58, 70, 255}, kGlow{120, 230, 255, 255}, kFire{255, 120, 30, 255}, kFireCore{255, 236, 140, 255};

// Drawing surface for one sprite, with y counted upwards. Done must come last, because it applies
// the texels and wraps them in the sprite.
class Canvas {
public:
    Canvas(int size, const std::string& name) : m_size(size), m_tex(sky::Texture::Create(size, size, name)), m_name(name) {
        m_tex->Fill({0, 0, 0, 0});
    }
    void Put(int x, int y, sky::Color32 c) {
        // The one place that clips, so shapes may run off the canvas: in 机甲melee3 the punch of 8
        // puts the flash at x 63 with radius 3, and its columns from 64 on are dropped here.
        if (x >= 0 && y >= 0 && x < m_size && y < m_size) m_tex->SetPixel32(x, y, c);
    }
    void Block(int x, int y, int w, int h, sky::Color32 c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Put(x + i, y + j, c);
    }
    // A stroke of `width` texels from (x0, y0) along `deg` for `length` texels.
    void Ray(float x0, float y0, float deg, int length, sky::Color32 c, int width) {
        // Both ends are included, so length 13 makes 14 stamps. Each stamp grows right and up from
        // the rounded point, which sets a thick stroke off its line by up to width - 1 texels.
        for (int s = 0; s <= length; ++s)
            Block(static_cast<int>(std::lround(x0 + std::cos(deg * kToRad) * s)),
                  static_cast<int>(std::lround(y0 + std::sin(deg * kToRad) * s)), width, width, c);
    }
    void Disc(int cx, int cy, int r, sky::Color32 c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) Put(cx + x, cy + y, c);
    }
    sky::SpritePtr Done() {
        m_tex->filterMode = sky::FilterMode::Point;
        m_tex->Apply();
        const float s = static_cast<float>(m_size);
        return sky::Sprite::CreateNormalized(m_tex, {0, 0, s, s}, {0.5f, 0.5f}, kPpu, m_name);
    }

private:
    int m_size;
    sky::TexturePtr m_tex;
    std::string m_name;
};

// One gunner pose facing +x.
struct GunnerPose {
    // Table rows fill these fields by position, so a field inserted before the end would shift the
    // values of the rows that reach it.
    const char* state;
    float rifleDeg = 0;   // the rifle's angle
    int stride = 2, lift = 0, lean = 0;
    bool flash = false, airborne = false, glow = false, armUp = false;
};

sky::SpritePtr DrawGunner(const GunnerPose& p) {
    Canvas c(kGunnerCanvas, std::string("姬子启行.") + p.state);
    const int cx = 19 + p.lean, feet = 4 + p.lift;
    if (p.glow) c.Disc(cx, feet + 14, 15, {255, 140, 60, 70});
    c.Block(cx - 1 - p.stride, feet, 3, 11, kDark);  // legs
    c.Block(cx + p.stride - 1, feet, 3, 11, kDark);
    c.Block(cx - 4, feet + 8, 9, 5, kCoatShade);     // coat tails
    c.Block(cx - 5, feet + 5, 3, 4, kCoatShade);
    c.Block(cx - 3, feet + 11, 7, 10, kCoat);       // coat
    c.Block(cx - 3, feet + 15, 7, 1, kGold);        // belt
    c.Block(cx - 2, feet + 21, 6, 6, kSkin);        // head
    c.Block(cx - 4, feet + 25, 8, 3, kHair);        // long hair down the back
    c.Block(cx - 5, feet + 12, 3, 14, kHair);
    c.Put(cx + 2, feet + 24, kDark);                // eye on the facing side
    const float hx = static_cast<float>(cx + 3), hy = static_cast<float>(feet + 17);
    if (p.armUp) c.Ray(static_cast<float>(cx - 2), hy + 2, 100, 9, kCoat, 2);
    c.Ray(hx, hy, p.rifleDeg, 13, kRifle, 2);       // the rifle
    c.Ray(hx, hy - 1, p.rifleDeg, 4, kGold, 1);
    if (p.flash) {
        // The flash sits 15 texels from the hand, two past the 13-texel barrel. In Attack1 (angle
        // 0, lean 0) the hand is at (22, 21), so the disc is centred on (37, 21).
        const float mx = hx + std::cos(p.rifleDeg * kToRad) * 15, my = hy + std::sin(p.rifleDeg * kToRad) * 15;
        c.Disc(static_cast<int>(mx), static_cast<int>(my), 2, kFlash);
    }
    return c.Done();
}

// One mech pose facing +x: a broad walker with an arm cannon.
struct MechPose {
    const char* state;
    float cannonDeg = 0;
    int stride = 3, lift = 0, punch = 0;
    bool pods = false, glow = false, flash = false, folded = false;
};

sky::SpritePtr DrawMech(const MechPose& p) {
    Canvas c(kMechCanvas, std::string("姬子启行.") + p.state);
    const int cx = 30, feet = 16 + p.lift;
    if (p.glow) c.Disc(cx, feet + 18, 22, {120, 230, 255, 60});
    // Everything above the legs is placed from hip, so folding the legs from 10 to 6 texels lowers
    // hull, cockpit and arm together by 4.
    const int hip = p.folded ? 6 : 10;
    c.Block(cx - 8 - p.stride, feet, 6, hip, kMechDark);  // legs
    c.Block(cx + 2 + p.stride, feet, 6, hip, kMechDark);
    c.Block(cx - 10 - p.stride, feet, 9, 2, kMechSteel);  // feet
    c.Block(cx + 1 + p.stride, feet, 9, 2, kMechSteel);
    c.Block(cx - 11, feet + hip, 22, 16, kMechRed);  // hull
    c.Block(cx - 11, feet + hip + 6, 22, 2, kMechSteel);
    c.Block(cx + 3, feet + hip + 10, 6, 4, kGlow);   // cockpit
    c.Block(cx - 8, feet + hip + 16, 14, 5, kMechSteel);
    if (p.pods) {
        c.Block(cx - 14, feet + hip + 18, 8, 8, kMechDark);
        for (int i = 0; i < 3; ++i) c.Block(cx - 13 + 2 * i, feet + hip + 24, 1, 2, kFire);
    }
    const float sx = static_cast<float>(cx + 10 + p.punch), sy = static_cast<float>(feet + hip + 10);
    c.Block(cx + 8, feet + hip + 8, 6, 6, kMechSteel);  // shoulder
    c.Ray(sx, sy, p.cannonDeg, 14, kMechDark, 4);       // the arm cannon
    c.Ray(sx, sy + 1, p.cannonDeg, 6, kMechRed, 2);
    if (p.flash) {
        const float mx = sx + std::cos(p.cannonDeg * kToRad) * 17, my = sy + std::sin(p.cannonDeg * kToRad) * 17;
        c.Disc(static_cast<int>(mx), static_cast<int>(my), 3, kFlash);
    }
    return c.Done();
}

void AddGunnerPoses(sky::SpriteLibraryAsset& skin) {
    const GunnerPose poses[] = {
        {"Idle", -20},
        {"Walk", -15, 3},
        {"Run", -5, 4, 0, 2},
        {"Jump", 10, 1, 3, 0, false, true},
        {"Dash", 0, 5, 0, 3},
        {"Parry", 70, 2, 0, -1},
        {"Attack1", 0, 2, 0, 0, true},
        {"Attack2", 6, 3, 0, 1, true},
        {"Skill3", 20, 2, 0, 0, false, false, false, true},
        {"Skill4", 35, 2, 0, 0, true},
        {"Skill5", -25, 3, 4, 1, true, true},
        {"Skill", 80, 1, 1, 0, false, false, true},
    };
    // The state name becomes the library label and must match the names in HimekoStates, where
    // each state asks for the frame of its own name.
    for (const GunnerPose& p : poses) skin.Add(kHeroSkinCategory, p.state, DrawGunner(p));
}

void AddMechPoses(sky::SpriteLibraryAsset& skin) {
    // Skill2 is listed among the gunner's states but shows the mech, low on folded legs and
    // glowing, so it is drawn from this table.
    const MechPose poses[] = {
        {"Skill2", 0, 2, 0, 0, false, true, false, true},
        {"机甲idle", -10},
        {"机甲walk", -5, 5},
        {"机甲jump", 20, 2, 4},
        {"机甲attack", -35, 2, 4, 0, false, false, true},
        {"机甲attack2", 25, 3, 0, 0, true, false, true},
        {"机甲melee1", 0, 4, 0, 4},
        {"机甲melee2", 25, 5, 0, 6},
        {"机甲melee3", -20, 6, 0, 8, false, false, true},
        {"机甲skill1", 15, 3, 0, 0, true, false, true},
        {"机甲skill2", 60, 3, 0, 0, true, true},
    };
    for (const MechPose& p : poses) skin.Add(kHeroSkinCategory, p.state, DrawMech(p));
}

sky::SpritePtr Painted(const std::string& name, int w, int h, const std::function<void(sky::Texture&)>& paint) {
    return PaintedSprite(name, w, h, paint, {0.5f, 0.5f});
}

void DrawEffects(HimekoArt& art) {
    art.bullet = Painted("姬子启行.Bullet", 8, 4, [](sky::Texture& t) {
        // FillTexels takes two corners, the far one excluded: the fire fills rows 1 and 2, and the
        // hot core covers x 4 to 7, the front half.
        FillTexels(t, 0, 1, 8, 3, kFire);
        FillTexels(t, 4, 1, 8, 3, kFireCore);
    });
    art.missile = Painted("姬子启行.Missile", 8, 4, [](sky::Texture& t) {
        FillTexels(t, 0, 0, 6, 4, kMechSteel);
        FillTexels(t, 6, 1, 8, 3, kMechRed);
        FillTexels(t, 0, 1, 2, 3, kFireCore);
    });
    art.beam = Painted("姬子启行.Beam", 48, 6, [](sky::Texture& t) {
        FillTexels(t, 0, 0, 48, 6, {255, 110, 40, 200});
        FillTexels(t, 0, 2, 48, 4, kFireCore);
    });
    art.drone = Painted("姬子启行.Drone", 16, 10, [](sky::Texture& t) {
        FillTexels(t, 3, 2, 13, 7, kMechSteel);
        FillTexels(t, 6, 3, 10, 6, kGlow);
        FillTexels(t, 0, 7, 16, 8, kMechDark);  // rotor
        FillTexels(t, 7, 0, 9, 2, kMechRed);    // gun
    });
    art.rift = Painted("姬子启行.Rift", 64, 12, [](sky::Texture& t) {
        for (int x = 0; x < 64; ++x) {
            // The two sines add up to at most 3.7, which rounds to 4, so mid stays within 2 to 10
            // and the four-texel crack fits the 12 rows. At x 0 mid is 6: fire in rows 4 to 7,
            // core in rows 5 and 6.
            const int mid = 6 + static_cast<int>(std::lround(2.5f * std::sin(x * 0.9f) + 1.2f * std::sin(x * 2.3f)));
            FillTexels(t, x, mid - 2, x + 1, mid + 2, kFire);
            FillTexels(t, x, mid - 1, x + 1, mid + 1, kFireCore);
        }
    });
    art.blast = Painted("姬子启行.Blast", 64, 24, [](sky::Texture& t) {
        for (int y = 0; y < 24; ++y) {
            // Distance from the middle of the band, which lies between rows 11 and 12. Row 0 gives
            // 0.958, so alpha 18 and green 154; row 11 gives 0.042, so alpha 229 and green 245.
            // Squaring it keeps the middle nearly solid and lets the edges fall away.
            const float edge = std::fabs(y - 11.5f) / 12;
            const auto a = static_cast<unsigned char>(230 * (1 - edge * edge));
            FillTexels(t, 0, y, 64, y + 1, {255, static_cast<unsigned char>(150 + 100 * (1 - edge)), 60, a});
        }
    });
    art.burst = RingSprite("姬子启行.Burst", 16, 5, kFire);
    art.spark = RingSprite("姬子启行.Spark", 48, 8, {255, 170, 60, 230});
    art.sweep = BlockSprite("姬子启行.SweepCore", 2, 2, kFireCore);
    art.icon = Painted("姬子启行.Icon", 16, 16, [](sky::Texture& t) {
        FillTexels(t, 2, 6, 14, 10, kMechRed);
        FillTexels(t, 6, 2, 10, 14, kMechSteel);
        FillTexels(t, 7, 7, 9, 9, kGlow);
    });
    art.portrait = Painted("姬子启行.Portrait", 22, 22, [](sky::Texture& t) {
        FillTexels(t, 4, 2, 18, 18, kHair);
        FillTexels(t, 7, 4, 16, 14, kSkin);
        FillTexels(t, 12, 9, 14, 11, kDark);
        FillTexels(t, 4, 14, 18, 19, kHair);
    });
}

}  // namespace

HimekoArt DrawHimekoArt() {
    HimekoArt art;
    art.body = std::make_shared<sky::SpriteLibraryAsset>();
    art.body->name = "姬子启行.Normal";
    AddGunnerPoses(*art.body);
    AddMechPoses(*art.body);
    // The shared pose labels point at fitting poses, for anything that asks for one.
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, "Idle"}, {HeroPose::Walk, "Walk"},   {HeroPose::Attack, "Attack1"},
        {HeroPose::Skill, "Skill4"}, {HeroPose::Jump, "Jump"}, {HeroPose::Fall, "Jump"},
        {HeroPose::Dash, "Dash"},   {HeroPose::Parry, "Parry"}, {HeroPose::Ultimate, "Skill"}};
    // Runs after both pose tables are in, because it looks the drawn sprites up by state name.
    // Jump and Fall share one sprite this way without a second drawing.
    for (const auto& [pose, state] : poses)
        art.body->Add(kHeroSkinCategory, HeroPoseLabel(pose), art.body->GetSprite(kHeroSkinCategory, state));
    DrawEffects(art);
    return art;
}



// body stays null in this set, so only the sprite fields may be used.
HimekoArt DrawHimekoEffectArt() {
    HimekoArt art;
    DrawEffects(art);
    return art;
}

}  // namespace content
