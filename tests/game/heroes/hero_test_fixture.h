#pragma once
// What every kit's tests stand on: a fresh engine with the team services
// reset, flat ground, a game manager whose roster is hero templates, sturdy
// foes and injected keys. A kit's fixture adds its own hero and checks.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/heroes/hero_body.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"
#include "game/heroes/sirin/sirin.h"

class HeroTestFixture : public ::testing::Test {
protected:
    using Action = PlayerKeyBindings::Action;

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    sky::SceneObject* hero = nullptr;
    Controlable* body = nullptr;

    explicit HeroTestFixture(float frameSeconds) : m_frame(frameSeconds) {}

    // Clears what an earlier test may have left in the shared services.
    void ResetServices() {
        CombatHooks::Reset();
        ResetTeamServices();
        西琳::InstallCombatHooks();  // as the game's launch does
        gamemanager::ResetPlayModeState();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        content::NameHeroLayers();
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        gamemanager::ResetPlayModeState();
        ResetTeamServices();
        CombatHooks::Reset();
    }

    void MakeGround(float topY, float width) {
        sky::SceneObject* g = sky::SceneObject::Create("Ground");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({0, topY - 0.5f, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({width, 1});
    }
    // A game manager whose roster is `rosterSize` copies of the template.
    void MakeManager(const char* heroTemplate, int rosterSize = 1) {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        manager->character.assign(static_cast<size_t>(rosterSize), sky::Templates::Get(heroTemplate));
        manager->Team.assign(manager->character.size(), nullptr);
        manager->ISTesting = true;
    }
    // A game manager whose roster is the templates in slot order.
    void MakeManager(const std::vector<std::string>& heroTemplates) {
        MakeManager(heroTemplates.front().c_str(), 1);
        manager->character.clear();
        for (const std::string& t : heroTemplates) manager->character.push_back(sky::Templates::Get(t));
        manager->Team.assign(manager->character.size(), nullptr);
    }
    // The manager's first frame puts the hero on the field; run it under
    // ASSERT_NO_FATAL_FAILURE.
    void TakeTheField() {
        engine.Tick(m_frame);
        hero = manager->player.Get();
        if (!hero)
            for (const sky::LogLine& l : log.Lines()) ADD_FAILURE() << l.text;
        ASSERT_NE(hero, nullptr);
        body = hero->GetComponent<Controlable>();
        ASSERT_NE(body, nullptr);
    }
    // An enemy at x that never dies of the test's hits and does not hit back.
    Mainbehavier* MakeFoe(float x, float width, const std::string& tag = "enemy") {
        sky::SceneObject* o = sky::SceneObject::Create("Foe");
        o->SetTag(tag);
        o->SetLayer(sky::Layers::NameToLayer("Enemy"));
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({width, 2});
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Enemy;
        m->Enemy = "Player";
        m->MaxHealth = m->health = 1e7f;
        m->toughnessmax = 0;
        return m;
    }

    // A light hit from the foe (none: anonymous), as its attack would send it.
    static Attackdata HitFrom(Mainbehavier* foe, float damage = 10) {
        Attackdata a;
        a.setdata(damage, 1, 1, -1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        a.setFrom(foe);
        return a;
    }

    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Press(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
    void Frames(int n) { engine.StepFrames(n, m_frame); }
    void Seconds(float s) { Frames(static_cast<int>(s / m_frame + 0.5f)); }
    // The names of the clip events on a state of the hero's animator.
    std::set<std::string> ClipEventNames(const char* state) const {
        std::set<std::string> names;
        auto* animator = hero->GetComponent<sky::Animator>();
        auto controller = animator ? animator->runtimeAnimatorController() : nullptr;
        const sky::AnimatorState* s = controller ? controller->FindState(0, state) : nullptr;
        if (!s || !s->clip) return names;
        for (const sky::AnimationEvent& e : s->clip->events()) names.insert(e.functionName);
        return names;
    }
    bool InAnimator(const std::string& state) const {
        auto* animator = hero->GetComponent<sky::Animator>();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

private:
    float m_frame;
};
