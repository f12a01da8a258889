// The dragon's wind rain and wind bullets, the rush, and the hover strike's approach.
#include "tests/game/enemies/dozezi/dozezi_fixture.h"

#include <set>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

class DozeziAttacks : public DozeziFixture {
protected:
    // An engaged dragon, idle, in the front stance.
    void Ready() {
        MakeDragon();
        Engage(4);
        // Seven seconds are 350 steps, enough for the ambush to run out. The reset and the zero
        // attack time then leave the dragon idle, whatever attack had begun meanwhile.
        Seconds(7);
        brain->resetstatus();
        brain->attacktime = 0;
        Steps(1);
    }
    // Holds the clock in a quiet attack that steers nothing and starts nothing.
    void Quiet() {
        brain->attacktype = 4;
        // No test here runs for 100 s, so the clock never reaches the point of choosing another
        // attack.
        brain->attacktime = 100;
    }
};

TEST_F(DozeziAttacks, ARainFallsForThirteenSecondsPastItsAttackAtItsOwnRhythm) {
    Ready();
    PlaceHero(4);
    brain->StartAttack(3);
    ASSERT_EQ(brain->attacktype, 3);
    // A bolt stays alive over many steps. Its instance ID lets it through once only, so it is
    // measured on the step it appears, before its flight has changed its height.
    std::set<int> seen;
    std::vector<int> boltSteps;
    int step = 0;
    bool ended = false, rainingAtEnd = false;
    // The rain flag is still false at the start, since the rain begins 3 s into the attack. The
    // first 200 steps, 4 s, therefore run regardless. After that the loop follows the flag, with
    // 1200 steps as a limit.
    for (; step < 1200 && (step < 200 || brain->rain); ++step) {
        Steps(1);
        // This must be noted before Quiet below, which overwrites both the attack type and its
        // time.
        if (brain->attacktype == 3 && brain->attacktime <= 0 && !ended) {
            ended = true;
            rainingAtEnd = brain->rain;
        }
        if (brain->attacktime <= 0) Quiet();
        const sky::Vec2 dragon = DragonAt();
        for (射弹移动轨迹* bolt : Shots()) {
            if (bolt->tags != Dozezi::kRainFlight || !seen.insert(bolt->GetInstanceID()).second) continue;
            boltSteps.push_back(step);
            const sky::Vec3 p = bolt->transform()->position();
            const float dx = p.x - dragon.x;
            EXPECT_GE(dx, -15.01f);
            EXPECT_LE(dx, 14.01f);
            // Bolts fall in whole-unit columns, from 15 left of the dragon to 14 right of it.
            EXPECT_NEAR(dx, std::round(dx), 0.05f);
            EXPECT_NEAR(p.y, dragon.y + 10, 0.05f);
            EXPECT_FLOAT_EQ(bolt->angle, -90);
            EXPECT_NEAR(bolt->transform()->eulerAngles().z, 45, 1e-3f);
            EXPECT_FLOAT_EQ(bolt->damage, 0.59999996f * body->ATK());
            EXPECT_FLOAT_EQ(bolt->speed, 30);
            EXPECT_EQ(bolt->enemytag, "Player");
            EXPECT_EQ(bolt->CurrentElement, Mainbehavier::Element::风);
            EXPECT_EQ(bolt->gameObject()->GetComponent<sky::SpriteRenderer>()->sprite(), brain->sprite);
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(rainingAtEnd);  // the attack ended while the rain still fell
    ASSERT_EQ(boltSteps.size(), 59u);  // 0.02 added ten times stays under 0.2: a bolt every eleventh step
    // The 650 steps of rain hold 59 full gaps of eleven steps, with one step left over. Steps are
    // numbered from 0, so the first bolt falls on step 160.
    for (size_t i = 1; i < boltSteps.size(); ++i) EXPECT_EQ(boltSteps[i] - boltSteps[i - 1], 11);
    // The rain began at 3 s into the attack and ran 13 s.
    EXPECT_NEAR(boltSteps.front(), 150 + 10, 2);
    EXPECT_NEAR(step, 150 + 650, 3);
}

TEST_F(DozeziAttacks, WindBulletsChargeTowardTheTargetWithinFiveDegrees) {
    Ready();
    Quiet();
    PlaceHero(8);
    // The bullets are summoned directly and no step runs before the checks, so their positions are
    // still the ones they were created at.
    for (int i = 0; i < 12; ++i) brain->SummonWindBullet();
    const std::vector<射弹移动轨迹*> bullets = Shots();
    ASSERT_EQ(bullets.size(), 12u);
    const sky::Vec2 dragon = DragonAt();
    for (射弹移动轨迹* b : bullets) {
        EXPECT_EQ(b->tags, Dozezi::kBulletFlight);
        EXPECT_FLOAT_EQ(b->speed, 3);
        EXPECT_FLOAT_EQ(b->strength, 10);
        EXPECT_EQ(b->data.selfhm, Mainbehavier::hitmode::z重击);
        EXPECT_FLOAT_EQ(b->damage, body->ATK());
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2);
        EXPECT_EQ(b->gameObject()->GetComponent<sky::SpriteRenderer>()->sprite(), brain->sprite2);
        const sky::Vec3 p = b->transform()->position();
        EXPECT_GE(p.x - dragon.x, -5.01f);
        EXPECT_LE(p.x - dragon.x, 4.01f);
        EXPECT_GE(p.y - dragon.y, -0.01f);
        EXPECT_LE(p.y - dragon.y, 4.01f);
        // The aim is taken from each bullet's own position, not from the dragon's. DeltaAngle
        // compares across the half turn: an aim of 179 and an angle of -178 differ by 3 degrees,
        // not 357.
        const float aim = body->directionfacetotarget(hero->gameObject(), p);
        EXPECT_LE(std::fabs(sky::Mathf::DeltaAngle(aim, b->angle)), 5.001f);
    }
}

TEST_F(DozeziAttacks, WithoutItsTemplateTheDragonFiresNothingAndSaysSoOnce) {
    Ready();
    Quiet();
    brain->energyball = nullptr;
    // Three rounds of two calls miss the template six times, and the log may still hold only one
    // line about it.
    for (int i = 0; i < 3; ++i) {
        brain->SummonWindBullet();
        brain->windrain();
    }
    EXPECT_TRUE(Shots().empty());
    int warnings = 0;
    for (const sky::LogLine& l : log.Lines()) warnings += l.text.find("energyball") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(DozeziAttacks, TheRushSpeedsUpForASecondThenSlowsToItsEnd) {
    Ready();
    // Stance and facing are set by hand, and the brain and the body must agree on the direction
    // before the rush starts.
    brain->side = true;
    brain->direction = 1;
    body->direction = 1;
    PlaceHero(4);
    brain->StartAttack(2);
    ASSERT_EQ(brain->attacktype, 2);
    std::vector<float> speeds;
    while (brain->attacktime > 0 && brain->attackduration < 5) {
        // The hero is kept three units to the right of the dragon however far it has rushed, so it
        // is never overtaken.
        PlaceHero(brain->transform()->position().x + 3);
        Steps(1);
        speeds.push_back(brain->rushspeed);
        // The rush is over once rotateable is set again after the first second. The limit of 5 s
        // in the loop condition is only a backstop.
        if (brain->attackduration >= 1 && brain->rotateable) break;
    }
    ASSERT_GT(speeds.size(), 60u);
    // 50 steps of +1 between 1 s and 2 s, then -0.7 a step until at or below 0.
    float peak = 0;
    for (float s : speeds) peak = std::max(peak, s);
    EXPECT_NEAR(peak, 50, 1.01f);
    EXPECT_TRUE(brain->rotateable);
    EXPECT_FLOAT_EQ(brain->rushspeed, 0);
    int falling = 0;
    for (size_t i = 1; i < speeds.size(); ++i)
        if (speeds[i] < speeds[i - 1] && speeds[i] > 0) {
            EXPECT_NEAR(speeds[i - 1] - speeds[i], 0.7f, 1e-3f);
            ++falling;
        }
    // From 50, seventy-one drops of 0.7 take off 49.7 and leave 0.3. The next drop ends at 0 and
    // isn't counted, because the loop takes only speeds above 0.
    EXPECT_NEAR(falling, 71, 1);
}

TEST_F(DozeziAttacks, TheHoverStrikeClosesOnItsPointInItsFirstMoments) {
    Ready();
    PlaceHero(10);
    brain->StartAttack(1);
    ASSERT_EQ(brain->attacktype, 1);
    const sky::Vec2 goal = brain->targetposition;
    EXPECT_NEAR(goal.x, 10, 0.01f);
    // The strike's point lies 4 above the ground under the hero, not above the hero itself.
    EXPECT_NEAR(goal.y, kGroundTop + 4, 0.01f);
    Seconds(0.7f);
    EXPECT_NEAR(DragonAt().x, goal.x, 0.05f);
    EXPECT_NEAR(DragonAt().y, goal.y, 0.05f);
    EXPECT_NEAR(brain->rb->velocity().x, 0, 1e-3f);
}

}  // namespace
