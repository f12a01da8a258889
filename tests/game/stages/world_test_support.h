#pragma once
// What the tests of the exploration objects stand on: a stage world with its
// in-memory disk, a speech bubble, a game manager and a plain hero body of
// team Player that it counts as the active hero, and injected keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/text_sign.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"
#include "tests/game/stages/stage_test_support.h"

namespace world_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class WorldFixture : public ::testing::Test {
protected:
    using Action = PlayerKeyBindings::Action;

    std::unique_ptr<stages_test::StageWorld> world = std::make_unique<stages_test::StageWorld>();
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    sky::SceneObject* hero = nullptr;
    sky::RigidBody2D* heroBody = nullptr;
    TextSign* bubble = nullptr;

    void SetUp() override { Begin(); }
    // A fresh world, as a new run of the game would have it, in the scene "StagesLast".
    void NewWorld() {
        world.reset();
        world = std::make_unique<stages_test::StageWorld>();
        Begin();
    }
    void Begin() {
        manager = nullptr;
        hero = nullptr;
        heroBody = nullptr;
        bubble = nullptr;
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        TextSign::ResetInstance();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        stages_test::RegisterTestScenes();
        sky::Scenes::Load("StagesLast");
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        gamemanager::ResetPlayModeState();
        ResetTeamServices();
        TextSign::ResetInstance();
    }

    // A bubble as the scenes have it: a canvas with a background and a text.
    TextSign* MakeBubble(const char* name = "Bubble") {
        sky::SceneObject* root = sky::SceneObject::Create(name);
        root->AddComponent<sky::Canvas>()->SetRenderMode(sky::RenderMode::WorldSpace);
        sky::SceneObject* background = sky::SceneObject::Create("Background", root->transform());
        auto* label = sky::SceneObject::Create("Text", root->transform())->AddComponent<sky::Text>();
        root->SetActive(false);  // the fields are set before its creation step
        auto* sign = root->AddComponent<TextSign>();
        sign->Image = background;
        sign->text = label;
        root->SetActive(true);
        return sign;
    }
    // A plain hero body at (x, y), tagged "Player", and the manager that counts it as the hero on the field.
    void MakeHero(float x, float y) {
        hero = sky::SceneObject::Create("Hero");
        hero->SetTag("Player");
        hero->transform()->SetPosition({x, y, 0});
        heroBody = hero->AddComponent<sky::RigidBody2D>();
        heroBody->SetGravityScale(0);
        hero->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* body = hero->AddComponent<Mainbehavier>();
        body->team = Mainbehavier::Team::Player;
        body->MaxHealth = body->health = 100;
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        Frames(1);
        manager->player = hero;
    }
    void SetUpWorld(float heroX = 0, float heroY = 0) {
        bubble = MakeBubble();
        MakeHero(heroX, heroY);
    }
    void MoveHero(float x, float y) {
        heroBody->SetPosition({x, y});
        hero->transform()->SetPosition({x, y, 0});
    }
    std::string BubbleText() const { return bubble && bubble->text ? bubble->text->text : std::string(); }

    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Press(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
    void Frames(int n) { world->engine.StepFrames(n, kFrame); }
    sky::Engine& Engine() { return world->engine; }
};

// A static trigger box at (x, y).
inline sky::SceneObject* MakeZone(const char* name, float x, float y, sky::Vec2 size = {2, 3}) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->transform()->SetPosition({x, y, 0});
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return o;
}

}  // namespace world_test
