// The dragon's beam: its strikes and their rhythm, tracking and aiming within
// their bands, the short way round, the widths, the material angle, the box
// that follows the drawn beam and strikes nothing while the beam is hidden.
#include "tests/game/enemies/dozezi/dozezi_fixture.h"

#include <algorithm>
#include <array>

#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace {

class DozeziBeam : public DozeziFixture {
protected:
    // An engaged dragon, idle, hovering at (0, 5) in the given stance and facing.
    void Ready(bool sideStance, float facing) {
        MakeDragon();
        Engage(4);
        Seconds(7);
        brain->resetstatus();
        brain->attacktime = 0;
        brain->side = sideStance;
        brain->direction = facing;
        body->direction = facing;
        sky::Vec3 s = brain->selfscale;
        // In the side stance the sign of the x scale carries the facing, so the sprite and its
        // children are mirrored. The front stance keeps the scale as it is.
        s.x = sideStance ? facing * std::fabs(s.x) : s.x;
        brain->transform()->SetLocalScale(s);
        Hover();
        Steps(1);
    }
    // Pins the transform and the rigidbody together and clears the velocity. Called before each
    // step, it keeps the beam's origin from drifting, so the angles and lengths measured in the
    // tests depend on the target alone.
    void Hover() {
        brain->transform()->SetPosition({0, 5, 0});
        brain->rb->SetPosition({0, 5});
        brain->rb->SetVelocity({0, 0});
    }
    // Starts a beam attack and takes it past its aiming until its clip turns the beam on.
    void Fire() {
        brain->StartAttack(brain->side ? 1 : 2);
        brain->attacktime = 100;  // held open: the test ends it
        // Aiming lasts 0.5 s in the side stance and 1.2 s in the front one. The loop waits for
        // both that time and the clip's event, for at most 150 steps, or 3 s.
        const float prepare = brain->side ? 0.5f : 1.2f;
        for (int i = 0; i < 150 && (brain->attackduration < prepare || !brain->laserattack); ++i) {
            Hover();
            Steps(1);
        }
        // If the clip hasn't turned the beam on by then, it is turned on by hand, so the caller
        // gets a burning beam either way.
        if (!brain->laserattack) brain->enablelaser();
    }
    // The angle the beam is drawn at is the sum of both parts. The tracking band and the material
    // angle are checked against this sum, not against laserdirection alone.
    float Beam() const { return brain->laserdirection + brain->laserdirectionextra; }
};

TEST_F(DozeziBeam, StrikesEveryNinthStepAndCarriesTheCountIntoTheNextBeam) {
    Ready(false, 1);
    PlaceHero(0.5f);
    Fire();
    std::vector<int> strikes;
    for (int step = 0; step < 60; ++step) {
        Hover();
        const float before = brain->count;
        Steps(1);
        // The count grows between strikes and falls when one is made, so a drop across a single
        // step marks a strike.
        if (brain->count < before) strikes.push_back(step);
    }
    ASSERT_GE(strikes.size(), 5u);
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_EQ(strikes[i] - strikes[i - 1], 9);
    EXPECT_GT(hitsTaken, 0);
    const float carried = brain->count;
    brain->disablelaser();
    // Less than one step of time is left, so the next step ends the attack. The count must come
    // through that end, the new start and the new aiming unchanged.
    brain->attacktime = 0.01f;
    Steps(1);
    Fire();
    EXPECT_FLOAT_EQ(brain->count, carried);
}

struct TrackCase {
    bool side;
    float facing;
    float targetX, targetY;
};

TEST_F(DozeziBeam, TrackingStaysWithinItsBandInBothStancesAndFacings) {
    // Most targets lie level with the dragon or above it, far to one side or even behind its
    // facing, so an unlimited aim would leave the band.
    const TrackCase cases[] = {{false, 1, -30, 5}, {false, 1, 30, 5},  {false, -1, 0, -3}, {true, 1, 30, 5},
                               {true, 1, -30, 8},  {true, -1, -30, 5}, {true, -1, 30, 5},  {true, -1, -1, -3}};
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.facing << " " << c.targetX << "," << c.targetY);
        Ready(c.side, c.facing);
        PlaceHero(c.targetX, c.targetY);
        Fire();
        float low = 1e9f, high = -1e9f;
        for (int step = 0; step < 150 && brain->laserattack; ++step) {
            Hover();
            Steps(1);
            low = std::min(low, Beam());
            high = std::max(high, Beam());
        }
        // The band reaches 60 degrees to either side of straight down, which is -90. The small
        // margin allows for float rounding only.
        EXPECT_GE(low, -150.001f);
        EXPECT_LE(high, -29.999f);
        // Each case makes its own dragon. The old one is removed, and a step is run, before the
        // next is created.
        sky::Destroy(brain->gameObject());
        Steps(1);
    }
}

TEST_F(DozeziBeam, AFrontBeamAimsWithinItsHoldBand) {
    for (float targetX : {-40.0f, 40.0f}) {
        SCOPED_TRACE(targetX);
        Ready(false, 1);
        PlaceHero(targetX, 5);
        brain->StartAttack(2);
        // These 55 steps are 1.1 s, short of the 1.2 s of aiming, so only the hold band is tested
        // and not the tracking after it.
        for (int step = 0; step < 55; ++step) {
            Hover();
            Steps(1);
            EXPECT_GE(brain->laserdirection, -140.001f);
            EXPECT_LE(brain->laserdirection, -29.999f);
        }
        // A level target far to the left would need about -180 and is held at -140. One far to the
        // right would need about 0 and is held at -30.
        EXPECT_NEAR(brain->laserdirection, targetX < 0 ? -140 : -30, 0.5f);
        sky::Destroy(brain->gameObject());
        Steps(1);
    }
}

TEST_F(DozeziBeam, ALeftFacingSideBeamTakesTheShortWayToALevelTarget) {
    Ready(true, -1);
    PlaceHero(-20, 5.3f);  // left, a little above the beam origin: the aim is just under +180
    brain->StartAttack(1);
    EXPECT_FLOAT_EQ(brain->laserdirection, -180);
    for (int step = 0; step < 20; ++step) {
        Hover();
        Steps(1);
        // The aim just under +180 is the same as just under -180, a turn of a degree or so. The
        // long way round would raise the angle past -175 at once. The angle isn't wrapped, so
        // values below -180 are expected.
        EXPECT_LT(brain->laserdirection, -175);
        EXPECT_GT(brain->laserdirection, -190);
    }
}

TEST_F(DozeziBeam, WidthsGrowTowardThreeWithTheAngleOnEveryMaterialThenFade) {
    Ready(false, 1);
    PlaceHero(2);
    Fire();
    float last = Line()->startWidth;
    EXPECT_LT(last, 0.7f);  // from 0, a fifth of the way per step
    for (int step = 0; step < 40; ++step) {
        Hover();
        Steps(1);
        EXPECT_GT(Line()->startWidth, last);
        EXPECT_LT(Line()->startWidth, 3);
        last = Line()->startWidth;
    }
    // Each step closes a fifth of the gap to 3. After 40 steps at most 3 x 0.8^40, about 0.0004,
    // remains.
    EXPECT_NEAR(last, 3, 0.01f);
    EXPECT_FLOAT_EQ(Line()->endWidth, Line()->startWidth);
    EXPECT_FLOAT_EQ(Line()->textureScale.x, 1 / Line()->startWidth);
    EXPECT_FLOAT_EQ(Line()->textureScale.y, 1);
    // With two materials or more, the loop below shows that the angle reaches all of them and not
    // just the first.
    ASSERT_GE(Line()->materials().size(), 2u);
    for (const sky::MaterialPtr& m : Line()->materials()) EXPECT_FLOAT_EQ(m->GetFloat(Dozezi::kAngleProperty), Beam());
    EXPECT_TRUE(brain->shooteffect->activeSelf());
    EXPECT_TRUE(brain->shooteffectend->activeSelf());
    brain->disablelaser();
    Hover();
    Steps(1);
    // The fade runs at the same rate toward 0: one step takes a width of about 3 down to about
    // 2.4.
    EXPECT_NEAR(Line()->startWidth, last * 0.8f, 1e-4f);
    EXPECT_FALSE(brain->shooteffect->activeSelf());
    EXPECT_FALSE(brain->shooteffectend->activeSelf());
}

// Every point of the drawn beam up to 85 % of its length lies in the box.
bool BoxCoversTheBeam(const sky::LineRenderer& line, sky::BoxCollider2D& box) {
    const sky::Vec3 a = line.GetPosition(0), b = line.GetPosition(1);
    for (float t = 0.05f; t <= 0.85f; t += 0.1f) {
        const sky::Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        std::array<sky::Collider2D*, 16> found{};
        const int n = sky::Physics2D::OverlapPoint(p, found, sky::QueryFilter::All());
        // Only the first n entries were filled by the query, so the search stops there.
        if (std::find(found.begin(), found.begin() + n, &box) == found.begin() + n) return false;
    }
    return true;
}

struct CoverCase {
    bool side;
    float facing;
    float targetX;
};

TEST_F(DozeziBeam, TheBoxSitsOnTheDrawnBeamInBothStancesAndFacings) {
    const CoverCase cases[] = {{false, 1, 6}, {false, 1, -6}, {true, 1, 12}, {true, -1, -12}};
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.facing << " " << c.targetX);
        Ready(c.side, c.facing);
        PlaceHero(c.targetX);
        Fire();
        for (int step = 0; step < 30; ++step) {
            Hover();
            Steps(1);
        }
        sky::BoxCollider2D* box = brain->attackarea.Get();
        const sky::Vec3 a = Line()->GetPosition(0), b = Line()->GetPosition(1);
        const float length = sky::Vec2::Distance({a.x, a.y}, {b.x, b.y});
        EXPECT_NEAR(box->size().y, 0.9f * length, 0.05f * length + 0.05f);
        // An offset of minus half the length puts the box's near edge at its own origin, with the
        // rest along its negative y axis. It covers nine tenths of the beam, which is why the
        // sampled points stop at 85 %.
        EXPECT_NEAR(box->offset().y, -0.5f * box->size().y, 1e-4f);
        EXPECT_TRUE(BoxCoversTheBeam(*Line(), *box));
        sky::Destroy(brain->gameObject());
        Steps(1);
    }
}

TEST_F(DozeziBeam, AHiddenBeamStrikesNothing) {
    Ready(false, 1);
    PlaceHero(0.3f);
    Fire();
    // Twelve steps are longer than the nine between two strikes, so at least one strike falls
    // inside them.
    for (int step = 0; step < 12; ++step) {
        Hover();
        Steps(1);
    }
    const int struck = hitsTaken;
    EXPECT_GT(struck, 0);
    brain->disablelaser();
    brain->resetstatus();
    EXPECT_FALSE(brain->laser->activeSelf());
    Steps(1);
    // Health is read after the beam is off and a step has passed, so damage from the earlier
    // strikes can't blur the comparison. The strike is then called directly.
    const float health = hero->health;
    body->StartAttacking();
    EXPECT_FLOAT_EQ(hero->health, health);
}

TEST_F(DozeziBeam, MissingHeadBeamAndEffectsAreSkipped) {
    Ready(false, 1);
    PlaceHero(1);
    // These three objects are destroyed while the brain still refers to them, whereas the particle
    // and the attack area below are set to null. Both kinds of absence must be skipped while the
    // beam aims, burns and tracks.
    for (sky::SceneObject* o : {brain->head.Get(), brain->shooteffect.Get(), brain->shooteffectend.Get()})
        sky::Destroy(o);
    body->particle = nullptr;
    brain->attackarea = nullptr;
    Steps(1);
    Fire();
    for (int step = 0; step < 100; ++step) {
        Hover();
        Steps(1);
    }
    EXPECT_EQ(Lines(sky::LogLevel::Error), 0);
}

}  // namespace
