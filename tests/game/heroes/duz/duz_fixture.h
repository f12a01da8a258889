#pragma once
// The kit stage with the sword hero on the field (the effect spawner holds the
// charge mark), driven by injected keys.
#include <memory>
#include <string>

#include "content/heroes/duz_content.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"
#include "game/heroes/duz/duz.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class DuzFixture : public KitStageFixture {
protected:
    duz* kit = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterDuzContent();
        registered = true;
        ASSERT_NO_FATAL_FAILURE(BuildKitStage(content::kDuzTemplate));
        effects->Fxlist.push_back({"蓄力", MarkTemplate()});
        kit = hero->GetComponent<duz>();
        ASSERT_NE(kit, nullptr);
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
