// The stage menu with both managers: stage buttons, the difficulty panel and
// its texts, the difficulty marks, the secret stage, the focus keeper and the
// two kinds of start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/stages/ui/difficulty_selection_ui.h"
#include "game/stages/ui/game_currency_display.h"
#include "game/stages/ui/i_selectable.h"
#include "game/stages/ui/setting.h"
#include "game/stages/ui/stage_difficulty_bookmarks.h"
#include "game/stages/ui/stage_difficulty_focus_keeper.h"
#include "game/ui/gameplay_panel_visibility_lock.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::StageWorld;

// The Image gives the raycaster something to hit; without a graphic, the buttons built on these
// boxes could not be clicked. The position is relative to the parent.
sky::RectTransform* Box(const std::string& name, sky::Transform* parent, sky::Vec2 at, sky::Vec2 size = {40, 20}) {
    auto* o = sky::SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<sky::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    o->AddComponent<sky::Image>();
    return rect;
}

sky::Text* Label(const std::string& name, sky::Transform* parent) {
    auto* o = sky::SceneObject::Create(name, parent);
    o->AddComponent<sky::RectTransform>();
    return o->AddComponent<sky::Text>();
}

// A menu over a full-screen background with a focus keeper: three stage
// buttons in a list ("StagesFight" paid, "veved" paid, the free training
// hub), the description, the start button and the difficulty panel; a team
// selection whose first child is its panel.
class StageSelectTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the pointers below are filled. They are
    // borrowed: a test that destroys one of these objects must not use its pointer afterwards.
    StageWorld world;
    ScenesManager* scenes = nullptr;
    PlayerDataManager* data = nullptr;
    ButtonSelector* menu = nullptr;
    DifficultySelectionUI* panel = nullptr;
    StageDifficultyFocusKeeper* keeper = nullptr;
    std::vector<Setting*> stages;
    sky::Text* description = nullptr;
    sky::SceneObject* teamPanel = nullptr;

    void SetUp() override {
        stages_test::RegisterTestScenes();
        sky::Scenes::Register("veved", [](sky::Scene&) {});
        sky::Scenes::Register(Setting::kElementStage, [](sky::Scene&) {});
        // Selection state sits in statics that outlive a single test. It is reset before any
        // component exists, so that no menu or panel of this test starts from an earlier test's
        // choice.
        HeroManager::ResetSelectionState();
        DifficultySelectionUI::ResetStaticState();
        ButtonSelector::ResetStaticState();
        world.engine.Launch("StagesMenu");
        scenes = sky::SceneObject::Create("Scenes")->AddComponent<ScenesManager>();
        data = world.MakeDataManager();
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
        BuildMenu({"StagesFight", "veved", "实战模拟区"});
        // Lets the new components run their first frames before the test body looks at them.
        Step(2);
    }
    void TearDown() override { HeroManager::ResetSelectionState(); }

    // Builds the whole menu below an inactive background and switches it on as the last step. The
    // menu component has to exist before the stages are added, because AddStage appends to its
    // Buttons.
    void BuildMenu(const std::vector<std::string>& sceneNames) {
        auto* canvas = sky::SceneObject::Create("Canvas");
        canvas->AddComponent<sky::RectTransform>();
        canvas->AddComponent<sky::Canvas>();
        canvas->AddComponent<sky::GraphicRaycaster>();
        sky::RectTransform* background = Box("Background", canvas->transform(), {0, 0});
        background->Stretch();
        // While the background is inactive, the components added below it do not wake. They first
        // run once their buttons, texts and lists are assigned; activating earlier would let them
        // start with empty references.
        background->gameObject()->SetActive(false);
        keeper = background->gameObject()->AddComponent<StageDifficultyFocusKeeper>();
        sky::RectTransform* root = Box("Menu", background->transform(), {0, 0});
        menu = root->gameObject()->AddComponent<ButtonSelector>();
        sky::Transform* stagePanel = Box("StagePanel", root->transform(), {0, 0})->transform();
        // Looked up by this name directly under the menu; it is expected to be hidden once the
        // team selection opens.
        Box("Image", root->transform(), {0, 100});
        sky::Transform* list = Box("List", stagePanel, {-150, 0}, {10, 10})->transform();
        keeper->stageList = list;
        // Rows are 30 apart and 24 high (y = 60, 30, 0), so they do not overlap and a click at a
        // row's centre hits that stage alone.
        for (size_t i = 0; i < sceneNames.size(); ++i) AddStage(list, sceneNames[i], {0, 60 - 30.0f * i});
        description = Label("Description", stagePanel);
        sky::RectTransform* start = Box("Start", stagePanel, {150, -100});
        menu->startButton = start->gameObject()->AddComponent<sky::Button>();
        sky::RectTransform* difficulty = Box("Difficulty", stagePanel, {100, 0}, {160, 60});
        panel = difficulty->gameObject()->AddComponent<DifficultySelectionUI>();
        panel->decreaseButton = Box("Down", difficulty->transform(), {-60, 0})->gameObject()->AddComponent<sky::Button>();
        panel->increaseButton = Box("Up", difficulty->transform(), {60, 0})->gameObject()->AddComponent<sky::Button>();
        panel->increaseButton->navigation.mode = sky::Navigation::Mode::None;
        panel->difficultyText = Label("DifficultyText", difficulty->transform());
        panel->costAndRewardText = Label("CostText", difficulty->transform());
        panel->currencyText = Label("Currency", difficulty->transform());
        panel->statusText = Label("Status", difficulty->transform());
        auto* team = sky::SceneObject::Create("TeamSelection");
        team->AddComponent<HeroManager>();
        teamPanel = sky::SceneObject::Create("TeamPanel", team->transform());
        teamPanel->SetActive(false);
        background->gameObject()->SetActive(true);
    }

    // Adds a stage to both lists in the same order, so stages[i] and menu->Buttons[i] are the same
    // object. The texts are derived from the scene name, which lets a test tell from the
    // description which stage wrote it.
    void AddStage(sky::Transform* list, const std::string& scene, sky::Vec2 at) {
        sky::RectTransform* rect = Box("Stage_" + scene, list, at, {80, 24});
        rect->gameObject()->AddComponent<sky::Button>();
        // The completion stamp starts hidden. It is found by this name and shown once the stage
        // has a saved result.
        auto* stamp = sky::SceneObject::Create("Completed", rect->transform());
        stamp->SetActive(false);
        auto* stage = rect->gameObject()->AddComponent<Setting>();
        stage->SceneName = scene;
        stage->BossName = "Boss " + scene;
        stage->BossDescription = "about " + scene;
        stages.push_back(stage);
        menu->Buttons.push_back(rect->gameObject());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.engine.Tick(1.0f / 60.0f);
    }
    // Selects through the event system without a click, then gives the stage one frame to act on
    // being selected.
    void Select(Setting* stage) {
        sky::EventSystem::current()->SetSelectedGameObject(stage->gameObject());
        Step();
    }
    // Sends a real pointer click through the raycaster. Move, press and release each get their own
    // frame, because a button sees only the input state of the current frame and needs the press
    // before the release. The rect's world position serves directly as the screen point.
    void Click(sky::Transform* t) {
        sky::Vec2 at(t->position());
        sky::Input::InjectMouseMove(at);
        Step();
        sky::Input::InjectMouseButton(0, true);
        Step();
        sky::Input::InjectMouseButton(0, false);
        Step();
    }
    bool StartUsable() const { return menu->startButton->interactable(); }
};

TEST_F(StageSelectTest, ThePanelShowsFeeRewardBalanceAndWhetherTheStartIsUsable) {
    struct Row {
        int stage, difficulty, balance;
        bool oneText;
        std::string difficultyText, costText, currency, status;
        bool down, up, start;
    };
    // The fee is compared with the balance inclusively: at difficulty 2 it is 100, so 99 shows
    // 菲林不足 and blocks the start while 100 allows it. The arrows are disabled at the ends of the
    // range, down at 0 and up at 3. In the one-text rows the fee and reward form a second line of
    // the difficulty text.
    const std::vector<Row> rows{
        {0, 0, 0, false, "难度  0", "免费入场    Boss奖励 300", "菲林  0", "", false, true, true},
        {0, 2, 99, false, "难度  2", "门票 100 菲林    Boss奖励 1100", "菲林  99", "菲林不足", true, true, false},
        {0, 2, 100, false, "难度  2", "门票 100 菲林    Boss奖励 1100", "菲林  100", "", true, true, true},
        {1, 3, 150, true, "难度  3\n门票 150 菲林    通关奖励 1600", "", "菲林  150", "", true, false, true},
        {1, 1, 0, true, "难度  1\n门票 50 菲林    通关奖励 700", "", "菲林  0", "菲林不足", true, true, false},
    };
    // Keeps the separate label reachable, since the loop overwrites the panel's own reference to
    // it.
    sky::Ref<sky::TextGraphic> separate = panel->costAndRewardText;
    for (const Row& r : rows) {
        // Pointing both fields at one label is what selects the one-text layout.
        panel->costAndRewardText = r.oneText ? panel->difficultyText : separate;
        // Removes the text of the previous row, so a one-text row fails if the panel still writes
        // to the separate label.
        separate->text.clear();
        // Written straight into the data, so no currency event is raised; the selection and the
        // difficulty call below must bring the panel up to date.
        data->playerData.gameCurrency = r.balance;
        Select(stages[static_cast<size_t>(r.stage)]);
        // No frame follows this call, so the texts have to be current when it returns. It raises
        // its event even for an unchanged value, as in the third row, where the difficulty stays 2
        // and only the balance moved.
        scenes->SetDifficulty(r.difficulty);
        EXPECT_EQ(panel->difficultyText->text, r.difficultyText) << r.difficultyText;
        EXPECT_EQ(separate->text, r.costText) << r.difficultyText;
        EXPECT_EQ(panel->currencyText->text, r.currency) << r.difficultyText;
        EXPECT_EQ(panel->statusText->text, r.status) << r.difficultyText;
        EXPECT_EQ(panel->decreaseButton->interactable(), r.down) << r.difficultyText;
        EXPECT_EQ(panel->increaseButton->interactable(), r.up) << r.difficultyText;
        EXPECT_EQ(StartUsable(), r.start) << r.difficultyText;
    }
}

TEST_F(StageSelectTest, ARewardMakesTheStartUsableThroughTheCurrencyEvent) {
    data->playerData.gameCurrency = 99;
    Select(stages[0]);
    scenes->SetDifficulty(2);
    ASSERT_FALSE(StartUsable());
    EXPECT_EQ(panel->statusText->text, "菲林不足");
    // 99 + 1 meets the fee of 100 exactly. No frame is stepped before the checks, so the refresh
    // has to come from the currency event.
    data->AddGameCurrency(1);
    EXPECT_TRUE(StartUsable());
    EXPECT_EQ(panel->statusText->text, "");
    EXPECT_EQ(panel->currencyText->text, "菲林  100");
}

TEST_F(StageSelectTest, AFreeStageHidesThePanelAndStaysUsableWithoutManagers) {
    Select(stages[2]);
    EXPECT_EQ(description->text, "Boss 实战模拟区\nabout 实战模拟区");
    sky::CanvasGroup* group = panel->visibilityGroup.Get();
    ASSERT_TRUE(group);
    // All three settings matter: with alpha 0 alone, an invisible panel would still catch clicks
    // meant for what lies behind it.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // Takes away both sources of fee and balance while the free stage is selected. Its start has
    // to stay usable, since no fee needs to be looked up for it.
    sky::Destroy(scenes->gameObject());
    sky::Destroy(data->gameObject());
    Step();
    EXPECT_TRUE(StartUsable());
    Select(stages[0]);
    EXPECT_FALSE(StartUsable()) << "a paid stage needs the scene manager";
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(StageSelectTest, MarksShowTheHighestDifficultyClearedAndApplyOnlyOnAChange) {
    auto* holder = sky::SceneObject::Create("Marks", stages[0]->transform());
    // Inactive until the four marks are assigned, so the component does not wake with empty
    // references.
    holder->SetActive(false);
    auto* marks = holder->AddComponent<StageDifficultyBookmarks>();
    std::vector<sky::SceneObject*> objects;
    for (const char* name : {"Legacy", "I", "II", "III"}) objects.push_back(sky::SceneObject::Create(name, marks->transform()));
    marks->legacyMark = objects[0];
    marks->difficulty1Mark = objects[1];
    marks->difficulty2Mark = objects[2];
    marks->difficulty3Mark = objects[3];
    holder->SetActive(true);
    // One digit per mark in the order Legacy, I, II, III, so "0111" means that only the three
    // difficulty marks are on.
    auto shown = [&] {
        std::string s;
        for (auto* o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    };
    Step();
    EXPECT_EQ(shown(), "1000") << "no record";
    // A result is recorded under the manager's current difficulty, so this has to come before the
    // save.
    scenes->SetDifficulty(1);
    data->SaveSceneResult("StagesFight", 0, 0, 0, 0);
    scenes->SetDifficulty(3);
    data->SaveSceneResult("StagesFight", 0, 0, 0, 0);
    Step();
    // The marks follow the highest level cleared: 3 lights I, II and III although 2 was never
    // played.
    EXPECT_EQ(shown(), "0111") << "cleared at 1 and 3";
    // Switched on by hand to detect a rewrite. The level is still 3, so the marks are left alone
    // and the digit stays 1.
    objects[0]->SetActive(true);
    Step();
    EXPECT_EQ(shown(), "1111") << "the same level is not applied again";
    // The only record is the one saved above, so index 0 is the StagesFight one. Dropping its flag
    // changes the level, and the marks are applied again.
    data->GetAllSceneRecords()[0].hasDifficultyRecord = false;
    Step();
    EXPECT_EQ(shown(), "1000") << "an old record without difficulty";
}

TEST_F(StageSelectTest, TheSecretButtonAppearsOnceWhenTheLastStageIsCleared) {
    sky::Templates::Register("SecretStageButton", [](sky::SceneObject& o) { o.AddComponent<sky::RectTransform>(); });
    menu->SecretButtons = {sky::Templates::Get("SecretStageButton")};
    menu->container = stages[0]->transform()->parent()->gameObject();
    // The container holds the three stage buttons; whatever exceeds them is a secret button.
    auto copies = [&] { return menu->container->transform()->childCount() - 3; };
    // The stage buttons read the save when they are shown.
    auto clear = [&](size_t i) {
        data->SaveSceneResult(stages[i]->SceneName, 0, 0, 0, 0);
        stages[i]->gameObject()->SetActive(false);
        stages[i]->gameObject()->SetActive(true);
    };
    clear(0);
    clear(1);
    Step(3);
    EXPECT_EQ(copies(), 0) << "one stage is still open";
    clear(2);
    EXPECT_TRUE(stages[2]->transform()->Find("Completed")->gameObject()->activeSelf());
    // Several frames after the last clear still leave one copy, so the button is not added again
    // on each frame.
    Step(5);
    EXPECT_EQ(copies(), 1);
    EXPECT_TRUE(menu->fullcompleted);
    // Children 0 to 2 are the stages and the copy is appended as child 3. It must keep unit scale
    // under its new parent.
    EXPECT_EQ(menu->container->transform()->GetChild(3)->localScale(), (sky::Vec3{1, 1, 1}));
}

TEST_F(StageSelectTest, WithoutASecretTemplateNothingIsAddedAndOneWarningSaysSo) {
    // Sets the flags directly, without going through the save. The menu still counts as completed,
    // which is why five frames bring one warning and not five.
    for (Setting* s : stages) s->completed = true;
    sky::LogCapture log;
    Step(5);
    EXPECT_TRUE(menu->fullcompleted);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(ButtonSelector::kNoSecretButtonText));
}

// A press on the difficulty arrow clears the selection; the keeper gives it
// back to the stage chosen last (not the first one) and its description stays.
TEST_F(StageSelectTest, AfterAnArrowPressTheLastStageIsSelectedAgain) {
    // A real click, so the selection is made by the event system in the same way as the later
    // press on the arrow takes it away.
    Click(stages[1]->transform());
    ASSERT_EQ(sky::EventSystem::current()->currentSelectedGameObject(), stages[1]->gameObject());
    Click(panel->increaseButton->transform());
    EXPECT_EQ(scenes->SelectedDifficulty(), 1) << "the arrow was clicked";
    EXPECT_EQ(sky::EventSystem::current()->currentSelectedGameObject(), stages[1]->gameObject());
    // Emptied so that only a new write during the next frame can bring the text back.
    description->text.clear();
    Step();
    EXPECT_EQ(description->text, "Boss veved\nabout veved") << "its WhileSelected keeps running";
    EXPECT_EQ(panel->selectedStage, "veved");
}

TEST_F(StageSelectTest, TheElementStageStartsAtOnceAndOthersOpenTeamSelection) {
    Select(stages[0]);
    menu->startButton->Press();
    EXPECT_TRUE(teamPanel->activeSelf());
    EXPECT_TRUE(teamPanel->GetComponent<GameplayPanelVisibilityLock>());
    EXPECT_FALSE(menu->transform()->Find("Image")->gameObject()->activeSelf());
    // The menu has taken over the stage's scene and boss name, and no load runs yet while the team
    // is being chosen.
    EXPECT_EQ(menu->SceneName, "StagesFight");
    EXPECT_EQ(menu->BossName, "Boss StagesFight");
    EXPECT_FALSE(SceneLoading::IsLoading());

    teamPanel->SetActive(false);
    // Turns the second stage into the element stage by its scene name alone, which is what the
    // start button goes by.
    stages[1]->SceneName = Setting::kElementStage;
    Select(stages[1]);
    menu->startButton->Press();
    EXPECT_TRUE(SceneLoading::IsLoading());
    EXPECT_FALSE(teamPanel->activeSelf()) << "no team selection for the element stage";
}

// A stage button with no menu warns once and takes the start button from a
// menu that appears later.
TEST_F(StageSelectTest, AStageButtonWithoutAMenuTakesTheStartButtonLater) {
    sky::LogCapture log;
    // Makes the existing menu unknown to new stage buttons without destroying it.
    ButtonSelector::ResetStaticState();
    auto* o = sky::SceneObject::Create("Loose");
    o->AddComponent<sky::Button>();
    auto* loose = o->AddComponent<Setting>();
    loose->SceneName = "实战演练";
    Step();
    EXPECT_FALSE(loose->startButton.Alive());
    EXPECT_TRUE(log.Contains(Setting::kNoMenuText));
    // Plays the part of the menu that appears later; the refresh looks the start button up again
    // because none was found before.
    ButtonSelector::instance = menu;
    loose->RefreshStartAvailability();
    EXPECT_EQ(loose->startButton.Get(), menu->startButton.Get());
}

}  // namespace

namespace {

// Records the selection calls a menu makes.
class RecordingButton : public sky::Behaviour, public ISelectable {
    SKY_COMPONENT(RecordingButton)

public:
    // Borrowed from the test and not checked for null, so it has to be set before the button is
    // first selected or unselected.
    std::string* log = nullptr;
    void WhileSelected() override { *log += "+" + gameObject()->name(); }
    void WhileUnselect() override { *log += "-" + gameObject()->name(); }
};

TEST_F(StageSelectTest, SwitchingWrapsBothWaysAndClearingUnselectsEveryButton) {
    std::string log;
    auto* o = sky::SceneObject::Create("Switcher");
    // A selector separate from the fixture's menu, with its own button list and index.
    auto* switcher = o->AddComponent<ButtonSelector>();
    for (const char* name : {"a", "b", "c"}) {
        auto* b = sky::SceneObject::Create(name);
        b->AddComponent<RecordingButton>()->log = &log;
        switcher->Buttons.push_back(b);
    }
    struct Row {
        int step;
        int index;
        std::string log;
    };
    // Index starts at 0 but no button is current yet, so the first step selects b without
    // unselecting a. Stepping on from 2 wraps to 0, and stepping back from 0 wraps to 2. Step 0
    // selects the current button again without unselecting it first.
    for (const Row& r : std::vector<Row>{{1, 1, "+b"}, {1, 2, "-b+c"}, {1, 0, "-c+a"}, {-1, 2, "-a+c"}, {0, 2, "+c"}}) {
        log.clear();
        switcher->SwitchButton(r.step);
        EXPECT_EQ(switcher->index, r.index) << r.log;
        EXPECT_EQ(log, r.log);
    }
    log.clear();
    // Every button is told to unselect, even a and b, which were not selected; only then is the
    // list emptied.
    switcher->ClearButtons();
    EXPECT_EQ(log, "-a-b-c");
    EXPECT_TRUE(switcher->Buttons.empty());
    EXPECT_FALSE(switcher->CurrentButton.IsSet());
    // An empty list leaves nothing to wrap around. The index ends at 0, although it was 2 before
    // the buttons were cleared.
    switcher->SwitchButton(1);  // nothing with no buttons
    EXPECT_EQ(switcher->index, 0);
}

TEST_F(StageSelectTest, TheCurrencyCounterShowsInTheTrainingHubAndTheRoomMapOnly) {
    auto* o = sky::SceneObject::Create("Counter");
    // Kept inactive until its text is assigned, then switched on.
    o->SetActive(false);
    auto* counter = o->AddComponent<GameCurrencyDisplay>();
    counter->currencyText = Label("Text", o->transform());
    o->SetActive(true);
    data->AddGameCurrency(42);
    struct Row {
        std::string scene;
        bool shown;
        std::string text;
    };
    // Only the training hub row has its text rewritten with the balance. The room map shows the
    // counter but leaves the text alone, and the menu scene hides it.
    for (const Row& r : std::vector<Row>{{"实战模拟区", true, "菲林 42"}, {"RougelikeRoom", true, "keep"}, {"StagesMenu", false, "keep"}}) {
        // A marker that reveals whether the refresh wrote to the text.
        counter->currencyText->text = "keep";
        // The scene is passed by name, so none has to be loaded. The object is active before the
        // last row, which makes its hiding visible.
        counter->RefreshForScene(r.scene);
        EXPECT_EQ(o->activeSelf(), r.shown) << r.scene;
        EXPECT_EQ(counter->currencyText->text, r.text) << r.scene;
    }
}

}  // namespace
