#pragma once
// The kit stage with the gunner on the field, driven by injected keys; her
// entry attack on taking the field has played out.
#include "content/heroes/himeko_content.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/himeko/himeko.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class HimekoFixture : public KitStageFixture {
protected:
    姬子启行* kit = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterHimekoContent();
        registered = true;
        ASSERT_NO_FATAL_FAILURE(BuildKitStage(content::kHimekoTemplate));
        kit = hero->GetComponent<姬子启行>();
        ASSERT_NE(kit, nullptr);
        Frames(20);  // the entry attack of her first switch-in ends
        ASSERT_FALSE(kit->enteringAssist);
    }

    // Into the mech by the ultimate, standing in "机甲idle".
    void Transform() {
        kit->ult_energy = 姬子启行::MaxUltEnergy;
        Press(Action::Ultimate);
        ASSERT_EQ(kit->currentState, State::Transform);
        ASSERT_GE(FramesUntilAnimator("机甲idle", 300), 0);
        ASSERT_TRUE(kit->transformed);
    }
    template <class T>
    int Count() const {
        return static_cast<int>(sky::FindObjectsOfType<T>().size());
    }
};
