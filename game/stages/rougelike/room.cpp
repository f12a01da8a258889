/*
 * Fills a Room in two steps, tiles and doors in the constructor and objects in SetSubObject,
 * moving the by-value vectors in; weight stays 1 until SetWeight.
 */
#include "game/stages/rougelike/room.h"

Room::Room(int w, int h, std::vector<DoorInfo> d, TileGrid t, sky::Vec3 topleft, RoomType r, bool hasc, TileGrid bt)
    : roomType(r), width(w), height(h), Door(std::move(d)), RoomTileStorage(std::move(t)),
      BackGroundTile(std::move(bt)), hascelling(hasc), TopLeftPoint(topleft) {}

void Room::SetSubObject(Objects e, Objects e2, Objects e3) {
    Environment = std::move(e);
    EnemyPoint = std::move(e2);
    BossRoom = std::move(e3);
}
