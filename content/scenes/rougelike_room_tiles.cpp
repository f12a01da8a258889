/*
 * Paints the room map's pictures from rows of palette letters, or for the bars from filled
 * rectangles, and wraps the brick, plank and wall pictures in tiles. The tile set, the torch and
 * the crate are function-local statics: the first call makes them and later calls share them. The
 * bars depend on the doorway, so they are asked for by size under a name that carries it.
 */
#include "content/scenes/rougelike_room_tiles.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {

namespace {

// Bricks of the dungeon: mortar lines every four texels, offset every other course.
sky::SpritePtr GroundSprite() {
    // Each course is three rows of brick and one of mortar. The joints stand at columns 7 and 15
    // in one course and 3 and 11 in the next, eight apart, so a brick cut at the right edge goes
    // on at the left edge of the neighbouring tile. The lighter letters of the first row draw the
    // lit top edge.
    return PixelSprite("RoomGround",
                       {"hHHHHHHhHHHHHHHh", "hbbbbbbmbbbbbbbm", "hbbbbbbmbbbbbbbm", "mmmmmmmmmmmmmmmm",
                        "bbbmbbbbbbbmbbbb", "bBbmbbbbbBbmbbbb", "bbbmbbbbbbbmbbbb", "mmmmmmmmmmmmmmmm",
                        "bbbbbbbmbbbbbbbm", "bbbBbbbmbbbbbBbm", "bbbbbbbmbbbbbbbm", "mmmmmmmmmmmmmmmm",
                        "bbbmbbbbbbbmbbbb", "bbbmbbbBbbbmbbbb", "bbbmbbbbbbbmbbbb", "mmmmmmmmmmmmmmmm"},
                       {{'h', {120, 112, 132, 255}},
                        {'H', {140, 132, 150, 255}},
                        {'b', {78, 70, 92, 255}},
                        {'B', {96, 88, 110, 255}},
                        {'m', {44, 40, 54, 255}}});
}

// Sixteen spaces, as wide as the plank's drawn rows, so that the blank rows keep the picture a
// full cell.
constexpr const char* kBlank = "                ";

// A plank on the top third of its cell, open below.
sky::SpritePtr PlankSprite() {
    // Six rows are drawn, four of board and two of the bracket ends at columns 2 and 13; ten blank
    // rows fill the cell up to sixteen.
    return PixelSprite("RoomPlank",
                       {"wwwwwwwwwwwwwwww", "WWWWWWWWWWWWWWWW", "WWWkWWWWWWWkWWWW", "dddddddddddddddd", "  d          d  ",
                        "  d          d  ", kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
                       {{'w', {196, 150, 92, 255}},
                        {'W', {160, 112, 64, 255}},
                        {'k', {120, 80, 44, 255}},
                        {'d', {96, 64, 36, 255}}});
}

sky::SpritePtr WallSprite() {
    // The joints lie in rows 4, 9 and 14. The single row left at the bottom belongs to the course
    // that goes on in the tile below.
    return PixelSprite("RoomBackWall",
                       {"aaaaaaaaaaaaaaaa", "aAaaaaaaaaaaaaaa", "aaaaaaaaaaaaaAaa", "aaaaaaaaaaaaaaaa", "nnnnnnnnnnnnnnnn",
                        "aaaaaaanaaaaaaaa", "aaaaaaanaaaaaaaa", "aaAaaaanaaaaaaaa", "aaaaaaanaaaaaaaa", "nnnnnnnnnnnnnnnn",
                        "aaaaaaaaaaaaanaa", "aaaaaAaaaaaaanaa", "aaaaaaaaaaaaanaa", "aaaaaaaaaaaaanaa", "nnnnnnnnnnnnnnnn",
                        "aaaaaaaaaaaaaaaa"},
                       {{'a', {38, 36, 52, 255}}, {'A', {46, 44, 62, 255}}, {'n', {30, 28, 42, 255}}});
}

}  // namespace

const RoomTileSet& RoomTiles() {
    // The tiles fill the fields of RoomTileSet by position, so their order here must follow the
    // struct. Ground and plank take the default collider type; wall and free ask for none, and
    // free has no sprite to draw.
    static const RoomTileSet set = {
        sky::Tile::Create("RoomGround", GroundSprite()),
        sky::Tile::Create("RoomPlank", PlankSprite()),
        sky::Tile::Create("RoomBackWall", WallSprite(), sky::Tile::ColliderType::None),
        sky::Tile::Create("RoomFree", nullptr, sky::Tile::ColliderType::None),
    };
    return set;
}

sky::SpritePtr RoomTorchSprite() {
    static sky::SpritePtr s = PixelSprite("RoomTorch",
                                          {"  y  ", " yoy ", " oro ", " oro ", "  o  ", "ggggg", " sss ", "  s  ",
                                           "  s  ", "  s  ", "  s  ", "  s  ", " sss "},
                                          {{'y', {255, 236, 140, 255}},
                                           {'o', {255, 160, 48, 255}},
                                           {'r', {220, 72, 32, 255}},
                                           {'g', {90, 84, 96, 255}},
                                           {'s', {92, 60, 36, 255}}},
                                          {0.5f, 0});
    return s;
}

sky::SpritePtr RoomCrateSprite() {
    static sky::SpritePtr s = PixelSprite("RoomCrate",
                                          {"kkkkkkkkkkkk", "kwwwwwwwwwwk", "kwkwwwwwwkwk", "kwwkwwwwkwwk",
                                           "kwwwkwwkwwwk", "kwwwwkkwwwwk", "kwwwwkkwwwwk", "kwwwkwwkwwwk",
                                           "kwwkwwwwkwwk", "kwkwwwwwwkwk", "kwwwwwwwwwwk", "kkkkkkkkkkkk"},
                                          {{'k', {84, 54, 30, 255}}, {'w', {164, 116, 62, 255}}}, {0.5f, 0});
    return s;
}

sky::SpritePtr RoomBarSprite(sky::Vec2 size) {
    // Sixteen texels to a unit, with any fraction cut off: a doorway of 1 x 3 units gives 16 x 48.
    const int w = static_cast<int>(size.x * 16), h = static_cast<int>(size.y * 16);
    return PaintedSprite(
        "RoomBars" + std::to_string(w) + "x" + std::to_string(h), w, h,
        [&](sky::Texture& t) {
            // Bars run along the longer side, and a square counts as upright. At 16 x 48 they
            // start at columns 2, 7 and 12, two texels wide, with the darker crosspiece over the
            // middle from row 23.
            const bool upright = h >= w;
            for (int k = 2; k < (upright ? w : h); k += 5) {
                if (upright) FillTexels(t, k, 0, k + 2, h, {150, 156, 170, 255});
                else FillTexels(t, 0, k, w, k + 2, {150, 156, 170, 255});
            }
            if (upright) FillTexels(t, 0, h / 2 - 1, w, h / 2 + 1, {110, 114, 128, 255});
            else FillTexels(t, w / 2 - 1, 0, w / 2 + 1, h, {110, 114, 128, 255});
        },
        {0.5f, 0.5f});
}

}  // namespace content
