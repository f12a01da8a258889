// Cut-scene lines: a clip takes the free dialogue box and types its line by
// the clip's time or per processed frame, waits while another line holds the
// box, holds the timeline at a pausing line until the player continues, and
// the timeline's name goes into the story record when the graph stops.
#include "game/stages/dialogue/dialogue_behavior.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/timeline/playable_director.h"
#include "game/stages/dialogue/dialogue_clip.h"
#include "game/stages/dialogue/dialogue_track.h"
#include "tests/game/stages/dialogue/dialogue_fixture.h"

namespace {

using dialogue_test::DialogueFixture;

// The tests fill this by position, so the order of the fields matters. A speed of 0 makes the line
// type at speed 3.
struct ClipSpec {
    double start = 0, duration = 4;
    const char* speaker = "守卫";
    const char* line = "0123456789";
    float speed = 0;
    bool autoSpeed = false, requirePause = false;
};

class CutSceneLineTest : public DialogueFixture {
protected:
    sky::PlayableDirector* director = nullptr;

    // The box is made before the first director, so there is already one to take when a clip
    // starts.
    void SetUp() override {
        DialogueFixture::SetUp();
        MakeBox();
        NewDirector();
    }
    // The one before stops (its line frees the box) and goes.
    void NewDirector() {
        if (director) {
            director->Stop();
            sky::Destroy(director->gameObject());
        }
        director = sky::SceneObject::Create("Director")->AddComponent<sky::PlayableDirector>();
    }
    // Builds a timeline with one dialogue track and copies each spec into a clip's template. A
    // fixedDuration longer than the clips keeps the graph running after the last of them.
    void Play(std::initializer_list<ClipSpec> clips, const char* name = "序章", double fixedDuration = 0) {
        auto asset = std::make_shared<sky::TimelineAsset>();
        asset->name = name;
        asset->fixedDuration = fixedDuration;
        auto& track = asset->AddTrack(std::make_shared<DialogueTrack>());
        for (const ClipSpec& c : clips) {
            auto clip = std::make_shared<DialogueClip>();
            clip->template_.characterName = c.speaker;
            clip->template_.dialogueLine = c.line;
            clip->template_.dialogueSize = 22;
            clip->template_.TextSpeed = c.speed;
            clip->template_.autoSpeed = c.autoSpeed;
            clip->template_.requirePause = c.requirePause;
            track.AddClip(c.start, c.duration, clip);
        }
        director->Play(asset);
    }
    // Steps until the director's clock reaches t (it starts one frame in).
    void RunTo(double t, float dt = dialogue_test::kFrame) {
        // The 1e-9 absorbs rounding in the summed frame times. The loop also ends when the graph
        // has stopped, and after 10000 frames if the clock stands still.
        for (int i = 0; i < 10000 && director->time() + 1e-9 < t && director->HasGraph(); ++i) Frames(1, dt);
    }
};

struct TypingCase {
    const char* name;
    ClipSpec clip;
    float dt;
    double at;             // director seconds
    const char* expected;  // the line in the box
};

TEST_F(CutSceneLineTest, TheLineTypesByClipTimeOrPerProcessedFrame) {
    // An auto line spreads its characters over half the clip: 10 over 2 s is 5 a second, and 7.5
    // at 1.5 s shows 8. Otherwise each frame adds 0.02 x speed characters: speed 6 at 60 frames
    // makes 7.2 in a second, shown as 8. In both ways a started character counts as a whole one.
    const TypingCase cases[] = {
        {"auto: complete at half the clip", {0, 4, "守卫", "0123456789", 0, true}, 1.0f / 60, 2.0, "0123456789"},
        {"auto: part way before", {0, 4, "守卫", "0123456789", 0, true}, 1.0f / 60, 1.5, "01234567"},
        {"speed 0 is 3: 3.6 a second at 60 frames", {0, 4, "旅人", "0123456789"}, 1.0f / 60, 1.0, "0123"},
        {"and 1.8 a second at 30 frames", {0, 4, "旅人", "0123456789"}, 1.0f / 30, 1.0, "01"},
        {"a set speed", {0, 4, "旅人", "0123456789", 6}, 1.0f / 60, 1.0, "01234567"},
        {"an empty line shows nothing", {0, 4, "旅人", ""}, 1.0f / 60, 1.0, ""},
        {"characters, not bytes", {0, 4, "旅人", "风起地的旅人到了"}, 1.0f / 60, 1.0, "风起地的"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new director for each case stops the old one, which frees the box. Otherwise the next
        // line would wait for it.
        NewDirector();
        Play({c.clip});
        RunTo(c.at, c.dt);
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(Speaker(), c.clip.speaker);
        EXPECT_EQ(Line(), c.expected);
        EXPECT_EQ(box->DialogueLineText->fontSize, 22);
    }
}

TEST_F(CutSceneLineTest, AnOverlappingLineWaitsUntilTheFirstFreesTheBox) {
    // The second clip starts at 0.5 s and finds the box taken, so it has to try again after its
    // start. It ends at 2 s, which leaves the box empty until the third begins at 3 s.
    Play({{0, 1, "守卫", "站住。", 0, true}, {0.5, 1.5, "旅人", "我只是路过。", 0, true}, {3, 1, "守卫", "好。"}});
    RunTo(0.9);
    EXPECT_EQ(Speaker(), "守卫") << "the second line waits while the first holds the box";
    RunTo(1.1);
    EXPECT_EQ(Speaker(), "旅人");
    EXPECT_TRUE(BoxShown());
    RunTo(2.1);
    EXPECT_FALSE(BoxShown()) << "a line that does not pause frees the box when its clip ends";
    EXPECT_TRUE(box->isempty);
}

TEST_F(CutSceneLineTest, APausingLineHoldsTheTimelineWithItsWholeLineUntilResumed) {
    Play({{0, 1, "守卫", "这座城很久没有来客了，旅人。", 0, false, true}, {1.5, 1, "旅人", "我从村口来。"}});
    // While the line holds the clock short of 1.1 s, this can end only through RunTo's limit on
    // frames, so the time read below is the held one.
    RunTo(1.1);
    const double held = director->time();
    Frames(30);
    EXPECT_EQ(manager->gameMode, gamemanager::GameMode::DialogueMoment);
    EXPECT_FLOAT_EQ(director->speed(), 0);
    EXPECT_DOUBLE_EQ(director->time(), held) << "time stands still at the line";
    // At speed 3 about four of the 14 characters would be typed within the 1 s clip, so the pause
    // itself has to fill in the rest.
    EXPECT_EQ(Line(), "这座城很久没有来客了，旅人。");
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(PromptShown());
    // The checks below run without a frame in between: resuming has to free the box and hide the
    // prompt at once.
    manager->ResumeTimeLine();
    EXPECT_EQ(manager->gameMode, gamemanager::GameMode::GamePlay);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(box->isempty);
    RunTo(1.8);
    EXPECT_GT(director->time(), held);
    EXPECT_EQ(Speaker(), "旅人") << "the next line takes the freed box";
}

TEST_F(CutSceneLineTest, SkipMovesToTheLineEndAndTheGraphsStopRecordsTheStory) {
    // The graph lasts 5 s and the clip 4 s, so after the skip it is still running and the story is
    // not yet recorded.
    Play({{0, 4, "守卫", "0123456789"}}, "蒙德序章", 5);
    // With no wrap the graph stops by itself at its end, which is what ends RunTo(6) and writes
    // the name.
    director->extrapolationMode = sky::DirectorWrapMode::None;
    RunTo(0.5);
    const double start = 1.0 / 60;  // the clip started on the first advance
    manager->SkipTimeLine();
    EXPECT_NEAR(director->time(), start + 4, 1e-4);
    EXPECT_TRUE(manager->passstory->_StoryName.empty());
    RunTo(6);
    EXPECT_FALSE(director->HasGraph());
    ASSERT_EQ(manager->passstory->_StoryName.size(), 1u);
    EXPECT_EQ(manager->passstory->_StoryName[0], "蒙德序章");
}

TEST_F(CutSceneLineTest, WithoutADirectorAClipLeavesTheBoxAlone) {
    DialogueBehavior line;
    // The behaviour is called by hand, with no graph around it and no player data. It must neither
    // take the box nor count its clip as played.
    line.dialogueLine = "无人播放";
    sky::FrameInfo info;
    info.duration = 1;
    line.OnBehaviourPlay(info);
    line.ProcessFrame(info, nullptr);
    EXPECT_TRUE(box->isempty);
    EXPECT_FALSE(line.isClipPlayed);
    EXPECT_FLOAT_EQ(line.TextSpeed, 3);
}

TEST(DialogueText, PrefixCountsCharactersNotBytes) {
    // In UTF-8 the two Chinese characters take three bytes each, so the string has 8 bytes but 4
    // characters. Cutting by bytes could split a character.
    EXPECT_EQ(DialogueBehavior::CharacterCount("旅人ab"), 4);
    EXPECT_EQ(DialogueBehavior::Prefix("旅人ab", 3), "旅人a");
    EXPECT_EQ(DialogueBehavior::Prefix("旅人", 0), "");
    // A count beyond the end gives the whole text, so callers need not limit it first.
    EXPECT_EQ(DialogueBehavior::Prefix("旅人", 9), "旅人");
}

}  // namespace
