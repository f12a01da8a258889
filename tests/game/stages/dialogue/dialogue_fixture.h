#pragma once
// What the dialogue tests stand on: a fresh engine with the team services at
// their launch state and the key bindings linked to the dialogue controller
// as the game's launch links them, a game manager holding a story record, and
// the cut scenes' dialogue box.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/stages/dialogue/dialogue_controller.h"
#include "game/stages/dialogue/story_data.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/stages/text_sign.h"
#include "game/stages/ui/button_selector.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"

namespace dialogue_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class DialogueFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    UImanage* box = nullptr;

    void SetUp() override {
        ResetStatics();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        PlayerKeyBindings::DialogueRunning = &DialogueController::DialogueRunning;
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->passstory = std::make_shared<StoryData>();
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        PlayerKeyBindings::DialogueRunning = nullptr;
        ResetStatics();
    }
    static void ResetStatics() {
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        TextSign::ResetInstance();
        UImanage::ResetInstance();
        DialogueController::ResetInstance();
        ButtonSelector::ResetStaticState();
    }

    // The box as the scenes build it: hidden, with its name, line and prompt.
    UImanage* MakeBox(const char* name = "DialogueCanvas") {
        sky::SceneObject* root = sky::SceneObject::Create(name);
        sky::SceneObject* panel = sky::SceneObject::Create("DialogueBox", root->transform());
        auto* speaker = sky::SceneObject::Create("Name", panel->transform())->AddComponent<sky::Text>();
        auto* line = sky::SceneObject::Create("Line", panel->transform())->AddComponent<sky::Text>();
        sky::SceneObject* prompt = sky::SceneObject::Create("Spacebar", panel->transform());
        panel->SetActive(false);
        prompt->SetActive(false);
        auto* ui = root->AddComponent<UImanage>();
        ui->dialogueBox = panel;
        ui->characterNameText = speaker;
        ui->DialogueLineText = line;
        ui->spacebar = prompt;
        box = box ? box : ui;
        return ui;
    }
    std::string Line() const { return box->DialogueLineText->text; }
    std::string Speaker() const { return box->characterNameText->text; }
    bool BoxShown() const { return box->dialogueBox->activeSelf(); }
    bool PromptShown() const { return box->spacebar->activeSelf(); }

    void Frames(int n, float dt = kFrame) { engine.StepFrames(n, dt); }
};

}  // namespace dialogue_test
