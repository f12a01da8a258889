// The ultimate: the energy it needs, its facing, the domain strike once with
// or without a presentation; the first-entry energy of upgrade 2.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"
#include "tests/game/heroes/sirin/sirin_fixture.h"

namespace {

// A presentation that breaks the mirror as soon as it is cut and then keeps
// finishing for a while.
class FakeMirror : public sky::Behaviour, public ISirinUltPresentation {
public:
    SKY_COMPONENT(FakeMirror)
    int paused = 0, resumed = 0, cleared = 0;
    bool finishing = false;
    void PauseEnemies() override { ++paused; }
    void ResumeEnemies() override { ++resumed; }
    void OpenPortal() override {}
    void Reveal() override {}
    void PrepareCut() override {}
    void Cut(std::function<void()> onShatter) override {
        onShatter();
        onShatter();
    }
    bool IsFinishing() const override { return finishing; }
    void Clear() override { ++cleared; }
};

// The template's own presentation taken away, for the kit's path without one
// or with a stand-in.
class SirinUltimate : public SirinFixture {
protected:
    void WithoutPresentation() {
        sky::DestroyImmediate(hero->GetComponent<SirinUltPresentation>());
        ASSERT_EQ(hero->GetComponent<ISirinUltPresentation>(), nullptr);
    }
};

TEST_F(SirinUltimate, HeldBelowTheMaximumItStartsAtTheFirstCheckAfter) {
    kit->ult_energy = 2900;
    Key(Action::Ultimate, true);
    Frames(5);
    EXPECT_NE(kit->currentState, State::ULT);
    body->FacetoDirection(-1);
    kit->ChangeUltEnergy(100);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::ULT);
    EXPECT_GT(body->direction, 0) << "she always faces right";
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    Key(Action::Ultimate, false);
}

TEST_F(SirinUltimate, WithoutAPresentationTheDomainStrikesAtTheCut) {
    ASSERT_NO_FATAL_FAILURE(WithoutPresentation());
    Mainbehavier* foe = FoeAhead(5);
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::ULT);
    Seconds(1.3f);
    EXPECT_EQ(kit->tally.domainStrikes, 0);
    Seconds(0.2f);
    EXPECT_EQ(kit->tally.domainStrikes, 1) << "at the Cut cue";
    EXPECT_LT(foe->health, foe->MaxHealth);
    ASSERT_GE(FramesUntil(State::Idle, 120), 0);
    EXPECT_EQ(kit->tally.domainStrikes, 1);
}

TEST_F(SirinUltimate, BothTheShatterAndTheEndStrikeOnce) {
    ASSERT_NO_FATAL_FAILURE(WithoutPresentation());
    auto* mirror = hero->AddComponent<FakeMirror>();
    FoeAhead(5);
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::ULT);
    EXPECT_EQ(mirror->paused, 1);
    ASSERT_GE(FramesUntil(State::Idle, 200), 0);
    EXPECT_EQ(kit->tally.domainStrikes, 1);
    EXPECT_EQ(mirror->resumed, 1);
    EXPECT_GE(mirror->cleared, 1);
}

TEST_F(SirinUltimate, WaitsForAFinishingPresentation) {
    ASSERT_NO_FATAL_FAILURE(WithoutPresentation());
    auto* mirror = hero->AddComponent<FakeMirror>();
    mirror->finishing = true;
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    Seconds(3);
    EXPECT_EQ(kit->currentState, State::ULT);
    mirror->finishing = false;
    Frames(2);
    EXPECT_NE(kit->currentState, State::ULT);
}

TEST_F(SirinUltimate, TheFirstEntryEnergyComesOnce) {
    // The first switch-in has happened without the upgrade: nothing later.
    body->Level = 2;
    const float energy = kit->ult_energy;
    kit->onreset();
    EXPECT_FLOAT_EQ(kit->ult_energy, energy);
    kit->firstEntryEnergyGranted = false;
    kit->ult_energy = 0;
    kit->onreset();
    EXPECT_FLOAT_EQ(kit->ult_energy, 1200);
    kit->onreset();
    EXPECT_FLOAT_EQ(kit->ult_energy, 1200);
}

// The template's own presentation: the kit plays the whole mirror and strikes
// once at the shatter.
TEST_F(SirinUltimate, TheMirrorPresentationStrikesAtItsShatter) {
    auto* mirror = hero->GetComponent<SirinUltPresentation>();
    ASSERT_NE(mirror, nullptr);
    Mainbehavier* foe = FoeAhead(5);
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::ULT);
    EXPECT_FALSE(foe->enabled()) << "the enemies are frozen";
    ASSERT_GE(FramesUntil(State::Idle, 300), 0);
    EXPECT_EQ(mirror->tally.captures, 1);
    EXPECT_EQ(mirror->tally.shatters, 1);
    EXPECT_EQ(kit->tally.domainStrikes, 1);
    EXPECT_TRUE(foe->enabled());
    EXPECT_LT(foe->health, foe->MaxHealth);
    EXPECT_FALSE(mirror->layer) << "all cleared";
}

}  // namespace
