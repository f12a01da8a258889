#pragma once
// A fresh engine with flat ground and a step, the parry gauge, a camera
// controller, an effect spawner with the charge mark, a game manager whose
// roster is the sword hero, and the hero on the field, driven by injected keys.
#include <memory>
#include <string>

#include "content/heroes/duz_content.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"
#include "game/combat/fx_manager.h"
#include "game/heroes/duz/duz.h"
#include "game/render/cameramain.h"
#include "game/team/player_input.h"
#include "tests/game/heroes/hero_test_fixture.h"

class DuzFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kGroundTop = -1.5f;
    using State = 角色基础代码::State;

    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;
    FXManager* effects = nullptr;
    duz* kit = nullptr;

    DuzFixture() : HeroTestFixture(kFrame) {}

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterDuzContent();
        registered = true;
        ResetServices();
        duz::transformationAvailable = false;
        MakeGround(kGroundTop, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        camera = sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>();
        camera->Flist = {8};
        sky::SceneObject* spawner = sky::SceneObject::Create("FXManager");
        effects = spawner->AddComponent<FXManager>();
        effects->Fxlist.push_back({"蓄力", MarkTemplate()});
        MakeManager(content::kDuzTemplate);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<duz>();
        ASSERT_NE(kit, nullptr);
        Frames(25);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }
    void TearDown() override {
        duz::transformationAvailable = false;
        HeroTestFixture::TearDown();
    }

    static sky::SceneObject* MarkTemplate() {
        static bool made = false;
        if (!made) sky::Templates::Register("DuzTestMark", [](sky::SceneObject& root) { root.SetName("蓄力Mark"); });
        made = true;
        return sky::Templates::Get("DuzTestMark");
    }

    // A solid step of the ground from x0 to x1, its top `height` above the floor.
    void MakeStep(float x0, float x1, float height) {
        sky::SceneObject* g = sky::SceneObject::Create("Step");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({(x0 + x1) / 2, kGroundTop + height / 2, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({x1 - x0, height});
    }
    // A sturdy foe standing on the floor, facing `facing`.
    Mainbehavier* Foe(float x, float facing = -1) {
        Mainbehavier* m = MakeFoe(x, 1);
        m->transform()->SetPosition({x, kGroundTop + 1, 0});
        m->direction = facing;
        m->ignoreHitImpulse = true;
        return m;
    }

    int FramesUntil(State s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
    }
    int FramesUntilAnimator(const char* state, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (InAnimator(state)) return i;
            Frames(1);
        }
        return -1;
    }
    float ClipTime() const { return kit->animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // Presses Attack once the current swing may chain (at 80 % of its clip).
    void PressWhenChainable() {
        for (int i = 0; i < 200 && !(kit->currentState != State::Attack || ClipTime() >= 0.8f); ++i) Frames(1);
        Press(Action::Attack);
    }
    template <class T>
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (T* c : sky::FindObjectsOfType<T>())
            if (c->gameObject()->name() == name) ++n;
        return n;
    }

    // The skill and ultimate buttons the body finds by tag, their parents with
    // the ready animator.
    sky::Animator* Button(const char* tag) {
        auto controller = std::make_shared<sky::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Default", nullptr, true);
        controller->AddState(0, "Activate", nullptr, true);
        controller->Finalize();
        sky::SceneObject* frame = sky::SceneObject::Create(std::string(tag) + "Button");
        auto* animator = frame->AddComponent<sky::Animator>();
        animator->SetController(controller);
        sky::SceneObject* icon = sky::SceneObject::Create("Icon", frame->transform());
        icon->SetTag(tag);
        icon->AddComponent<sky::Image>();
        return animator;
    }
};
