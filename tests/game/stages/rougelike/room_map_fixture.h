#pragma once
// A small room map built in code: source and target tilemaps on a grid, rooms
// drawn as rows of characters (content's room art), the free-cell marker, a
// start door facing right that lands on (0, 0), and the two managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/rougelike_room_templates.h"
#include "engine/core/engine.h"
#include "engine/tilemap/tilemaps.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/rougelike_manager.h"

namespace room_map_test {

struct RoomMapWorld : ::testing::Test {
    sky::Engine engine;
    content::RoomSources sources;
    sky::Tilemap* main = nullptr;
    sky::Tilemap* plank = nullptr;
    sky::Tilemap* back = nullptr;
    MapManager* map = nullptr;
    RougelikeManager* run = nullptr;
    float nextTemplateX = -500;

    void SetUp() override;
    void TearDown() override;
    // A template of the art, far from the working area.
    sky::SceneObject* AddRoom(const content::RoomArt& art);
    // The managers, after every template (the run gathers them at creation).
    void StartRun(int roomNumber);
    const sky::TilePtr& Ground() const;
    const sky::TilePtr& Free() const;
};

// An 8 x 8 room with a door in the left and the right wall one row above its
// two floor rows; `left` / `right` leave one out.
content::RoomArt SideRoom(const char* name, Room::RoomType type, int weight, bool left = true, bool right = true);

}  // namespace room_map_test
