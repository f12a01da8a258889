// 知更鸟's birds: the skill's refusals, the held key's summons 0.2 s apart,
// the slot order with a dead bird, a missing template, and the gather.
#include <gtest/gtest.h>

#include <set>

#include "game/robin/robin_summon_effect.h"
#include "tests/game/robin/robin_kit_fixture.h"

namespace {

class RobinBirdsTest : public RobinKitFixture {
protected:
    // The last frame lets the kit see the key released before the test goes on.
    void HoldSkill(float seconds) {
        Key(Action::Skill, true);
        Seconds(seconds);
        Key(Action::Skill, false);
        Frames(1);
    }
};

TEST_F(RobinBirdsTest, HoldingTheSkillSummonsThreeBirdsApartAndGathersThemOnce) {
    // Three birds at 20 each use up the 60 exactly, within the 1.5 s of 90 frames.
    SetSkillEnergy(60);
    std::vector<float> summonedAt;
    std::set<int> gatherRings;  // the 1.5 rings at her, by object
    Key(Action::Skill, true);
    for (int i = 0; i < 90; ++i) {
        const int before = LiveBirds();
        Frames(1);
        if (LiveBirds() > before) summonedAt.push_back(sky::Time::GameTime());
        // A ring is seen on many frames, so its instance ID is kept in a set and counts once. The
        // scale limit of 1.4 leaves out smaller rings.
        for (RobinSummonEffect* ring : sky::FindObjectsOfType<RobinSummonEffect>())
            if (ring->transform()->localScale().x > 1.4f) gatherRings.insert(ring->GetInstanceID());
    }
    Key(Action::Skill, false);
    ASSERT_EQ(summonedAt.size(), 3u);
    EXPECT_NEAR(summonedAt[1] - summonedAt[0], 0.2f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(summonedAt[2] - summonedAt[1], 0.2f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(body->energy, 90 * (1.0f / 60) * 1.5f * 2, 0.05f) << "60 spent; the passive 1.5 a second, doubled on the field";
    // No frame has run since the key was let go, so the hold had already ended by itself after the
    // third bird.
    EXPECT_FALSE(kit->summonHeld);
    EXPECT_EQ(gatherRings.size(), 1u);
    EXPECT_NEAR(camera->heldSize, kCameraSize / 1.35f, 1e-3f) << "the gather's skill camera";
    for (int slot = 0; slot < 3; ++slot) {
        const RobinSummonedBird* bird = kit->summonedBirds[static_cast<size_t>(slot)].Get();
        ASSERT_NE(bird, nullptr) << slot;
        EXPECT_EQ(bird->gameObject()->name(), hero->name() + "_鸟" + std::to_string(slot + 1));
        EXPECT_FLOAT_EQ(bird->MaxHealth, 0.5f * body->MaxHealth);
    }
}

TEST_F(RobinBirdsTest, TheSkillRefusesWithoutEnergyOrAFreeSlot) {
    struct Case {
        const char* name;
        float energy;
        bool allAlive;
    };
    for (const Case c : {Case{"19.9 energy", 19.9f, false}, Case{"three birds alive", 100, true}}) {
        // Each case sets the fixture up again, so birds and energy from the case before do not
        // carry over.
        SetUp();
        if (c.allAlive) {
            SetSkillEnergy(100);
            // With birds 0.2 s apart, 0.7 s is enough for all three; the energy is refilled
            // afterwards so that only the full slots can refuse.
            HoldSkill(0.7f);
            ASSERT_EQ(LiveBirds(), 3) << c.name;
            Seconds(0.5f);
        }
        SetSkillEnergy(c.energy);
        const int before = kit->tally.birdsSummoned;
        kit->onreset();  // the HUD reads the readiness again
        Key(Action::Skill, true);
        Frames(1);
        Key(Action::Skill, false);
        EXPECT_EQ(kit->tally.birdsSummoned, before) << c.name;
        EXPECT_NEAR(body->energy, c.energy, 0.06f) << c.name;  // a frame of passive recovery
        EXPECT_NE(kit->currentState, State::SpecialAttack) << c.name;
    }
}

TEST_F(RobinBirdsTest, ADeadBirdsSlotIsFilledFirstAndItsObjectDestroyed) {
    SetSkillEnergy(100);
    HoldSkill(0.7f);
    ASSERT_EQ(LiveBirds(), 3);
    Seconds(0.3f);
    // Copied before the slot is refilled, so that it still refers to the old bird and can show its
    // destruction.
    const sky::Ref<RobinSummonedBird> dead = kit->summonedBirds[1];
    dead->health = 0;
    sky::Destroy(kit->summonedBirds[2]->gameObject());
    // 20 pays for one bird only, which shows which free slot the search takes first: index 1 with
    // a dead bird comes before the empty index 2.
    SetSkillEnergy(20);
    Key(Action::Skill, true);
    Frames(1);
    Key(Action::Skill, false);
    Frames(1);
    EXPECT_FALSE(dead) << "the dead bird is destroyed with its object";
    ASSERT_NE(kit->summonedBirds[1].Get(), nullptr);
    EXPECT_GT(kit->summonedBirds[1]->health, 0);
    EXPECT_EQ(kit->summonedBirds[2].Get(), nullptr) << "the later empty slot waits";
}

TEST_F(RobinBirdsTest, AMissingTemplateWarnsOnEveryTryAndSpendsNothing) {
    // Slot 0 is the first free one, so each press reaches the missing template; the refusal must
    // neither charge energy nor leave the hold running.
    kit->birdTemplates[0] = nullptr;
    SetSkillEnergy(100);
    for (int i = 0; i < 2; ++i) {
        Key(Action::Skill, true);
        Frames(1);
        Key(Action::Skill, false);
        Frames(1);
    }
    EXPECT_EQ(WarningsContaining("知更鸟未配置鸟1预制体。"), 2);
    EXPECT_EQ(LiveBirds(), 0);
    EXPECT_GT(body->energy, 99.9f);
    EXPECT_FALSE(kit->summonHeld);
}

}  // namespace
