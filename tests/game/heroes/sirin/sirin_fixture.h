#pragma once
// The kit stage with the pyro hero on the field, in animator mode or in the
// frame-mode variant, driven by injected keys.
#include <string>

#include "content/heroes/sirin_content.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_frame_anim.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class SirinFixture : public KitStageFixture {
protected:
    西琳* kit = nullptr;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildSirin(content::kSirinTemplate)); }
    void BuildSirin(const char* heroTemplate) {
        content::RegisterSirinContent();
        ASSERT_NO_FATAL_FAILURE(BuildKitStage(heroTemplate));
        kit = hero->GetComponent<西琳>();
        ASSERT_NE(kit, nullptr);
    }
    // A foe this far in front of her, standing on the floor.
    Mainbehavier* FoeAhead(float dx) { return Foe(hero->transform()->position().x + dx); }
    float Health(const Mainbehavier* m) const { return m->health; }
    std::string Playing() const {
        if (kit->UseAnimationClips()) return hero->GetComponent<sky::Animator>()->GetCurrentStateName(0);
        return hero->GetComponent<西琳帧动画>()->CurrentAction();
    }
    int FramesUntilAction(const std::string& action, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (Playing() == action) return i;
            Frames(1);
        }
        return -1;
    }
};

// The same stage for both ways of playing the actions.
class SirinBothModes : public SirinFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildSirin(GetParam())); }
};
