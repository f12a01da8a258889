// The drone squadron under the gunner: the volley with and without a foe,
// the burst's budget, and drones destroyed by other means.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/heroes/himeko/himiko_drown.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "tests/game/heroes/himeko/himeko_fixture.h"

namespace {

// Drones placed here by hand stand in for the volley's, so a test knows how many there are and
// where. The kit's tally counts shots and lasers.
class HimekoDrones : public HimekoFixture {
protected:
    sky::SceneObject* Drone(sky::Vec2 at) {
        sky::SceneObject* d = kit->squadron.SendDrawn(*kit, at, at + sky::Vec2{2, -3});
        // The push is what lists the drone in the squadron. The destroyed-drone test relies on one
        // entry for each call: two calls and one death leave a live count of 1.
        kit->squadron.Drawns.push_back(d);
        return d;
    }
};

// The volley runs while the kit holds a state that never ends by itself.
TEST_F(HimekoDrones, WithoutAFoeTheVolleySpendsNothingAndEndsAtOnce) {
    kit->currentState = State::ULT;
    kit->HimikoUlt();
    EXPECT_EQ(kit->squadron.spawned, 0);
    // No frame runs between the call and this check, so the return to Idle happens inside
    // HimikoUlt itself.
    EXPECT_EQ(kit->currentState, State::Idle);
}

TEST_F(HimekoDrones, WithAFoeTheVolleyEndsTwoSecondsAfterItBegan) {
    Foe(6);
    kit->currentState = State::ULT;
    kit->HimikoUlt();
    EXPECT_EQ(kit->squadron.spawned, 7);
    EXPECT_EQ(Count<HimikoDrown>(), 7);
    // 1.9 s and then 0.14 s bracket the two-second end: still ULT before it, Idle by 2.04 s.
    Seconds(1.9f);
    EXPECT_EQ(kit->currentState, State::ULT);
    Seconds(0.14f);
    EXPECT_EQ(kit->currentState, State::Idle);
    Seconds(0.3f);
    EXPECT_TRUE(kit->squadron.Drawns.empty()) << "the burst's end took the drones";
    EXPECT_GT(kit->tally.lasers, 0);
}

// Two frames a shot, a frame's time off the budget per shot.
TEST_F(HimekoDrones, TheBurstFires18ShotsOver36FramesAt60PerSecond) {
    for (float x : {-2.0f, 0.0f, 2.0f}) Drone({x, 4});
    const int start = kit->tally.normalShots;
    // The 0.3 s budget loses 1/60 s a shot, which gives 18 shots. At the fixture's 1/50 s frame it
    // would give 15, so this test steps the engine itself.
    kit->StartRoutine(kit->squadron.DrawnsShootBullet(*kit, 0.3f));
    const int first = kit->tally.normalShots - start;
    engine.StepFrames(36, 1.0f / 60);
    // 18 is the total over three drones, so each shot comes from one drone and not from all three.
    EXPECT_EQ(kit->tally.normalShots - start, 18);
    EXPECT_EQ(first, 1) << "the first shot at once";
    engine.StepFrames(30, 1.0f / 60);
    EXPECT_EQ(kit->tally.normalShots - start, 18);
    EXPECT_EQ(kit->tally.lasers, 2);
    EXPECT_TRUE(kit->squadron.Drawns.empty());
}

TEST_F(HimekoDrones, ADroneDestroyedByOtherMeansIsSkippedEverywhere) {
    sky::SceneObject* dead = Drone({0, 4});
    Drone({2, 4});
    sky::Destroy(dead);
    Frames(1);
    ASSERT_EQ(kit->squadron.LiveDrawns().size(), 1u);
    const int lasers = kit->tally.lasers;
    // The dead drone was pushed first, so the front entry is the dead pick.
    kit->squadron.CommandDrawnToLaser(*kit, kit->squadron.Drawns.front().Get());
    EXPECT_EQ(kit->tally.lasers, lasers) << "a dead pick does nothing";
    kit->squadron.ActivateDrawns();
    kit->squadron.CommandDrawnsToAttack(*kit, *kit);
    EXPECT_GE(kit->tally.normalShots, 1) << "the live drone shoots";
    Seconds(1.5f);
    EXPECT_TRUE(kit->squadron.Drawns.empty()) << "the burst ran to its end over the dead drone";
}

TEST_F(HimekoDrones, TheCrossingPairFliesOverTheHeroFromSideToSide) {
    kit->HimikoSendDrawn();
    const auto drones = sky::FindObjectsOfType<HimikoDrown>();
    ASSERT_EQ(drones.size(), 2u);
    const float x = hero->transform()->position().x;
    for (HimikoDrown* d : drones) {
        const float from = d->transform()->position().x - x, to = d->distination.x - x;
        EXPECT_NEAR(from, -to, 1e-3f);
        EXPECT_NEAR(std::fabs(to), 15, 1e-3f);
    }
    // Twenty volleys 0.1 s apart take 2 s, and two drones firing in each give at least 40 shots.
    Seconds(2.1f);
    EXPECT_EQ(Count<HimikoDrown>(), 0) << "20 volleys, 0.1 s apart, then gone";
    EXPECT_GE(kit->tally.normalShots, 40);
}

}  // namespace
