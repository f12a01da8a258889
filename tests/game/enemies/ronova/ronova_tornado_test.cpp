// The phase-two tornado: where it emerges and which way it goes, its early
// vanish at the arena's edge, and its damage interval.
#include <cmath>

#include "game/enemies/ronova/ronova_tornado.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaTornadoTest : public RonovaBossFixture {
protected:
    RonovaTornado* tornado = nullptr;
    void SetUp() override {
        RonovaBossFixture::SetUp();
        MakeBoss({});
        // Keeps the boss from starting a cast of her own, so that nothing but the tornado acts.
        brain->idle = 1e9f;
        tornado = RonovaTornado::Create(brain, brain->home, brain->groundY);
    }
};

TEST_F(RonovaTornadoTest, ItEmergesAwayFromTheTargetAndHeadsTowardsItsSide) {
    PlaceHero(4);
    body->Target = hero->gameObject();
    body->anger = 1e6f;
    // The place differs from one appearance to the next, so the rules are checked over many of
    // them. TryAppear may be repeated at once, without a step in between.
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(tornado->TryAppear());
        const float x = tornado->transform()->position().x;
        EXPECT_GE(std::fabs(x - 4), brain->tornadoMinPlayerDistance);
        // A tornado at -6 goes right (1) towards the hero at 4, and one at 12 goes left (-1).
        EXPECT_EQ(tornado->Direction(), x <= 4 ? 1.0f : -1.0f);
        EXPECT_LE(std::fabs(x - brain->home.x), brain->arenaHalfWidth - 1.5f);
    }
}

TEST_F(RonovaTornadoTest, AtTheArenaEdgeItVanishesAndItsDamageStops) {
    PlaceHero(-200);
    ASSERT_TRUE(tornado->TryAppear());
    tornado->direction = 1;
    // Body and transform are moved together so that they agree when the next step begins.
    tornado->rb->SetPosition({brain->arenaHalfWidth - 0.5f, 0});
    tornado->transform()->SetPosition({brain->arenaHalfWidth - 0.5f, 0, 0});
    tornado->state = RonovaTornado::State::Moving;
    // Far more time than the test runs, so only the edge can end the Moving state.
    tornado->timer = 100;
    Seconds(0.6f);
    EXPECT_NE(tornado->state, RonovaTornado::State::Moving);
}

TEST_F(RonovaTornadoTest, AFoeInsideIsHitOncePerTickInterval) {
    ASSERT_TRUE(tornado->TryAppear());
    const float x = tornado->transform()->position().x;
    Mainbehavier* foe = Creature(x);
    int hits = 0;
    foe->HealthDamageTaken.Connect([&](float) { ++hits; });
    tornado->state = RonovaTornado::State::Moving;
    tornado->timer = 100;
    tornado->damageDelay = 0;
    // Standing still, the tornado keeps the foe inside. The next hit would come at 1.5 s, after
    // the 1.2 s are over.
    brain->tornadoSpeed = 0;
    Seconds(1.2f);
    EXPECT_EQ(hits, 3);  // at 0, 0.5 and 1 s
}

}  // namespace
