/*
 * Checks the hero kits' energy: the ultimate gauge with its counter and button, passive skill
 * energy, the resource hook and the indices passed by clip events. ChangeUltEnergy keeps the gauge
 * between 0 and 3000 and writes the counter only for the hero on the field. Skill energy sits on
 * the hero's body and the gauge on the kit. PlainKit shows what the base does alone, SampleKit
 * what a kit can add.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "kit_base_fixture.h"

namespace {

class KitBaseEnergyTest : public KitBaseFixture {
protected:
    sky::RichLabel* label = nullptr;

    // The HUD's ultimate counter.
    void MakeUltLabel() {
        auto* o = sky::SceneObject::Create("HUD");
        auto* ui = o->AddComponent<UIManagerCommon>();
        label = sky::SceneObject::Create("UltLabel", o->transform())->AddComponent<sky::RichLabel>();
        // The kit writes its counter through this field, so a bare label is all the HUD needs.
        ui->InventoryText = label;
    }
};

TEST_F(KitBaseEnergyTest, UltLabelShowsAtLeastFourRoundedDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 2.5 gives 0003, so halves round up and not to the even digit. Four is a minimum width: 12345
    // keeps all five digits.
    const Case cases[] = {{25.6f, "0026"}, {3000, "3000"}, {0, "0000"}, {7.4f, "0007"}, {2.5f, "0003"}, {12345, "12345"}};
    for (const Case& c : cases) EXPECT_EQ(角色基础代码::FormatUltLabel(c.value), c.text) << c.value;
}

TEST_F(KitBaseEnergyTest, ChangeUltEnergyClampsAndWritesTheFieldHerosCounter) {
    MakeUltLabel();
    PlainKit* kit = SpawnPlain(0);
    kit->ChangeUltEnergy(25.6f);
    EXPECT_EQ(label->text, "0026");
    // 25.6 + 5000 stops at 3000, and further down 3 - 10 stops at 0; the label shows the clamped
    // value, not the sum.
    kit->ChangeUltEnergy(5000);
    EXPECT_FLOAT_EQ(kit->ult_energy, 3000);
    EXPECT_EQ(label->text, "3000");
    kit->ult_energy = 3;
    kit->ChangeUltEnergy(-10);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    EXPECT_EQ(label->text, "0000");
}

TEST_F(KitBaseEnergyTest, TheUltimateButtonIsReadyExactlyAtAFullGauge) {
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Default", nullptr, true);
    controller->AddState(0, "Activate", nullptr, true);
    controller->Finalize();
    // The button and its tagged icon must be complete before the hero is spawned, because the
    // binding happens as the hero takes the field.
    sky::SceneObject* button = sky::SceneObject::Create("UltimateButton");
    auto* buttonAnimator = button->AddComponent<sky::Animator>();
    buttonAnimator->SetController(controller);
    sky::SceneObject* icon = sky::SceneObject::Create("Icon", button->transform());
    icon->SetTag("Q");
    icon->AddComponent<sky::Image>();
    auto ready = [&] { return buttonAnimator->GetCurrentAnimatorStateInfo(0).IsName("Activate"); };

    PlainKit* kit = SpawnPlain(0);  // taking the field binds the button
    EXPECT_FALSE(ready());
    // One short of full. Adding 5000 clamps to 3000, and taking 1 away leaves 2999 again. Each
    // change gets a frame so the animator can reach its new state before it is read.
    kit->ChangeUltEnergy(2999);
    Frames(1);
    EXPECT_FALSE(ready());
    kit->ChangeUltEnergy(5000);
    Frames(1);
    EXPECT_TRUE(ready());
    kit->ChangeUltEnergy(-1);
    Frames(1);
    EXPECT_FALSE(ready());
}

TEST_F(KitBaseEnergyTest, ABenchedHeroLeavesTheCounterAlone) {
    MakeUltLabel();
    PlainKit* fieldHero = SpawnPlain(0);
    PlainKit* benched = SpawnPlain(20, false);
    fieldHero->ChangeUltEnergy(100);
    benched->ChangeUltEnergy(900);
    // The gauge itself still fills on the bench; only the label is left to the field hero.
    EXPECT_FLOAT_EQ(benched->ult_energy, 900);
    EXPECT_EQ(label->text, "0100");
}

TEST_F(KitBaseEnergyTest, PassiveRecoveryFillsSkillEnergyOnly) {
    SampleKit* kit = Spawn(0);
    kit->passiveEnergyPerSecond = 2;
    struct Case {
        float dt, multiplier, gain;
    };
    // The gain is rate x time x multiplier: 2 x 1 x 2 = 4 and 2 x 0.5 x 1 = 1. A zero or negative
    // time gives nothing and never drains.
    const Case cases[] = {{1, 2, 4}, {0.5f, 1, 1}, {0, 2, 0}, {-1, 2, 0}};
    for (const Case& c : cases) {
        Body(kit)->energy = 10;
        kit->RecoverPassiveEnergy(c.dt, c.multiplier);
        EXPECT_FLOAT_EQ(Body(kit)->energy, 10 + c.gain) << c.dt << " x " << c.multiplier;
    }
    Body(kit)->energy = 99;
    // 99 + 2 x 10 x 2 would be 139; skill energy stops at 100.
    kit->RecoverPassiveEnergy(10, 2);
    EXPECT_FLOAT_EQ(Body(kit)->energy, 100);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    PlainKit* plain = SpawnPlain(30);
    Body(plain)->energy = 10;
    plain->RecoverPassiveEnergy(1, 2);
    EXPECT_FLOAT_EQ(Body(plain)->energy, 10) << "the base recovers nothing";
}

TEST_F(KitBaseEnergyTest, AddResourceOfTheBaseAcceptsNothingButRedraws) {
    PlainKit* kit = SpawnPlain(0);
    EXPECT_FALSE(kit->Add_Resource(3));
    EXPECT_FALSE(kit->Add_Resource(-3));
    // The redraw hook runs on each call even though both were refused.
    EXPECT_EQ(kit->resourceUiCalls, 2);
}

TEST_F(KitBaseEnergyTest, ClipEventIndicesOutOfRangePlayNothingAndWarn) {
    PlainKit* kit = SpawnPlain(0);
    sky::SceneObject* spark = sky::SceneObject::Create("Spark");
    spark->SetActive(false);
    kit->Effects = {spark};
    // Effects has one entry, so these lie below, just past and far past its range. Each of the two
    // calls warns once, hence a count of 2.
    for (int i : {-1, 1, 7}) {
        log.Clear();
        kit->PlaySelfSound(i);
        kit->PlayFx(i);
        EXPECT_EQ(log.Count(sky::LogLevel::Warning), 2) << i;
    }
    EXPECT_EQ(kit->transform()->Find("Spark(Clone)"), nullptr);
    EXPECT_TRUE(kit->CallByName("PlayFx", sky::CallArg::Int(0)));
    sky::Transform* copy = kit->transform()->Find("Spark(Clone)");
    ASSERT_NE(copy, nullptr) << "the effect plays parented to the hero";
    // 160 frames of 0.02 s are 3.2 s.
    Frames(160);  // past its 3 s life
    EXPECT_EQ(kit->transform()->Find("Spark(Clone)"), nullptr);
}

}  // namespace
