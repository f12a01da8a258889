#pragma once
// A small fight for the composite monster: flat ground on the "Ground" layer,
// a game manager whose field hero is a plain combatant tagged "Player", an
// effect spawner whose rows 6 and 7 are the parry warnings, and the boss made
// from the game's own template (puppet, controller, legs, hit circles, laser).
// Steps are whole physics steps of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/enemies/composite_prefabs.h"
#include "engine/anim/animator.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/enemies/composite/composite_monster_animation.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"
#include "tests/game/enemies/boss_fight_fixture.h"

class CompositeFixture : public BossFightFixture {
protected:
    static constexpr float kGroundTop = 0;
    static constexpr int kGroundLayer = 8;
    using Move = CompositeMonsterBoss::Move;

    CompositeMonsterBoss* brain = nullptr;

    void SetUp() override {
        ResetFightServices(5);
        BossLegHooks::Reset();
        NameLayer(kGroundLayer, "Ground");
        content::RegisterCompositePrefabs();
        Ground(0, 200);
        MakeSpawner();
        MakeGameManager("TestCompositeFx", "TestCompositeSpark", true);
        MakeFieldHero(-90, kGroundTop + 1);
        engine.Tick(0);
    }
    void TearDown() override {
        BossFightFixture::TearDown();
        BossLegHooks::Reset();
    }

    // The boss standing at x on the ground (no drop entrance unless asked);
    // its first frame runs here.
    void MakeBoss(float x = 0, bool drop = false) {
        sky::SceneObject* source = sky::Templates::Get(content::kCompositeTemplate);
        ASSERT_NE(source, nullptr);
        sky::SceneObject* o =
            sky::Instantiate(*source, {x, kGroundTop + content::kCompositeFeetBelow, 0}, sky::Quat::Identity(),
                             nullptr, false);
        brain = o->GetComponent<CompositeMonsterBoss>();
        brain->dropEntrance = drop;
        body = o->GetComponent<Enemy>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        o->SetActive(true);
        Steps(2);
    }

    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    // Keeps the hero out of reach and out of sight.
    void HeroAway() { PlaceHero(-90); }
    sky::Vec2 BossAt() const {
        const sky::Vec3 p = brain->transform()->position();
        return {p.x, p.y};
    }
    sky::Animator* Anim() const { return brain->animator.Get(); }
    bool Playing(int layer, const char* state) const {
        return Anim()->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    CompositeMonsterLeg* Left() const { return brain->leftLeg.Get(); }
    CompositeMonsterLeg* Right() const { return brain->rightLeg.Get(); }
    void SetHealthFraction(float f) { body->health = body->MaxHealth * f; }

    sky::SceneObject* Ground(float x, float width, float top = kGroundTop) {
        return Solid("Ground", {x, top - 0.5f}, {width, 1}, "Ground");
    }

private:
    // Rows 6 and 7 are the two parry warnings; the others a plain effect.
    void MakeSpawner() {
        RegisterPlainTemplate("TestCompositeFx");
        RegisterSparkTemplate("TestCompositeSpark");
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        for (int i = 0; i < 8; ++i) fx->Fxlist.push_back({"TestCompositeFx", sky::Templates::Get("TestCompositeFx")});
    }
};
