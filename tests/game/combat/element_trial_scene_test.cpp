// The gauge in a scene of the game: a pyro strike on a hydro-marked dummy
// vaporises and lands amplified.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/globle.h"
#include "game/combat/mainbehavier.h"

TEST(ElementTrialScene, PyroOnHydroMarkedDummyShowsVaporizeWithAmplifiedDamage) {
    sky::Engine engine;
    sky::LogCapture log;
    // These hooks are static, so whatever an earlier test left in them has to go before the scene
    // loads.
    CombatHooks::Reset();
    ElementHooks::Reset();
    Globle::Reset();
    content::RegisterAll();
    sky::Scenes::Load("CombatTrial");
    engine.Tick(0);
    sky::SceneObject* dummyObject = sky::FindObjectByName("木桩");
    ASSERT_NE(dummyObject, nullptr);
    Mainbehavier* dummy = dummyObject->GetComponent<Mainbehavier>();
    ASSERT_NE(dummy, nullptr);
    std::vector<std::string> shown;
    CombatHooks::ShowNumber = [&](sky::Vec3, const std::string& text, sky::Color, float, float) {
        shown.push_back(text);
    };
    using E = Mainbehavier::Element;
    auto strike = [&](E element, float damage) {
        Attackdata hit;
        hit.setdata(damage, 0, 0, 1, true, Mainbehavier::hitmode::q轻击, element);
        hit.BypassApplicationCooldown = true;
        float before = dummy->health;
        dummy->gethit(hit);
        // Cleared after every hit, so the marking strike leaves no hitcd behind for the pyro
        // strike that follows at once.
        dummy->hitcd = 0;
        return before - dummy->health;
    };
    strike(E::水, 1);
    ASSERT_EQ(dummy->Elist[0], E::水) << "the dummy is marked";
    // Drops the marking hit's numbers, so the checks below see only what the pyro strike shows.
    shown.clear();
    // Read before the strike, while the dummy's multipliers are still those the hit will meet. If
    // both are 1, plain is 40 and the amplified loss is 60.
    float plain = 40 * dummy->DamageTakenMultiplier() * dummy->ElementResistanceMultiplier(E::火);
    float lost = strike(E::火, 40);
    EXPECT_NEAR(lost, 1.5f * plain, 1e-3f);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "蒸发"), shown.end());
    // The shown number is cut to a whole one, not rounded: 61.5 appears as "61".
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::to_string(static_cast<int>(1.5f * plain))), shown.end());
    EXPECT_EQ(dummy->Elements().State.Units(GaugeElement::Pyro), 0) << "the reaction leaves no pyro aura";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
    // ShowNumber refers to the local list, so it is cleared before that list goes out of scope.
    CombatHooks::Reset();
}
