/*
 * Sets up a fight that plays itself: a partner strikes a dummy at a fixed interval, and once the
 * dummy's object is gone a fresh one takes its place. The partner's routine drives everything and
 * shares one reference, target, with the damage report. Bind points that reference at a dummy and
 * connects the report to its damage signal, so each new dummy has to pass through Bind. Results go
 * to the log and to the run report's counters.
 */
#include "content/scenes/combat_trial_scene.h"

#include <string>

#include "content/prefabs/fight_scene.h"
#include "content/scenes/combat_trial_templates.h"
#include "content/scenes/element_fight_looks.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/render/simple_flash.h"

namespace content {

namespace {

constexpr float kGroundTop = -1;
constexpr const char* kDummyName = "木桩";

// Cuts the fraction off instead of rounding: 119.9 reads "119".
std::string Number(float v) { return std::to_string(static_cast<int>(v)); }

sky::SpriteRenderer* Draw(sky::SceneObject& o, const sky::SpritePtr& sprite) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName("Entity");
    return r;
}

// Says when the dummy's object is gone.
class RemovalWitness final : public sky::Behaviour {
public:
    SKY_COMPONENT(RemovalWitness)
    void DestroyedStep() override {
        sky::Log::Info("CombatTrial: " + name() + " removed at " + std::to_string(sky::Time::GameTime()) + " s");
    }
};

// A training dummy standing on the floor, its bar over it.
Mainbehavier* BuildDummy() {
    auto* dummyObject = sky::SceneObject::Create(kDummyName);
    dummyObject->SetTag("enemy");
    dummyObject->transform()->SetPosition({2, kGroundTop + 0.8f, 0});
    Draw(*dummyObject, DummySprite());
    dummyObject->AddComponent<SimpleFlash>();
    dummyObject->AddComponent<RemovalWitness>();
    auto* dummy = dummyObject->AddComponent<Mainbehavier>();
    dummy->team = Mainbehavier::Team::Enemy;
    dummy->Enemy = "Player";
    // Both are set, so the dummy starts full. If gethit takes the whole 120 of a strike, four
    // strikes leave 20 and the fifth fells it.
    dummy->MaxHealth = dummy->health = 500;
    dummy->toughnessmax = 10;
    dummy->hb1 = sky::Templates::Get("HealthBar");
    dummy->height = 1.2f;
    return dummy;
}

// Strikes its target every interval with a hit of its own combatant, and
// writes what happened to the log and to the run report's "trial" counters.
// A felled dummy is removed; a fresh one is set up a moment later.
class SparringPartner final : public sky::Behaviour {
public:
    SKY_COMPONENT(SparringPartner)
    sky::Ref<Mainbehavier> target;
    float interval = 0.5f;
    float damage = 120;
    float nextDummyAfter = 1.0f;  // seconds after the removal

    void FirstFrameStep() override {
        // The builder only stores the target, so the first dummy's damage signal is connected
        // here, before the routine can strike.
        Bind(target.Get());
        StartRoutine(Spar());
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(target); }

private:
    void Bind(Mainbehavier* t) {
        target = t;
        if (!t) return;
        t->HealthDamageTaken.Connect(this, [this](float lost) { Report(lost); });
        t->ShowHealthBar();
    }
    void Report(float lost) {
        // The damage signal can arrive when the dummy is already marked destroyed; this still
        // reaches its name and health.
        Mainbehavier* t = target.GetEvenIfDestroyed();
        if (!t) return;
        sky::Log::Info("CombatTrial: " + t->name() + " lost " + Number(lost) + ", health " + Number(t->health) +
                       "/" + Number(t->MaxHealth));
    }
    void Strike(Mainbehavier& t) {
        Attackdata hit;
        // The fourth value is the direction of the hit: 1 is right, where the dummy stands at x =
        // 2 with the partner at 0.
        hit.setdata(damage, 4, 2, 1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        hit.setFrom(gameObject()->GetComponent<Mainbehavier>());
        t.gethit(hit);
        sky::RunReport::Count("trial", "strikes");
        // Health is read after gethit has applied the hit, so the felling strike counts both as a
        // strike and as a felled dummy.
        if (t.health > 0) return;
        sky::Log::Info("CombatTrial: " + t.name() + " falls");
        sky::RunReport::Count("trial", "dummiesFelled");
    }
    sky::Routine Spar() {
        while (true) {
            // Waiting comes first, so the first strike lands one interval after the start. The
            // dummy may vanish during a wait, which is why target is read again after it.
            co_await sky::Wait::Seconds(interval);
            if (!target.Get()) {
                co_await sky::Wait::Seconds(nextDummyAfter);
                Bind(BuildDummy());
                // Going back to the top gives the new dummy a full interval as well: with the
                // defaults its first strike comes 1.5 seconds after the routine finds the old one
                // gone.
                continue;
            }
            Mainbehavier* t = target.Get();
            // A felled dummy can stay in the scene for a while before it is removed; skipping it
            // keeps further strikes out of the counters.
            if (!t->isdead) Strike(*t);
        }
    }
};

void BuildCombatTrial(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = "CombatTrial";
    desc.committedTeam = false;  // the trial's own two combatants
    desc.groundTop = kGroundTop;
    desc.halfWidth = 8;
    desc.cameraSize = 3;
    // The box is 6 high, the whole height of a view with half-height 3, and 10.8 wide, just over
    // the 10.67 that a 16:9 view shows.
    desc.boundsMin = {-5.4f, -3};  // one still view around the pair
    desc.boundsMax = {5.4f, 3};
    desc.elementIcons = 4;
    BuildFightScene(scene, desc);

    Mainbehavier* dummy = BuildDummy();
    auto* partnerObject = sky::SceneObject::Create("陪练");
    partnerObject->SetTag("Player");
    partnerObject->transform()->SetPosition({0, kGroundTop + 1, 0});
    Draw(*partnerObject, DuelistSprite());
    auto* partnerBody = partnerObject->AddComponent<Mainbehavier>();
    partnerBody->team = Mainbehavier::Team::Player;
    partnerBody->Enemy = "enemy";
    partnerBody->MaxHealth = 500;
    partnerBody->CType = Mainbehavier::CreatureType::NoUI;
    partnerObject->AddComponent<SparringPartner>()->target = dummy;
}

}  // namespace

void RegisterCombatTrialScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register("CombatTrial", BuildCombatTrial);
}

}  // namespace content
