#pragma once
// The kit stage with the pyro swordsman on the field, driven by injected keys.
#include "content/heroes/diluc_content.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/heroes/diluc/diluc.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class DilucFixture : public KitStageFixture {
protected:
    迪卢克* kit = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterDilucContent();
        registered = true;
        ASSERT_NO_FATAL_FAILURE(BuildKitStage(content::kDilucTemplate));
        kit = hero->GetComponent<迪卢克>();
        ASSERT_NE(kit, nullptr);
    }

    // The record of the body's first hit volume, as its strike sends it.
    Attackdata& AreaRecord() {
        Attackdata& d = body->attackarea.front()->data;
        d.Source = body;
        d.IsReactionDamage = false;
        return d;
    }
    float VerticalSpeed() const { return hero->GetComponent<sky::RigidBody2D>()->velocity().y; }
    int Birds() const { return static_cast<int>(sky::FindObjectsOfType<火鸟>().size()); }
    void SetEnergy(float value) { body->energy = value; }
};
