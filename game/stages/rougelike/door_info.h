#pragma once
// A door of a room: the way it faces and where it is (a template-local offset,
// or a position in map coordinates for a door of the generated map).
#include "engine/core/math.h"

struct DoorInfo {
    enum class DoorDir { left = 0, up = 1, down = 2, right = 3 };

    DoorDir doorDirection = DoorDir::left;
    sky::Vec3 offsetPosition;

    DoorInfo() = default;
    DoorInfo(DoorDir d, sky::Vec3 p) : doorDirection(d), offsetPosition(p) {}
};
