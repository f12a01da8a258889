// The dialogue of the game's own scenes: 蒙德's cut scene types its lines into
// the dialogue box, holds at its pausing lines until "继续" and gives play back
// at its end; the training hub's guide talks over itself and the hero, opens
// the stage menu with its "#" line, and from there a stage leads into team
// selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/scenes/town_prologue.h"
#include "content/scenes/training_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/dialogue/dialogue_controller.h"
#include "game/stages/dialogue/interaction_for_dialogue.h"
#include "game/stages/dialogue/story_data.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/stages/hero_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/text_sign.h"
#include "game/stages/ui/button_selector.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"

namespace {

namespace fs = std::filesystem;
using Mode = gamemanager::GameMode;

// SetUp creates the engine without launching a scene; each test picks its own and then waits with
// StepUntil for a state, not for a fixed number of frames. The helpers read the dialogue box and
// the manager through their singletons, so they need a scene that is already playing.
class DialogueScenesTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-dialogue-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        // Process ids are reused, so a folder left by an interrupted run could otherwise hand its
        // save to this one.
        fs::remove_all(folder);
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    }
    void TearDown() override {
        // The override is static and would outlast the test, so it is taken back here.
        sky::Input::SetPlatformOverride(std::nullopt);
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    template <class P>
    bool StepUntil(P pred, int frames) {
        // The predicate is tested before each tick, so a condition that already holds costs no
        // frame. When it comes true within the limit it is called once more for the return value,
        // so a predicate with side effects must bear a second call in the same frame.
        for (int i = 0; i < frames && !pred(); ++i) engine->Tick(1.0f / 60.0f);
        return pred();
    }
    static gamemanager* Manager() { return gamemanager::instance.Get(); }
    static bool Playing(const char* scene) {
        gamemanager* m = Manager();
        // A scene counts as playing only when it is the active one, no loading runs, the game has
        // started and a hero exists. The test of `m` comes before its members are read.
        return sky::Scenes::ActiveName() == scene && !SceneLoading::IsLoading() && m && m->gamestart && m->player.Get();
    }
    // Goes through `Live()` unchecked, so a test must first make sure that the box exists.
    static std::string BoxLine() { return UImanage::Live()->DialogueLineText->text; }
    static std::string BoxSpeaker() { return UImanage::Live()->characterNameText->text; }
    static void Click(const char* name) {
        sky::SceneObject* o = sky::FindObjectByName(name);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<sky::Button>()->Press();
    }
    void PressInteract() {
        // Holds the key for a single tick, so one call advances the dialogue by one line; the
        // three frames after the release let the line change.
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::Interact), true);
        engine->Tick(1.0f / 60.0f);
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::Interact), false);
        engine->StepFrames(3);
    }
};

TEST_F(DialogueScenesTest, TheTownsCutSceneHoldsAtItsPausingLinesAndGivesPlayBackAtItsEnd) {
    engine->Launch("蒙德");
    ASSERT_TRUE(StepUntil([] { return Playing("蒙德"); }, 120));
    EXPECT_EQ(sky::FindObjectsOfType<InteractionForDialogue>().size(), 3u) << "three townsfolk";
    ASSERT_NE(DialogueController::Instance.Get(), nullptr);
    ASSERT_NE(UImanage::Live(), nullptr);
    EXPECT_EQ(Manager()->GetUI(8), UImanage::Live()->gameObject());
    // Waits for the speaker's name and for at least the first typed character.
    ASSERT_TRUE(StepUntil([] { return BoxSpeaker() == "守卫" && !BoxLine().empty(); }, 120));
    // "跳过" takes each running line to its end; the scene still holds at its pausing lines.
    const auto skipping = [this](auto until) {
        return StepUntil(
            [&] {
                UImanage* box = UImanage::Live();
                // Skips only while the box is open and the scene is not holding. At a pausing line
                // the mode is DialogueMoment, and there only "Continue" may move things on, as the
                // loop below checks.
                if (box->dialogueBox->activeSelf() && Manager()->gameMode != Mode::DialogueMoment) Click("Skip");
                return until();
            },
            1200);
    };
    // The scene has two pausing lines, and each round passes one of them.
    for (int hold = 0; hold < 2; ++hold) {
        ASSERT_TRUE(skipping([] { return Manager()->gameMode == Mode::DialogueMoment; }));
        // A copy of the text, compared again after 30 frames to prove that no further line has
        // started.
        const std::string held = BoxLine();
        engine->StepFrames(30);
        EXPECT_EQ(BoxLine(), held) << "the scene stands at the line";
        EXPECT_TRUE(UImanage::Live()->spacebar->activeSelf()) << "with \"点击继续\"";
        Click("Continue");
        // No frame is stepped after the click, so the mode and the box must change within the
        // press itself.
        EXPECT_EQ(Manager()->gameMode, Mode::GamePlay);
        EXPECT_FALSE(UImanage::Live()->dialogueBox->activeSelf());
    }
    ASSERT_TRUE(skipping([] { return Manager()->gameMode == Mode::Normal; })) << "FinishCG at the end";
    engine->StepFrames(2);
    ASSERT_NE(Manager()->passstory, nullptr);
    // `back()` is the story recorded last, so this shows that the end of the scene entered its
    // name.
    EXPECT_EQ(Manager()->passstory->_StoryName.back(), content::kTownPrologueName);
    EXPECT_FALSE(UImanage::Live()->dialogueBox->activeSelf());
}

TEST_F(DialogueScenesTest, EveryExplorationSceneHasItsDialogueBoxItsControllerAndItsTownsfolk) {
    const std::pair<const char*, size_t> scenes[] = {{"SampleScene", 1}, {"酒庄", 1}, {"蒙德", 3}};
    for (const auto& [scene, townsfolk] : scenes) {
        SCOPED_TRACE(scene);
        // The old engine is destroyed first. Assigning the new one directly would construct it
        // while the old one was still alive.
        engine.reset();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(scene);
        ASSERT_TRUE(StepUntil([&] { return Playing(scene); }, 120));
        EXPECT_EQ(sky::FindObjectsOfType<InteractionForDialogue>().size(), townsfolk);
        ASSERT_NE(UImanage::Live(), nullptr);
        EXPECT_EQ(Manager()->GetUI(8), UImanage::Live()->gameObject()) << "the box is the manager's entry 8";
        EXPECT_NE(DialogueController::Instance.Get(), nullptr);
        EXPECT_NE(Manager()->passstory, nullptr);
        for (InteractionForDialogue* zone : sky::FindObjectsOfType<InteractionForDialogue>()) {
            EXPECT_NE(zone->dialogueFile, nullptr) << zone->name();
            EXPECT_FALSE(zone->indicator->activeSelf()) << zone->name() << "'s \"!\" waits for the hero";
        }
    }
}

TEST_F(DialogueScenesTest, TheHubsGuideOpensTheStageMenuAndAStageLeadsIntoTeamSelection) {
    engine->Launch(content::kTrainingHubSceneName);
    // The hub loads a second time after its launch. The flag remembers that a loading was seen, so
    // the wait cannot end on the first instance, whose objects the reload replaces; that is why
    // everything below is looked up afterwards.
    bool reloaded = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            reloaded = reloaded || SceneLoading::IsLoading();
            return reloaded && Playing(content::kTrainingHubSceneName);
        },
        900));
    engine->StepFrames(5);
    sky::SceneObject* guide = sky::FindObjectByName("向导");
    ASSERT_NE(guide, nullptr);
    ButtonSelector* menu = ButtonSelector::instance.Get();
    ASSERT_NE(menu, nullptr);
    // The panel is a child of the selector, so the selector can be found while its panel is
    // hidden.
    sky::SceneObject* panel = menu->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(panel->activeSelf()) << "the stage panel starts hidden";
    Manager()->setPlayerPosition(guide->transform()->position() + sky::Vec3{0, 1, 0});
    // The controller needs some frames to notice the hero beside the guide; without a target the
    // key would open no dialogue.
    ASSERT_TRUE(StepUntil([] { return DialogueController::Instance->HasTarget(); }, 30));
    TextSign* bubble = TextSign::Live();
    // Four presses walk through the talk: the guide's line, which also locks the input, the hero's
    // line, the "#" line, which opens the menu with the bubble back at the guide, and the end.
    PressInteract();
    EXPECT_TRUE(bubble->Follows(guide));
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    PressInteract();
    EXPECT_TRUE(bubble->Follows(Manager()->player.Get())) << "the hero's own line";
    PressInteract();
    EXPECT_TRUE(panel->activeSelf()) << "the \"#\" line opens the stage menu";
    EXPECT_TRUE(bubble->Follows(guide));
    PressInteract();
    EXPECT_FALSE(DialogueController::Instance->IsDialogueActive());
    // The dialogue is over by now, so the lock that remains is the panel's. It is released only
    // when the panel closes at the end of the test.
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked()) << "the open panel keeps the input";
    // The stage has to be chosen before the start button is pressed.
    Click("Stage_veved");
    engine->StepFrames(2);
    menu->startButton->Press();  // "开始挑战"
    engine->StepFrames(2);
    HeroManager* team = HeroManager::instance.Get();
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->transform()->GetChild(0)->gameObject()->activeSelf()) << "team selection opens";
    // Team selection is left first, then the stage panel is closed, the reverse of the order in
    // which they opened.
    Click("BackButton");
    panel->transform()->Find("CloseButton")->gameObject()->GetComponent<sky::Button>()->Press();  // "关闭"
    engine->StepFrames(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked()) << "closing the panel gives the input back";
}

}  // namespace
