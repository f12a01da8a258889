#pragma once
// A fresh engine with ground, a game manager whose roster is the wind
// swordsman's template and the hero on the field, driven by injected keys.
#include <string>

#include "content/heroes/traveler_content.h"
#include "game/combat/attackdata.h"
#include "game/heroes/traveler/traveler.h"
#include "tests/game/heroes/hero_test_fixture.h"

class TravelerFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    using State = 角色基础代码::State;

    旅行者* kit = nullptr;

    TravelerFixture() : HeroTestFixture(kFrame) {}

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterTravelerContent();
        registered = true;
        ResetServices();
        MakeGround(-1.5f, 200);
        MakeManager(content::kTravelerTemplate);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<旅行者>();
        ASSERT_NE(kit, nullptr);
        Frames(20);  // settles on the ground
    }

    // A sturdy, narrow foe that hits do not push away; at x 0.8 to 1.3 it stands
    // in the hero's first hit volume only.
    Mainbehavier* Foe(float x, const std::string& tag = "enemy") {
        Mainbehavier* m = MakeFoe(x, 0.4f, tag);
        m->ignoreHitImpulse = true;
        return m;
    }

    // Puts an aura of the element on a creature through a harmless hit.
    static void Aura(Mainbehavier& target, Mainbehavier::Element element) {
        Attackdata a;
        a.setdata(1, 0, 0, 0, true, Mainbehavier::hitmode::q轻击, element);
        target.gethit(a);
    }
    // Steps until the animator shows the state, at most `limit` frames; the frames taken.
    int FramesUntilAnimator(const char* state, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (InAnimator(state)) return i;
            Frames(1);
        }
        return -1;
    }
    // Live objects carrying a T whose name is `name`.
    template <class T>
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (T* c : sky::FindObjectsOfType<T>())
            if (c->gameObject()->name() == name) ++n;
        return n;
    }
};
