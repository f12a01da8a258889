/*
 * Checks what the kit spawns or attaches: blades, the hanging sword volley, effects, streams,
 * trails and the upward fountain of swords. Tests call the kit's spawning methods directly, step
 * frames, and find the copies by component type and name. Timings are read from game time or from
 * a running tally, so they are exact only to about one frame. The last test takes the templates
 * away piece by piece and follows the number of logged errors, which adds up from step to step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "duz_fixture.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"

namespace {

class DuzSwordsTest : public DuzFixture {
protected:
    template <class T>
    std::vector<T*> Spawned(const char* templateName) const {
        // Type and name must both match, as several templates can carry the same projectile
        // component.
        std::vector<T*> out;
        for (T* c : sky::FindObjectsOfType<T>())
            if (c->gameObject()->name() == std::string(templateName) + "(Clone)") out.push_back(c);
        return out;
    }
    // Counts since the log was last cleared, so successive expectations in a test are running
    // totals.
    int Errors() const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines()) n += l.level == sky::LogLevel::Error;
        return n;
    }
};

TEST_F(DuzSwordsTest, BladesFlyAlongTheirDirection) {
    struct Case {
        // A zero direction falls back to flying right. Straight up has no horizontal side and
        // keeps the status direction at 1 while the angle becomes 90.
        sky::Vec2 direction;
        float statusDirection, angle;
    };
    for (Case c : {Case{{0, 0}, 1, 0}, Case{{-1, 0}, -1, 180}, Case{{0, 1}, 1, 90}}) {
        sky::SceneObject* copy = kit->SpawnBladeProjectile(c.direction, 1, 1, {}, 1, nullptr);
        ASSERT_NE(copy, nullptr);
        auto* blade = copy->GetComponent<射弹移动轨迹>();
        EXPECT_EQ(blade->tags, "MagicBullet");
        EXPECT_FLOAT_EQ(blade->direction.x, c.statusDirection) << c.direction.x;
        // Folds the angle into 0 to 360, so that -180 and 180 pass as the same heading: -180 + 360
        // = 180, and 540 leaves 180 as well.
        EXPECT_NEAR(std::fmod(blade->angle + 360, 360), c.angle, 1e-3f) << c.direction.x;
        EXPECT_FLOAT_EQ(blade->speed, 80);
        EXPECT_EQ(blade->groundImpactFxName, "发射");
        EXPECT_FALSE(blade->throughwall);
        sky::Destroy(copy);
    }
}

TEST_F(DuzSwordsTest, TheVolleyFacingLeftHangsEightSwordsBehindTheHero) {
    body->FacetoDirection(-1);
    const float x = hero->transform()->position().x;
    kit->Skill1();
    std::vector<float> times;
    std::vector<sky::Ref<飞剑射弹>> seen;
    // Eight swords at 0.05 s need about 0.4 s; 40 frames give twice that before the count below
    // fails.
    for (int i = 0; i < 40 && times.size() < 8; ++i) {
        for (飞剑射弹* s : Spawned<飞剑射弹>(content::kDuzSwordTemplate)) {
            // Measured only when first seen: later its delay has run down and it has flown off.
            if (std::find(seen.begin(), seen.end(), sky::Ref<飞剑射弹>(s)) != seen.end()) continue;
            seen.push_back(s);
            times.push_back(sky::Time::GameTime());
            EXPECT_NEAR(s->transform()->position().x, x + 2.5f, 0.05f);  // behind a hero facing left
            EXPECT_NEAR(s->launchDelay, 0.2f, 0.021f);                    // hanging before it flies
            EXPECT_NE(s->gameObject()->GetComponent<sky::TrailRenderer>(), nullptr);
        }
        Frames(1);
    }
    ASSERT_EQ(times.size(), 8u);
    // An interval of 0.05 s is 2.5 frames, so it shows as 0.04 or 0.06.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.05f, 0.021f);
    // The mark's name depends on which template is in use, so both names are added up: one mark to
    // each of the eight swords.
    EXPECT_EQ(CountNamed<sky::Transform>("蓄力Mark(Clone)") + CountNamed<sky::Transform>("DuzTestMark(Clone)"), 8);
}

TEST_F(DuzSwordsTest, EffectsLastOnePointFiveSecondsAndStreamsTurnWithTheHero) {
    // Looked for at 1.4 s and again at 1.6 s, which brackets the 1.5 s life. The effect is
    // searched among the hero's children, so it must be attached to him.
    kit->PlayFx(3);
    ASSERT_EQ(hero->transform()->Find("FenShui3(Clone)") != nullptr, true);
    Seconds(1.4f);
    EXPECT_NE(hero->transform()->Find("FenShui3(Clone)"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(hero->transform()->Find("FenShui3(Clone)"), nullptr);

    body->FacetoDirection(-1);
    // Both are asked for while the hero faces left: 7 then spawns the left stream, and 5 the right
    // one.
    struct Case {
        int asked;
        const char* spawned;
    };
    for (Case c : {Case{7, "SwordFlowLeft(Clone)"}, Case{5, "SwordFlowRight(Clone)"}}) {
        kit->SummonSwordFlow(c.asked);
        Frames(1);
        EXPECT_EQ(CountNamed<sky::Transform>(c.spawned), 1) << c.asked;
        Seconds(1.2f);  // faded and removed
        EXPECT_EQ(CountNamed<sky::Transform>(c.spawned), 0) << c.asked;
    }
}

TEST_F(DuzSwordsTest, ATrailWithoutItsOwnMaterialTakesTheBladeSprites) {
    // Without a material of its own the trail must borrow the one on the blade's sprite.
    kit->swordTrailMaterial = nullptr;
    sky::SceneObject* sword = sky::SceneObject::Create("Sword");
    auto* sprite = sword->AddComponent<sky::SpriteRenderer>();
    sprite->sortingOrder = 7;
    kit->ConfigureSwordTrail(*sword);
    auto* trail = sword->GetComponent<sky::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->sharedMaterial(), kit->blade->GetComponent<sky::SpriteRenderer>()->sharedMaterial());
    // One below the sword's 7, so the trail is drawn behind the blade.
    EXPECT_EQ(trail->sortingOrder, 6);
    EXPECT_FLOAT_EQ(trail->time, 0.14f);
    EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(0), 0.35f);
    EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(1), 0);
}

// The fountain counts frame times, not the interval: with 0.02 s frames and a
// sword every 0.2 s it would take 50 spawns (10 s) to reach its 1 s.
TEST_F(DuzSwordsTest, TheFountainRunsUntilStoppedOrItsFrameTimesReachASecond) {
    kit->StartSpawningUpSwords();
    // A sword comes at once and then at 0.2, 0.4, 0.6, 0.8 and 1.0 s, which makes 6 by 1.05 s.
    Seconds(1.05f);
    EXPECT_EQ(kit->tally.swordsSpawned, 6);
    kit->StopSpawningUpSwords();
    // Long enough for two more swords, had the stop not worked.
    Seconds(0.5f);
    EXPECT_EQ(kit->tally.swordsSpawned, 6);
    kit->StartSpawningUpSwords2(0.01f, 6);  // one spawn per 0.02 s frame: 50 frames reach the second
    Seconds(1.5f);
    // The six swords of the first run are still in the tally. One spawn of slack covers rounding
    // when 0.02 is summed up to 1.
    EXPECT_NEAR(kit->tally.swordsSpawned - 6, 50, 1);
}

TEST_F(DuzSwordsTest, MissingPiecesAreReportedAndNothingIsSpawned) {
    log.Clear();
    kit->PlaySound2(9);  // past the sounds list
    EXPECT_EQ(log.Lines().size(), 1u);

    // Leaves indices 0 to 7; the stream for a hero facing left lies beyond them.
    kit->Effects.resize(8);  // no left-facing stream
    body->FacetoDirection(-1);
    kit->SummonSwordFlow(7);
    EXPECT_EQ(Errors(), 1);

    kit->bladeScript.clear();
    kit->blade = nullptr;
    kit->Cloneprefab = nullptr;
    for (int i = 0; i < 2; ++i) {  // reported once per field
        kit->ShootAOE({0, 0});
        EXPECT_EQ(kit->ShootSword({1, 0}, {}, 0), nullptr);
        EXPECT_EQ(kit->SpawnBladeProjectile({1, 0}, 1, 1, {}, 1, nullptr), nullptr);
    }
    // The three calls are made twice but add three errors, not six: 1 + 3 = 4.
    EXPECT_EQ(Errors(), 4);
    body->energy = 30;
    body->FacetoDirection(1);
    Press(Action::Skill);  // the skill goes on without clones
    ASSERT_GE(FramesUntil(State::Idle, 600), 0);
    EXPECT_EQ(kit->tally.clonesSpawned, 0);
    // The skill would have spawned five clones, yet the missing template is reported once,
    // bringing the total to 5.
    EXPECT_EQ(Errors(), 5);
}

}  // namespace
