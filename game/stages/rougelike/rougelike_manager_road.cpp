// The road: rooms chosen by type and weight, stitched door to door depth first.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/random.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/rougelike_manager.h"

// Pairs the directions whose values add up to 3: 0 with 3 and 1 with 2. A value outside 0 to 3
// gives up.
DoorInfo::DoorDir RougelikeManager::ForTargetDoor(DoorInfo::DoorDir D) {
    const int d = static_cast<int>(D);
    if (d < 0 || d > 3) return DoorInfo::DoorDir::up;
    return static_cast<DoorInfo::DoorDir>(3 - d);
}

Room::RoomType RougelikeManager::WantedType(sky::Vec3 p, Room::RoomType lastRoom) {
    Room::RoomType w = Room::RoomType::normal;
    if (!BossSet) {
        // With the end at height 40, a door at 95 asks for Down and one at -15 for Up. Within 50
        // either way the type is drawn evenly from three.
        if (std::abs(p.y - EndPoint.y) > kSteerHeight) {
            w = p.y > EndPoint.y ? Room::RoomType::Down : Room::RoomType::Up;
        } else {
            static constexpr Room::RoomType kDraw[] = {Room::RoomType::normal, Room::RoomType::Down, Room::RoomType::Up};
            w = kDraw[sky::Random::Range(0, 3)];
        }
        // Passing the end overrides the steering. BossSet lets this happen once per generation,
        // and PrintMapData resets it.
        if (p.x > EndPoint.x) {
            BossSet = true;
            w = Room::RoomType::BoosRoom;
        }
    }
    // The room before decides over everything else: each exit of a boss room asks for a stair
    // room, and BuildMap stops after one.
    return lastRoom == Room::RoomType::BoosRoom ? Room::RoomType::StairRoom : w;
}

const Room* RougelikeManager::RandomBuilding(const DoorInfo& D, sky::Vec3 currentPosition, Room::RoomType lastRoom) {
    const Room::RoomType asked = WantedType(currentPosition, lastRoom);
    const DoorInfo::DoorDir want = ForTargetDoor(D.doorDirection);
    const MapManager* map = MapManager::instance.Get();
    if (!map) return nullptr;
    std::vector<const Room*> candidates;
    int sum = 0;
    for (const Room& r : map->AllStorage) {
        if (r.roomType != asked) continue;
        for (const DoorInfo& door : r.Door)
            if (door.doorDirection == want) {
                candidates.push_back(&r);
                sum += r.weight;
                // A room with several matching doors enters once, so its chance depends on its
                // weight and not on its door count.
                break;
            }
    }
    if (candidates.empty()) return nullptr;
    // Each weight takes its share of the draw. With weights 1, 3 and 2, n runs from 1 to 6: 1
    // picks the first room, 2 to 4 the second, 5 and 6 the third.
    int n = sky::Random::Range(1, sum + 1);
    for (const Room* r : candidates) {
        n -= r->weight;
        if (n <= 0) return r;
    }
    // Weights of 0 or below never bring n down: the last candidate takes the draw.
    return candidates.back();
}

// Draws evenly among the matching doors. Index 0 is also the answer when none matches, so call it
// with a room from RandomBuilding, which has at least one.
size_t RougelikeManager::EntryDoor(const Room& R, DoorInfo::DoorDir want) {
    std::vector<size_t> matching;
    for (size_t i = 0; i < R.Door.size(); ++i)
        if (R.Door[i].doorDirection == want) matching.push_back(i);
    if (matching.empty()) return 0;
    return matching[static_cast<size_t>(sky::Random::Range(1, static_cast<int>(matching.size()) + 1) - 1)];
}

void RougelikeManager::BuildMap(const DoorInfo& T, bool extradoor, Room::RoomType _roomtype, int _RoomNumber) {
    if (_roomtype == Room::RoomType::StairRoom || _RoomNumber <= 0) return;
    MapManager* map = MapManager::instance.Get();
    if (!map) return;
    const Room* R = nullptr;
    size_t entry = 0;
    // Each attempt draws both the room and its entry door again, so a room that did not fit may
    // still fit by another door.
    for (int attempt = 0; attempt < kAttempts && !R; ++attempt) {
        const Room* pick = RandomBuilding(T, T.offsetPosition, _roomtype);
        if (!pick) return;  // no room of the asked type fits this door: the branch ends
        entry = EntryDoor(*pick, ForTargetDoor(T.doorDirection));
        // A room with no door besides its entry is turned down like one whose place is taken, and
        // either uses up an attempt.
        if (pick->Door.size() <= 1 || map->TestifIsMapExist(T, pick->Door[entry], *pick)) continue;
        R = pick;
    }
    if (!R) return;
    map->PrintMapData(T, R->Door[entry], *R);
    ++m_roomsBuilt;
    if (R->roomType == Room::RoomType::BoosRoom) m_bossBuilt = true;
    const DoorInfo& in = R->Door[entry];
    // Each door's whole branch is painted before the next door is tried, so earlier branches claim
    // space first. R points into AllStorage, which must therefore not change until the recursion
    // ends.
    for (size_t i = 0; i < R->Door.size(); ++i) {
        if (i == entry) continue;
        const DoorInfo& D = R->Door[i];
        // Turns the exit's template offset into a map position by lining the entry up with T. With
        // T at x 50, the entry at 2 and the exit at 12, the next door is at 60.
        BuildMap(DoorInfo(D.doorDirection, T.offsetPosition - in.offsetPosition + D.offsetPosition), extradoor,
                 R->roomType, _RoomNumber - 1);
    }
}
