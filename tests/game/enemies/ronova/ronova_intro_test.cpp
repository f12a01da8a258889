// The intro (hidden until the first burst, standing, sitting, the camera
// pushed and released), the sit-down after a standing cast, the arena's
// stage script and the ordinary death.
#include <algorithm>

#include "engine/cameras/virtual_camera.h"
#include "game/enemies/ronova/ronova_arena_stage.h"
#include "game/render/cameramain.h"
#include "game/team/character_switch_placement.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaIntroTest : public RonovaBossFixture {
protected:
    Cameramain* camera = nullptr;
    void MakeCamera() {
        sky::SceneObject* rig = sky::SceneObject::Create("CameraRig");
        camera = rig->AddComponent<Cameramain>();
        // A single known size, so the test can tell whether the intro's own size has been taken
        // away again.
        camera->Flist = {7.5f};
    }
    bool Shown() const { return brain->sprite->enabled(); }
    // Searches the whole target list, since the boss need not be the camera's first or only
    // target.
    bool CameraOnBoss() const {
        return std::any_of(camera->Tlist.begin(), camera->Tlist.end(),
                           [&](const sky::Ref<sky::Transform>& t) { return t.Get() == brain->transform(); });
    }
};

TEST_F(RonovaIntroTest, TheBossEmergesFromItsBurstStandsSitsAndGivesTheCameraBack) {
    MakeCamera();
    PlaceHero(-6);
    // The hero stands near the boss through the whole intro, and invincibility keeps a hit from
    // ending the scene early.
    hero->isInvincible = true;
    MakeBoss({Skill::R05Domain, Skill::R01Crystal}, true);
    EXPECT_FALSE(Shown());
    Steps(1);
    ASSERT_EQ(brain->CurrentSkill(), Skill::R05Domain);
    EXPECT_TRUE(brain->introCast);
    EXPECT_TRUE(CameraOnBoss());
    EXPECT_FLOAT_EQ(camera->Flist.front(), brain->introCameraSize);
    // The boss stays hidden through the wind-up and has to be visible once the burst turns active.
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 200));
    EXPECT_TRUE(Shown());
    // introOutro goes back to 0 when the stand and the sit-down are over, which the counting loop
    // below waits for.
    EXPECT_EQ(brain->introOutro, 1);
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Idle; }, 400));
    // Standing 0.8 s, then seated 0.5 s; no cast meanwhile, the camera still on her.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { ++frames; return brain->introOutro == 0; }, 200));
    // 0.8 + 0.5 = 1.3 s; three steps either way allow for changes that fall on step boundaries.
    EXPECT_NEAR(frames * kStep, brain->introStandTime + brain->introSitTime, 3 * kStep);
    EXPECT_FALSE(CameraOnBoss());
    // The whole list is compared, so a size left behind by the intro would fail even if it were
    // not in front.
    EXPECT_EQ(camera->Flist, std::vector<float>{7.5f});
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Windup; }, 120));
    EXPECT_EQ(brain->CurrentSkill(), Skill::R01Crystal);
}

TEST_F(RonovaIntroTest, WithoutADomainClipTheBossShowsOneFrameAfterTheRefusedCastAndFights) {
    PlaceHero(-6);
    hero->isInvincible = true;
    // The intro opens with the domain skill, which this boss lacks. If showing the boss depended
    // on that burst alone, it would stay hidden for good.
    MakeBoss({Skill::R01Crystal}, true);
    EXPECT_FALSE(Shown());
    Steps(1);  // the refused intro cast
    Steps(1);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Windup; }, 120));
    EXPECT_EQ(brain->CurrentSkill(), Skill::R01Crystal);
}

TEST_F(RonovaIntroTest, OnlyAPhaseOneStandingCastSitsDownAfterwards) {
    struct Case {
        Skill skill;
        bool phaseTwo;
        bool sits;
    } cases[] = {{Skill::R01Crystal, false, true}, {Skill::R03Cross, false, false}, {Skill::R01Crystal, true, false}};
    // With the hero this far off, the casts are the ones the test starts itself.
    PlaceHero(-200);
    MakeBoss({Skill::R01Crystal, Skill::R03Cross});
    MoveOf(Skill::R01Crystal).recovery = 0.1f;  // shorter than the pose, which outlives the cast
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.skill) + (c.phaseTwo ? " phase two" : ""));
        brain->SetPhaseTwo(c.phaseTwo);
        // Phase two is switched on by hand here, so its opening is marked complete to keep it from
        // getting in the way of the cast under test.
        brain->phaseOpening = c.phaseTwo ? RonovaBoss::PhaseOpening::Complete : RonovaBoss::PhaseOpening::None;
        ASSERT_TRUE(brain->TryCast(c.skill));
        ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Recovery; }, 400));
        EXPECT_EQ(brain->sitDownTimer > 0, c.sits);
        ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Idle; }, 400));
        if (c.sits) {
            // The pose outlives the cast; no cast may start until it ends.
            EXPECT_GT(brain->sitDownTimer, 0);
            // Brings the hero near to give the boss a reason to attack; an unchanged cast id then
            // proves that the pose holds it back.
            PlaceHero(-6);
            const int id = brain->CastId();
            const float left = brain->sitDownTimer;
            // Stops two steps short of the end, so that rounding cannot let the timer run out
            // inside the wait.
            Seconds(left - 2 * kStep);
            EXPECT_EQ(brain->CastId(), id);
            PlaceHero(-200);
        }
        // Lets the rest of the pose pass and drops any repositioning, so that the next case can
        // cast at once.
        Seconds(1);
        brain->repositioning = false;
    }
}

TEST_F(RonovaIntroTest, TheArenaStageStandsTheHeroOnTheFloorAndSetsTheBossOnIt) {
    struct Case {
        bool circle;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circle ? "circle" : "box");
        MakeBoss();
        sky::SceneObject* h = hero->gameObject();
        if (c.circle) {
            // Removed immediately, not at the end of a step, so that the foot offset is measured
            // from the circle alone.
            sky::DestroyImmediate(h->GetComponent<sky::BoxCollider2D>());
            h->AddComponent<sky::CircleCollider2D>()->SetRadius(0.6f);
        }
        // The stage waits for a ready hero; the next test leaves this at 0 and gets no placement.
        hero->Initialized = 1;
        auto* stage = sky::SceneObject::Create("Stage")->AddComponent<RonovaArenaStage>();
        stage->boss = brain;
        Steps(1);
        ASSERT_TRUE(stage->HasPositionedPlayer());
        // The offset leads from the hero's origin to its feet, so the sum is the height of the
        // feet. A circle of radius 0.6 centred on an unscaled hero gives -0.6, which puts the
        // origin at 0.63.
        const float foot = *CharacterSwitchPlacement::GetFootOffset(h);
        EXPECT_NEAR(h->transform()->position().y + foot, 0.03f, 1e-4f);
        EXPECT_NEAR(h->transform()->position().x, -7, 1e-4f);
        EXPECT_EQ(body->Target.Get(), h);
        EXPECT_NEAR(body->anger, 20, 0.05f);  // less the step since
        sky::Destroy(stage->gameObject());
        sky::Destroy(brain->gameObject());
        // Destroy takes effect during a step, so one has to pass before the next case makes its
        // boss and stage.
        Steps(1);
    }
}

TEST_F(RonovaIntroTest, TheArenaStageGivesUpSilentlyWithoutAReadyHero) {
    MakeBoss();
    hero->Initialized = 0;
    auto* stage = sky::SceneObject::Create("Stage")->AddComponent<RonovaArenaStage>();
    Steps(RonovaArenaStage::kMaxTries + 5);
    // The hero becomes ready after the tries have run out, so a stage that kept trying would place
    // it now.
    hero->Initialized = 1;
    Steps(2);
    EXPECT_FALSE(stage->HasPositionedPlayer());
    EXPECT_EQ(log.Count(sky::LogLevel::Warning) + log.Count(sky::LogLevel::Error), 0) << Complaints();
}

TEST_F(RonovaIntroTest, TheBackgroundIsNeverShorterThanItsMinimumNorTheView) {
    const sky::Vec2 wide{50, 25};
    // The picture keeps its proportions. At height 30 the view is 30 * 4 / 3 = 40 wide, and the
    // wide picture covers it with 60. The tall one would be only 24 wide, so its height grows to
    // 40 / 0.8 = 50.
    EXPECT_FLOAT_EQ(RonovaArenaStage::BackgroundHeight(20, 4.0f / 3, wide), 27);
    EXPECT_FLOAT_EQ(RonovaArenaStage::BackgroundHeight(30, 4.0f / 3, wide), 30);
    EXPECT_FLOAT_EQ(RonovaArenaStage::BackgroundHeight(30, 4.0f / 3, {20, 25}), 50);  // a tall picture
}

TEST_F(RonovaIntroTest, WithoutALanceTheBossDiesTheOrdinaryWay) {
    PlaceHero(-200);
    MakeBoss();
    body->health = 0;
    Steps(2);
    EXPECT_EQ(brain->CurrentStage(), Stage::Dead);
    EXPECT_FLOAT_EQ(brain->body->gravityScale(), 7);
    int warnings = 0;
    // Two steps have run with health at zero, so a count of one shows that the fallback is
    // reported once and not on each step.
    for (const sky::LogLine& l : log.Lines())
        warnings += l.text.find(RonovaBoss::kDefeatFallbackWarning) != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // The Ref reads null once the object is destroyed: the body is still there after 1.4 s and
    // gone about 0.3 s later.
    sky::Ref<sky::SceneObject> boss = brain->gameObject();
    Seconds(1.4f);
    EXPECT_TRUE(boss.Get());
    Seconds(0.3f);
    EXPECT_FALSE(boss.Get());
}

}  // namespace
