// The timeline player: custom-track hooks in order, speed 0 versus pause, tracks and bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/cameras/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/playable_director.h"

using namespace sky;

namespace {

// Drives a timeline director through an engine in fixed steps and checks the director's time, the
// hooks it calls and what it does to the objects bound to its tracks. Custom behaviours and the
// signal receiver append to one shared log, which the tests compare with the expected order or
// counts. Most tests extend the fixture's one-clip timeline before calling Play, then step frame
// by frame; the others put an asset of their own on a director.
constexpr float kFrame = 0.1f;
// A global outlives each test, so the fixture's SetUp empties it; tests also clear it midway to
// look at later hooks alone.
std::vector<std::string> g_log;

// Writes one log entry per hook. The frame count and the director pointer change only on an
// instance that is really played, which lets a test prove that the template was left alone.
struct LineBehaviour : PlayableBehaviour {
    std::string line = "?";
    int frames = 0;
    PlayableDirector* director = nullptr;
    void OnPlayableCreate(PlayableDirector* d) override {
        director = d;
        g_log.push_back(line + ":create");
    }
    void OnBehaviourPlay(const FrameInfo& i) override { g_log.push_back(line + ":play@" + Fmt(i.directorTime)); }
    void ProcessFrame(const FrameInfo& i, Object* binding) override {
        ++frames;
        // The time here is the clip's own, not the director's: at director time 0.2 a clip that
        // starts at 0.1 logs 0.1.
        g_log.push_back(line + ":frame " + Fmt(i.time) + "/" + Fmt(i.duration) + " w" + Fmt(i.weight) +
                        (binding ? " bound" : ""));
    }
    void OnBehaviourPause(const FrameInfo&) override { g_log.push_back(line + ":pause"); }
    void OnGraphStop() override { g_log.push_back(line + ":stop"); }
    // One decimal hides the rounding error of summed float steps, so the log can be compared as
    // exact text. snprintf cuts a longer number to fit the buffer.
    static std::string Fmt(double v) {
        char b[16];
        std::snprintf(b, sizeof b, "%.1f", v);
        return b;
    }
};
using LineClip = BehaviourClip<LineBehaviour>;

// Sets the line on the template, and the instance that plays carries it on as the prefix of its
// log entries.
std::shared_ptr<LineClip> Line(const std::string& text) {
    auto c = std::make_shared<LineClip>();
    c->templateBehaviour.line = text;
    return c;
}

// A track type of the game's own: it adds nothing to the base.
struct LineTrack : TrackAsset {
    // The name given here is the stream name that SetBinding looks for.
    LineTrack() : TrackAsset("Dialogue") {}
};

// Members are built in the order declared, so the engine exists before the initialisers create the
// scene object and its director, and it is destroyed after the asset.
struct DirectorTest : ::testing::Test {
    Engine engine;
    SceneObject* obj = SceneObject::Create("cutscene");
    PlayableDirector* director = obj->AddComponent<PlayableDirector>();
    TimelineAssetPtr asset = std::make_shared<TimelineAsset>();
    TrackAsset* dialogue = nullptr;

    void SetUp() override {
        g_log.clear();
        asset->name = "Intro";
        dialogue = &asset->AddTrack(std::make_shared<LineTrack>());
        // The clip ends at 0.3, which is also the length of the whole timeline unless a test adds
        // more to it.
        dialogue->AddClip(0.1, 0.2, Line("A"));
        director->playableAsset = asset;
    }
};

TEST_F(DirectorTest, CustomTrackHooksRunInOrderWithABehaviourCopiedPerPlay) {
    director->SetBinding("Dialogue", obj);
    director->Play();
    engine.StepFrames(5, kFrame);  // the clip covers [0.1, 0.3]; the timeline ends with it
    // Steps at 0.1, 0.2 and 0.3 give clip times 0.0, 0.1 and 0.2, so the step that reaches the end
    // still gets its frame before pause and stop. The two steps after that log nothing.
    std::vector<std::string> want = {"A:create", "A:play@0.1", "A:frame 0.0/0.2 w1.0 bound",
                                     "A:frame 0.1/0.2 w1.0 bound", "A:frame 0.2/0.2 w1.0 bound", "A:pause", "A:stop"};
    EXPECT_EQ(g_log, want);
    EXPECT_FALSE(director->HasGraph()) << "wrap None stops at the end";
    auto* tmpl = static_cast<LineClip*>(dialogue->clips[0].asset.get());
    // The hooks ran on a copy: the template has counted no frames and holds no director.
    EXPECT_EQ(tmpl->templateBehaviour.frames, 0);
    EXPECT_EQ(tmpl->templateBehaviour.director, nullptr);
}

TEST_F(DirectorTest, SpeedZeroKeepsProcessingFramesWithTimeFrozen) {
    // A longer clip, now 0.1 to 1.1, keeps the play head inside it for the whole test.
    dialogue->clips[0].duration = 1.0;
    director->Play();
    engine.StepFrames(2, kFrame);
    director->SetSpeed(0);
    g_log.clear();
    engine.StepFrames(3, kFrame);
    EXPECT_NEAR(director->time(), 0.2, 1e-6);
    ASSERT_EQ(g_log.size(), 3u);
    // Each of the three steps processes a frame at the same clip time, 0.2 - 0.1 = 0.1.
    for (const auto& l : g_log) EXPECT_EQ(l, "A:frame 0.1/1.0 w1.0") << "no pause hook at speed 0";
    director->SetSpeed(1);
    engine.Tick(kFrame);
    EXPECT_NEAR(director->time(), 0.3, 1e-6);
}

TEST_F(DirectorTest, GraphPauseCallsPauseAndResumePlaysAgain) {
    dialogue->clips[0].duration = 1.0;
    director->Play();
    engine.StepFrames(2, kFrame);
    g_log.clear();
    director->Pause();
    engine.StepFrames(2, kFrame);
    director->Resume();
    engine.Tick(kFrame);
    // Nothing is logged by the two paused steps, and time goes on from 0.2 to 0.3. No second
    // create appears, because resuming keeps the behaviour instance.
    std::vector<std::string> want = {"A:pause", "A:play@0.3", "A:frame 0.2/1.0 w1.0"};
    EXPECT_EQ(g_log, want);
    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_EQ(g_log.back(), "A:stop");
}

TEST_F(DirectorTest, WrapModesAtTheEnd) {
    struct Case {
        DirectorWrapMode mode;
        double timeAfter;
        bool playing;
    };
    // Four steps reach 0.4 on a timeline of 0.3: Hold stays at 0.3 and still counts as playing,
    // Loop wraps to 0.4 - 0.3 = 0.1, and None stops and returns to 0.
    for (const Case& c : {Case{DirectorWrapMode::Hold, 0.3, true}, Case{DirectorWrapMode::Loop, 0.1, true},
                          Case{DirectorWrapMode::None, 0.0, false}}) {
        // Hold and Loop leave the director playing, so each case ends the last one's play first.
        director->Stop();
        director->extrapolationMode = c.mode;
        director->Play();
        engine.StepFrames(4, kFrame);  // duration 0.3
        EXPECT_NEAR(director->time(), c.timeAfter, 1e-5) << static_cast<int>(c.mode);
        EXPECT_EQ(director->state() == PlayState::Playing, c.playing) << static_cast<int>(c.mode);
    }
}

class Receiver : public Behaviour {
    SKY_COMPONENT(Receiver)
    SKY_METHODS()
public:
    void PauseTimeLine() { g_log.push_back("PauseTimeLine"); }
    void EnterCG(int n) { g_log.push_back("EnterCG " + std::to_string(n)); }
};
// Markers name their target as a string, so a method must be listed here to be found.
SKY_DEFINE_METHODS(Receiver, Behaviour, SKY_METHOD(Receiver, PauseTimeLine), SKY_METHOD(Receiver, EnterCG))

TEST_F(DirectorTest, SignalsCallMethodsByNameOnTheBoundObjectOnce) {
    SceneObject* manager = SceneObject::Create("gamemanager");
    manager->AddComponent<Receiver>();
    TrackAsset& signals = asset->AddTrack("Signals", TrackKind::Signal);
    // The markers are given out of time order on purpose of the check: the later one comes first
    // in the list.
    signals.markers = {{0.25, "PauseTimeLine", {}}, {0.0, "EnterCG", CallArg::Int(2)}};
    director->SetBinding("Signals", manager);
    // Without this the timeline would end with the dialogue clip at 0.3.
    asset->fixedDuration = 10;
    director->Play();
    auto count = [](const char* what) { return std::count(g_log.begin(), g_log.end(), what); };
    // The third step goes from 0.2 to 0.3 and so passes the marker at 0.25.
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(count("EnterCG 2"), 1);  // at time 0: fires on the first step of a play
    EXPECT_EQ(count("PauseTimeLine"), 1);
    director->SetTime(0.0);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(count("EnterCG 2"), 1) << "the start marker belongs to the start of a play";
    EXPECT_EQ(count("PauseTimeLine"), 2) << "played over again after the jump back";
    director->SetTime(0.5);  // jumping over a marker does not fire it
    EXPECT_EQ(count("PauseTimeLine"), 2);
}

TEST_F(DirectorTest, ActivationAndAnimationTracksDriveTheirBindings) {
    SceneObject* prop = SceneObject::Create("prop");
    TrackAsset& act = asset->AddTrack("Show", TrackKind::Activation);
    // Active from 0.2 to 0.3: the three ticks below land before the clip, at its start and at its
    // end.
    act.AddClip(0.2, 0.1);
    TrackAsset& anim = asset->AddTrack("Move", TrackKind::Animation);
    auto clip = std::make_shared<AnimationClip>("slide", 1.0f);
    // The curve runs from 0 to 10 in one second, so at 0.2 the prop stands at x = 2.
    clip->AddCurve({"", CurveProperty::PositionX, {{0, 0}, {1, 10}}});
    anim.AddClip(0.0, 1.0).animation = clip;
    director->SetBinding("Show", prop);
    EXPECT_TRUE(director->SetBinding("Move", prop));
    // An unknown stream name is reported by the return value.
    EXPECT_FALSE(director->SetBinding("Nope", prop));
    // Outputs follow the order in which tracks were added: the fixture's dialogue track, then
    // Show, then Move.
    ASSERT_EQ(director->outputs().size(), 3u);
    EXPECT_EQ(director->outputs()[2].streamName, "Move");
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    engine.Tick(kFrame);
    EXPECT_FALSE(prop->activeSelf());
    engine.Tick(kFrame);
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_NEAR(prop->transform()->localPosition().x, 2.0f, 1e-4f);
    engine.Tick(kFrame);
    EXPECT_FALSE(prop->activeSelf());
}

// Two outputs may share a stream name: both are listed, and binding by the
// name reaches the first only (a name-keyed table of outputs keeps the first too).
TEST_F(DirectorTest, TwoOutputsOfOneStreamNameBindTheFirstByName) {
    // A new asset leaves out the fixture's dialogue track, so exactly two outputs remain.
    auto own = std::make_shared<TimelineAsset>();
    TrackAsset& first = own->AddTrack("Actor", TrackKind::Activation);
    TrackAsset& second = own->AddTrack("Actor", TrackKind::Activation);
    director->playableAsset = own;
    SceneObject* prop = SceneObject::Create("prop");
    ASSERT_EQ(director->outputs().size(), 2u);
    EXPECT_EQ(director->outputs()[1].streamName, "Actor");
    EXPECT_TRUE(director->SetBinding("Actor", prop));
    // Looking up by the track itself tells the two apart where the name cannot.
    EXPECT_EQ(director->GetGenericBinding(&first), prop);
    EXPECT_EQ(director->GetGenericBinding(&second), nullptr);
}

TEST_F(DirectorTest, CameraShotTrackOverridesTheBrainWhileItsClipPlays) {
    SceneObject* camObj = SceneObject::Create("Main Camera");
    auto* brain = camObj->AddComponent<CameraBrain>();
    SceneObject* wide = SceneObject::Create("Wide");
    wide->AddComponent<VirtualCamera>()->priority = 1;
    SceneObject* close = SceneObject::Create("Close");
    close->AddComponent<VirtualCamera>()->priority = 0;
    TrackAsset& shots = asset->AddTrack("Shots", TrackKind::CameraShot);
    // Close has the lower priority, so only the shot can bring it up. The shot ends at 0.2 while
    // the timeline runs to 0.3, so the brain goes back to Wide during play.
    shots.AddClip(0.1, 0.1).shot = "Close";
    director->SetBinding("Shots", brain);
    director->Play();
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject(), close);
    engine.Tick(kFrame);
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject(), wide);
}

TEST_F(DirectorTest, UnscaledDirectorRunsWhileTheGameIsPaused) {
    dialogue->clips[0].duration = 5;
    director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    // Scaled time stands still from here, so the 0.3 reached below can only come from unscaled
    // steps.
    engine.SetTimeScale(0);
    director->Play();
    engine.StepFrames(3, kFrame);
    EXPECT_NEAR(director->time(), 0.3, 1e-5);
}

}  // namespace

namespace {

TEST(DirectorAudioTest, AudioTrackPlaysItsClipOnTheBoundSourceWhileUnderThePlayHead) {
    Engine engine;
    SceneObject* speaker = SceneObject::Create("BGMSource");
    auto* source = speaker->AddComponent<AudioSource>();
    auto asset = std::make_shared<TimelineAsset>();
    TrackAsset& music = asset->AddTrack("Music", TrackKind::Audio);
    // 96000 samples at 48000 a second last 2 s, longer than the 1 s the track plays, so the source
    // must be stopped by the track and does not just run out.
    AudioClipPtr clip = AudioClip::Create("theme", 48000 * 2, 1, 48000);
    music.AddClip(0.2, 1.0).audio = clip;
    // Keeps the timeline running past 1.2, so the stop comes from leaving the clip and not from
    // the end of the timeline.
    asset->fixedDuration = 3;
    SceneObject* cut = SceneObject::Create("cut");
    auto* director = cut->AddComponent<PlayableDirector>();
    director->playableAsset = asset;
    director->SetBinding("Music", source);
    director->Play();
    engine.Tick(0.1f);
    EXPECT_FALSE(source->isPlaying());
    engine.StepFrames(2, 0.15f);  // 0.25 and 0.4: entered at 0.25, 0.05 s into the clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, clip);
    engine.StepFrames(6, 0.15f);  // 1.3: past the clip's end at 1.2
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
