/*
 * Supplies the drawings of the element fight and builds its pool of water. Each sprite is made on
 * the first call and kept in a function static, so later calls share the same one. The differences
 * between users, such as a bolt's colour, go on the renderer and never into the shared sprite.
 */
#include "content/scenes/element_fight_looks.h"

#include <utility>

#include "content/effects/pixel_art.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"

namespace content {

namespace {
// Sets the fighters' size in the world. The caster's 12 by 20 texels become 1.2 by 2 units and the
// dummy's 10 by 16 become 1 by 1.6. Both heights match the colliders the fight scene gives them,
// so a change here needs a change there.
constexpr float kFighterPixelsPerUnit = 10;

sky::SpriteRenderer* Tile(const char* name, sky::SpritePtr sprite, sky::Vec3 at, const char* layer, int order) {
    sky::SceneObject* obj = sky::SceneObject::Create(name);
    obj->transform()->SetPosition(at);
    auto* r = obj->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
}

// Sixteen texels at 16 per unit make a tile exactly 1 unit wide, which is the step BuildWaterPool
// lays them at. The alpha below 255 lets what is behind the water show through.
const sky::SpritePtr& WaterTile() {
    static const sky::SpritePtr s = PixelSprite(
        "ArenaWater", {"..ww....ww....ww", "wwbbwwwwbbwwwwbb", "bbbbbbbbbbbbbbbb", "bbBbbbbbbbBbbbbb", "bbbbbbbbbbbbbbbb"},
        {{'w', {200, 235, 255, 220}}, {'b', {19, 125, 231, 170}}, {'B', {60, 160, 240, 170}}}, {0.5f, 0}, 16);
    return s;
}
}  // namespace

// The pivot is the centre, so a caster 2 units tall has to be placed 1 unit above the floor for
// its feet to touch it.
sky::SpritePtr DuelistSprite() {
    static const sky::SpritePtr s = PixelSprite(
        "ElementDuelist",
        {"......hhh..o", ".....hhhhh.o", ".....hssk..|", ".....sssk..|", "......ss...|", "....rrrrr.s|",
         "...rrRRrrrs|", "...rRRRRrr.|", "...rrRRrr..|", "...rrRRrr..|", "...rrGGrr..|", "...rrRRrr..|",
         "..rrrRRrrr.|", "..rrrRRrrr.|", "..rrrRRrrr..", ".rrrrRRrrrr.", ".rrrrRRrrrr.", ".rrrrrrrrrr.",
         "...bb..bb...", "..bbb..bbb.."},
        {{'h', {60, 40, 30, 255}}, {'s', {240, 200, 170, 255}}, {'k', {40, 40, 60, 255}},
         {'r', {50, 90, 170, 255}}, {'R', {90, 140, 220, 255}}, {'G', {255, 210, 80, 255}},
         {'b', {60, 45, 35, 255}}, {'|', {150, 110, 60, 255}}, {'o', {120, 255, 230, 255}}},
        {0.5f, 0.5f}, kFighterPixelsPerUnit);
    return s;
}

// Also centred: at 1.6 units tall the post reaches the floor when the dummy is placed 0.8 above
// it.
sky::SpritePtr DummySprite() {
    static const sky::SpritePtr s = PixelSprite(
        "StrawDummy",
        {"...yyyy...", "..yYYYYy..", "..yYkYky..", "..yYYYYy..", "...yyyy...", "....bb....", "yyybbbbyyy",
         "yYYbrrbYYy", "...brrb...", "...brrb...", "...brrb...", "...bbbb...", "....pp....", "....pp....",
         "....pp....", "...pppp..."},
        {{'y', {200, 160, 60, 255}}, {'Y', {235, 200, 90, 255}}, {'k', {60, 40, 20, 255}},
         {'b', {120, 80, 40, 255}}, {'r', {190, 60, 50, 255}}, {'p', {110, 75, 45, 255}}},
        {0.5f, 0.5f}, kFighterPixelsPerUnit);
    return s;
}

// The bolt is drawn in white so that the renderer's colour becomes the bolt's colour. Its pivot is
// slightly ahead of the middle, towards the tip on the right.
void DressBolt(sky::SpriteRenderer& renderer, sky::Color color) {
    static const sky::SpritePtr bolt = PixelSprite(
        "ElementBolt", {"..###...", ".#####..", "########", "########", ".#####..", "..###..."},
        {{'#', {255, 255, 255, 255}}}, {0.6f, 0.5f}, 16);
    renderer.SetSprite(bolt);
    renderer.color = color;
    renderer.SetSortingLayerName("Entity");
    renderer.sortingOrder = 20;
}

void BuildWaterPool(sky::Vec2 waterRange, float groundTop) {
    auto* water = sky::SceneObject::Create("Water");
    water->SetLayer(sky::Layers::NameToLayer("Water"));
    // The box is 0.3 high and centred 0.15 above the floor, so it reaches from the floor to 0.3
    // over it. A range of 1.6 to 5.6 gives a centre of 3.6 and a width of 4. The range must run
    // from low to high.
    water->transform()->SetPosition({(waterRange.x + waterRange.y) / 2, groundTop + 0.15f, 0});
    auto* pool = water->AddComponent<sky::BoxCollider2D>();
    pool->SetSize({waterRange.y - waterRange.x, 0.3f});
    // As a trigger the pool detects fighters without blocking them, so they stand on the floor
    // inside it.
    pool->SetIsTrigger(true);
    // Tiles are placed by their centres, half a unit in from the left edge. For 1.6 to 5.6 they
    // land at 2.1, 3.1, 4.1 and 5.1 and cover the range exactly. That holds for whole widths; a
    // width of 4.2 leaves 0.2 bare at the right end.
    for (float x = waterRange.x + 0.5f; x < waterRange.y; x += 1)
        Tile("WaterTile", WaterTile(), {x, groundTop - 0.05f, 0}, "Front", 0)->transform()->SetParent(water->transform(), true);
}

}  // namespace content
