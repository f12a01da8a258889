#include "content/scenes/combat_trial_scene.h"

#include "content/scenes/combat_trial_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/render/attack_sense.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {

namespace {

std::string Number(float v) { return std::to_string(static_cast<int>(v)); }

// Strikes its target every interval with a hit of its own combatant, and
// writes what happened to the log.
class SparringPartner final : public sky::Behaviour {
public:
    SKY_COMPONENT(SparringPartner)
    sky::Ref<Mainbehavier> target;
    float interval = 0.5f;
    float damage = 120;

    void FirstFrameStep() override {
        if (Mainbehavier* t = target.Get()) {
            t->HealthDamageTaken.Connect(this, [this](float lost) { Report(lost); });
            StartRoutine(Spar());
        }
    }

private:
    void Report(float lost) {
        Mainbehavier* t = target.GetEvenIfDestroyed();
        sky::Log::Info("CombatTrial: " + t->name() + " lost " + Number(lost) + ", health " + Number(t->health) +
                       "/" + Number(t->MaxHealth));
    }
    sky::Routine Spar() {
        while (Mainbehavier* t = target.Get()) {
            co_await sky::Wait::Seconds(interval);
            t = target.Get();
            if (!t || t->isdead) break;
            Attackdata hit;
            hit.setdata(damage, 4, 2, 1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
            hit.setFrom(gameObject()->GetComponent<Mainbehavier>());
            t->gethit(hit);
            if (t->health <= 0) sky::Log::Info("CombatTrial: " + t->name() + " falls");
        }
    }
};

// Says when the dummy's object is gone.
class RemovalWitness final : public sky::Behaviour {
public:
    SKY_COMPONENT(RemovalWitness)
    void DestroyedStep() override {
        sky::Log::Info("CombatTrial: " + name() + " removed at " + std::to_string(sky::Time::GameTime()) + " s");
    }
};

void BuildCombatTrial(sky::Scene&) {
    BuildFightCamera(3);
    BuildFightManager("Default");

    auto* dummyObject = sky::SceneObject::Create("木桩");
    dummyObject->SetTag("enemy");
    dummyObject->transform()->SetPosition({2, 0, 0});
    dummyObject->AddComponent<SimpleFlash>();
    dummyObject->AddComponent<RemovalWitness>();
    auto* dummy = dummyObject->AddComponent<Mainbehavier>();
    dummy->team = Mainbehavier::Team::Enemy;
    dummy->Enemy = "Player";
    dummy->MaxHealth = 500;
    dummy->toughnessmax = 10;

    auto* partnerObject = sky::SceneObject::Create("陪练");
    partnerObject->SetTag("Player");
    partnerObject->transform()->SetPosition({0, 0, 0});
    auto* partnerBody = partnerObject->AddComponent<Mainbehavier>();
    partnerBody->team = Mainbehavier::Team::Player;
    partnerBody->Enemy = "enemy";
    partnerBody->MaxHealth = 500;
    partnerBody->CType = Mainbehavier::CreatureType::NoUI;
    partnerObject->AddComponent<SparringPartner>()->target = dummy;
}

}  // namespace

void RegisterCombatTrialScene() {
    RegisterCombatTrialTemplates();
    sky::Scenes::Register("CombatTrial", BuildCombatTrial);
}

}  // namespace content
