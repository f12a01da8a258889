/*
 * Gives tests an engine of their own and small factories for the manager, heroes, foes and the
 * input component. SetUp and TearDown make the same resets, because hooks and services are static
 * and would carry over into the next test. No manager exists until MakeManager is called, and it
 * should be called before MakeHero if the hero is to stand on the field.
 */
#pragma once
// A fresh engine with the team services at their launch state, a game manager
// and hero bodies with both control flags.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/player_script.h"
#include "game/team/team_launch_resets.h"

// Has two separate control flags: iscontrolable from the base and its own isControlable, the one
// BodyControlFlag hands out. HM and VM start at 1 so that a call to HoldMovementInput shows as a
// change to 0.
class HeroBody : public Mainbehavier, public PlayerScript {
    SKY_COMPONENT(HeroBody)

public:
    bool isControlable = false;
    float HM = 1, VM = 1;
    bool* BodyControlFlag() override { return &isControlable; }
    void HoldMovementInput() override { HM = VM = 0; }
};

class TeamFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    // Null until MakeManager runs. The scene object holds the component; this is only a pointer to
    // it.
    gamemanager* manager = nullptr;

    void SetUp() override {
        CombatHooks::Reset();
        ResetTeamServices();
        PlayerKeyBindings::IsTeamDefeated = nullptr;
        PlayerKeyBindings::DialogueRunning = nullptr;
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    }
    void TearDown() override {
        PlayerKeyBindings::IsTeamDefeated = nullptr;
        PlayerKeyBindings::DialogueRunning = nullptr;
        sky::Input::SetPlatformOverride(std::nullopt);
        ResetTeamServices();
        CombatHooks::Reset();
    }

    gamemanager* MakeManager() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        return manager;
    }
    // A hero of the team (tag "Player", foes "enemy"), alive and controllable.
    HeroBody* MakeHero(const std::string& name, bool onField = true) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("Player");
        HeroBody* b = o->AddComponent<HeroBody>();
        b->Enemy = "enemy";
        b->team = Mainbehavier::Team::Player;
        b->MaxHealth = b->health = 100;
        // Both flags are set, so a test can see which of them a lock or a switch clears.
        b->iscontrolable = b->isControlable = true;
        // Each hero made with onField takes the field from the one before, so the last one stays
        // there.
        if (onField && manager) manager->player = o;
        return b;
    }
    Mainbehavier* MakeFoe(const std::string& name, sky::Vec3 position = {}) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("enemy");
        o->transform()->SetPosition(position);
        Mainbehavier* m = o->AddComponent<Mainbehavier>();
        m->Enemy = "Player";
        m->MaxHealth = m->health = 100;
        return m;
    }
    PlayerInput* MakeInput() { return sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>(); }
};
