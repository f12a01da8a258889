/*
 * Plays the Skill action and the parry counter against a simulated scene and judges them by the
 * kit's fields, the clip that is playing and the objects found in the scene. Tests set energy,
 * level or a foe, press an action, then step frames and watch what appears. Spawned things are
 * recognised by their names, tags or the clone flag, since the tests hold no pointer to them. The
 * parry-counter fixture builds on the skill fixture and adds the parry, the wait for Idle and the
 * attack that must follow in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "duz_fixture.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/gamemanager.h"

namespace {

class DuzSkillTest : public DuzFixture {
protected:
    // A spawned copy carries its template's name plus "(Clone)", so the count depends on the copy
    // keeping that name.
    int Live(const char* templateName) const { return CountNamed<sky::Transform>(std::string(templateName) + "(Clone)"); }
    // Clones have the same component type as the hero, so without the isClone check the hero would
    // be counted among them.
    std::vector<duz*> Clones() const {
        std::vector<duz*> out;
        for (duz* d : sky::FindObjectsOfType<duz>())
            if (d->isClone) out.push_back(d);
        return out;
    }
};

TEST_F(DuzSkillTest, BelowThirtyEnergyTheStanceSpendsNothingAndThrowsOneBladeAt76Percent) {
    // Just under the 30 the full skill costs, so the press takes the low-energy branch and enters
    // the counter stance.
    body->energy = 29.9f;
    Press(Action::Skill);
    EXPECT_TRUE(InAnimator(duz::kCounterStance));
    EXPECT_TRUE(kit->normalLowEnergyAlternativeActive);
    // The check comes before the step, so the last look that demands zero blades is still under
    // 0.74 of the clip. The three frames after the loop carry it past 0.76, where one blade must
    // exist.
    while (ClipTime() < 0.74f) {
        EXPECT_EQ(Live(content::kDuzBladeTemplate), 0);
        Frames(1);
    }
    Frames(3);
    EXPECT_EQ(Live(content::kDuzBladeTemplate), 1);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    // The blade may be gone by the time Idle returns, so zero is accepted here; two would mean a
    // second throw.
    EXPECT_LE(Live(content::kDuzBladeTemplate), 1);
    EXPECT_GE(body->energy, 29.9f);  // nothing spent; only the passive trickle came
    EXPECT_LT(body->energy, 32.5f);
    EXPECT_EQ(kit->transformCounter, 0);
    EXPECT_EQ(kit->tally.alternativeSkills, 1);
}

TEST_F(DuzSkillTest, AHitDuringTheStanceBlastsTheAttackerAndStepsBack) {
    Mainbehavier* foe = Foe(4);
    Frames(2);
    // With no energy the press gives the counter stance, the only form of the skill this hit is
    // meant to meet.
    body->energy = 0;
    Press(Action::Skill);
    Frames(5);
    // Taken just before the hit, so that the step back is measured from where the hero stood when
    // struck.
    const float x = hero->transform()->position().x;
    body->gethit(HitFrom(foe));
    Frames(2);
    EXPECT_TRUE(InAnimator(duz::kSkillThrow));
    // Tag and position must both match: a projectile with this tag beside the hero, or another
    // kind at the foe, does not count.
    bool blastAtFoe = false;
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
        if (p->tags == "持续攻击" && std::fabs(p->transform()->position().x - foe->transform()->position().x) < 0.01f)
            blastAtFoe = true;
    EXPECT_TRUE(blastAtFoe);
    Frames(5);
    EXPECT_LT(hero->transform()->position().x, x - 0.2f);  // stepped back, away from the foe on its right
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_EQ(kit->attackIndex, 0);
}

TEST_F(DuzSkillTest, TheFullSkillDashesThriceVanishesSpawnsFiveClonesAndReturns) {
    // Exactly 30 is enough and is spent whole. The tolerance of 0.1 below leaves room for the
    // passive gain.
    body->energy = 30;
    Press(Action::Skill);
    EXPECT_NEAR(body->energy, 0, 0.1f);
    EXPECT_EQ(kit->transformCounter, 1);
    std::vector<std::string> dashes;
    std::vector<float> cloneTimes;
    std::vector<sky::Vec3> clonePlaces;
    std::vector<sky::Ref<duz>> seen;
    sky::Vec3 topCentre;
    bool vanished = false;
    // Watches the skill until its state ends. The cap of 400 frames turns a skill that never ends
    // into failed expectations instead of a hang.
    for (int i = 0; i < 400 && kit->currentState == State::Skill; ++i) {
        for (const char* d : {duz::kSkillDash1, duz::kSkillDash2})
            if (InAnimator(d) && (dashes.empty() || dashes.back() != d || ClipTime() < 0.05f)) {
                // Added only when the clip differs from the last one noted, so a dash that lasts
                // many frames gives one entry and three dashes give three.
                if (dashes.empty() || dashes.back() != d) dashes.push_back(d);
            }
        if (!vanished && !hero->GetComponent<sky::SpriteRenderer>()->enabled()) {
            vanished = true;
            // The hero vanishes 0.3 of the clone radius above the centre of the clones' circle, so
            // taking that height off yields the centre the distances below are measured from.
            topCentre = hero->transform()->position() - sky::Vec3{0, 0.3f * kit->cloneRadius, 0};
        }
        for (duz* c : Clones())
            if (std::find(seen.begin(), seen.end(), sky::Ref<duz>(c)) == seen.end()) {
                // Remembering the clone keeps its time and place to the first frame it was seen;
                // later movement does not alter them.
                seen.push_back(c);
                cloneTimes.push_back(sky::Time::GameTime());
                clonePlaces.push_back(c->transform()->position());  // where it appeared
            }
        Frames(1);
    }
    EXPECT_EQ(dashes, (std::vector<std::string>{"d 1", "d 2", "d 1"}));
    EXPECT_TRUE(vanished);
    ASSERT_EQ(cloneTimes.size(), 5u);
    // Spawns are only seen on whole 0.02 s frames. An interval of 0.15 s is 7.5 frames and so
    // shows as 0.14 or 0.16, which the tolerance of one frame admits.
    for (size_t i = 1; i < cloneTimes.size(); ++i) EXPECT_NEAR(cloneTimes[i] - cloneTimes[i - 1], 0.15f, 0.021f);
    for (const sky::Vec3& p : clonePlaces) {
        EXPECT_NEAR((p - topCentre).Length(), 2, 1e-3f);
        EXPECT_GE(p.y, topCentre.y - 1e-3f);  // the upper half circle
    }
    // It reappears in the air: Idle, then the fall to the ground.
    EXPECT_EQ(kit->currentState, State::Fall);
    EXPECT_GE(FramesUntil(State::Idle), 0);
    EXPECT_TRUE(hero->GetComponent<sky::SpriteRenderer>()->enabled());
    EXPECT_EQ(kit->tally.clonesSpawned, 5);
    Seconds(2.2f);
    EXPECT_TRUE(Clones().empty());  // each lives 2 s
}

TEST_F(DuzSkillTest, TheDodgeRewardComesOncePerSkillWithAStackAtUpgradeFour) {
    body->Level = 4;
    body->energy = 30;
    Mainbehavier* foe = Foe(3);
    Press(Action::Skill);  // one pip for the skill itself
    Frames(2);
    // Four hits in one skill earn a single reward: one pip for the skill plus one for the dodge
    // makes 2, with one stack instead of four.
    for (int i = 0; i < 4; ++i) body->gethit(HitFrom(foe));
    EXPECT_EQ(kit->transformCounter, 2);
    EXPECT_EQ(kit->guanzhiStacks, 1);
}

class DuzParryCounterTest : public DuzSkillTest {
protected:
    // Parries the foe's hit, waits, then attacks; the hero's feet after the approach.
    void ParryAndCounter(Mainbehavier* foe) {
        // An ASSERT that fails in here leaves only this helper, and the calling test runs on. The
        // wait for Idle matters because the attack must start from a finished parry.
        kit->ParryAttack(HitFrom(foe));
        ASSERT_GE(FramesUntil(State::Idle), 0);
        Press(Action::Attack);
        ASSERT_TRUE(InAnimator(duz::kParryCounter));
    }
    // Uses the same bounds lookup as the approach. It returns a value, so it can only use EXPECT:
    // a failed lookup is reported and the default bounds are used.
    float Feet(sky::Transform* t) const {
        sky::Bounds2D b;
        EXPECT_TRUE(duz::TryGetApproachBodyBounds(t, b));
        return b.min().y;
    }
};

TEST_F(DuzParryCounterTest, ItLandsTwoUnitsOnTheSideTheEnemyFacesFeetLevel) {
    // The foe stands at 6 and faces left, so the landing spot is 6 - 2 = 4, with the hero looking
    // right at it.
    Mainbehavier* foe = Foe(6, -1);
    Frames(2);
    ParryAndCounter(foe);
    Frames(12);
    EXPECT_NEAR(hero->transform()->position().x, 4, 0.05f);
    EXPECT_NEAR(Feet(hero->transform()), Feet(foe->transform()), 0.05f);
    EXPECT_GT(body->direction, 0);  // facing the foe
}

TEST_F(DuzParryCounterTest, ItNeverEndsInsideAStep) {
    MakeStep(2.5f, 5.5f, 1);  // the spot in front of the foe is on a step
    Mainbehavier* foe = Foe(6, -1);
    Frames(2);
    ParryAndCounter(foe);
    // Looks at each frame and not just the last, so a hero that sinks into the step and is lifted
    // out later still fails. Only frames between x 3 and 5 count, where the step is surely below.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        if (std::fabs(hero->transform()->position().x - 4) < 1) {
            EXPECT_GE(Feet(hero->transform()), kGroundTop + 1 - 0.03f) << i;
        }
    }
}

TEST_F(DuzParryCounterTest, ItTakesPointOneTwoSecondsOfRealTimeInSlowMotion) {
    Mainbehavier* foe = Foe(6, -1);
    Frames(2);
    kit->ParryAttack(HitFrom(foe));
    ASSERT_GE(FramesUntil(State::Idle), 0);
    // Slowed only after the parry has ended, so that the approach alone runs in slow motion.
    gamemanager::SetGameplayTimeScale(0.4f);
    Frames(1);
    Press(Action::Attack);
    // In real time 0.12 s is 6 frames of 0.02 s. Were the approach slowed by the 0.4 scale it
    // would need 0.3 s, or 15 frames, far outside the tolerance.
    int frames = 0;
    while (kit->parryCounterMoveCoroutine.IsSet() && frames < 50) Frames(1), ++frames;
    EXPECT_NEAR(frames * kFrame, 0.12f, 0.021f);
    // Undoes the slow motion, which is set through a static function and not on this hero.
    gamemanager::SetGameplayTimeScale(1);
}

TEST_F(DuzParryCounterTest, ADestroyedEnemyEndsTheApproachAtOnce) {
    Mainbehavier* foe = Foe(6, -1);
    Frames(2);
    ParryAndCounter(foe);
    Frames(1);
    // One frame into the approach. The tolerance below admits a little movement before the loss of
    // the foe is noticed, but not the rest of the way to x 4.
    const float x = hero->transform()->position().x;
    sky::Destroy(foe->gameObject());
    Frames(3);
    EXPECT_FALSE(kit->parryCounterMoveCoroutine.IsSet());
    EXPECT_NEAR(hero->transform()->position().x, x, 0.3f);
}

}  // namespace
