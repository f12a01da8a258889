// The cryo gunner off the field: switched out while firing she stays and
// fires in place at the nearest foe within reach, the manager refuses to
// bring her back unless forced, an overheat (or the top upgrade's third
// cycle) takes her off the field, and she stands still behind a pause.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/team/character_action_exit.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "tests/game/heroes/sandrone/sandrone_fixture.h"

namespace {

class SandroneSupport : public SandroneFixture {
protected:
    // Switched out a few frames into the gatling, with Attack let go.
    void SwitchOutFiring() {
        ASSERT_NO_FATAL_FAILURE(StartGatling());
        SwitchOut();
        Key(Action::Attack, false);
        ASSERT_EQ(manager->player.Get(), Bench());
        Frames(1);
        ASSERT_TRUE(kit->offFieldSupport);
    }
    // Frames until the support ends; -1 when it does not within the limit.
    int FramesUntilSupportEnds(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!kit->offFieldSupport) return i;
            Frames(1);
        }
        return -1;
    }
};

TEST_F(SandroneSupport, SwitchedOutWhileFiringSheStaysAndFiresInPlaceAtTheNearestFoe) {
    Foe(6);
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    const sky::Vec3 at = hero->transform()->position();
    const int shots = kit->tally.gearShots;
    Seconds(1);
    EXPECT_TRUE(kit->IsBackgroundActive());
    EXPECT_EQ(kit->currentState, State::SpecialAttack);
    EXPECT_GT(kit->tally.gearShots, shots + 5);
    EXPECT_NEAR(hero->transform()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(hero->transform()->position().y, at.y, 1e-3f);
    EXPECT_FALSE(body->isControlable);
    EXPECT_TRUE(body->rb->simulated());
    EXPECT_EQ(body->rb->constraints(), sky::BodyConstraints::kFreezeAll);
    ASSERT_TRUE(body->CurrentTarget.Get());
    EXPECT_GT(body->direction, 0) << "facing the foe";
    EXPECT_GT(kit->tally.offFieldSeconds, 0.9f);
    // The support clears invincibility once, at its start; the switch-out
    // finishing keeps her invincible while she acts.
    EXPECT_TRUE(CharacterActionExit::IsFinishing(hero));
    EXPECT_TRUE(body->isInvincible);
    body->isInvincible = true;
    kit->EndOffFieldSupport(false);
    kit->BeginOffFieldSupport();
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FALSE(body->isControlable);
}

// Off the field she aims at the nearest living, non-invincible foe strictly
// inside 15 units.
TEST_F(SandroneSupport, OffFieldTargetsAreTheNearestLivingFoesStrictlyInsideFifteenUnits) {
    const sky::Vec3 at = hero->transform()->position();
    Mainbehavier* far = Foe(0);
    far->transform()->SetPosition(at + sky::Vec3{15, 0, 0});
    Frames(1);
    EXPECT_EQ(kit->NearestOffFieldTarget(), nullptr) << "exactly 15 is out of reach";
    far->transform()->SetPosition(at + sky::Vec3{14.99f, 0, 0});
    EXPECT_EQ(kit->NearestOffFieldTarget(), far->gameObject());
    Mainbehavier* near = Foe(0);
    near->transform()->SetPosition(at + sky::Vec3{-6, 0, 0});
    EXPECT_EQ(kit->NearestOffFieldTarget(), near->gameObject());
    near->isInvincible = true;
    EXPECT_EQ(kit->NearestOffFieldTarget(), far->gameObject());
    far->health = 0;
    EXPECT_EQ(kit->NearestOffFieldTarget(), nullptr);
}

TEST_F(SandroneSupport, SwitchingBackWhileSheFiresIsRefusedUnlessForcedAndAForcedSwitchEndsTheSupportFirst) {
    Foe(6);
    auto* animator = hero->GetComponent<sky::Animator>();
    animator->cullingMode = sky::AnimatorCullingMode::CullCompletely;  // as a template could set it
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::AlwaysAnimate) << "she fires on off screen";
    Seconds(0.6f);
    manager->adjustplayer(1);
    EXPECT_EQ(manager->player.Get(), Bench()) << "refused: she performs in the background";
    EXPECT_TRUE(kit->offFieldSupport);
    manager->adjustplayer(1, std::nullopt, true);
    ASSERT_EQ(manager->player.Get(), hero);
    EXPECT_FALSE(kit->offFieldSupport);
    EXPECT_FALSE(CharacterActionExit::IsFinishing(hero));
    EXPECT_EQ(body->rb->constraints(), kit->savedSupportConstraints) << "constraints back";
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::CullCompletely) << "culling back";
    EXPECT_TRUE(body->isControlable);
    EXPECT_TRUE(kit->oncontrol);
    EXPECT_FALSE(body->isInvincible);
    Frames(5);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_TRUE(body->rb->simulated());
}

TEST_F(SandroneSupport, WithoutTheTopUpgradeTheFirstOverheatTakesHerOffTheField) {
    Foe(6);
    auto* animator = hero->GetComponent<sky::Animator>();
    animator->cullingMode = sky::AnimatorCullingMode::CullUpdateTransforms;
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    kit->heat = 99;
    const int frames = FramesUntilSupportEnds(10);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(kit->overheat);
    EXPECT_EQ(kit->tally.overheats, 1);
    Frames(2);
    EXPECT_FALSE(CharacterActionExit::IsFinishing(hero));
    EXPECT_FALSE(kit->oncontrol);
    EXPECT_FALSE(body->isControlable);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FALSE(body->rb->simulated()) << "parked above the field";
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::CullUpdateTransforms);
    Seconds(0.6f);
    manager->adjustplayer(1);
    EXPECT_EQ(manager->player.Get(), hero) << "an ordinary switch brings her back";
}

// Upgrade 6: each overheat off the field adds a drone and empties the gun; the
// third fires every drone's laser, skipping one destroyed meanwhile, and ends
// the support.
TEST_F(SandroneSupport, WithTheTopUpgradeTheThirdOverheatFiresTheSquadronsLasersAndEndsTheSupport) {
    Upgrade(6);
    Foe(6);
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    for (int cycle = 1; cycle <= 2; ++cycle) {
        kit->heat = 99.9f;
        Frames(1);
        EXPECT_TRUE(kit->offFieldSupport) << cycle;
        EXPECT_EQ(kit->supportOverheatCount, cycle);
        EXPECT_FALSE(kit->overheat);
        EXPECT_LT(kit->heat, 1);
        EXPECT_EQ(kit->squadron.LiveDrawns().size(), static_cast<size_t>(cycle));
    }
    sky::Destroy(kit->squadron.Drawns.front().Get());  // destroyed by other means
    Frames(1);
    const int lasers = Count<Laser>();
    kit->heat = 99.9f;
    Frames(1);
    EXPECT_FALSE(kit->offFieldSupport);
    EXPECT_EQ(Count<Laser>(), lasers + 2) << "the two live drones fire, the dead one is skipped";
    EXPECT_TRUE(kit->squadron.Drawns.empty());
    EXPECT_EQ(kit->supportOverheatCount, 0);
    EXPECT_EQ(kit->tally.overheats, 3);
    Frames(2);
    EXPECT_FALSE(kit->oncontrol);
    // Her beams stay where the drones fired them while she waits on the bench.
    const float field = Bench()->transform()->position().y;
    ASSERT_GT(hero->transform()->position().y, field + 50) << "parked above the field";
    for (Laser* laser : sky::FindObjectsOfType<Laser>()) EXPECT_LT(laser->transform()->position().y, field + 10);
}

TEST_F(SandroneSupport, BehindAPauseOrAnOpenPanelHerAnimatorStandsStill) {
    Foe(6);
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    auto* animator = hero->GetComponent<sky::Animator>();
    const float heat = kit->heat;
    GameplayPanelInputLock::Acquire();
    Frames(10);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FLOAT_EQ(kit->heat, heat);
    GameplayPanelInputLock::Release();
    Frames(1);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    EXPECT_GT(kit->heat, heat);
    manager->PauseGame();
    Frames(3);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    manager->ResumeGame();
}

TEST_F(SandroneSupport, SwitchedOutWhileFlyingSheStaysAndFiresAndAnIdleSwitchParksHer) {
    Foe(6);
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    SwitchOut();
    Frames(1);
    EXPECT_TRUE(kit->offFieldSupport);
    EXPECT_EQ(kit->currentState, State::SpecialAttack);
    EXPECT_FALSE(kit->flyMode) << "the flight ended when she began to fire";
    Seconds(0.6f);
    manager->adjustplayer(1, std::nullopt, true);
    ASSERT_EQ(manager->player.Get(), hero);
    Seconds(0.6f);
    manager->adjustplayer(2);
    Frames(2);
    EXPECT_FALSE(kit->offFieldSupport) << "switched out idle, she only waits on the bench";
    EXPECT_FALSE(kit->oncontrol);
}

TEST_F(SandroneSupport, DeathEndsTheSupportAndDisablingEndsItInPlace) {
    Foe(6);
    ASSERT_NO_FATAL_FAILURE(SwitchOutFiring());
    kit->SetEnabled(false);
    EXPECT_FALSE(kit->offFieldSupport);
    EXPECT_EQ(body->rb->constraints(), kit->savedSupportConstraints);
    kit->SetEnabled(true);
    kit->BeginOffFieldSupport();
    body->health = 0;
    Frames(1);
    EXPECT_FALSE(kit->offFieldSupport);
}

}  // namespace
