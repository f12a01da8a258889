#pragma once
// One captured room template: its cells column by column, its doors, the
// objects it places and its chance weight among the rooms of its type.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/stages/rougelike/door_info.h"
#include "game/stages/rougelike/tile_info.h"

namespace sky {
class SceneObject;
}

class Room {
public:
    enum class RoomType { normal = 0, MainRoom = 1, BoosRoom = 2, Up = 3, Down = 4, StairRoom = 5 };
    // [column][row], rows from the top.
    using TileGrid = std::vector<std::vector<TileInfo>>;
    using Objects = std::vector<sky::Ref<sky::SceneObject>>;

    RoomType roomType = RoomType::normal;
    int weight = 1;
    int width = 0;
    int height = 0;
    std::vector<DoorInfo> Door;
    TileGrid RoomTileStorage;
    TileGrid BackGroundTile;
    Objects Environment;
    Objects EnemyPoint;
    Objects BossRoom;
    bool hascelling = false;
    sky::Vec3 TopLeftPoint;

    Room() = default;
    Room(int w, int h, std::vector<DoorInfo> d, TileGrid t, sky::Vec3 topleft, RoomType r, bool hasc, TileGrid bt);
    void SetWeight(int w) { weight = w; }
    void SetSubObject(Objects e, Objects e2, Objects e3);
};
