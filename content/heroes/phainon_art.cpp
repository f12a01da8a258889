#include "content/heroes/phainon_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/heroes/hero_body.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr float kPixelsPerUnit = 16;

const HeroLook kNormalLook{
    {232, 236, 246, 255}, {70, 110, 200, 255}, {205, 230, 255, 255}, {245, 245, 250, 255}};
const HeroLook kTransformedLook{
    {40, 32, 30, 255}, {255, 196, 60, 255}, {255, 150, 40, 255}, {250, 215, 120, 255}};
constexpr sky::Color32 kHalo{255, 225, 120, 255};
constexpr sky::Color32 kWing{25, 18, 30, 255};
constexpr sky::Color32 kWingEdge{200, 150, 60, 255};

void Put(sky::Texture& t, int x, int y, sky::Color32 c) {
    if (x >= 0 && y >= 0 && x < t.width() && y < t.height()) t.SetPixel32(x, y, c);
}

// The transformed silhouette: a halo over the head and two dark wings behind
// the shoulders, so the form reads even without its colours.
void AddHaloAndWings(sky::Texture& t) {
    for (int x = 11; x <= 18; ++x) Put(t, x, 29, kHalo);
    Put(t, 10, 28, kHalo);
    Put(t, 19, 28, kHalo);
    for (int row = 0; row < 9; ++row) {
        int y = 12 + row;
        int reach = 2 + row / 2;
        for (int x = 10 - reach; x < 10; ++x) Put(t, x, y, row == 8 || x == 10 - reach ? kWingEdge : kWing);
    }
}

sky::SpritePtr Square(int size, const std::string& name, sky::Vec2 pivot = {0.5f, 0.5f}) {
    auto texture = sky::Texture::Create(size, size, name);
    texture->Fill({0, 0, 0, 0});
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(size), float(size)}, pivot, kPixelsPerUnit,
                                         name);
}

void Line(sky::Texture& t, sky::Vec2 from, float degrees, int length, int thickness, sky::Color32 c) {
    float rad = degrees * 3.14159265f / 180.0f;
    for (int i = 0; i <= length; ++i)
        for (int w = 0; w < thickness; ++w) {
            float x = from.x + std::cos(rad) * i - std::sin(rad) * w;
            float y = from.y + std::sin(rad) * i + std::cos(rad) * w;
            Put(t, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), c);
        }
}

void Block(sky::Texture& t, int x0, int y0, int w, int h, sky::Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) Put(t, x, y, c);
}

// The greatsword moves: the blade's angle from the hand tells a thrust, an
// overhead smash, a spin, a downward slam and the raised guard apart; a faint
// arc trails the swings.
struct MovePose {
    const char* label;
    float bladeDegrees;
    int lift, stride;
    bool arc;
};
constexpr MovePose kMovePoses[] = {
    {kPhainonStabPose, 0, 0, 4, false},   {kPhainonSmashPose, 75, 1, 3, true},
    {kPhainonSpinPose, 170, 1, 2, true},  {kPhainonSlamPose, -80, 3, 1, true},
    {kPhainonGuardPose, 95, 0, 2, false},
};

sky::SpritePtr DrawMove(const HeroLook& look, const MovePose& pose, const std::string& name) {
    sky::SpritePtr sprite = Square(32, name);
    sky::Texture& t = *sprite->texture();
    const int cx = 14, lift = pose.lift;
    Block(t, cx - pose.stride, 1 + lift, 2, 9, look.body);  // back leg
    Block(t, cx + pose.stride, 1 + lift, 2, 9, look.body);  // front leg
    Block(t, cx - 5, 9 + lift, 2, 10, look.trim);            // cape
    Block(t, cx - 3, 10 + lift, 8, 10, look.body);           // torso
    Block(t, cx - 3, 14 + lift, 8, 1, look.trim);            // belt
    Block(t, cx - 2, 20 + lift, 6, 6, look.trim);            // head
    Block(t, cx - 3, 25 + lift, 7, 2, look.hair);            // hair
    Put(t, cx + 3, 23 + lift, look.hair);                    // eye, on the facing side
    sky::Vec2 hand{float(cx + 6), float(17 + lift)};
    if (pose.arc) {
        sky::Color32 trail{look.weapon.r, look.weapon.g, look.weapon.b, 110};
        for (float a = pose.bladeDegrees - 110; a < pose.bladeDegrees - 10; a += 12)
            Line(t, hand, a, 11, 1, trail);
    }
    Line(t, {float(cx + 3), float(17 + lift)}, 0, 3, 2, look.trim);  // arm
    Line(t, hand, pose.bladeDegrees, 13, 2, look.weapon);           // blade
    Block(t, int(hand.x) - 1, int(hand.y) - 1, 3, 3, look.hair);       // hilt
    t.Apply();
    return sprite;
}

// The shared figure's poses plus the greatsword moves, in one look.
sky::SpriteLibraryAssetPtr Skin(const HeroLook& look, const std::string& name) {
    auto skin = DrawHeroSkin(look, name);
    for (const MovePose& pose : kMovePoses)
        skin->Add(kHeroSkinCategory, pose.label, DrawMove(look, pose, name + "." + pose.label));
    return skin;
}

sky::SpriteLibraryAssetPtr TransformedSkin() {
    auto skin = Skin(kTransformedLook, "白厄.Transformation");
    for (const std::string& label : skin->labels(kHeroSkinCategory))
        if (sky::SpritePtr sprite = skin->GetSprite(kHeroSkinCategory, label); sprite && sprite->texture()) {
            AddHaloAndWings(*sprite->texture());
            sprite->texture()->Apply();
        }
    return skin;
}


// A burning rock with a short flame tail trailing upwards.
sky::SpritePtr Meteor(int size, const std::string& name) {
    sky::SpritePtr sprite = Square(size, name);
    sky::Texture& t = *sprite->texture();
    float c = size / 2.0f, r = size * 0.28f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c * 0.8f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r) {
                bool rim = d > r - 1.5f;
                Put(t, x, y, rim ? sky::Color32{255, 120, 30, 255} : sky::Color32{110, 60, 40, 255});
            } else if (dy > 0 && std::fabs(dx) < r * (1 - dy / (size - c * 0.8f))) {
                Put(t, x, y, sky::Color32{255, uint8_t(200 - std::min(150, int(dy * 8))), 60, 200});
            }
        }
    sprite->texture()->Apply();
    return sprite;
}

sky::SpritePtr Dot(int size, sky::Color32 fill, sky::Color32 rim, const std::string& name) {
    sky::SpritePtr sprite = Square(size, name);
    sky::Texture& t = *sprite->texture();
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            if (d <= c) Put(t, x, y, d > c - 1.2f ? rim : fill);
        }
    t.Apply();
    return sprite;
}

sky::SpritePtr Backdrop(const std::string& name) {
    auto texture = sky::Texture::Create(64, 6, name);
    texture->Fill({60, 40, 30, 220});
    for (int x = 0; x < 64; ++x) {
        texture->SetPixel32(x, 0, {255, 200, 90, 255});
        texture->SetPixel32(x, 5, {255, 200, 90, 255});
    }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, 64, 6}, {0.5f, 0.5f}, kPixelsPerUnit, name);
}

}  // namespace

PhainonArt DrawPhainonArt() {
    PhainonArt art;
    art.normal = Skin(kNormalLook, "白厄.Normal");
    art.transformed = TransformedSkin();
    art.meteor = Meteor(16, "白厄.Meteor");
    art.hugeMeteor = Meteor(48, "白厄.HugeMeteor");
    art.spark = Dot(4, {255, 230, 140, 255}, {255, 170, 60, 255}, "白厄.Spark");
    art.pip = Dot(6, {255, 120, 40, 255}, {255, 240, 180, 255}, "白厄.EmberPip");
    art.pipBackdrop = Backdrop("白厄.EmberBackdrop");
    art.portrait = art.normal->GetSprite(kHeroSkinCategory, HeroPoseLabel(HeroPose::Stand));
    return art;
}

}  // namespace content
