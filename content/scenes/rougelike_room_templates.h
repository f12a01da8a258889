#pragma once
// The room templates of the room map, drawn as rows of characters and built
// into the source tilemaps: each a root tagged "Point" with its marks, doors
// and the inactive objects its copies bring.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/stages/rougelike/room.h"

namespace sky {
class SceneObject;
class Tilemap;
}  // namespace sky

namespace content {

// A room drawn top row first, one character a cell:
//   '#' ground   '=' one-way plank   '.' open, with the back wall   ' ' open air
//   'L' 'R' a door in the left or right wall (an open cell in the door's row)
//   'U' 'D' a plank in the ceiling or the floor with a door above or below it
//   'T' a torch  'C' a crate  'E' a spawn mark  'K' the boss room's elite
//   'X' the stair room's way out, to the training hub
struct RoomArt {
    const char* name;
    Room::RoomType type;
    int weight;
    bool ceiling;
    std::vector<std::string> rows;
};

// Every template of the scene: five normal rooms, three up, three down, the
// boss room and two stair rooms.
const std::vector<RoomArt>& RoomArts();

struct RoomSources {
    sky::Tilemap* main = nullptr;
    sky::Tilemap* platform = nullptr;
    sky::Tilemap* background = nullptr;
};

// Paints the art into the sources with its top-left cell at `topLeft` and
// builds its root with marks and objects.
sky::SceneObject* BuildRoomTemplate(const RoomArt& art, sky::Vec2 topLeft, const RoomSources& sources);

}  // namespace content
