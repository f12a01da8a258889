/*
 * Checks how the sword hero's counters rise, stop at their caps and are spent, and where they
 * show. Energy fills a bar that turns into pips; ConsumeSwordMomentum spends pips or a stack, and
 * with an upgrade spent pips give stacks back. The table calls the kit's methods directly, while
 * the landed-hit tests raise the body's OnHit and so depend on the kit having subscribed to it
 * during set-up. The last tests follow the values through the body's reset, the skill button and
 * the pip widget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "duz_fixture.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

namespace {

class DuzResourcesTest : public DuzFixture {};

TEST_F(DuzResourcesTest, PipsStacksAndWishesFollowTheirRules) {
    // The act part also checks what the kit's methods return; the check part then reads the
    // counters left behind.
    struct Case {
        std::string name;
        std::function<void(duz&, Controlable&)> act;
        std::function<void(duz&)> check;
    };
    // A full bar restarts at 0 and drops the surplus: 38 + 5 does not carry anything over. The
    // same happens at six pips, where the bar empties without a gain.
    const Case cases[] = {
        {"38 + 5 gives a pip and starts again at 0",
         [](duz& k, Controlable&) { k.transformEnergy = 38, k.changeTransformEnergy(5); },
         [](duz& k) { EXPECT_EQ(k.transformCounter, 1); EXPECT_FLOAT_EQ(k.transformEnergy, 0); }},
        {"a full bar on six pips is lost",
         [](duz& k, Controlable&) { k.transformCounter = 6, k.transformEnergy = 39, k.changeTransformEnergy(5); },
         [](duz& k) { EXPECT_EQ(k.transformCounter, 6); EXPECT_FLOAT_EQ(k.transformEnergy, 0); }},
        {"below zero stops at zero", [](duz& k, Controlable&) { k.transformEnergy = 3, k.changeTransformEnergy(-9); },
         [](duz& k) { EXPECT_FLOAT_EQ(k.transformEnergy, 0); }},
        {"one stack pays for two pips",
         [](duz& k, Controlable&) { k.guanzhiStacks = 1; EXPECT_TRUE(k.ConsumeSwordMomentum(2, true)); },
         [](duz& k) { EXPECT_EQ(k.guanzhiStacks, 0); EXPECT_EQ(k.transformCounter, 0); }},
        {"too few pips spend nothing",
         [](duz& k, Controlable&) { k.transformCounter = 1; EXPECT_FALSE(k.ConsumeSwordMomentum(2, false)); },
         [](duz& k) { EXPECT_EQ(k.transformCounter, 1); }},
        {"without upgrade 2 the stacks stop at 1", [](duz& k, Controlable&) { k.AddGuanzhi(5); },
         [](duz& k) { EXPECT_EQ(k.guanzhiStacks, 1); }},
        {"upgrade 2: spending 2 pips adds 2 stacks, capped at 6",
         [](duz& k, Controlable& b) {
             // Spending 2 of 3 pips leaves 1, and 5 + 2 stacks would make 7, which is cut to 6.
             b.Level = 2, k.guanzhiStacks = 5, k.transformCounter = 3; EXPECT_TRUE(k.ConsumeSwordMomentum(2, false));
         },
         [](duz& k) { EXPECT_EQ(k.transformCounter, 1); EXPECT_EQ(k.guanzhiStacks, 6); }},
        {"wishes need upgrade 6", [](duz& k, Controlable&) { k.AddMingdengWish(3); },
         [](duz& k) { EXPECT_EQ(k.mingdengWishStacks, 0); }},
        {"upgrade 6: wishes cap at 4 and the finisher spends 3",
         [](duz& k, Controlable& b) {
             // The 9 wishes are cut to 4. Despite its name, the call is no plain query: the first
             // one spends 3, so the second finds 1 left and refuses.
             b.Level = 6, k.AddMingdengWish(9); EXPECT_TRUE(k.ShouldUseMingdengFinisher());
             EXPECT_FALSE(k.ShouldUseMingdengFinisher());
         },
         [](duz& k) { EXPECT_EQ(k.mingdengWishStacks, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one kit, so the counters and the upgrade level are cleared before each.
        kit->transformEnergy = 0, kit->transformCounter = 0, kit->guanzhiStacks = 0, kit->mingdengWishStacks = 0;
        body->Level = 0;
        c.act(*kit, *body);
        c.check(*kit);
    }
}

TEST_F(DuzResourcesTest, TheFirstLandedHitOfAMovePaysItsCostOnce) {
    kit->isTransformed = true;
    kit->transformCounter = 5;
    kit->pendingSwordMomentumCost = 2;
    kit->pendingGuanzhiOnHit = true;
    Attackdata hit;
    // Five hits stand for one move that strikes several times. The first pays 2 of the 5 pips,
    // adds the stack and clears the cost, so the other four find nothing owed.
    for (int i = 0; i < 5; ++i) body->OnHit.Raise(hit);
    EXPECT_EQ(kit->transformCounter, 3);
    EXPECT_EQ(kit->guanzhiStacks, 1);
    EXPECT_EQ(kit->pendingSwordMomentumCost, 0);
}

TEST_F(DuzResourcesTest, LandedHitsFillUltimateAndSkillEnergyByForm) {
    struct Case {
        bool transformed;
        float ult, skill;
    };
    for (Case c : {Case{false, 20, 0.1f}, Case{true, 3, 0}}) {
        SCOPED_TRACE(c.transformed);
        kit->isTransformed = c.transformed;
        kit->ult_energy = 0;
        body->energy = 0;
        Attackdata hit;
        // With 100 damage the untransformed hit gives 20 ultimate energy and 0.1 skill energy; the
        // transformed one gives 3 and none.
        hit.setdamege(100);
        body->OnHit.Raise(hit);
        EXPECT_FLOAT_EQ(kit->ult_energy, c.ult);
        EXPECT_NEAR(body->energy, c.skill, 1e-5f);
    }
    EXPECT_FLOAT_EQ(kit->UltEnergyMaximumForUI(), 3000);
    EXPECT_FLOAT_EQ(kit->PassiveEnergyRecoveryPerSecond(), 1);
}

TEST_F(DuzResourcesTest, TheSkillButtonLightsAtThirtyEnergy) {
    sky::Animator* skill = Button("E");
    // The button has to exist before this call, because the body looks it up by its tag while
    // binding.
    body->BindCombatUI();
    for (auto [energy, state] : {std::pair{29.9f, "Default"}, std::pair{30.0f, "Activate"}}) {
        body->energy = energy;
        // The energy was written straight to the body, so a change of zero is used to make the kit
        // compare it with the threshold of 30 and set the button. The frame after it lets the
        // animator take up the new state.
        kit->ChangeEnergy(0);
        Frames(1);
        EXPECT_TRUE(skill->GetCurrentAnimatorStateInfo(0).IsName(state)) << energy;
    }
}

TEST_F(DuzResourcesTest, TakingTheFieldFillsPipsAndAddsWishesByUpgrade) {
    body->Level = 6;
    // The kit starts as off the field, so that the reset has to set the flag again and grant what
    // a switch-in gives.
    kit->oncontrol = false;
    body->reset();  // what a switch-in runs
    EXPECT_EQ(kit->transformCounter, kit->maxTransformCounter);
    EXPECT_EQ(kit->mingdengWishStacks, 2);
    EXPECT_TRUE(kit->oncontrol);
}

TEST_F(DuzResourcesTest, PipsShowOnTheWidgetEvenWithFewerSlots) {
    sky::SceneObject* widget = sky::SceneObject::Create("Resource3(Clone)");
    sky::SceneObject::Create("Frame", widget->transform());
    sky::SceneObject* pips = sky::SceneObject::Create("Pips", widget->transform());
    // Three slots are fewer than the six pips the kit can hold, so the display has to work with
    // the images it finds.
    for (int i = 0; i < 3; ++i) sky::SceneObject::Create("Pip", pips->transform())->AddComponent<sky::Image>();
    kit->Resource = widget;
    kit->transformCounter = 2;
    kit->setResourceUI();
    // With two pips held, the first two slots take the filled sprite, Resource1, and the third
    // takes Resource2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pips->transform()->GetChild(i)->gameObject()->GetComponent<sky::Image>()->sprite,
                  i < 2 ? kit->Resource1 : kit->Resource2)
            << i;
}

}  // namespace
