/*
 * Paints the gunner's sprites texel by texel and hands them back in one SandroneArt. A table of
 * poses goes through a single pose painter into a sprite library, and a second pass adds alias
 * labels that reuse sprites already stored there, so the poses must go in first. The loose sprites
 * come from DrawEffects, which both public functions call. Nothing is cached between calls, so
 * each call paints everything it returns again.
 */
#include "content/heroes/sandrone_art.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/effects/pixel_art.h"
#include "content/heroes/hero_body.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// The pivot is the canvas centre, texel 20, so grounded feet at texel 4 sit 16 texels below the
// origin. Changing the size moves the feet against the body.
constexpr int kCanvas = 40;  // feet at texel 4: the body's bottom edge
constexpr float kToRad = 0.0174532925f;

constexpr sky::Color32 kCoat{44, 56, 104, 255}, kCoatShade{30, 36, 70, 255}, kCollar{226, 232, 240, 255},
    kHair{214, 206, 232, 255}, kSkin{244, 220, 204, 255}, kDark{26, 24, 36, 255}, kGun{92, 110, 138, 255},
    kGunDark{52, 60, 80, 255}, kFrost{140, 240, 255, 255}, kFrostCore{230, 255, 255, 255},
    kHot{255, 96, 40, 255}, kHotCore{255, 214, 120, 255}, kGear{196, 170, 96, 255}, kGearDark{120, 98, 52, 255};

// One pose facing +x.
struct Pose {
    const char* state;
    // Degrees from +x with y pointing up: 75 raises the muzzle almost upright, -40 points it at
    // the ground.
    float gunDeg = 0;  // the gatling's angle
    // All three are texels: stride moves each leg out from the middle, lift raises the whole
    // figure, lean shifts it along x.
    int stride = 2, lift = 0, lean = 0;
    bool flash = false, hot = false, flying = false, swing = false, spin = false;
};

// Paints back to front, so a later fill covers an earlier one and the order of the calls is part
// of the drawing. The painter holds the pose by reference and callers pass temporaries, so it may
// only run during this call.
sky::SpritePtr DrawPose(const Pose& p, const std::string& label) {
    return PaintedSprite("桑多涅." + label, kCanvas, kCanvas, [&p](sky::Texture& t) {
        const int cx = 19 + p.lean, feet = 4 + p.lift;
        // The glow goes down first, so the figure stays readable on top of it.
        if (p.hot) PaintDisc(t, static_cast<float>(cx + 7), static_cast<float>(feet + 14), 14, {255, 90, 30, 110});
        if (p.flying) {  // a ring of gears under her feet
            for (int i = -2; i <= 2; ++i) PaintDisc(t, static_cast<float>(cx + 4 * i), static_cast<float>(feet - 2), 2, kGear);
            FillTexels(t, cx - 9, feet - 3, cx + 10, feet - 2, kGearDark);
        }
        // With a stride of 2 the legs start at cx - 4 and cx + 1. In flight the gap is 0 and the
        // two fills overlap into one closed pair of legs.
        const int legGap = p.flying ? 0 : p.stride;
        FillTexels(t, cx - 2 - legGap, feet, cx + 1 - legGap, feet + 10, kDark);  // legs
        FillTexels(t, cx + legGap - 1, feet, cx + legGap + 2, feet + 10, kDark);
        FillTexels(t, cx - 5, feet + 7, cx + 5, feet + 12, kCoatShade);  // skirt of the coat
        FillTexels(t, cx - 3, feet + 11, cx + 4, feet + 21, kCoat);      // coat
        FillTexels(t, cx - 3, feet + 19, cx + 4, feet + 21, kCollar);    // collar
        FillTexels(t, cx - 2, feet + 21, cx + 4, feet + 27, kSkin);      // head
        // Hair follows the skin because it overlaps the upper rows of the head.
        FillTexels(t, cx - 4, feet + 25, cx + 4, feet + 29, kHair);      // short pale hair
        FillTexels(t, cx - 4, feet + 20, cx - 1, feet + 27, kHair);
        t.SetPixel32(cx + 2, feet + 24, {80, 150, 220, 255});             // a frost-blue eye
        // The point the gun turns about. Every part of it is placed as a distance along (c, s)
        // from here, so one angle moves them all together.
        const float gx = static_cast<float>(cx + 2), gy = static_cast<float>(feet + 14);
        const float c = std::cos(p.gunDeg * kToRad), s = std::sin(p.gunDeg * kToRad);
        const sky::Color32 barrel = p.hot ? kHot : kGun;
        PaintLine(t, gx - 3 * c, gy - 3 * s, gx + 6 * c, gy + 6 * s, 5, kGunDark);  // the gatling's body
        for (int b = -1; b <= 1; ++b) {  // three barrels, the spin frame shifted by one
            // The spin frame adds half the 1.4 gap: offsets -1.4, 0, 1.4 become -0.7, 0.7, 2.1,
            // and alternating the two frames reads as turning.
            const float off = static_cast<float>(b) * 1.4f + (p.spin ? 0.7f : 0.0f);
            // (-s, c) is the direction across the gun, so the barrels stay parallel at any angle.
            // At 0 degrees the offset is purely vertical.
            PaintLine(t, gx + 6 * c - off * s, gy + 6 * s + off * c, gx + 15 * c - off * s, gy + 15 * s + off * c, 1,
                      barrel);
        }
        PaintLine(t, gx, gy, gx + 4 * c, gy + 4 * s, 1, p.hot ? kHotCore : kFrost);  // the cryo tank
        if (p.flash) {
            const sky::Color32 fire = p.hot ? kHotCore : kFrostCore;
            // Two texels past the barrel ends at 15. A level gun without lean puts the centre at x
            // = 19 + 2 + 17 = 38 on a canvas of 40, so there is hardly room for longer barrels.
            PaintDisc(t, gx + 17 * c, gy + 17 * s, p.spin ? 2.5f : 1.8f, fire);
        }
        // The sweep has fixed angles and ignores gunDeg. Being painted last, it lies over the body
        // and gun.
        if (p.swing) PaintArc(t, static_cast<float>(cx + 3), gy, 12, -60, 70, 2, {200, 240, 255, 200});
    }, {0.5f, 0.5f});  // centred on the body, whose bottom edge is texel 4
}

// The labels made here must match the frame names in SandroneStates, which asks for each state's
// own name and, for the two gatling states, the name plus ".b".
void AddPoses(sky::SpriteLibraryAsset& skin) {
    // Entries fill Pose by position, so reordering its fields changes the drawings. Eskill, for
    // example, reads as gun 10 degrees down, no stride, feet raised by 5, no lean, no flash, not
    // hot, flying.
    const Pose poses[] = {
        {"Idle", -25},
        {"Run", -15, 4, 0, 2},
        {"Attack1", -40, 3, 0, 2, false, false, false, true},
        {"Attack2", 40, 3, 0, 1, false, false, false, true},
        {"Attack3", 0, 2, 0, 0, true, false, false, true},
        {"Parry", 75, 2, 0, -1},
        {"Jump", 15, 1, 3},
        {"Dash", -5, 5, 0, 3},
        {"Ult", 55, 2, 2, 0, true},
        {"Eskill", -10, 0, 5, 0, false, false, true},
    };
    for (const Pose& p : poses) skin.Add(kHeroSkinCategory, p.state, DrawPose(p, p.state));
    // The gatling spins: two frames each, the overheated pair glowing.
    for (bool hot : {false, true}) {
        const char* state = hot ? "Special_Attack_Overheat" : "Special_Attack";
        for (bool spin : {false, true}) {
            // Both frames belong to one state but need separate entries in the library, which is
            // why DrawPose takes a label apart from the pose.
            const std::string label = std::string(state) + (spin ? ".b" : "");
            skin.Add(kHeroSkinCategory, label, DrawPose({state, 0, 3, 0, 0, true, hot, false, false, spin}, label));
        }
    }
}

// Fixes the pivot at the middle, so these sprites turn about their own centre.
sky::SpritePtr Painted(const std::string& name, int w, int h, const std::function<void(sky::Texture&)>& paint) {
    return PaintedSprite(name, w, h, paint, {0.5f, 0.5f});
}

// Sets the five loose sprites and never touches body, so it works with or without a skin.
void DrawEffects(SandroneArt& art) {
    art.bullet = Painted("桑多涅.Bullet", 12, 4, [](sky::Texture& t) {  // a frost streak, brightest at its head
        // The three fills overlap towards +x, from faint tail to full-height head, so the streak
        // has to travel along its local +x to look right.
        FillTexels(t, 0, 1, 5, 3, {110, 220, 255, 140});
        FillTexels(t, 4, 1, 12, 3, kFrost);
        FillTexels(t, 8, 0, 12, 4, kFrostCore);
    });
    art.beam = Painted("桑多涅.Beam", 48, 6, [](sky::Texture& t) {
        FillTexels(t, 0, 0, 48, 6, {110, 220, 255, 190});
        FillTexels(t, 0, 2, 48, 4, kFrostCore);
    });
    art.drone = Painted("桑多涅.Drone", 16, 16, [](sky::Texture& t) {
        // The smaller gold disc leaves a dark rim 1.5 texels wide, and the teeth run from radius 5
        // to 7.5 to bridge it.
        PaintDisc(t, 8, 8, 7, kGearDark);  // a gear with teeth and a frost eye
        PaintDisc(t, 8, 8, 5.5f, kGear);
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45 degrees apart: i = 2 gives 90 degrees, a tooth from (8, 13) up to
            // (8, 15.5).
            const float a = static_cast<float>(i) * 45 * kToRad;
            PaintLine(t, 8 + 5 * std::cos(a), 8 + 5 * std::sin(a), 8 + 7.5f * std::cos(a), 8 + 7.5f * std::sin(a), 2,
                      kGear);
        }
        PaintDisc(t, 8, 8, 2.5f, kFrost);
        PaintDisc(t, 8, 8, 1, kFrostCore);
    });
    art.sword = Painted("桑多涅.Sword", 24, 6, [](sky::Texture& t) {  // points along +x
        FillTexels(t, 0, 2, 5, 4, kGearDark);  // hilt
        FillTexels(t, 4, 0, 6, 6, kGear);      // guard
        FillTexels(t, 6, 1, 21, 5, {170, 220, 250, 255});
        // The narrow core runs two texels beyond the wide blade, which gives the sword its point.
        FillTexels(t, 6, 2, 23, 4, kFrostCore);
    });
    art.portrait = Painted("桑多涅.Portrait", 22, 22, [](sky::Texture& t) {
        FillTexels(t, 4, 2, 18, 17, kCoat);
        FillTexels(t, 6, 5, 16, 15, kSkin);
        FillTexels(t, 12, 9, 14, 11, {80, 150, 220, 255});
        FillTexels(t, 4, 14, 18, 20, kHair);
    });
}

}  // namespace

SandroneArt DrawSandroneArt() {
    SandroneArt art;
    art.body = std::make_shared<sky::SpriteLibraryAsset>();
    art.body->name = "桑多涅.Normal";
    AddPoses(*art.body);
    // The shared pose labels point at fitting poses, for anything that asks for one.
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, "Idle"}, {HeroPose::Walk, "Run"},    {HeroPose::Attack, "Attack1"},
        {HeroPose::Skill, "Eskill"}, {HeroPose::Jump, "Jump"}, {HeroPose::Fall, "Jump"},
        {HeroPose::Dash, "Dash"},   {HeroPose::Parry, "Parry"}, {HeroPose::Ultimate, "Ult"}};
    // Each alias looks up a sprite by state name and stores that same sprite, so nothing is
    // painted twice. Jump and Fall share one drawing.
    for (const auto& [pose, state] : poses)
        art.body->Add(kHeroSkinCategory, HeroPoseLabel(pose), art.body->GetSprite(kHeroSkinCategory, state));
    DrawEffects(art);
    return art;
}

SandroneArt DrawSandroneEffectArt() {
    // body remains a null pointer here, so a caller may use only the loose sprites. All five are
    // painted even if it takes just one.
    SandroneArt art;
    DrawEffects(art);
    return art;
}

}  // namespace content
