/*
 * Checks what the older heroes share: how cool-downs run, how the attack combo counts, and whether
 * their animator graphs can always get back to rest. The cool-down rule is tested first as plain
 * arithmetic on a table, then on a live body through frames and the switch-in catch-up. The
 * content test needs no stage; it walks the transitions of three hero templates as data.
 */
#include <cmath>
#include <limits>

#include "content/heroes/older_heroes.h"
#include "game/render/character_dash_fx.h"
#include "game/team/older/melee_controller.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

// --- cool-downs ---

struct CooldownCase {
    // A cool-down is stored as the fraction still to go: 1 is just used, 0 or less is ready.
    // Elapsed and seconds are times, and their quotient is what gets taken off.
    float remaining, elapsed, seconds, expected;
};

TEST(OlderCooldown, LowersByElapsedOverSecondsAndNeverStoresNaN) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The first row gives 1 - 1/4 = 0.75 and the second 0.5 - 10/4 = -2, which is kept below zero
    // and not clamped.
    const CooldownCase cases[] = {
        {1, 1, 4, 0.75f},     // a quarter of the cool-down passed
        {0.5f, 10, 4, -2},    // caught up past ready
        {1, 0, 0, 0},         // no cool-down, nothing elapsed: ready, not NaN
        {1, 0.02f, 0, 0},     // no cool-down at all
        {1, 0, 5, 1},         // a paused frame changes nothing
        {1, 0.1f, -3, 0},     // a negative cool-down counts as none
        {kNaN, 0.1f, 5, 0},   // a broken value is mended to ready
        {0, 0.1f, 5, 0},      // ready stays ready
    };
    for (const CooldownCase& c : cases) {
        float remaining = c.remaining;
        玩家主要代码::LowerCooldown(remaining, c.elapsed, c.seconds);
        EXPECT_FALSE(std::isnan(remaining));
        EXPECT_NEAR(remaining, c.expected, 1e-5f) << c.remaining << " " << c.elapsed << " " << c.seconds;
    }
}

class OlderBodyTest : public OlderFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate)); }
};

TEST_F(OlderBodyTest, ZeroSecondCooldownsLeaveTheActionsReady) {
    older->Skillcooldown = older->abilitycooldown = 0;
    older->Skillcooldownnow = older->abilitycooldownnow = 1;
    // A frozen clock makes the elapsed time 0 as well, so the body meets 0 / 0, which would be
    // NaN. The call to cdadjust(0) later brings the same case in through the catch-up.
    sky::Time::SetTimeScale(0);  // a paused frame
    Frames(1);
    sky::Time::SetTimeScale(1);
    Frames(1);
    older->cdadjust(0);
    EXPECT_LE(older->Skillcooldownnow, 0);
    EXPECT_LE(older->abilitycooldownnow, 0);
    EXPECT_FALSE(std::isnan(older->Skillcooldownnow));
}

TEST_F(OlderBodyTest, CooldownFallsByFrameTimeAndCatchesUpOnSwitchIn) {
    // One second of ten takes off 0.1, leaving 0.9; four more seconds of catch-up take off 0.4,
    // leaving 0.5.
    older->Skillcooldown = 10;
    older->Skillcooldownnow = 1;
    Frames(50);  // one second
    EXPECT_NEAR(older->Skillcooldownnow, 0.9f, 0.01f);
    older->cdadjust(4);
    EXPECT_NEAR(older->Skillcooldownnow, 0.5f, 0.01f);
}

TEST_F(OlderBodyTest, HasNoSharedDashTrailAndStartsWithItsFields) {
    EXPECT_EQ(hero->GetComponent<CharacterDashFx>(), nullptr);
    EXPECT_EQ(older->toughnessmax, 8);
    EXPECT_EQ(older->strength, 10);
    EXPECT_EQ(older->attackcount, 1);
    EXPECT_TRUE(older->DashAble);
    EXPECT_EQ(older->Enemy, "enemy");
}

// --- the combo ---

TEST_F(OlderBodyTest, ComboReturnsToOneAndTheDashAttackLeavesIt) {
    older->MaxAttacknum = 3;
    hero->GetComponent<Melee_Controller>()->SetEnabled(false);  // the modes are called here alone
    Key(Action::Attack, true);
    Frames(1);
    // The fourth swing wraps to 1 because the maximum is 3. Each pass arms the attack by hand, as
    // no clip is played out between the calls.
    const int expected[] = {1, 2, 3, 1};
    for (int n : expected) {
        older->attackable = true;
        older->DashTime = 0;
        ASSERT_TRUE(older->AttackMode());
        EXPECT_EQ(Anim()->GetInteger(玩家主要代码::kAttackCount), n);
    }
    older->attackable = true;
    // A dash time above zero selects the dash attack, which shows as count 0 and must leave the
    // combo's own count where it was.
    older->DashTime = 0.2f;
    const int before = older->attackcount;
    ASSERT_TRUE(older->AttackMode());
    EXPECT_EQ(Anim()->GetInteger(玩家主要代码::kAttackCount), 0);
    EXPECT_EQ(older->attackcount, before);
    Key(Action::Attack, false);
    Frames(1);
    older->attackable = true;
    EXPECT_FALSE(older->AttackMode());
}

// --- content ---

// From every state, following exit-time transitions alone, a rest state is reached.
TEST(OlderContent, EveryActionStateReachesARestStateByExitTime) {
    sky::Engine engine;
    content::RegisterOlderHeroContent();
    for (const char* name : {content::kDehyaTemplate, content::kZhuJueTemplate, content::kAmberTemplate}) {
        sky::SceneObject* hero = sky::Instantiate(*sky::Templates::Get(name), {0, 0, 0});
        auto* animator = hero->GetComponent<sky::Animator>();
        ASSERT_NE(animator, nullptr);
        const sky::AnimatorLayer& layer = animator->runtimeAnimatorController()->layers[0];
        auto isRest = [](const std::string& s) {
            for (const char* rest : 玩家主要代码::kRestStates)
                if (s == rest) return true;
            return false;
        };
        for (const sky::AnimatorState& state : layer.states) {
            std::string at = state.name;
            // The hop limit ends the walk when transitions form a circle, and the check after the
            // loop then fails. A rest state stops the walk before its first hop, so it may loop
            // and needs no way out.
            for (int hops = 0; hops < 8 && !isRest(at); ++hops) {
                const sky::AnimatorState* s = nullptr;
                for (const sky::AnimatorState& c : layer.states)
                    if (c.name == at) s = &c;
                ASSERT_NE(s, nullptr) << at;
                std::string next;
                // A transition with conditions does not count, since it might never fire; the way
                // out has to open by the clip's end alone.
                for (const sky::AnimatorTransition& t : s->transitions)
                    if (t.hasExitTime && t.conditions.empty()) next = t.destination;
                ASSERT_FALSE(next.empty()) << name << ": " << at << " has no exit-time way out";
                EXPECT_FALSE(s->loop) << name << ": " << at;
                at = next;
            }
            EXPECT_TRUE(isRest(at)) << name << ": " << state.name;
        }
    }
}

}  // namespace
