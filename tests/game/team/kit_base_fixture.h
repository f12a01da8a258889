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
#include "game/render/render_launch_resets.h"
#include "game/ui/ui_manager_common.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "team_fixture.h"

// A kit with nothing of its own: the base's behaviour as it stands.
class PlainKit : public 角色基础代码 {
    SKY_COMPONENT(PlainKit)

public:
    int resourceUiCalls = 0;
    void setResourceUI() override { ++resourceUiCalls; }
};

class KitBaseFixture : public TeamFixture {
protected:
    using Action = PlayerKeyBindings::Action;
    using State = 角色基础代码::State;
    static constexpr float kFrame = 0.02f;

    AttackSense* sense = nullptr;

    void SetUp() override {
        TeamFixture::SetUp();
        ResetRenderServices();
        UIManagerCommon::instance = nullptr;
        sky::Time::SetTimeScale(1);
        content::RegisterSampleHero();
        content::HeroBodyDesc plain;
        plain.name = kPlainHero;
        plain.states = {{"Idle", 1.0f, true, content::HeroPose::Stand, {}}};
        plain.addKit = [](sky::SceneObject& hero) { hero.AddComponent<PlainKit>(); };
        content::RegisterHeroTemplate(plain);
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
        ResetRenderServices();
        UIManagerCommon::instance = nullptr;
        TeamFixture::TearDown();
    }

    static constexpr const char* kPlainHero = "PlainKitHero";

    // A hero of the template at x, settled on the floor; taken onto the field
    // (the manager's player, then its reset) when asked.
    template <class Kit = SampleKit>
    Kit* Spawn(float x, bool onField = true, const char* templateName = content::kSampleHeroTemplate) {
        sky::SceneObject* hero = sky::Instantiate(*sky::Templates::Get(templateName), {x, 0, 0});
        Controlable* body = hero->GetComponent<Controlable>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        if (onField) manager->player = hero;
        Frames(3);
        if (onField) body->reset();
        Frames(2);
        return hero->GetComponent<Kit>();
    }
    PlainKit* SpawnPlain(float x, bool onField = true) { return Spawn<PlainKit>(x, onField, kPlainHero); }
    // The manager's switch: the other hero leaves, this one takes the field.
    void TakeField(角色基础代码* kit) {
        sky::SceneObject* outgoing = manager->player.Get();
        if (outgoing && outgoing != kit->gameObject())
            if (auto* body = outgoing->GetComponent<Controlable>()) body->returntoIdle();
        manager->player = kit->gameObject();
        Body(kit)->reset();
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
