#pragma once
// A fresh engine with ground, a game manager whose roster is the wind
// swordsman's template and the hero on the field, driven by injected keys.
#include <gtest/gtest.h>

#include <string>

#include "content/heroes/hero_body.h"
#include "content/heroes/traveler_content.h"
#include "engine/anim/animator.h"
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
#include "game/heroes/traveler/traveler.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"

class TravelerFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    using Action = PlayerKeyBindings::Action;
    using State = 角色基础代码::State;

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    sky::SceneObject* hero = nullptr;
    Controlable* body = nullptr;
    旅行者* kit = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterTravelerContent();
        registered = true;
        CombatHooks::Reset();
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        content::NameHeroLayers();
        MakeGround(-1.5f);
        MakeManager();
        engine.Tick(kFrame);  // the manager's first frame puts the hero on the field
        hero = manager->player.Get();
        if (!hero)
            for (const sky::LogLine& l : log.Lines()) ADD_FAILURE() << l.text;
        ASSERT_NE(hero, nullptr);
        body = hero->GetComponent<Controlable>();
        kit = hero->GetComponent<旅行者>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(kit, nullptr);
        Frames(20);  // settles on the ground
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        gamemanager::ResetPlayModeState();
        ResetTeamServices();
        CombatHooks::Reset();
    }

    void MakeGround(float topY) {
        sky::SceneObject* g = sky::SceneObject::Create("Ground");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({0, topY - 0.5f, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({200, 1});
    }
    void MakeManager() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        manager->character = {sky::Templates::Get(content::kTravelerTemplate)};
        manager->ISTesting = true;
    }
    // A sturdy, narrow foe that hits do not push away; at x 0.8 to 1.3 it stands
    // in the hero's first hit volume only.
    Mainbehavier* Foe(float x, const std::string& tag = "enemy") {
        sky::SceneObject* o = sky::SceneObject::Create("Foe");
        o->SetTag(tag);
        o->SetLayer(sky::Layers::NameToLayer("Enemy"));
        o->transform()->SetPosition({x, 0, 0});
        auto* rb = o->AddComponent<sky::RigidBody2D>();
        rb->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({0.4f, 2});
        auto* m = o->AddComponent<Mainbehavier>();
        m->ignoreHitImpulse = true;
        m->team = Mainbehavier::Team::Enemy;
        m->Enemy = "Player";
        m->MaxHealth = m->health = 1e7f;
        m->toughnessmax = 0;
        return m;
    }

    // Puts an aura of the element on a creature through a harmless hit.
    static void Aura(Mainbehavier& target, Mainbehavier::Element element) {
        Attackdata a;
        a.setdata(1, 0, 0, 0, true, Mainbehavier::hitmode::q轻击, element);
        target.gethit(a);
    }
    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Press(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
    void Frames(int n) { engine.StepFrames(n, kFrame); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Steps until the animator shows the state, at most `limit` frames; the frames taken.
    int FramesUntilAnimator(const char* state, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (InAnimator(state)) return i;
            Frames(1);
        }
        return -1;
    }
    bool InAnimator(const std::string& state) const {
        return kit->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Live objects carrying a T whose name is `name`.
    template <class T>
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (T* c : sky::FindObjectsOfType<T>())
            if (c->gameObject()->name() == name) ++n;
        return n;
    }
};
