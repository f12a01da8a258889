#pragma once
// The room-map run: generates a level by stitching captured rooms door to door
// from the start door, steering up or down toward a random end height until
// the road passes x = 300, where a boss room and then a stair room end it;
// keeps the run's coins (Money, not saved) and shows them on the HUD. One per
// scene: the first copy stays. While an instance lives, the combat core counts
// a run as going on and pays each fallen enemy's coins into Money.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/stages/rougelike/door_info.h"
#include "game/stages/rougelike/room.h"

namespace sky {
class SceneObject;
class Transform;
}  // namespace sky

class RougelikeManager : public sky::Behaviour {
    SKY_COMPONENT(RougelikeManager)
    SKY_METHODS();

public:
    static constexpr const char* kPointTag = "Point";
    static constexpr const char* kEnemyTag = "enemy";
    static constexpr float kEndX = 300;
    static constexpr float kSteerHeight = 50;
    static constexpr int kAttempts = 20;

    static sky::Ref<RougelikeManager> instance;
    static void ResetInstance() { instance = nullptr; }
    // Fills the combat core's room-map slots: a run is on while an instance lives.
    static void RegisterHooks();

    float Money = 0;
    int Level = 0;
    int RoomNumber = 0;
    int RoadLong = 0;
    sky::Ref<sky::Transform> RoomStartPoint;
    sky::Ref<sky::Transform> StartPoint;
    sky::Vec3 EndPoint;
    Room::Objects allBuilding;
    bool BossSet = false;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void NewRougelikeLevel();
    void PrintMapData();
    void BuildMap(const DoorInfo& T, bool extradoor, Room::RoomType _roomtype, int _RoomNumber);
    // The room chosen for door D at currentPosition; null when no room qualifies.
    const Room* RandomBuilding(const DoorInfo& D, sky::Vec3 currentPosition, Room::RoomType lastRoom);
    static DoorInfo::DoorDir ForTargetDoor(DoorInfo::DoorDir D);
    // The type RandomBuilding asks for (sets BossSet at the first ask beyond the end).
    Room::RoomType WantedType(sky::Vec3 p, Room::RoomType lastRoom);

    // Rooms painted by the last generation (the run report).
    int roomsBuilt() const { return m_roomsBuilt; }
    bool bossRoomBuilt() const { return m_bossBuilt; }

private:
    void ShowMoney() const;
    void ScaleEnemies() const;
    // The entry door of R for a door facing `want` (its index in R.Door).
    static size_t EntryDoor(const Room& R, DoorInfo::DoorDir want);
    int m_roomsBuilt = 0;
    bool m_bossBuilt = false;
    int m_reportWriter = -1;
};
