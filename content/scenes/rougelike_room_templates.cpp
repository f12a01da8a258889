/*
 * Turns rooms drawn as text into templates: tiles painted on shared source tilemaps, plus an
 * object tree of marks for doors, enemies, props and locks. BuildRoomTemplate checks the drawing,
 * then walks it character by character; PaintCell handles the tiles and PlaceMark the objects, so
 * one letter can produce both. Row 0 is the top of a room and rows run downwards, which is why a
 * row index turns into a negative height throughout. Tiles and marks share the same top left
 * corner and must stay lined up. The root stays inactive until its marks are complete, and a boss
 * room gets its lock just before the root is switched on.
 */
#include "content/scenes/rougelike_room_templates.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "content/enemies/small_enemy_templates.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/scenes/rougelike_room_tiles.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/interaction.h"
#include "game/stages/rougelike/point.h"
#include "game/stages/rougelike/rougelike_manager.h"

namespace content {

namespace {

using T = Room::RoomType;
using Dir = DoorInfo::DoorDir;

// Multiplies the health of the boss room's elite: a grunt template with 100 health would give an
// elite with 300.
constexpr float kEliteHealthFactor = 3;

// The marks and objects are children of the root; a cell (c, r) of the art is
// the local point (c, -r), which a painted copy puts in the middle of its cell.
sky::SceneObject* Child(sky::SceneObject& root, const char* name, sky::Vec3 local) {
    sky::SceneObject* o = sky::SceneObject::Create(name, root.transform());
    o->transform()->SetLocalPosition(local);
    return o;
}

// Adds a door mark as a Point of its own and lists it in the room's Door. The list follows the
// scan of the art, top row first and left to right, so a room with U, L and R gets them in that
// order. Any code reading the list should go by doorDir and not by position.
void DoorMark(sky::SceneObject& root, Point& room, Dir dir, sky::Vec3 local) {
    sky::SceneObject* o = Child(root, "Door", local);
    auto* door = o->AddComponent<Point>();
    door->isDoor = true;
    door->doorDir = dir;
    room.Door.emplace_back(o->transform());
}

// A picture standing on the floor of its cell (its object half a cell down).
void Prop(sky::SceneObject& root, const char* name, const sky::SpritePtr& sprite, int c, int r, int order) {
    // The local point (c, -r) is the middle of a cell, so half a unit less is its bottom edge. The
    // first torch of RoomHall, in column 5 of row 4, stands at (5, -4.5).
    sky::SceneObject* o = Child(root, name, {float(c), -r - 0.5f, 0});
    o->SetTag(Point::kEnvironmentTag);
    auto* sr = o->AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    // Switched off on its own account, so it stays hidden in the template even after the root is
    // activated.
    o->SetActive(false);
}

void SpawnMark(sky::SceneObject& root, int c, int r) {
    // Raised so the enemy's body lands on the floor instead of inside it.
    sky::SceneObject* o = Child(root, "EnemyPoint", {float(c), -r + 0.6f, 0});
    o->SetTag(Point::kEnemyPointTag);
    o->SetActive(false);
}

// Puts a larger, tougher copy of the grunt into the template itself, where SpawnMark leaves only a
// place for an enemy. Without a registered grunt template the room is still built, just with no
// elite. The lift is 0.9 against SpawnMark's 0.6, as this body is 1.3 times the size: the K in
// column 22 of row 13 in RoomBoss ends up at (22, -12.1).
void Elite(sky::SceneObject& root, int c, int r) {
    sky::SceneObject* source = sky::Templates::Get(kGruntTemplate);
    if (!source) return;
    sky::SceneObject* o = sky::Instantiate(*source, {}, sky::Quat::Identity(), root.transform(), false);
    o->transform()->SetLocalPosition({float(c), -r + 0.9f, 0});
    o->transform()->SetLocalScale({1.3f, 1.3f, 1});
    o->SetName("精英剑士");
    // The changes go to the new copy, so ordinary grunts keep their health. Current health is set
    // after the maximum is raised; otherwise the elite would start with a third of its bar.
    if (auto* m = o->GetComponent<Mainbehavier>()) {
        m->MaxHealth *= kEliteHealthFactor;
        m->health = m->MaxHealth;
    }
}

void ExitDoor(sky::SceneObject& root, int c, int r) {
    // The door is created at the origin only as a temporary place. Its real position is set
    // further down, once it has the room as its parent, because a local position counts from the
    // parent.
    Interaction* door = PlaceDoor({0, 0, ScenesManager::Scene::实战模拟区, "返回实战模拟区"});
    sky::SceneObject* o = door->gameObject();
    // Off before it is moved, so that the template's own door does not stand live in the scene.
    o->SetActive(false);
    o->transform()->SetParent(root.transform(), false);
    o->transform()->SetLocalPosition({float(c), -r - 0.5f, 0});
    o->SetTag(Point::kEnvironmentTag);
}

// Over a door in the ceiling: a plank floating in the gap the overlap test
// keeps between two rooms (four free rows), so the hero climbs from the
// ceiling to it and on into the floor of the room above. It is an object, not
// a tile, so the gap stays free for the test; a holder tagged "Environment"
// carries it, as the plank itself is tagged for the drop-through.
void FloatingPlank(sky::SceneObject& root, int c) {
    // The ceiling row has its middle at height 0, so the holder sits two cells above it and the
    // plank at 2.25. The width of 3 matches the three plank cells drawn as =U= in the ceiling.
    sky::SceneObject* holder = Child(root, "FloatingPlank", {float(c), 2, 0});
    holder->SetTag(Point::kEnvironmentTag);
    sky::SceneObject* plank = BuildOneWayPlatform({0, 0}, 3, PlatformLook::Wood);
    plank->transform()->SetParent(holder->transform(), false);
    plank->transform()->SetLocalPosition({0, 0.25f, 0});
    holder->SetActive(false);
}

// A bar across a doorway, shown while the boss room is locked.
void Bar(sky::SceneObject& lock, Point& p, sky::Vec3 lockLocal, sky::Vec3 local, sky::Vec2 size) {
    sky::SceneObject* bar = sky::SceneObject::Create("Bar", lock.transform());
    // The caller gives the bar's place in the room's coordinates, but its parent is the lock,
    // which sits in the room's centre. Subtracting the lock's own position converts one to the
    // other: in RoomBoss the left bar at (0, -12) becomes (-16.5, -4.5) under a lock at (16.5,
    // -7.5).
    bar->transform()->SetLocalPosition(local - lockLocal);
    bar->SetLayer(sky::Layers::NameToLayer("Ground"));
    bar->AddComponent<sky::BoxCollider2D>()->SetSize(size);
    auto* sr = bar->AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(RoomBarSprite(size));
    sr->SetSortingLayerName("ground");
    sr->sortingOrder = 5;
    // In a lock's Point the Door list holds the bars, not door marks as in the room's own Point.
    p.Door.emplace_back(bar->transform());
}

// The lock's box covers the room inside its walls; a bar closes each door.
void BossLock(sky::SceneObject& root, const RoomArt& art) {
    const int w = static_cast<int>(art.rows[0].size()), h = static_cast<int>(art.rows.size());
    // Cells are centred on whole numbers, so a room of w columns spans -0.5 to w - 0.5, and its
    // middle is half a cell less than w / 2. RoomBoss, 34 by 16, gives (16.5, -7.5).
    const sky::Vec3 centre{w / 2.0f - 0.5f, 0.5f - h / 2.0f, 0};
    sky::SceneObject* lock = Child(root, "BossRoomLock", centre);
    auto* box = lock->AddComponent<sky::BoxCollider2D>();
    // One cell is left out on every side, so the hero has to be past the outer column or row to
    // touch the trigger. For RoomBoss the box is 32 by 14.
    box->SetSize({w - 2.0f, h - 2.0f});
    box->SetIsTrigger(true);
    auto* p = lock->AddComponent<Point>();
    p->BossRoomDetection = true;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const char ch = art.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // The letter marks the lowest of three open cells in the side wall. Raising the bar's
            // middle by one row makes it cover all three: with L in row 13 it closes rows 11 to
            // 13.
            if (ch == 'L' || ch == 'R') Bar(*lock, *p, centre, {float(c), -(r - 1.0f), 0}, {1, 3});
            if (ch == 'U') Bar(*lock, *p, centre, {float(c), 0, 0}, {3, 1});
            // The bar lies in the row above the D, where the floor has its three-cell opening, and
            // not on the plank row itself. In RoomBoss, 16 rows high, that is row 14.
            if (ch == 'D') Bar(*lock, *p, centre, {float(c), -(h - 2.0f), 0}, {3, 1});
        }
    // The lock and the bars below it stay off in the template when the root is activated.
    lock->SetActive(false);
}

// A wall cell goes to the main map alone and a space paints nothing, which gives RoomOpenYard its
// open top. Any other character gets the back wall, letters included, so a torch or a spawn mark
// leaves no hole in the background. Planks are painted in addition to the wall, on their own map,
// which keeps them apart from solid ground.
void PaintCell(char ch, sky::Vec2Int cell, const RoomSources& s) {
    const RoomTileSet& tiles = RoomTiles();
    if (ch == '#') {
        s.main->SetTile(cell, tiles.ground);
        return;
    }
    if (ch == ' ') return;
    s.background->SetTile(cell, tiles.wall);
    if (ch == '=' || ch == 'U' || ch == 'D') s.platform->SetTile(cell, tiles.plank);
}

// Adds the object a letter stands for. Wall, plank, dot and space fall through to the default
// because PaintCell has dealt with them, and so does an unknown letter, which ends up as plain
// back wall. A new letter needs a case here, and one in PaintCell too if it should paint more than
// that.
void PlaceMark(sky::SceneObject& root, Point& room, char ch, int c, int r, int h) {
    switch (ch) {
    case 'L': DoorMark(root, room, Dir::left, {float(c), float(-r), 0}); break;
    case 'R': DoorMark(root, room, Dir::right, {float(c), float(-r), 0}); break;
    case 'U':
        // The height is fixed at one cell above the ceiling row and does not depend on r, so a U
        // belongs in row 0 of the art.
        DoorMark(root, room, Dir::up, {float(c), 1, 0});
        FloatingPlank(root, c);
        break;
    // The bottom row lies at -(h - 1), so this mark hangs four cells below it. RoomCellarStair has
    // 12 rows: its bottom row is at -11 and the mark at (6, -15). This offset, the 1 used for U
    // and the height in FloatingPlank all concern the gap between stacked rooms, so change them
    // together.
    case 'D': DoorMark(root, room, Dir::down, {float(c), float(-(h + 3)), 0}); break;
    case 'T': Prop(root, "Torch", RoomTorchSprite(), c, r, 2); break;
    case 'C': Prop(root, "Crate", RoomCrateSprite(), c, r, 3); break;
    case 'E': SpawnMark(root, c, r); break;
    case 'K': Elite(root, c, r); break;
    case 'X': ExitDoor(root, c, r); break;
    default: break;
    }
}

// Later code takes the width from the first row and indexes every other row with it, so a shorter
// row would be read past its end. Sizes count bytes, which means the art has to stay plain ASCII:
// one Chinese character would count as several cells.
bool Rectangular(const RoomArt& art) {
    if (art.rows.empty()) return false;
    for (const std::string& row : art.rows)
        if (row.size() != art.rows[0].size()) return false;
    return true;
}

}  // namespace

// The list is built on the first call and the same one is returned from then on, so references
// into it stay valid. Only the rectangular shape is checked, so a new room must keep the other
// rules by hand: L in the first column and R in the last, both two rows above the bottom with two
// open cells over them, U in the top row, and D in the bottom row under a three-cell opening. A D
// without that opening would lie under solid floor.
const std::vector<RoomArt>& RoomArts() {
    static const std::vector<RoomArt> arts = {
        {"RoomHall", T::normal, 1, true,
         {
             "########################################",
             "#......................................#",
             "#......................................#",
             "#......................................#",
             "#....T..............T.............T....#",
             "#......................................#",
             "#.........=====..........=====.........#",
             "........................................",
             "........................................",
             "L.......E.........CC..........E........R",
             "########################################",
             "########################################"
         }},
        {"RoomOpenYard", T::normal, 3, false,
         {
             "#                                          #",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#..........................................#",
             "#.....T..............................T.....#",
             "..................########..................",
             "................############................",
             "L...........E.........C.......E............R",
             "############################################",
             "############################################"
         }},
        {"RoomPlankHall", T::normal, 1, true,
         {
             "#################=U=################",
             "#..................................#",
             "#..................................#",
             "#...............=====..............#",
             "#..................................#",
             "#..................................#",
             "#..T........====................T..#",
             "#..................................#",
             "#.................E................#",
             "....======..============..======....",
             "....................................",
             "L.....E..........C..........E......R",
             "####################################",
             "####################################"
         }},
        {"RoomCellarStair", T::normal, 1, true,
         {
             "##############################",
             "#............................#",
             "#............................#",
             "#............................#",
             "#..............T.............#",
             "#............................#",
             "#............................#",
             "#...............======........",
             "#.............................",
             "#..........C..E.......E......R",
             "#####...######################",
             "#####=D=######################"
         }},
        {"RoomLanding", T::normal, 1, true,
         {
             "#######=U=####################",
             "#............................#",
             "#............................#",
             "#.....=====..................#",
             "#............................#",
             "#.....................T......#",
             "#.........=====..............#",
             "#............................#",
             "#............................#",
             "#....=====....................",
             "#.............................",
             "#...............E...C...E....R",
             "##############################",
             "##############################"
         }},
        {"RoomUpLeft", T::Up, 1, true,
         {
             "##########=U=###########",
             "#......................#",
             "#......................#",
             "#........=====.........#",
             "#......................#",
             "#.............=====....#",
             "#......................#",
             "#..................T...#",
             "#.....=====............#",
             "#......................#",
             "#......................#",
             "............======.....#",
             ".......................#",
             "L..C..E...........E....#",
             "########################",
             "########################"
         }},
        {"RoomUpShaft", T::Up, 2, true,
         {
             "###############=U=######",
             "#......................#",
             "#......................#",
             "#.............=====....#",
             "#......................#",
             "#........=====.........#",
             "#..T...................#",
             "#......................#",
             "#.............=====....#",
             "#......................#",
             "#......................#",
             "#........=====.........#",
             "#......................#",
             "#...........E......E.C.#",
             "####...#################",
             "####=D=#################"
         }},
        {"RoomUpRight", T::Up, 1, true,
         {
             "##########################",
             "#........................#",
             "#........................#",
             "#........................#",
             "#........................#",
             "#.............T..........#",
             "#........................#",
             "#........................#",
             "#...........======.......#",
             "#.........................",
             "#.........................",
             "#........C..E......E.....R",
             "####...###################",
             "####=D=###################"
         }},
        {"RoomDownLeft", T::Down, 1, true,
         {
             "##########################",
             "#........................#",
             "#........................#",
             "#........................#",
             "#........................#",
             "#........T...............#",
             "#........................#",
             "#........................#",
             "#.....======.............#",
             ".........................#",
             ".........................#",
             "L.......E....E.........C.#",
             "#################...######",
             "#################=D=######"
         }},
        {"RoomDownRight", T::Down, 1, true,
         {
             "#######=U=##################",
             "#..........................#",
             "#..........................#",
             "#.....=====................#",
             "#..........................#",
             "#...................T......#",
             "#.........=====............#",
             "#..........................#",
             "#..........................#",
             "#.....=====.................",
             "#...........................",
             "#..............E..C...E....R",
             "############################",
             "############################"
         }},
        {"RoomDownShaft", T::Down, 2, true,
         {
             "#####=U=################",
             "#......................#",
             "#......................#",
             "#...=====..............#",
             "#......................#",
             "#........====......T...#",
             "#......................#",
             "#......................#",
             "#...........=====......#",
             "#......................#",
             "#......................#",
             "#..............=====...#",
             "#......................#",
             "#..C..E....E...........#",
             "################...#####",
             "################=D=#####"
         }},
        {"RoomBoss", T::BoosRoom, 1, true,
         {
             "################=U=###############",
             "#................................#",
             "#................................#",
             "#..............=====.............#",
             "#................................#",
             "#....T....=====.............T....#",
             "#................................#",
             "#................................#",
             "#.................=====..........#",
             "#................................#",
             "#.........................E......#",
             "....======..............======....",
             "..................................",
             "L.....E...............K....E.....R",
             "#########...######################",
             "#########=D=######################"
         }},
        {"RoomStair", T::StairRoom, 1, true,
         {
             "####################",
             "#..................#",
             "#..................#",
             "#..................#",
             "#...T..........T...#",
             "#..................#",
             "#..................#",
             "....................",
             "....................",
             "L....E....X........R",
             "####################",
             "####################"
         }},
        {"RoomStairShaft", T::StairRoom, 1, true,
         {
             "####=U=###############",
             "#....................#",
             "#....................#",
             "#..=====.............#",
             "#....................#",
             "#....................#",
             "#......=====.....T...#",
             "#....................#",
             "#....................#",
             "#..=====.............#",
             "#....................#",
             "#....................#",
             "#.......=====........#",
             "#......E......X......#",
             "###############...####",
             "###############=D=####"
         }},
    };
    return arts;
}

sky::SceneObject* BuildRoomTemplate(const RoomArt& art, sky::Vec2 topLeft, const RoomSources& sources) {
    // Checked before anything is created or painted, so a rejected room leaves no half-built root
    // and no stray tiles. A null source map ends the same way, and the caller gets null back.
    if (!Rectangular(art) || !sources.main || !sources.platform || !sources.background) {
        sky::Log::Error(std::string("RougelikeRoom: the room ") + art.name + " is not a rectangle of cells; left out");
        return nullptr;
    }
    const int w = static_cast<int>(art.rows[0].size()), h = static_cast<int>(art.rows.size());
    // Built inactive: the marks take their fields before their creation steps run.
    sky::SceneObject* root = sky::SceneObject::Create(art.name);
    root->SetActive(false);
    // This tag is how the run manager finds the template, so templates have to be built before
    // that manager is created.
    root->SetTag(RougelikeManager::kPointTag);
    root->transform()->SetPosition({topLeft.x, topLeft.y, 0});
    auto* room = root->AddComponent<Point>();
    room->_roomType = art.type;
    room->weight = art.weight;
    // False for a room whose top row is open, such as RoomOpenYard; it is set by hand in the art,
    // not derived from the rows.
    room->hascell = art.ceiling;
    room->TopLeft = Child(*root, "TopLeft", {0, 0, 0})->transform();
    // Two rows above the floor, so the captured rows end at the floor.
    room->DownRight = Child(*root, "DownRight", {float(w - 1), float(-(h - 3)), 0})->transform();
    // The cast drops any fraction, while the root keeps the exact position, so the corner has to
    // be given in whole numbers for tiles and marks to agree. From a corner at (-900, 600), column
    // 8 of row 9 is painted at cell (-892, 591), and the spawn mark there is a child at the same
    // column.
    const sky::Vec2Int origin{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)};
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const char ch = art.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            PaintCell(ch, {origin.x + c, origin.y - r}, sources);
            PlaceMark(*root, *room, ch, c, r, h);
        }
    // Runs after the scan because the lock needs the size of the whole room and goes through the
    // art again for its doors.
    if (art.type == T::BoosRoom) BossLock(*root, art);
    // From here the room's Point and its door marks are live with their fields set. Props, spawn
    // marks, planks and the boss lock were switched off one by one, so they remain off.
    root->SetActive(true);
    return root;
}

}  // namespace content
