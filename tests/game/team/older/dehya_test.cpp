/*
 * Checks a three-strike skill chain and an ultimate, reading the animator's count, the cool-downs
 * and the manager's switch flag. The chain test calls the strikes itself with the driver disabled,
 * while the ultimate runs from a key press through its clip to the idle state.
 */
#include <string>

#include "content/heroes/older_heroes.h"
#include "game/team/older/dehya.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

// --- Dehya's strikes ---

class DehyaDriverTest : public OlderFixture {
protected:
    Dehya* dehya = nullptr;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate));
        dehya = hero->GetComponent<Dehya>();
        ASSERT_NE(dehya, nullptr);
    }
};

TEST_F(DehyaDriverTest, StrikesBeforeTheLastLeaveTheSkillReadyAndTheLastStartsTheCooldown) {
    dehya->SetEnabled(false);  // the strikes are asked for here, one at a time
    Key(Action::Skill, true);
    Frames(1);
    struct Strike {
        int animatorCount;
        float cooldown;
    };
    for (const Strike s : {Strike{1, 0}, Strike{2, 0}, Strike{3, 1}}) {
        // Armed again by hand because no frame runs between the strikes to do it. That also keeps
        // the cool-down at exactly 0 or 1 for the comparison.
        older->abilityable = true;
        dehya->MutiAbility();
        EXPECT_EQ(Anim()->GetInteger("abilitycount"), s.animatorCount);
        EXPECT_EQ(older->abilitycooldownnow, s.cooldown);
    }
    older->abilityable = true;
    dehya->MutiAbility();  // cooling down: refused
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 3);
    older->abilitycooldownnow = 0;
    dehya->MutiAbility();
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 1);  // a new chain
    Key(Action::Skill, false);
}

TEST_F(DehyaDriverTest, HerUltimateIsInvincibleUnswitchableAndEmptiesTheButton) {
    Key(Action::Ultimate, true);
    Frames(2);
    Key(Action::Ultimate, false);
    EXPECT_TRUE(older->isInvincible);
    EXPECT_FALSE(older->DashAble);
    EXPECT_FALSE(manager->changecharacterable);
    EXPECT_GT(older->Skillcooldownnow, 0);
    // 70 frames at 50 a second are 1.4 s.
    Frames(70);  // the ultimate's clip ends in StopAttacking
    EXPECT_TRUE(InAnimator(玩家主要代码::kIdleState));
    EXPECT_FALSE(older->isInvincible);
    EXPECT_TRUE(manager->changecharacterable);
}

}  // namespace
