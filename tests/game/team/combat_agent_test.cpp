// The learning agent on the state-machine hero: its 13 observations, the
// decoding of both branches, the heuristic from the keys, the rewards the
// combat code reports and the episodes that death and the step limit end.
#include "game/team/combat_agent.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/heroes/miyabi_content.h"
#include "engine/agent/agent_module.h"
#include "engine/input/input.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/attack_sense.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "tests/game/heroes/kit_stage_fixture.h"

namespace {

// 星见雅 placed in the scene with the agent beside her (as the arena does),
// one foe, one moving projectile, the run's decisions recorded.
class CombatAgentTest : public KitStageFixture {
protected:
    std::stringstream record;
    Player* player = nullptr;
    CombatAgent* agent = nullptr;
    射弹移动轨迹* shot = nullptr;

    void SetUp() override {
        // SetUp runs again for each test, while the content is registered once per process.
        static bool registered = false;
        if (!registered) content::RegisterMiyabiContent();
        registered = true;
        BuildStageServices();
        RegisterCombatAgentLinks();
        sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
        MakeManager(content::kMiyabiTemplate, 0);
        // Recording starts before the hero is placed, so that the agent's first episode does not
        // begin ahead of it.
        engine.Module<sky::AgentModule>().Record(record);
        PlaceHero();
        engine.Tick(kFrame);
        ASSERT_EQ(manager->player.Get(), hero);
        // The hero needs some frames to come to rest. The loop gives up after 200, and the check
        // after 25 more frames makes sure that idle was not just passed through.
        for (int i = 0; i < 200 && !player->InState(player->IdleState.get()); ++i) Frames(1);
        Frames(25);
        ASSERT_TRUE(player->InState(player->IdleState.get()));
        sky::SceneObject* s = sky::SceneObject::Create("Shot");
        // The shot is moved to x 1000 while it is inactive, so it is already far from the hero
        // when it wakes.
        s->SetActive(false);
        shot = s->AddComponent<射弹移动轨迹>();
        s->transform()->SetPosition({1000, 0, 0});
        s->SetActive(true);
    }
    // The record goes before the engine: closing the run stops every line to it.
    void TearDown() override {
        engine.Module<sky::AgentModule>().Close(0);
        KitStageFixture::TearDown();
    }
    // The instance stays inactive until the tag, the agent and its parameters are on it, so they
    // are all there when its components wake. The sizes must agree with the agent: 13
    // observations, a first branch of 5 codes (0 to 4) and a second of 11 (0 to 10).
    void PlaceHero() {
        hero = sky::Instantiate(*sky::Templates::Get(content::kMiyabiTemplate), sky::Vec3{0, kGroundTop + 1, 0},
                                sky::Quat::Identity(), nullptr, false);
        hero->SetTag("Player");
        agent = hero->AddComponent<CombatAgent>();
        auto* p = hero->AddComponent<sky::BehaviourParameters>();
        p->observationSize = 13;
        p->branchSizes = {5, 11};
        hero->SetActive(true);
        player = hero->GetComponent<Player>();
    }
    // Places the hero and everything else where a case wants it, at rest.
    void Put(sky::SceneObject* o, sky::Vec2 at) { o->transform()->SetPosition({at.x, at.y, 0}); }
    // Asks the agent directly with an empty sensor, so the result is what the agent itself writes,
    // without a decision being requested.
    std::vector<float> Observe() {
        sky::VectorSensor s;
        agent->CollectObservations(s);
        return s.values();
    }
    // Returns the difference made by this one call, so rewards from earlier cases in the same
    // episode do not matter.
    float RewardOf(const std::vector<int>& actions) {
        const float before = agent->GetCumulativeReward();
        agent->OnActionReceived(sky::ActionBuffers{actions});
        return agent->GetCumulativeReward() - before;
    }
    // Matches the word with the space after it, so a longer word with the same beginning is left
    // out. The lines keep the order of the record, which makes back() the latest.
    std::vector<std::string> RecordLines(const char* word) const {
        std::vector<std::string> out;
        std::istringstream in(record.str());
        for (std::string l; std::getline(in, l);)
            if (l.rfind(std::string(word) + " ", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(CombatAgentTest, TheHeroIsAgentDrivenAndTakesNoPlayerInput) {
    EXPECT_TRUE(player->isagent);
    EXPECT_EQ(agent->player.Get(), player);
    EXPECT_FALSE(player->Controlable);
    EXPECT_EQ(agent->CurrentEpisode, 1);
    const sky::Vec3 at = hero->transform()->position();
    // The hero was placed at x 0, and the episode start may move it up to 20 left or 3 right, the
    // same span the opponent gets. The 0.001 allows for rounding.
    EXPECT_GE(at.x, -20.001f);
    EXPECT_LE(at.x, 3.001f);
}

TEST_F(CombatAgentTest, ObservationsInOrder) {
    // Order of the values: offset to the target, offset to the shot, the target's health ratio,
    // four flags, HM2, energy ratio, ultimate ratio, attackcount. Offsets are divided by 20, so 5
    // gives 0.25. A target or shot out of reach, or no shot, reads as the plain pair 0, 20. A zero
    // maximum gives the ratio 0.
    Mainbehavier* foe = Foe(0);
    foe->MaxHealth = 1000;
    sky::SceneObject* plain = sky::SceneObject::Create("Plain");
    struct Case {
        // The ultimate is measured against 3000, so 1500 gives 0.5. The last value is attackcount
        // divided by 10 in whole numbers: 9 gives 0, 10 and 19 give 1, and -2 gives 0 because the
        // division cuts towards zero.
        const char* what;
        sky::Vec2 foeAt, shotAt;
        bool plainTarget;
        float health, maxHealth;
        bool flags;
        float hm2, energy, required, ult;
        int attackcount;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"foe at 5, shot far", {5, 0}, {40, 0}, false, 250, 1000, false, 0, 15, 30, 1500, 0,
         {0.25f, 0, 0, 20, 0.25f, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0}},
        {"foe at 25 kept as target, shot near", {25, 0}, {3, 4}, false, 1000, 1000, true, -1, 0, 0, 0, 9,
         {0, 20, 0.15f, 0.2f, 1, 1, 1, 1, 1, -1, 0, 0, 0}},
        {"foe without health maximum, no shot", {-4, 2}, {0, 0}, false, 10, 0, false, 1, 30, 30, 3000, 10,
         {-0.2f, 0.1f, 0, 20, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"a target without a combatant", {10, 0}, {40, 0}, true, 0, 0, false, 0, 0, 30, 0, 19,
         {0.5f, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"attackcount 7", {5, 0}, {40, 0}, false, 0, 1000, false, 0, 0, 30, 0, 7,
         {0.25f, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"attackcount -2", {5, 0}, {40, 0}, false, 0, 1000, false, 0, 0, 30, 0, -2,
         {0.25f, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const sky::Vec2 here{2, kGroundTop + 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(hero, here);
        Put(foe->gameObject(), {here.x + c.foeAt.x, here.y + c.foeAt.y});
        // The plain object shares the foe's place, so the expected offset holds whichever of the
        // two is the target.
        Put(plain, {here.x + c.foeAt.x, here.y + c.foeAt.y});
        // A shot offset of (0, 0) in the table stands for no shot at all.
        shot->gameObject()->SetActive(c.shotAt.x != 0 || c.shotAt.y != 0);
        Put(shot->gameObject(), {here.x + c.shotAt.x, here.y + c.shotAt.y});
        foe->gameObject()->SetActive(!c.plainTarget);
        agent->target = c.plainTarget ? plain : foe->gameObject();
        foe->health = c.health;
        foe->MaxHealth = c.maxHealth;
        // The four flags change together, so the table shows them as a run of four zeros or four
        // ones and does not tell their order.
        player->attacking = player->jumping = player->isInvincible = player->parrying = c.flags;
        player->HM2 = c.hm2;
        player->energy = c.energy;
        player->required_energy = c.required;
        player->ult_energy = c.ult;
        player->AttackState->attackcount = c.attackcount;
        // No frame runs between setting the fields and reading them, so neither movement nor the
        // state machine can change the values first.
        const std::vector<float> got = Observe();
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "value " << i + 1;
    }
}

TEST_F(CombatAgentTest, WithoutAFoeOrATemplateThePolicyGetsThirteenZerosWithOneWarning) {
    agent->target = nullptr;
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        // The request is answered during the next frame, so each round needs both calls to count
        // as one decision.
        agent->RequestDecision();
        Frames(1);
    }
    EXPECT_EQ(agent->DecisionCount(), 3);
    EXPECT_EQ(agent->LastObservations(), std::vector<float>(13, 0.0f));
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
    agent->EndEpisode();  // no template: the new episode has no opponent either
    EXPECT_EQ(agent->target.Get(), nullptr);
    EXPECT_EQ(agent->opponent.Get(), nullptr);
}

TEST_F(CombatAgentTest, BothBranchesDecodeIntoTheHerosInputFields) {
    // Codes of the first branch: 0 stops, 1 and 2 set the horizontal fields to 1 and -1, 3 and 4
    // set VM to 1 and -1 at a cost of 0.1. In the second, 1 costs 0.01, while 2, 6 and 8 clear the
    // left, Q and E presses. Costs add up, so {3, 1} gives -0.11.
    struct Case {
        std::vector<int> actions;
        float hm2, vm;
        bool left, q, e;
        float reward;
    };
    // From HM2 = 1, VM = 0 and every button pressed.
    const Case cases[] = {
        {{0, 0}, 0, 0, true, true, true, 0},       {{1, 0}, 1, 0, true, true, true, 0},
        {{2, 0}, -1, 0, true, true, true, 0},      {{3, 0}, 1, 1, true, true, true, -0.1f},
        {{4, 0}, 1, -1, true, true, true, -0.1f},  {{9, 0}, 1, 0, true, true, true, 0},
        {{9, 1}, 1, 0, true, true, true, -0.01f},  {{9, 2}, 1, 0, false, true, true, 0},
        {{9, 3}, 1, 0, true, true, true, 0},       {{9, 4}, 1, 0, true, true, true, 0},
        {{9, 5}, 1, 0, true, true, true, 0},       {{9, 6}, 1, 0, true, false, true, 0},
        {{9, 7}, 1, 0, true, true, true, 0},       {{9, 8}, 1, 0, true, true, false, 0},
        {{9, 10}, 1, 0, true, true, true, 0},      {{3, 1}, 1, 1, true, true, true, -0.11f},
    };
    // Because the three buttons start pressed, a code that clears one shows up here, but a code
    // that presses one looks the same as a code that does nothing. Code 9 lies outside the first
    // branch and leaves movement alone, which isolates the second branch.
    for (const Case& c : cases) {
        player->HM2 = player->HM = 1;
        player->VM = 0;
        player->ml_leftclick = player->ml_qclick = player->ml_eclick = true;
        player->ml_rightclick = player->ml_spaceclick = false;
        const float reward = RewardOf(c.actions);
        const std::string what = std::to_string(c.actions[0]) + "," + std::to_string(c.actions[1]);
        EXPECT_NEAR(reward, c.reward, 1e-6f) << what;
        EXPECT_EQ(player->HM2, c.hm2) << what;
        EXPECT_EQ(player->HM, c.hm2) << what;
        EXPECT_EQ(player->VM, c.vm) << what;
        EXPECT_EQ(player->ml_leftclick, c.left) << what;
        EXPECT_EQ(player->ml_qclick, c.q) << what;
        EXPECT_EQ(player->ml_eclick, c.e) << what;
        EXPECT_FALSE(player->ml_rightclick || player->ml_spaceclick) << what;
    }
}

TEST_F(CombatAgentTest, TheStepPenaltyIsMinusOneOverMaxStepInWholeNumbers) {
    const struct {
        int maxStep;
        float reward;
    } cases[] = {{0, 0}, {1, -1}, {2, 0}, {3000, 0}};
    // The pair {9, 0} earns nothing itself, so the step penalty is all that is left. With whole
    // numbers -1 / 1 is -1, but -1 / 2 and -1 / 3000 are 0; a MaxStep of 0 gives no penalty
    // instead of a division by zero.
    for (const auto& c : cases) {
        agent->MaxStep = c.maxStep;
        EXPECT_FLOAT_EQ(RewardOf({9, 0}), c.reward) << c.maxStep;
    }
}

TEST_F(CombatAgentTest, TheHeuristicReadsTheKeysInOrder) {
    using K = sky::KeyCode;
    // When several keys are down one of them wins: D over A and S, the right button over the left,
    // and Space over both. With no action key the second branch gets 6, not 0.
    struct Case {
        std::vector<K> keys;
        std::vector<int> buttons;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{}, {}, {0, 6}},           {{K::D}, {}, {1, 6}},        {{K::A}, {}, {2, 6}},
        {{K::W}, {}, {3, 6}},       {{K::S}, {}, {4, 6}},        {{K::A, K::D, K::S}, {}, {1, 6}},
        {{}, {0}, {0, 1}},          {{}, {1}, {0, 2}},           {{K::Q}, {}, {0, 3}},
        {{K::E}, {}, {0, 4}},       {{K::Space}, {}, {0, 5}},    {{K::Space, K::W}, {0, 1}, {3, 5}},
        {{}, {0, 1}, {0, 2}},
    };
    for (const Case& c : cases) {
        for (K k : c.keys) sky::Input::InjectKey(k, true);
        for (int b : c.buttons) sky::Input::InjectMouseButton(b, true);
        Frames(1);
        // Both entries start at 0, so the 6 of the cases without an action key must have been
        // written by the heuristic.
        sky::ActionBuffers out{{0, 0}};
        agent->Heuristic(out);
        EXPECT_EQ(out.discrete, c.expected) << c.keys.size() << " keys, " << c.buttons.size() << " buttons";
        for (K k : c.keys) sky::Input::InjectKey(k, false);
        for (int b : c.buttons) sky::Input::InjectMouseButton(b, false);
        // A frame after letting go brings the input back to rest, so no key carries over into the
        // next case.
        Frames(1);
    }
}

// The left button starts the attack; letting it go sends 6, which clears the
// ultimate's press and leaves the attack held until the right button.
TEST_F(CombatAgentTest, HeldAttackGoesOnAfterTheLeftButtonIsLetGoUntilTheRightButton) {
    // One decision and the frame that carries it out; the action comes from the mouse state
    // injected before the call.
    auto decide = [&] {
        agent->RequestDecision();
        Frames(1);
    };
    Foe(hero->transform()->position().x + 2);
    sky::Input::InjectMouseButton(0, true);
    decide();
    EXPECT_TRUE(player->ml_leftclick);
    sky::Input::InjectMouseButton(0, false);
    int attacking = 0;
    for (int i = 0; i < 30; ++i) {
        decide();
        attacking += player->InState(player->AttackState.get()) ? 1 : 0;
    }
    EXPECT_TRUE(player->ml_leftclick);
    // The attack state need not last through every one of the 30 frames, so the test asks for more
    // than 20.
    EXPECT_GT(attacking, 20);
    sky::Input::InjectMouseButton(1, true);
    // The right button makes the heuristic send 2, the code that clears the left press.
    decide();
    sky::Input::InjectMouseButton(1, false);
    EXPECT_FALSE(player->ml_leftclick);
    EXPECT_FALSE(player->Dashing);  // the agent never dashes
}

TEST_F(CombatAgentTest, RewardsReachTheFrameworkAndTheAgentsOwnCount) {
    Mainbehavier* foe = Foe(0);
    foe->gameObject()->SetTag("enemy");
    auto hitFrom = [&] { player->gethit(HitFrom(foe)); };
    // The reward depends on the hero's state when the hit arrives: attacking turns it into a parry
    // and invincible into a dodge, each worth 0.1, and with neither flag the hit costs 0.1.
    struct Case {
        const char* what;
        bool attacking, invincible;
        float gauge, reward;
    };
    const Case cases[] = {
        {"parried", true, false, 60, 0.1f},
        {"dodged", false, true, 60, 0.1f},
        {"hurt", false, false, 60, -0.1f},
    };
    for (const Case& c : cases) {
        Frames(30);  // past the hurt invulnerability
        player->health = player->MaxHealth;
        player->attacking = c.attacking;
        player->isInvincible = c.invincible;
        input->ParryTime = c.gauge;
        const float before = agent->CumulativeReward;
        hitFrom();
        EXPECT_NEAR(agent->CumulativeReward - before, c.reward, 1e-6f) << c.what;
        // The agent keeps its own total beside the framework's, and the two must stay equal after
        // every reward.
        EXPECT_FLOAT_EQ(agent->CumulativeReward, agent->GetCumulativeReward()) << c.what;
        player->isInvincible = false;
    }
    // A landed strike of the hero's own hit volume.
    Put(foe->gameObject(), {hero->transform()->position().x + 1.5f * player->direction, kGroundTop + 1});
    player->attacking = false;
    // The foe has just been moved in front of the hero; two frames pass before the strike so that
    // it lands at the new place.
    Frames(2);
    const float before = agent->CumulativeReward;
    player->DoDamage();
    EXPECT_NEAR(agent->CumulativeReward - before, 0.2f, 1e-6f);
    agent->ChangeReward(0.5f);
    // The difference is still taken from before the strike, so it holds both rewards: 0.2 + 0.5.
    EXPECT_NEAR(agent->CumulativeReward - before, 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(agent->CumulativeReward, agent->GetCumulativeReward());
}

TEST_F(CombatAgentTest, DeathEndsExactlyOneEpisodeAndEachEpisodeBringsAFreshOpponent) {
    sky::SceneObject* opponentTemplate = Foe(0)->gameObject();
    opponentTemplate->SetName("Opponent");
    // The template is kept inactive so that it does not take part itself; the opponents made from
    // it are switched on, as checked below.
    opponentTemplate->SetActive(false);
    agent->opponentTemplate = opponentTemplate;
    // The episode from SetUp began without a template. This call ends it, and the counts are read
    // afterwards so that it is not included.
    agent->EpisodeInterrupted();  // the first episode with an opponent
    sky::Ref<sky::SceneObject> first = agent->opponent;
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(agent->target, first);
    const int episodes = agent->CompletedEpisodes(), current = agent->CurrentEpisode;
    agent->ChangeReward(0.3f);
    // Death must restore the health as it ends the episode; otherwise the next two frames would
    // end further ones.
    player->health = 0;
    Frames(3);  // the death step runs every frame while health stays at 0
    EXPECT_EQ(agent->CompletedEpisodes(), episodes + 1);
    EXPECT_EQ(agent->CurrentEpisode, current + 1);
    EXPECT_FLOAT_EQ(player->health, player->MaxHealth);
    EXPECT_EQ(agent->CumulativeReward, 0);
    const std::vector<std::string> ends = RecordLines("end");
    ASSERT_FALSE(ends.empty());
    // The 0.3 from above and a death penalty of 1 make -0.7, which the record writes with the
    // digits of a float.
    EXPECT_NE(ends.back().find(" -0.699999988 dead "), std::string::npos) << ends.back();
    // The reference was taken from the old opponent and reads as null once that object is gone.
    EXPECT_EQ(first.Get(), nullptr);  // destroyed
    sky::SceneObject* second = agent->opponent.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    // The opponent appears at the height of the agent's p and between 20 left and 3 right of it.
    const sky::Vec3 at = second->transform()->position();
    EXPECT_FLOAT_EQ(at.y, agent->p.y);
    EXPECT_GE(at.x, agent->p.x - 20);
    EXPECT_LE(at.x, agent->p.x + 3);
}

TEST_F(CombatAgentTest, MaxStepEndsTheEpisodeAsMaxStep) {
    agent->MaxStep = 5;
    const int episodes = agent->CompletedEpisodes();
    Frames(6);
    // Steps already taken in SetUp may bring the end forward, so the test asks for at least one
    // more episode and not for an exact count.
    EXPECT_GT(agent->CompletedEpisodes(), episodes);
    const std::vector<std::string> ends = RecordLines("end");
    ASSERT_FALSE(ends.empty());
    EXPECT_NE(ends.back().find(" max_step "), std::string::npos) << ends.back();
}

TEST_F(CombatAgentTest, WithoutAPlayerItObservesAndActsOnNothingButCountsItsRewards) {
    // This object is active from the start, so its parameters are added before the agent that goes
    // with them.
    sky::SceneObject* lone = sky::SceneObject::Create("Lone");
    auto* p = lone->AddComponent<sky::BehaviourParameters>();
    p->observationSize = 13;
    p->branchSizes = {5, 11};
    auto* orphan = lone->AddComponent<CombatAgent>();
    // Cleared after the agent is added, so the one error belongs to the two frames that follow and
    // is not repeated in each.
    log.Clear();
    Frames(2);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
    sky::VectorSensor s;
    orphan->CollectObservations(s);
    EXPECT_EQ(s.Count(), 0);
    orphan->OnActionReceived(sky::ActionBuffers{{3, 1}});
    orphan->GoalReached();
    // In the decoding test {3, 1} costs 0.11, so a total of 0.09 fits a reward of 0.2 from
    // GoalReached, as much as a landed strike earns.
    EXPECT_NEAR(orphan->CumulativeReward, 0.09f, 1e-6f);
    EXPECT_FLOAT_EQ(orphan->CumulativeReward, orphan->GetCumulativeReward());
}

}  // namespace
