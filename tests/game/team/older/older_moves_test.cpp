/*
 * Drives one hero through injected key presses and checks dash, jump and jump attack by the flags
 * and velocities they leave on the body. The one-press tests run over a table of frame rates,
 * press offsets and callers of the modes, so that a press is neither lost nor counted twice
 * whichever step reads it. Each row replaces the stage, picks the caller, steps the offset and
 * only then presses. The other tests use the stage from SetUp and set fields by hand where timing
 * is not the point.
 */
#include <cmath>
#include <string>

#include "content/heroes/older_heroes.h"
#include "engine/core/component.h"
#include "game/team/dodge_settings.h"
#include "game/team/older/dehya.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

// A hero built on the body that calls the modes from its frame step, as a
// subclass hero may.
class FrameStepModes final : public sky::Behaviour {
public:
    SKY_COMPONENT(FrameStepModes)
    void FrameStep() override {
        // Without a body, or with its ai unset, the frame is skipped. Only JumpMode depends on
        // iscontrolable; movement and WalkMode run either way.
        auto* body = gameObject()->GetComponent<玩家主要代码>();
        if (!body || !body->ai) return;
        body->movement();
        if (body->iscontrolable) body->JumpMode();
        body->WalkMode();
    }
};

enum class Caller { PhysicsStep, FrameStep };

struct StepCase {
    Caller caller;
    float fps;
    int offset;  // frames before the press: some presses fall in frames without a physics step
};

std::string Describe(const StepCase& c) {
    return std::string(c.caller == Caller::PhysicsStep ? "physics" : "frame") + " " + std::to_string(c.fps) +
           " fps, offset " + std::to_string(c.offset);
}

class OlderMovesTest : public OlderFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate)); }

    // The physics-step case leaves the hero as built. For the frame step, Dehya is disabled before
    // FrameStepModes is added, so that the modes are not driven from both places.
    void Use(Caller caller) {
        if (caller != Caller::FrameStep) return;
        hero->GetComponent<Dehya>()->SetEnabled(false);
        hero->AddComponent<FrameStepModes>();
    }
    void Step(float fps, int n = 1) { engine.StepFrames(n, 1.0f / fps); }
};

const StepCase kCases[] = {
    {Caller::PhysicsStep, 60, 0}, {Caller::PhysicsStep, 144, 0}, {Caller::PhysicsStep, 144, 1},
    {Caller::PhysicsStep, 144, 2}, {Caller::FrameStep, 60, 0},   {Caller::FrameStep, 144, 1},
};

TEST_F(OlderMovesTest, OneDashPressGivesOneDashOfThreeTenthsOfRealTime) {
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        // SetUp has already built a stage, so it has to go before the row builds its own.
        TearDown();
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate));
        Use(c.caller);
        Step(c.fps, c.offset);
        Key(Action::Dash, true);
        int dashes = 0, dashingFrames = 0;
        // The last two flags start true and can only turn false, so they would also hold with no
        // dash; the check for exactly one dash rules that out.
        bool was = false, invincibleThroughout = true, switchBlocked = true;
        for (int i = 0; i < static_cast<int>(c.fps); ++i) {
            Step(c.fps);
            if (i == 0) Key(Action::Dash, false);
            if (older->Dashing && !was) ++dashes;
            if (older->Dashing) {
                ++dashingFrames;
                invincibleThroughout = invincibleThroughout && older->isInvincible;
                switchBlocked = switchBlocked && !manager->changecharacterable;
            }
            was = older->Dashing;
        }
        EXPECT_EQ(dashes, 1);
        // Counts frames of real time, not game time: 18 dashing frames at 60 fps make 0.3 s.
        const float realSeconds = static_cast<float>(dashingFrames) / c.fps;
        // A physics step comes every 0.05 s of real time in the dash's slow motion.
        EXPECT_NEAR(realSeconds, DodgeSettings::Duration, 0.06f);
        EXPECT_TRUE(invincibleThroughout);
        EXPECT_TRUE(switchBlocked);
        EXPECT_FALSE(older->isInvincible);
        EXPECT_TRUE(manager->changecharacterable);
    }
}

TEST_F(OlderMovesTest, DashSpeedsAndRefusals) {
    struct Case {
        float hm2;
        bool running;
        float speed;
    };
    // With HM2 at 0 the dash goes against direction, so WalkForce is -48 for direction 1. With HM2
    // at 1 it goes forwards at 80, or at 96 when Running.
    for (const Case& c : {Case{0, false, 48}, Case{1, false, 80}, Case{1, true, 96}}) {
        // No frame is stepped between rows, so charges and Dashing are put back by hand; otherwise
        // a later row could be refused.
        SharedDodgeCharges::ResetCharges();
        older->Dashing = false;
        older->direction = 1;
        older->HM2 = c.hm2;
        older->Running = c.running;
        older->Dash();
        ASSERT_TRUE(older->Dashing);
        EXPECT_FLOAT_EQ(older->WalkForce, c.hm2 == 0 ? -c.speed : c.speed);
        EXPECT_EQ(older->neutralDodgeActive, c.hm2 == 0);
        // Zero is a marker: an accepted second dash would write a speed here again.
        older->WalkForce = 0;
        older->Dash();  // refused while dashing
        EXPECT_EQ(older->WalkForce, 0);
    }
    older->Dashing = false;
    SharedDodgeCharges::SetCount(0);
    older->Dash();
    EXPECT_FALSE(older->Dashing);  // no charge left
}

TEST_F(OlderMovesTest, OneJumpPressGivesOneJumpAndOneAirJumpAtMost) {
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        TearDown();
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate));
        Use(c.caller);
        Step(c.fps, c.offset);
        Key(Action::Jump, true);
        Step(c.fps, static_cast<int>(c.fps / 10));  // held for a tenth of a second
        Key(Action::Jump, false);
        EXPECT_TRUE(older->jumping);
        EXPECT_EQ(older->jumpcount, 0);
        EXPECT_TRUE(older->jumpable) << "the ground jump leaves the air jump";
        Step(c.fps, 3);
        Key(Action::Jump, true);
        Step(c.fps, 2);
        Key(Action::Jump, false);
        EXPECT_FALSE(older->jumpable) << "the air jump was used";
        Step(c.fps, 2);
        // Taken after the air jump. Without another jump the speed should not rise, so a gain of 1
        // or more would mean a third one.
        const float vy = VelocityY();
        Key(Action::Jump, true);
        Step(c.fps, 2);
        Key(Action::Jump, false);
        EXPECT_LT(VelocityY(), vy + 1) << "no third jump";
        Step(c.fps, static_cast<int>(c.fps * 3));
        EXPECT_FALSE(older->jumping) << "landed";
        EXPECT_EQ(older->jumpcount, 1);
    }
}

TEST_F(OlderMovesTest, JumpIsTwentyInWaterAndTwentyFourOnLand) {
    Key(Action::Jump, true);
    Frames(1);
    Key(Action::Jump, false);
    EXPECT_NEAR(VelocityY(), 24, 1.5f);
    Frames(200);
    older->istouchingwater = true;
    Key(Action::Jump, true);
    Frames(1);
    Key(Action::Jump, false);
    EXPECT_NEAR(VelocityY(), 20, 1.5f);
}

TEST_F(OlderMovesTest, JumpAttackNeedsAFreshPressAndComesAtMostEveryFiftyFiveHundredths) {
    Key(Action::Jump, true);
    Frames(1);
    Key(Action::Jump, false);
    Key(Action::Attack, true);
    Frames(1);
    EXPECT_TRUE(older->jumpattacking);
    EXPECT_TRUE(older->mousedown);
    older->resetJAcd();  // a jump attack that ended early
    older->JAcd = 0.55f;
    // 30 frames are 0.6 s, longer than the 0.55 set above, so waiting alone does not bring a
    // repeat.
    Frames(30);          // held: no repeat
    EXPECT_FALSE(older->jumpattacking);
    Key(Action::Attack, false);
    Frames(1);
    EXPECT_FALSE(older->mousedown);
}

}  // namespace
