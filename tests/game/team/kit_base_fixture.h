#pragma once
// A small fight floor for hero kits: a game manager whose ground mask sees the
// floor, the hit-feedback service, and heroes made from the sample template,
// standing on the floor and taken onto the field the way the manager does it.
#include <gtest/gtest.h>

#include "content/heroes/hero_body.h"
#include "content/heroes/sample_kit.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/attack_sense.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "team_fixture.h"

class KitBaseFixture : public TeamFixture {
protected:
    using Action = PlayerKeyBindings::Action;
    using State = 角色基础代码::State;
    static constexpr float kFrame = 0.02f;

    AttackSense* sense = nullptr;

    void SetUp() override {
        TeamFixture::SetUp();
        sky::Time::SetTimeScale(1);
        content::RegisterSampleHero();
        MakeManager();
        manager->colliders = {0, 0, 1u << content::kHeroGroundLayer};
        sky::SceneObject* floor = sky::SceneObject::Create("Ground");
        floor->SetLayer(content::kHeroGroundLayer);
        floor->transform()->SetPosition({0, -1.5f, 0});
        floor->AddComponent<sky::BoxCollider2D>()->SetSize({400, 1});
        sense = sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
    }
    void TearDown() override {
        sky::Time::SetTimeScale(1);
        TeamFixture::TearDown();
    }

    // A sample hero at x, settled on the floor; on the field when asked.
    SampleKit* Spawn(float x, bool onField = true) {
        sky::SceneObject* hero = sky::Instantiate(*sky::Templates::Get(content::kSampleHeroTemplate), {x, 0, 0});
        Controlable* body = hero->GetComponent<Controlable>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        if (onField) manager->player = hero;
        Frames(3);
        if (onField) body->reset();
        Frames(2);
        return hero->GetComponent<SampleKit>();
    }
    static Controlable* Body(角色基础代码* kit) { return kit->maincode.Get(); }

    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    // Presses for one frame, then lets go.
    void Tap(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
    void Frames(int n) { engine.StepFrames(n, kFrame); }
};
