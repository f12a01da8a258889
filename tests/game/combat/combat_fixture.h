/*
 * Builds a new battle scene for each test and clears the static combat hooks and the panel lock
 * before and after it, so no state passes from one test to the next. SetUp places the manager and
 * fills its tables before a combatant exists, because combatants read them on their first frame,
 * and Spawn runs that frame itself. Numbers the game would show are collected in a list instead.
 * Tests build their hits with Hit and advance contacts with Physics.
 */
#pragma once
// A tiny battle scene: a game manager tagged "GameController", an element-icon
// pool, a hit-feedback service and combatants placed beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/shield.h"
#include "game/render/attack_sense.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_script.h"
#include "game/ui/element_pool.h"
#include "particle_template.h"

// A hero body: the combatant with the hero interface.
class TestHero : public Mainbehavier, public PlayerScript {
    SKY_COMPONENT(TestHero)
};

// Holds one call of the ShowNumber hook; the position is dropped.
struct ShownNumber {
    std::string text;
    sky::Color color;
    float duration;
    float scale;
};

class CombatFixture : public ::testing::Test {
protected:
    // Declared first, so it exists before the members below and is destroyed after them.
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    std::vector<ShownNumber> numbers;

    void SetUp() override {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        FillManagerTables();
        sky::SceneObject::Create("ElementPool")->AddComponent<ElementPool>();
        sky::SceneObject::Create("Feedback")->AddComponent<AttackSense>();
        // Set after the Reset above, which would otherwise undo it. It captures this fixture, so
        // TearDown has to reset the hooks before the fixture goes away.
        CombatHooks::ShowNumber = [this](sky::Vec3, const std::string& text, sky::Color c, float d, float s) {
            numbers.push_back({text, c, d, s});
        };
    }
    void TearDown() override {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
    }

    // The tables every combatant reads from the manager when it initialises.
    void FillManagerTables() {
        manager->colliders = {1u << 4, 0, 1u};
        for (const char* name : {"ReactionA", "ReactionB", "ReactionC"}) {
            // Registered templates can outlast one test, so a name is registered only if it is
            // missing. The lambda keeps a pointer to a string literal, which stays valid for the
            // whole run.
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
            manager->ElementReaction.push_back(sky::Templates::Get(name));
        }
        manager->Particle = {MakeTestParticleTemplate()};
    }

    // A combatant with a flash, initialised by its first frame.
    template <class T = Mainbehavier>
    T* Spawn(const std::string& name, float health, Mainbehavier::Team team = Mainbehavier::Team::Enemy,
             const std::string& tag = "enemy") {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag(tag);
        T* m = o->AddComponent<T>();
        o->AddComponent<SimpleFlash>();
        m->MaxHealth = health;
        m->team = team;
        m->toughnessmax = 100;
        // A frame of zero length initialises the combatant without letting time pass. Health, team
        // and toughness are set before it, so that initialisation already sees them.
        engine.Tick(0);
        return m;
    }

    // Strength 5, upward strength 2, direction 1, with the element attached even when it is 无.
    // Tests that need other values change the returned copy.
    static Attackdata Hit(float damage, Mainbehavier* source = nullptr,
                          Mainbehavier::Element element = Mainbehavier::Element::无,
                          Mainbehavier::hitmode hm = Mainbehavier::hitmode::q轻击) {
        Attackdata a;
        a.setdata(damage, 5, 2, 1, true, hm, element);
        a.setFrom(source);
        return a;
    }

    // n physics steps of 0.02 s, one per frame.
    void Physics(int steps) { engine.StepFrames(steps, 0.02f); }
};
