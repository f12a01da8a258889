#pragma once
// A mark of the room map, by role:
//  - a template root: the room's type, weight and ceiling flag, its corner
//    marks TopLeft and DownRight, its door marks, and the objects it places,
//    collected from its direct children at creation by tag ("Environment" and
//    "enemy" into Environment, "EnemyPoint" into EnemyPoint, boss-room locks
//    into BossRoom);
//  - a door mark (isDoor): its direction and its local offset in doorInfo; a
//    door facing right first moves one unit right, so the next room's first
//    column lands beside this room's last;
//  - a boss-room lock (BossRoomDetection): the hero walking into its box
//    shows its door objects (the room closes) until no "enemy" is left in the
//    box; then they hide for good.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/stages/rougelike/door_info.h"
#include "game/stages/rougelike/room.h"

namespace sky {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace sky

class Point : public sky::Behaviour {
    SKY_COMPONENT(Point)

public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kEnemyTag = "enemy";
    static constexpr const char* kEnvironmentTag = "Environment";
    static constexpr const char* kEnemyPointTag = "EnemyPoint";

    // A template's properties.
    ::Room::RoomType _roomType = ::Room::RoomType::normal;
    int weight = 1;
    bool hascell = true;
    sky::Ref<sky::Transform> TopLeft;
    sky::Ref<sky::Transform> DownRight;
    // A template's door marks; for a lock, the door objects it shows and hides.
    std::vector<sky::Ref<sky::Transform>> Door;

    // A door mark.
    bool isDoor = false;
    DoorInfo::DoorDir doorDir = DoorInfo::DoorDir::left;
    DoorInfo doorInfo;

    // A boss-room lock.
    bool BossRoomDetection = false;
    sky::Ref<sky::Collider2D> Room;
    bool active = false;
    bool triggered = false;

    // Collected from a template's direct children.
    ::Room::Objects Environment;
    ::Room::Objects EnemyPoint;
    ::Room::Objects BossRoom;

    void CreationStep() override;
    void PhysicsStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Whether any collider in the lock's box is tagged "enemy".
    bool EnemyInside() const;

private:
    void ShowDoors(bool shown);
    void CollectChildren();
};
