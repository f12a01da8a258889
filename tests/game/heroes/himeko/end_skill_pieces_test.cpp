// The end skill's sweep laser and fire rift on their own: the crack's shape,
// the sweep's tracking, damage once per creature, the explosion and removal.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/heroes/himeko/himeko_sweep_laser.h"
#include "tests/game/heroes/himeko/gunner_world_fixture.h"

namespace {

class EndSkillPieces : public GunnerWorld {
protected:
    // The last two arguments are the same for every rift here, so tests differ only in owner and
    // line.
    HimekoRift* Rift(Controlable* owner, sky::Vec2 from, sky::Vec2 to) {
        auto* rift = sky::SceneObject::Create("Rift")->AddComponent<HimekoRift>();
        rift->Configure(owner, from, to, 2.2f, 2.4f);
        return rift;
    }
    // Both rift and target may be null: the sweep then moves no rift and follows nobody. The slow
    // flag picks the progress curve with the slow start.
    HimekoSweepLaser* Sweep(Controlable* owner, sky::Vec2 from, sky::Vec2 to, HimekoRift* rift, float seconds,
                            bool slow, Mainbehavier* target) {
        auto* sweep = sky::SceneObject::Create("Sweep")->AddComponent<HimekoSweepLaser>();
        sweep->Configure(owner, owner->transform(), from, to, rift, seconds, 0.6f, slow, target);
        return sweep;
    }
};

TEST_F(EndSkillPieces, CracksFromOneStartShareTheirJagAndAZeroLengthCrackJagsUpward) {
    Controlable* owner = Owner({0, 0});
    HimekoRift* a = Rift(owner, {1, 2}, {9, 2});
    HimekoRift* b = Rift(owner, {1, 2}, {5, 2});
    // The cracks are 8 and 4 units long on the same heading, so equal heights index by index show
    // that the jag does not scale with length. The two end points are left out because they sit
    // exactly on the line's ends.
    for (int i = 1; i < HimekoRift::PointCount - 1; ++i)
        EXPECT_NEAR(a->crackPoints[i].y, b->crackPoints[i].y, 1e-5f) << i;
    EXPECT_EQ(a->crackPoints.front(), (sky::Vec3{1, 2, 0}));
    EXPECT_EQ(a->crackPoints.back(), (sky::Vec3{9, 2, 0}));
    // With start equal to end there is no heading to take a normal from, yet the points must still
    // spread.
    HimekoRift* point = Rift(owner, {3, 3}, {3, 3});
    bool jagged = false;
    for (const sky::Vec3& p : point->crackPoints) {
        EXPECT_FLOAT_EQ(p.x, 3) << "the upward normal moves only in y";
        jagged = jagged || std::fabs(p.y - 3) > 0.01f;
    }
    EXPECT_TRUE(jagged);
    // A parameter beyond 1 is held at the end of the crack instead of running past it.
    EXPECT_EQ(a->EvaluateCrackPoint(2), a->crackPoints.back());
}

TEST_F(EndSkillPieces, TheRiftExplodesOnceHittingEachCreatureOnceAndGoesAQuarterSecondLater) {
    Controlable* owner = Owner({0, 0});
    int ownerHits = 0;
    owner->OnHit.Connect([&ownerHits](const Attackdata&) { ++ownerHits; });
    int hits = 0;
    Foe({4, 0}, {1, 2}, hits);
    HimekoRift* rift = Rift(owner, {0, 0}, {8, 0});
    // The reference turns false once the rift is destroyed, so it can be tested after removal,
    // when the raw pointer must no longer be used.
    sky::Ref<HimekoRift> alive = rift;
    rift->Explode();
    // The second call must change nothing, which the single hit below shows.
    rift->Explode();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ownerHits, 1) << "the owner hears of its hit";
    Frames(12);  // 0.24 s
    EXPECT_TRUE(alive);
    Frames(4);
    EXPECT_FALSE(alive) << "gone 0.28 s after the explosion";

    sky::Ref<HimekoRift> unexploded = Rift(owner, {0, 5}, {4, 5});
    // The checks bracket the limit: 395 frames are 7.9 s and ten more make 8.1 s.
    Frames(395);
    EXPECT_TRUE(unexploded);
    Frames(10);
    EXPECT_FALSE(unexploded) << "8 s at the latest";
}

TEST_F(EndSkillPieces, TheSweepFollowsItsTargetUntilHalfwayAndStrikesEachCreatureOnce) {
    Controlable* owner = Owner({0, 0});
    int hits = 0;
    Mainbehavier* foe = Foe({4, 0}, {1, 2}, hits);
    HimekoRift* rift = Rift(owner, {4, -9}, {4, 9});
    HimekoSweepLaser* sweep = Sweep(owner, {4, -9}, {4, 9}, rift, 1, true, foe);
    Frames(5);
    // The foe stood at the middle of the path, so its move from x 4 to x 6 must carry the whole
    // path, and the rift with it, two units along.
    foe->transform()->SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_NEAR((sweep->pathStart.x + sweep->pathEnd.x) / 2, 6, 1e-3f) << "tracking before halfway";
    EXPECT_NEAR(rift->start.x, 6, 1e-3f) << "the rift moves with it";
    Frames(40);  // a = 0.92: the slow start is past half its progress
    // Halfway is judged by progress and not by time, so the slow start lets the tracking last
    // beyond half of the second.
    EXPECT_FALSE(sweep->trackedTarget);
    foe->transform()->SetPosition({8, 0, 0});
    Frames(1);
    EXPECT_NEAR(sweep->pathStart.x, 6, 1e-3f) << "no longer following";
    EXPECT_EQ(hits, 1);
}

TEST_F(EndSkillPieces, ADeadTargetIsNotFollowedAndASweepWithoutItsOwnerRemovesItself) {
    Controlable* owner = Owner({0, 0});
    int hits = 0;
    Mainbehavier* foe = Foe({4, 20}, {1, 2}, hits);
    Frames(1);  // the foe takes its health on its first frame
    foe->health = 0;
    // The path is at x 0 and the dead foe at x 4, so any following would show in the start point.
    HimekoSweepLaser* sweep = Sweep(owner, {0, 0}, {0, 1}, nullptr, 1, true, foe);
    Frames(1);
    EXPECT_NEAR(sweep->pathStart.x, 0, 1e-4f);
    sky::Ref<HimekoSweepLaser> alive = sweep;
    sky::Destroy(owner->gameObject());
    Frames(2);
    EXPECT_FALSE(alive) << "its line would stay drawn";
}

TEST_F(EndSkillPieces, TheBeamWidensAndNarrowsAndGoesJustAfterItsSweep) {
    Controlable* owner = Owner({0, 0});
    HimekoSweepLaser* sweep = Sweep(owner, {2, -2}, {2, 2}, nullptr, 0.2f, false, nullptr);
    sky::Ref<HimekoSweepLaser> alive = sweep;
    auto* line = sweep->gameObject()->GetComponent<sky::LineRenderer>();
    Frames(5);  // a = 0.5: the widest
    EXPECT_NEAR(line->widthMultiplier, 0.5f, 1e-3f);
    // An ease-out of the form 1 - (1 - a)^2 gives 1 - 0.25 = 0.75 at half time, where a linear
    // sweep would give 0.5.
    EXPECT_NEAR(sweep->Progress(0.5f), 0.75f, 1e-5f) << "an ease-out without the slow start";
    // Eleven frames are 0.22 s, just past the 0.2 s sweep. The object still exists here, so the
    // flag can be read before the next frames remove it.
    Frames(6);
    EXPECT_TRUE(sweep->finished);
    Frames(4);
    EXPECT_FALSE(alive);
}

}  // namespace
