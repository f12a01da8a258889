// The frame animator: the placeholder table on short sheets, playing and its
// fallback names, and hit frames that fire only when exactly shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/heroes/sirin/sirin_frame_anim.h"

namespace {

using Action = 西琳帧动画::动作;

// Gives a pointer into the caller's table, so it holds only while that vector lives and is not
// changed. Null means the table has no such row, which the tests use to check for absent actions.
const Action* Row(const std::vector<Action>& table, const std::string& name) {
    for (const Action& a : table)
        if (a.name == name) return &a;
    return nullptr;
}

TEST(SirinFramePlaceholders, ClampsRowsToShortSheets) {
    EXPECT_TRUE(西琳帧动画::BuildPlaceholderActions(0).empty());
    // A row that runs past the sheet keeps the part that fits: Attack4 starts at 96, so 100
    // sprites leave it 96 to 99, four frames. A row that starts beyond the end shrinks to the last
    // sprite alone: Attack1 starts at 60, so 50 sprites leave it frame 49.
    struct Case {
        int sheet;
        const char* action;
        int first, count;
    } cases[] = {
        {135, "Ult", 134, 1},   {200, "Ult", 134, 66},     {135, "Attack1", 60, 12},
        {100, "Attack4", 96, 4}, {100, "Ult", 99, 1},       {50, "Attack1", 49, 1},
        {130, "Skill", 128, 2}, {130, "Trace", 128, 2},     {1, "Idle", 0, 1},
    };
    for (const Case& c : cases) {
        const auto table = 西琳帧动画::BuildPlaceholderActions(c.sheet);
        const Action* a = Row(table, c.action);
        ASSERT_NE(a, nullptr) << c.action;
        ASSERT_EQ(static_cast<int>(a->frames.size()), c.count) << c.action << " on " << c.sheet;
        EXPECT_EQ(a->frames.front(), c.first) << c.action << " on " << c.sheet;
    }
    const auto table = 西琳帧动画::BuildPlaceholderActions(135);
    for (const char* missing : {"Parry", "SkillEnd", "ParryAttack", "DashAttack"})
        EXPECT_EQ(Row(table, missing), nullptr) << missing;
    EXPECT_TRUE(Row(table, "Charge")->loop);
    EXPECT_EQ(Row(table, "Charge")->fps, 10);
}

struct FrameAnimFixture : ::testing::Test {
    sky::Engine engine;
    西琳帧动画* anim = nullptr;
    std::vector<std::pair<std::string, int>> hits;

    void SetUp() override {
        std::vector<sky::SpritePtr> sheet;
        auto tex = sky::Texture::Create(1, 1);
        for (int i = 0; i < 135; ++i) sheet.push_back(sky::Sprite::Create(tex, {0, 0, 1, 1}, {0, 0}, 1));
        sky::SceneObject* o = sky::SceneObject::Create("西琳");
        o->AddComponent<sky::SpriteRenderer>();
        anim = o->AddComponent<西琳帧动画>();
        anim->sprites = sheet;
        anim->EditorRebuildPlaceholderActions(sheet);
        // The name is kept along with the frame because a fallback reports the action really
        // played, not the one asked for.
        anim->OnHitFrame.Connect([this](const std::string& name, int frame) { hits.emplace_back(name, frame); });
    }
    void Step(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(seconds);
    }
};

TEST_F(FrameAnimFixture, HitFramesFireOnlyWhenExactlyShown) {
    anim->Play("Attack1", true);  // hit frame 4 at 14 fps
    // Half a second is seven frames at 14 fps. Frame 4 stays up for about four of these ticks, yet
    // it must count once.
    Step(1.0f / 60, 30);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], std::make_pair(std::string("Attack1"), 4));
    // At 5 updates a second the update steps from frame 2 straight to 5.
    hits.clear();
    anim->Play("Attack1", true);
    Step(0.2f, 1);
    EXPECT_EQ(anim->lastFrame(), 2);
    // The next update stands at 0.4 s, which is 5.6 frames, so frame 4 is never shown. By 1.2 s
    // all twelve frames (0.86 s) are over, and the action is finished but still counts as playing:
    // the two states are separate.
    Step(0.2f, 5);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(anim->IsFinished());
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 1);
}

TEST_F(FrameAnimFixture, FallbackNamesPlayTheSkillAndReportIt) {
    // Both rows have to go so that the request for Trace ends at Skill.
    anim->actions.erase(std::remove_if(anim->actions.begin(), anim->actions.end(),
                                       [](const Action& a) { return a.name == "Trace" || a.name == "Join"; }),
                        anim->actions.end());
    anim->Play("Trace", true);
    EXPECT_EQ(anim->CurrentAction(), "Skill");
    Step(1.0f / 60, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, "Skill");
    // A name the table lacks leaves the current action playing.
    anim->Play("Idle", true);
    anim->Play("ParryAttack", true);
    EXPECT_EQ(anim->CurrentAction(), "Idle");
    // FindExact applies no fallback, so it finds nothing where Play found Skill.
    EXPECT_EQ(anim->FindExact("Trace"), nullptr);
}

TEST_F(FrameAnimFixture, LoopingChargeWrapsAndFiresItsHitsInTheFirstPassOnly) {
    anim->actions.push_back({"Spin", {0, 1, 2}, 10, true, {0, 2}});
    anim->Play("Spin", true);  // frame 0 is applied at once and fires
    ASSERT_EQ(hits.size(), 1u);
    // At 10 fps a second is ten frame steps over three frames. Frame 2 of the first pass adds the
    // second hit, and the later passes over 0 and 2 add none.
    Step(0.05f, 20);  // a second: three passes
    EXPECT_EQ(hits.size(), 2u);

    anim->Play("Charge", true);
    Step(0.1f, 11);  // 1.1 s: the twelfth frame
    EXPECT_EQ(anim->lastFrame(), 11);
    Step(0.1f, 1);  // 1.2 s wraps
    EXPECT_EQ(anim->lastFrame(), 0);
    EXPECT_FALSE(anim->IsFinished());
}

TEST_F(FrameAnimFixture, StandsStillAtTimeScaleZeroAndStopClearsTheAction) {
    anim->Play("Attack2", true);
    sky::Time::SetTimeScale(0);
    // Play has already applied frame 0, and at scale zero ten ticks must not move it on. The scale
    // is set through a static call, so it is put back to 1 before the test goes on.
    Step(0.1f, 10);
    EXPECT_EQ(anim->lastFrame(), 0);
    sky::Time::SetTimeScale(1);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->CurrentAction(), "");
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 1);
}

}  // namespace
