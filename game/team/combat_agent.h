#pragma once
// The learning agent that plays the state-machine hero `Player` beside it in
// place of the player: each decision it observes 13 values about the hero,
// its nearest foe and the nearest moving projectile, turns two discrete
// action values into the hero's input fields, and collects the rewards the
// hero's combat code reports. Death ends the episode; every episode begins
// with the hero healed at a fresh start and a fresh copy of the opponent.
#include "engine/agent/agent.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Player;
namespace sky {
class SceneObject;
}

class CombatAgent : public sky::Agent {
public:
    SKY_COMPONENT(CombatAgent)

    static constexpr int kObservationCount = 13;
    static constexpr float kStartOffsetMin = -20, kStartOffsetMax = 3;

    sky::Ref<Player> player;
    sky::Ref<sky::SceneObject> target;
    sky::Ref<sky::SceneObject> danger;
    sky::Vec2 selfposition{}, targetposition{}, dangerposition{};
    float distance = 20;
    sky::Ref<sky::SceneObject> opponentTemplate;
    sky::Ref<sky::SceneObject> opponent;
    int CurrentEpisode = 0;
    float CumulativeReward = 0;
    sky::Vec2 p{};

    void Initialize() override;
    void OnEpisodeBegin() override;
    void CollectObservations(sky::VectorSensor& sensor) override;
    void OnActionReceived(const sky::ActionBuffers& actions) override;
    void Heuristic(sky::ActionBuffers& actionsOut) override;
    void FirstFrameStep() override;
    void FrameStep() override {}
    void RemapRefs(sky::RefRemap& remap) override;

    // Rewards reported by the combat code.
    void GoalReached() { ChangeReward(0.2f); }
    void Reward() { ChangeReward(0.1f); }
    void GetHit() { ChangeReward(-0.1f); }
    void Dead();
    void ChangeReward(float i);
    // The moving projectile nearest to the agent, or none.
    sky::SceneObject* FindNearestByScript() const;

private:
    sky::Vec2 Offset(const sky::SceneObject* other) const;
    void PlaceOpponent();
    bool m_missingPlayerLogged = false;
};

// Fills the combat core's slot for the agent's death (at registration and at launch).
void RegisterCombatAgentLinks();
