/*
 * Checks a hero's energy, its facing scale and what happens when it enters or leaves the field.
 * reset brings the hero on: it makes it controllable, finds the HUD and the ultimate button and
 * raises OnReset, while returntoIdle takes it off again. Energy changes are kept in both states,
 * but the shared energy bar follows them only while the hero is on the field.
 */
#include <gtest/gtest.h>

#include "game/team/controlable.h"
#include "engine/ui/graphic.h"
#include "game/ui/player_controller.h"
#include "team_fixture.h"

namespace {

class ControlableEnergyTest : public TeamFixture {
protected:
    Controlable* MakeBody() {
        sky::SceneObject* o = sky::SceneObject::Create("Hero");
        o->SetTag("Player");
        return o->AddComponent<Controlable>();
    }
};

struct EnergyCase {
    float start, amount, full, expected;
};

TEST_F(ControlableEnergyTest, ChangeEnergyClampsBetweenZeroAndFull) {
    // A change of 0 still clamps, so 80 drops to 60 when the maximum is 60. With a maximum of 0
    // the energy becomes 0 and the stored maximum 0.01.
    const EnergyCase cases[] = {
        {3, -5, 100, 0}, {95, 10, 100, 100}, {40, 10, 100, 50}, {80, 0, 60, 60}, {10, 5, 0, 0},
    };
    Controlable* body = MakeBody();
    for (const EnergyCase& c : cases) {
        body->energy = c.start;
        body->ChangeEnergy(c.amount, c.full);
        EXPECT_FLOAT_EQ(body->energy, c.expected) << c.start << " + " << c.amount << " of " << c.full;
        EXPECT_FLOAT_EQ(body->teamEnergyMaximum, std::max(c.full, 0.01f));
    }
}

TEST_F(ControlableEnergyTest, TeamEnergyRatioStaysInUnitRange) {
    Controlable* body = MakeBody();
    body->ChangeEnergy(30, 60);
    EXPECT_FLOAT_EQ(body->TeamEnergyRatio(), 0.5f);
    // Energy is clamped to 0 and divided by the stored 0.01.
    body->ChangeEnergy(100, 0);  // a zero maximum never divides by zero
    EXPECT_FLOAT_EQ(body->TeamEnergyRatio(), 0.0f);
}

TEST_F(ControlableEnergyTest, ZeroTemplateScaleBecomesOne) {
    Controlable* body = MakeBody();
    body->transform()->SetLocalScale({0, 0, 0});
    body->scale = 0;
    body->direction = -1;
    // With no scale to take over, 1 is used, and the direction -1 shows up as a negative x.
    body->ApplyFacingScale();
    EXPECT_FLOAT_EQ(body->scale, 1);
    EXPECT_EQ(body->transform()->localScale(), (sky::Vec3{-1, 1, 1}));
    body->transform()->SetLocalScale({0, -2, 3});
    body->scale = 0;
    // Here y is the first axis that is not zero, and its size without the sign, 2, becomes the
    // scale. The positive argument turns the hero right, so x is positive.
    body->FacetoDirection(0.5f);
    EXPECT_FLOAT_EQ(body->scale, 2);
    EXPECT_EQ(body->transform()->localScale(), (sky::Vec3{2, 2, 2}));
}

TEST_F(ControlableEnergyTest, SwitchCallsFollowTheFieldHero) {
    MakeManager();
    Controlable* body = MakeBody();
    int resets = 0;
    body->OnReset.Connect([&] { ++resets; });
    PlayerController* hud = sky::SceneObject::Create("HUD")->AddComponent<PlayerController>();
    // The hero has to be the manager's player before reset, since the combat UI belongs to the
    // hero on the field.
    manager->player = body->gameObject();
    body->eHoldTime = 1;
    body->reset();
    EXPECT_TRUE(body->isControlable);
    EXPECT_TRUE(body->CanUpdateCombatUI());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(body->playerController().Get(), hud->gameObject());
    body->returntoIdle();
    EXPECT_FALSE(body->isControlable);
    // Leaving the field also clears the time E was held, so it does not carry over to the next
    // entry.
    EXPECT_FLOAT_EQ(body->eHoldTime, 0);
    EXPECT_FALSE(body->CanUpdateCombatUI());
    body->isControlable = true;
    body->setactivefalse();
    EXPECT_FALSE(body->isControlable);
}

TEST_F(ControlableEnergyTest, FieldHeroBindsButtonsAndFillsTheEnergyBar) {
    MakeManager();
    Controlable* body = MakeBody();
    sky::SceneObject* q = sky::SceneObject::Create("Ult");
    // The ultimate button is found by its tag, so the tag must be set before reset looks for it.
    q->SetTag("Q");
    sky::Image* ult = q->AddComponent<sky::Image>();
    manager->player = body->gameObject();
    body->reset();
    EXPECT_EQ(body->cdimage.Get(), ult);
    EXPECT_FALSE(body->abilitycdimage);  // no skill button: skipped
    sky::Image* bar = sky::SceneObject::Create("Bar")->AddComponent<sky::Image>();
    body->EnergyBar = bar;
    body->ChangeEnergy(25, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    body->ChangeEnergy(200, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    body->returntoIdle();  // off the field the shared bar is left alone
    // The energy itself still changes, 100 - 50 = 50, while the bar keeps the 1.0 it had.
    body->ChangeEnergy(-50, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(body->energy, 50);
    body->SetUltimateButtonReady(true);  // no animator on the button: nothing happens
}

}  // namespace
