// The taunt and its answers, the counter's teleport, and the dash.
#include "game/combat/attackdata.h"
#include "jane_doe_fixture.h"

namespace {

// Each test puts the boss into Taunt or Dash and checks where she goes next, what she queues and
// whether she can be hurt. The taunt reacts on the step after a hit or an attack press, so HitBoss
// and the input are set first and Steps(1) delivers the answer. Counter and dash both turn
// invincibility on at entry and must turn it off again when they end.
class JaneDoeTauntTest : public JaneDoeFixture {
protected:
    void HitBoss() {
        Attackdata a;
        a.setdata(10, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        a.Source = hero;
        body->gethit(a);
    }
};

struct TauntCase {
    const char* name;
    bool pressed, hit;
    float heroX;
    // Idle stands for no answer: she stays in the taunt and leaves it only when the clip ends.
    JaneState after;
    int voices;
};

TEST_F(JaneDoeTauntTest, TheTauntAnswersWhatTheHeroDid) {
    const TauntCase cases[] = {
        {"hit without a press: the counter, silent", false, true, 6, JaneState::Attack4, 0},
        {"hit after a press: the counter with a line", true, true, 6, JaneState::Attack4, 1},
        {"a press from afar: the dash with a line", true, false, 6, JaneState::Dash, 1},
        {"a press up close: the clip ends", true, false, 2, JaneState::Idle, 0},
        {"nothing: the clip ends", false, false, 6, JaneState::Idle, 0},
    };
    for (const TauntCase& c : cases) {
        MakeBoss();
        Engage(c.heroX);
        brain->ChangeState(JaneState::Taunt);
        // Silences anything the switch to Taunt has played, so that VoiceLines counts the answer
        // alone.
        sounds->sfxSource->Stop();
        input->attackPressed = c.pressed;
        if (c.hit) HitBoss();
        const JaneState first = c.after == JaneState::Idle ? JaneState::Taunt : c.after;
        Steps(1);
        EXPECT_EQ(brain->currentstate, first) << c.name;
        if (c.after == JaneState::Idle) {
            input->attackPressed = false;
            // At 0.02 s a step this is 1.8 s. She may already have moved on from Idle by then, so
            // the check only asks that the taunt is over.
            Steps(90);  // the 1.6 s clip ends
            EXPECT_NE(brain->currentstate, JaneState::Taunt) << c.name;
        }
        EXPECT_EQ(VoiceLines(), c.voices) << c.name;
        input->attackPressed = false;
        // The old boss must be gone before the next case makes its own; the step lets the
        // destruction take effect.
        sky::Destroy(body->gameObject());
        Steps(1);
    }
}

TEST_F(JaneDoeTauntTest, TheCounterTeleportsOntoTheHeroUntouchableUntilItEnds) {
    MakeBoss();
    Engage(6);
    hero->transform()->SetPosition({6, 2, 0});
    brain->ChangeState(JaneState::Taunt);
    HitBoss();
    Steps(1);
    ASSERT_EQ(brain->currentstate, JaneState::Attack4);
    EXPECT_NEAR(brain->transform()->position().x, 6, 0.3f);
    EXPECT_TRUE(Playing(JaneDoe::kStrikeAnim));
    EXPECT_TRUE(body->isInvincible);
    EXPECT_EQ(Flashes(), 1);
    // The follow-up is a charge and then one of two strikes picked at random, so either is
    // accepted.
    ASSERT_EQ(brain->pendinganim.size(), 2u);
    EXPECT_EQ(brain->pendinganim[0], JaneState::AttackCharge);
    EXPECT_TRUE(brain->pendinganim[1] == JaneState::Attack2 || brain->pendinganim[1] == JaneState::AttackStab);
    Steps(60);  // the 1.1 s strike ends
    EXPECT_NE(brain->currentstate, JaneState::Attack4);
    EXPECT_FALSE(body->isInvincible);
}

TEST_F(JaneDoeTauntTest, WithoutAHeroTheCounterStaysWhereItIs) {
    // Starting at 3 instead of the origin would expose a teleport to a default position of zero.
    MakeBoss(3);
    brain->ChangeState(JaneState::Taunt);
    manager->player = nullptr;
    brain->ChangeState(JaneState::Attack4);
    EXPECT_NEAR(brain->transform()->position().x, 3, 1e-4f);
    EXPECT_TRUE(body->isInvincible);
}

// Over a seeded source each follow-up comes about half the time.
TEST_F(JaneDoeTauntTest, TheDashFollowsWithAStabOrADashedSlashEvenly) {
    MakeBoss();
    Engage(6);
    int stabs = 0, dashes = 0;
    for (int i = 0; i < 400; ++i) {
        brain->pendinganim.clear();
        // Leaves Dash between rounds, so that each round enters it anew and draws again.
        brain->ChangeState(JaneState::Taunt);
        brain->ChangeState(JaneState::Dash);
        ASSERT_TRUE(body->isInvincible);
        if (brain->pendinganim == std::deque<JaneState>{JaneState::AttackStab}) ++stabs;
        else if (brain->pendinganim == std::deque<JaneState>{JaneState::AttackDash, JaneState::Attack1}) ++dashes;
    }
    EXPECT_EQ(stabs + dashes, 400);
    // For 400 even draws the standard deviation is 10, so 40 allows four of them: wide enough for
    // chance, narrow enough to catch a lopsided choice.
    EXPECT_NEAR(stabs, 200, 40);
}

TEST_F(JaneDoeTauntTest, LeavingTheDashWarnsThenEndsTheInvincibility) {
    MakeBoss();
    Engage(6);
    brain->ChangeState(JaneState::Dash);
    ASSERT_TRUE(body->isInvincible);
    Steps(30);  // the 0.5 s dash ends
    EXPECT_NE(brain->currentstate, JaneState::Dash);
    EXPECT_FALSE(body->isInvincible);
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    ASSERT_NE(window, nullptr);
    // The current window is global, so its transform is compared to make sure that it is hers.
    EXPECT_EQ(window->t.Get(), brain->transform());
    EXPECT_TRUE(body->pendingTelegraphedAttack);
}

}  // namespace
