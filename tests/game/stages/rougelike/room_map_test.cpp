// The room map's geometry on hand-made rooms with a seeded random source:
// capture, the overlap test, door arithmetic, the road's length and its rules.
#include <gtest/gtest.h>

#include <map>

#include "content/scenes/rougelike_room_tiles.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/stages/rougelike/point.h"
#include "tests/game/stages/rougelike/room_map_fixture.h"

using namespace room_map_test;
using T = Room::RoomType;
using Dir = DoorInfo::DoorDir;

namespace {

// The enum is cast from plain integers so that values outside its four directions, 7 and -1, can
// be passed too; both must give up.
TEST(RoomDoors, TheMatchingDoorFacesTheOtherWayAndAStrayValueAsksForUp) {
    const std::pair<int, Dir> cases[] = {{0, Dir::right}, {1, Dir::down}, {2, Dir::up}, {3, Dir::left}, {7, Dir::up},
                                         {-1, Dir::up}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RougelikeManager::ForTargetDoor(static_cast<Dir>(in)), out) << in;
}

// The root stands off the cell grid on purpose. Its corner (100.2, 50.5) floors to cell (100, 50),
// which becomes storage [0][0]; the column index grows to the right and the row index grows
// downward, so cell (102, 49) is read back as [2][1].
TEST_F(RoomMapWorld, CaptureTakesTheCornersFlooredAndTwoRowsBelowTheBottomMark) {
    sky::SceneObject* root = sky::SceneObject::Create("Odd");
    root->SetActive(false);
    root->SetTag("Point");
    root->transform()->SetPosition({100.2f, 50.5f, 0});
    auto* p = root->AddComponent<Point>();
    auto mark = [&](const char* name, sky::Vec3 local) {
        sky::SceneObject* o = sky::SceneObject::Create(name, root->transform());
        o->transform()->SetLocalPosition(local);
        return o;
    };
    p->TopLeft = mark("TL", {0, 0, 0})->transform();
    // The mark is local to the root, so in the world it lies at (105.7, 44.2); the 44.2 in the
    // height check below comes from here.
    p->DownRight = mark("DR", {5.5f, -6.3f, 0})->transform();
    for (auto [dir, at] : {std::pair{Dir::right, sky::Vec3{5, -2, 0}}, std::pair{Dir::left, sky::Vec3{0, -2, 0}}}) {
        sky::SceneObject* d = mark("Door", at);
        auto* door = d->AddComponent<Point>();
        door->isDoor = true;
        door->doorDir = dir;
        p->Door.emplace_back(d->transform());
    }
    root->SetActive(true);
    sources.main->SetTile({100, 50}, Ground());
    // This cell gets a ground tile here and a platform tile on the next line, so the capture has
    // to choose between the two maps.
    sources.main->SetTile({102, 49}, Ground());
    sources.platform->SetTile({102, 49}, content::RoomTiles().plank);
    sources.background->SetTile({100, 50}, content::RoomTiles().wall);
    StartRun(1);
    map->SaveMapData(root);
    ASSERT_EQ(map->AllStorage.size(), 1u);
    const Room& r = map->AllStorage[0];
    EXPECT_EQ(r.width, 6);   // floor(5.5) + 1
    EXPECT_EQ(r.height, 9);  // floor(50.5 - 44.2 + 3)
    EXPECT_EQ(r.RoomTileStorage[0][0]._tile, Ground());
    EXPECT_EQ(r.RoomTileStorage[2][1]._tilemap, map->platform);  // the platform tile wins its cell
    EXPECT_EQ(r.BackGroundTile[0][0]._tile, content::RoomTiles().wall);
    EXPECT_TRUE(r.RoomTileStorage[1][0].empty());
    // The door facing right moved one unit before its offset was taken; the left one stayed.
    ASSERT_EQ(r.Door.size(), 2u);
    EXPECT_EQ(r.Door[0].offsetPosition.x, 6);
    EXPECT_EQ(r.Door[1].offsetPosition.x, 0);
}

// One changed cell in an otherwise free area, and whether the room then counts as blocked.
struct OverlapCase {
    const char* what;
    sky::Vec2Int cell;
    bool solid;  // a ground tile there, else the cell emptied
    bool taken;
};

class RoomOverlapTest : public RoomMapWorld, public ::testing::WithParamInterface<OverlapCase> {};

// A 4 x 3 room whose door at its top-left cell lands on (10, 10): it covers
// columns 10 .. 13 and rows 10 .. 8; columns 10 .. 12 and rows 13 .. 4 are tested.
TEST_P(RoomOverlapTest, MarginsAndTheUntestedLastColumn) {
    const OverlapCase& c = GetParam();
    StartRun(1);
    // Cells without a tile count as taken, so the whole neighbourhood is first filled with the
    // free marker. After that the single cell changed below is the only thing that can block the
    // room.
    for (int x = 0; x < 30; ++x)
        for (int y = -10; y < 30; ++y) main->SetTile({x, y}, Free());
    main->SetTile(c.cell, c.solid ? Ground() : nullptr);
    const Room room(4, 3, {DoorInfo(Dir::left, {})}, MapManager::ModifyArraySize(4, 3), {}, T::normal, true,
                    MapManager::ModifyArraySize(4, 3));
    EXPECT_EQ(map->TestifIsMapExist(DoorInfo(Dir::right, {10, 10, 0}), room.Door[0], room), c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomOverlapTest,
    ::testing::Values(OverlapCase{"third row above the top", {10, 13}, true, true},
                      OverlapCase{"fourth row above", {10, 14}, true, false},
                      OverlapCase{"the last column", {13, 9}, true, false},
                      OverlapCase{"left of the room", {9, 9}, true, false},
                      OverlapCase{"lowest tested row", {12, 4}, true, true},
                      OverlapCase{"below the tested rows", {12, 3}, true, false},
                      OverlapCase{"an emptied cell inside", {11, 9}, false, true}));

// The filled area ends at column 29. A room 4 wide tests three columns, so with its door on column
// 26 it reads 26 to 28 and fits, while on column 28 it reads 28 to 30 and meets the unfilled
// column 30. A room 1 wide has no column left to test once the last is skipped, so it fits even at
// (500, 500), where nothing is filled.
TEST_F(RoomMapWorld, CellsOutsideTheFilledAreaAreTakenAndANarrowRoomAlwaysFits) {
    StartRun(1);
    for (int x = 0; x < 30; ++x)
        for (int y = -10; y < 30; ++y) main->SetTile({x, y}, Free());
    const Room wide(4, 3, {DoorInfo(Dir::left, {})}, MapManager::ModifyArraySize(4, 3), {}, T::normal, true,
                    MapManager::ModifyArraySize(4, 3));
    EXPECT_FALSE(map->TestifIsMapExist(DoorInfo(Dir::right, {26, 10, 0}), wide.Door[0], wide));
    EXPECT_TRUE(map->TestifIsMapExist(DoorInfo(Dir::right, {28, 10, 0}), wide.Door[0], wide));
    const Room narrow(1, 3, {DoorInfo(Dir::left, {})}, MapManager::ModifyArraySize(1, 3), {}, T::normal, true,
                      MapManager::ModifyArraySize(1, 3));
    EXPECT_FALSE(map->TestifIsMapExist(DoorInfo(Dir::right, {500, 500, 0}), narrow.Door[0], narrow));
}

// Every type has the side room, so whatever the steering asks, a room answers.
void AddSideRoomOfEveryType(RoomMapWorld& w, bool left = true, bool right = true) {
    for (T t : {T::normal, T::Up, T::Down}) w.AddRoom(SideRoom("Side", t, 1, left, right));
}

// Room rows run downward from the ceiling: with the doors' row 5 at y = 0, row 0 is at y = 5 and
// the upper floor row 6 at y = -1. Three rooms of eight columns cover x = 0 to 23, so a free cell
// at x = 24 shows that no fourth room was painted.
TEST_F(RoomMapWorld, TheEntryDoorLandsOnTheStartDoorAndTheChainStopsAfterRoomNumberRooms) {
    AddSideRoomOfEveryType(*this);
    StartRun(3);
    run->PrintMapData();
    EXPECT_EQ(run->roomsBuilt(), 3);
    // The first room's left door (its row 5) sits on (0, 0): its floor is row -1, its ceiling row 5.
    EXPECT_EQ(main->GetTile({0, -1}), Ground());
    EXPECT_EQ(main->GetTile({0, 5}), Ground());
    EXPECT_EQ(main->GetTile({0, 0}), Free());  // the doorway stays free
    // Each next room begins right beside the last: three rooms of eight columns.
    EXPECT_EQ(main->GetTile({23, -1}), Ground());
    EXPECT_EQ(main->GetTile({24, -1}), Free());
    EXPECT_EQ(back->GetTile({1, 0}), content::RoomTiles().wall);
}

// These rooms do have the left door that the start door asks for, so they are turned down for
// having no second door to carry the road on, not for lack of a match.
TEST_F(RoomMapWorld, ARoomWithOneDoorIsNeverPlaced) {
    AddSideRoomOfEveryType(*this, true, false);
    StartRun(3);
    run->PrintMapData();
    EXPECT_EQ(run->roomsBuilt(), 0);
    EXPECT_EQ(main->GetTile({0, -1}), Free());
}

// The shaft's weight of 100 would swamp the draw if it were counted for a door facing right. With
// it left out the weights are 1 and 3, so the heavy room should take 3 / 4 of the picks. Over 4000
// draws the standard deviation is about 0.007, which keeps the tolerance of 0.03 more than four
// deviations wide.
TEST_F(RoomMapWorld, WeightsShareTheDrawAndARoomWithoutAMatchingDoorNeverCounts) {
    AddRoom(SideRoom("Light", T::normal, 1));
    AddRoom(SideRoom("Heavy", T::normal, 3));
    content::RoomArt shaft{"Shaft", T::normal, 100, true, {"###=U=##", "#......#", "#......#", "###=D=##"}};
    AddRoom(shaft);
    StartRun(1);
    // Captures the templates without building a road. Storage follows the order in which they were
    // added: 0 is the light room, 1 the heavy one and 2 the shaft.
    map->DownloudData();
    run->BossSet = true;  // every ask is for a normal room
    std::map<const Room*, int> picks;
    const DoorInfo rightDoor(Dir::right, {0, 0, 0});
    for (int i = 0; i < 4000; ++i) ++picks[run->RandomBuilding(rightDoor, {0, 0, 0}, T::normal)];
    EXPECT_EQ(picks.count(&map->AllStorage[2]), 0u);
    EXPECT_EQ(picks.count(nullptr), 0u);
    const double heavy = picks[&map->AllStorage[1]] / 4000.0;
    EXPECT_NEAR(heavy, 0.75, 0.03);
    // A door facing up asks for a door facing down: only the shaft has one.
    EXPECT_EQ(run->RandomBuilding(DoorInfo(Dir::up, {}), {}, T::normal), &map->AllStorage[2]);
}

// A door facing down asks for one facing up, and the side rooms have only left and right doors.
// The draw therefore returns null, and BuildMap must take that as the end of the branch.
TEST_F(RoomMapWorld, WithoutACandidateTheBranchEndsAndPaintsNothing) {
    AddSideRoomOfEveryType(*this);
    StartRun(3);
    map->DownloudData();
    // The area is filled by hand because the road is not built through PrintMapData here. The cell
    // checked at the end then holds the free marker unless a room was painted over it.
    map->FillTilemap(50, 50);
    EXPECT_EQ(run->RandomBuilding(DoorInfo(Dir::down, {5, 5, 0}), {5, 5, 0}, T::normal), nullptr);
    run->BuildMap(DoorInfo(Dir::down, {5, 5, 0}), false, T::normal, 3);
    EXPECT_EQ(run->roomsBuilt(), 0);
    EXPECT_EQ(main->GetTile({5, 4}), Free());
}

// The order of the calls matters, because WantedType changes BossSet. With the end at (300, 20), a
// door at y = 71 is 51 too high and asks for a room going down, and one at y = -31 is 51 too low
// and asks for one going up. Passing x = 300 asks for the boss room and sets the flag. From then
// on a boss room is followed by the stair room, and other rooms by a normal one, even at y = 90
// where the height alone would have asked for a way down.
TEST_F(RoomMapWorld, SteeringTowardTheEndThenTheBossRoomOnceAndTheStairRoomAfterIt) {
    StartRun(1);
    run->EndPoint = {300, 20, 0};
    EXPECT_EQ(run->WantedType({10, 71, 0}, T::normal), T::Down);
    EXPECT_EQ(run->WantedType({10, -31, 0}, T::normal), T::Up);
    EXPECT_FALSE(run->BossSet);
    EXPECT_EQ(run->WantedType({301, 20, 0}, T::normal), T::BoosRoom);
    EXPECT_TRUE(run->BossSet);
    EXPECT_EQ(run->WantedType({340, 20, 0}, T::BoosRoom), T::StairRoom);
    EXPECT_EQ(run->WantedType({340, 90, 0}, T::Up), T::normal);
}

}  // namespace
