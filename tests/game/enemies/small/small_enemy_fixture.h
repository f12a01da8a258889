/*
 * Builds the scene in which the small enemies are tested and steps it at a fixed rate. SetUp
 * clears the static hooks, seeds the random source and creates the manager, the pool and the
 * ground; a test then adds enemies with Place and a foe with Hero, and sets their fields before
 * time runs. Steps drives the engine, and InState reads back which animator state a body reached.
 * Templates, layer names and the shared animator controller outlive a single test, so they are
 * made once and reused, while the scene objects are made anew for each test.
 */
#pragma once
// A small fight: ground, a game manager tagged "GameController" with the tables
// every combatant takes, an element-icon pool, a target tagged "Player" and the
// enemy bodies under test, each with an animator that has every parameter the
// small enemies use (a trigger leads to the state of its own name).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/enemy.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/element_pool.h"

class SmallEnemyFixture : public ::testing::Test {
protected:
    // Tests turn seconds into step counts with this value, so a change to it shifts their timings.
    static constexpr float kStep = 0.02f;
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;

    void SetUp() override {
        // Hooks and the input lock are static and would carry one test's handlers into the next.
        // They are cleared here as well as in TearDown, so a test starts clear whatever ran before
        // it.
        CombatHooks::Reset();
        ElementHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        // A fixed seed gives the same draws on each run, so checks that count random events are
        // repeatable.
        sky::Random::Seed(7);
        // Layer names are global; slot 8 is named only if no layer is called "Ground" yet. This
        // must come before the mask and the ground object below, which look the layer up by name.
        if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(8, "Ground");
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        for (const char* name : {"SmallReactionA", "SmallReactionB", "SmallReactionC"}) {
            // The registry is global, so a name is registered once, but the manager is new in each
            // test and its table has to be filled every time.
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
            manager->ElementReaction.push_back(sky::Templates::Get(name));
        }
        if (!sky::Templates::Has("SmallHitSpark"))
            sky::Templates::Register("SmallHitSpark", [](sky::SceneObject& root) {
                // Keeps the spark from playing by itself when it is created.
                root.AddComponent<sky::ParticleSystem>()->main.playOnAwake = false;
            });
        manager->Particle = {sky::Templates::Get("SmallHitSpark")};
        sky::SceneObject::Create("ElementPool")->AddComponent<ElementPool>();
        sky::SceneObject* ground = sky::SceneObject::Create("Ground");
        ground->SetLayer(sky::Layers::NameToLayer("Ground"));
        // The box is 1 high and centred on y = -0.5, so its top lies at y = 0. Bodies are placed
        // at y = 1 with boxes 2 high and so start with their feet on it.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        ground->AddComponent<sky::BoxCollider2D>()->SetSize({200, 1});
    }
    void TearDown() override {
        GameplayPanelInputLock::ForceResetForPlayMode();
        ElementHooks::Reset();
        CombatHooks::Reset();
    }

    static sky::AnimatorControllerPtr Controller() {
        // Built on the first call and shared by all bodies after that; a test that changed it
        // would change it for later tests too.
        static sky::AnimatorControllerPtr c = [] {
            auto made = std::make_shared<sky::AnimatorController>();
            made->AddLayer("Base Layer");
            for (const char* b : {"walk", "run", "Walking", "isweak"})
                made->AddParameter(b, sky::AnimatorParameterType::Bool);
            for (const char* i : {"attackcount", "AN"}) made->AddParameter(i, sky::AnimatorParameterType::Int);
            made->AddState(0, "Idle", std::make_shared<sky::AnimationClip>("Idle", 1.0f), true);
            for (const char* t : {"attack", "Attacking", "gethit"}) {
                made->AddParameter(t, sky::AnimatorParameterType::Trigger);
                // Ten seconds is far longer than these tests step after a trigger, so the state is
                // still current when InState looks.
                made->AddState(0, t, std::make_shared<sky::AnimationClip>(t, 10.0f), true);
                sky::AnimatorTransition go;
                go.destination = t;
                go.conditions.push_back({t, sky::ConditionMode::If, 0});
                // The transition starts from any state, so a trigger is answered also in the
                // middle of another attack.
                made->layers[0].anyStateTransitions.push_back(go);
            }
            made->Finalize();
            return made;
        }();
        return c;
    }

    static bool InState(sky::SceneObject* o, const char* state) {
        // An object without an animator answers false instead of failing on a null pointer.
        auto* a = o->GetComponent<sky::Animator>();
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // An object tagged "enemy" on the ground at x with a box, a body and the
    // test animator; T is the body (Enemy or a subclass). Not yet stepped.
    template <class T = Enemy>
    T* Place(const std::string& name, float x) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("enemy");
        o->transform()->SetPosition({x, 1, 0});
        auto* rb = o->AddComponent<sky::RigidBody2D>();
        rb->SetFreezeRotation(true);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        o->AddComponent<sky::Animator>()->SetController(Controller());
        // Added last, so that the rigid body, the collider and the animator are already there when
        // T looks for them.
        T* body = o->AddComponent<T>();
        body->team = Mainbehavier::Team::Enemy;
        // These values are written after the component is added but before the first tick, so a
        // caller can still replace them on the returned pointer.
        body->MaxHealth = 1000;
        body->toughnessmax = 50;
        body->speed = 2;
        return body;
    }

    // A still combatant tagged "Player" at x: the foe the enemies chase.
    Mainbehavier* Hero(float x) {
        sky::SceneObject* o = sky::SceneObject::Create("Hero");
        o->SetTag("Player");
        o->transform()->SetPosition({x, 1, 0});
        // A kinematic body is not moved by gravity or by contacts, so the distance to the enemies
        // changes only when a test or the enemy changes it.
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Player;
        // So much health that the enemies' hits do not end the fight early.
        m->MaxHealth = 1e6f;
        return m;
    }

    // Steps(50) is one second of game time.
    void Steps(int n) { engine.StepFrames(n, kStep); }
};
