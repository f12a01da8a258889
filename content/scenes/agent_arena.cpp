#include "content/scenes/agent_arena.h"

#include "content/heroes/miyabi_content.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "engine/agent/agent.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/team/combat_agent.h"
#include "game/team/gamemanager.h"

namespace content {
namespace {

// Every start x + [-20, 3] must stand on the floor: 25 units of it to the
// left of the start and 8.5 to the right.
constexpr float kGroundTop = -2;
constexpr float kHalfWidth = 17;
constexpr float kStartX = 8.5f;
constexpr float kStartY = kGroundTop + 1.5f;
constexpr int kMaxStep = 3000;  // 60 s of game time
constexpr int kDecisionPeriod = 5;
constexpr const char* kOpponentTemplate = "TrainingEnemy";
// Sturdy enough to last a minute of a hero who keeps attacking.
constexpr float kOpponentHealth = 5000;

// The training enemy dressed for the fight, kept inactive: each episode's opponent is a copy.
sky::SceneObject* PlaceOpponentTemplate() {
    sky::SceneObject* source = sky::Templates::Get(kOpponentTemplate);
    if (!source) {
        sky::Log::Error(std::string(kAgentArenaSceneName) + ": no template " + kOpponentTemplate +
                        "; the agent fights nobody");
        return nullptr;
    }
    sky::SceneObject* o = sky::Instantiate(*source, sky::Vec3{kStartX, kStartY, 0}, sky::Quat::Identity(), nullptr, false);
    o->SetName("AgentOpponent");
    if (auto* enemy = o->GetComponent<Enemy>()) {
        DressFightEnemy(*enemy);
        enemy->MaxHealth = kOpponentHealth;
    }
    return o;
}

void PlaceAgentHero(sky::SceneObject* opponent) {
    sky::SceneObject* source = sky::Templates::Get(kMiyabiTemplate);
    if (!source) {
        sky::Log::Error(std::string(kAgentArenaSceneName) + ": no template " + kMiyabiTemplate + "; no agent plays");
        return;
    }
    // Inactive until the agent sits beside the body: the body's creation marks it agent-driven.
    sky::SceneObject* hero = sky::Instantiate(*source, sky::Vec3{kStartX, kStartY, 0}, sky::Quat::Identity(), nullptr, false);
    hero->SetName(kMiyabiTemplate);
    hero->SetTag("Player");
    auto* agent = hero->AddComponent<CombatAgent>();
    agent->distance = 20;
    agent->opponentTemplate = opponent;
    agent->MaxStep = kMaxStep;
    auto* parameters = hero->AddComponent<sky::BehaviourParameters>();
    parameters->behaviourName = kAgentBehaviourName;
    parameters->observationSize = CombatAgent::kObservationCount;
    parameters->branchSizes = {5, 11};
    parameters->behaviourType = sky::BehaviourType::Heuristic;
    hero->AddComponent<sky::DecisionRequester>()->DecisionPeriod = kDecisionPeriod;
    hero->SetActive(true);
}

void BuildAgentArena(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = kAgentArenaSceneName;
    d.groundTop = kGroundTop;
    d.halfWidth = kHalfWidth;
    d.committedTeam = false;  // no roster: the placed hero is the team
    d.heroStart = {kStartX, kStartY, 0};
    d.music = false;
    FightScene fight = BuildFightScene(scene, d);
    if (fight.manager) fight.manager->ISTesting = true;
    PlaceAgentHero(PlaceOpponentTemplate());
}

}  // namespace

void RegisterAgentArena() {
    RegisterFightSceneContent();
    RegisterMiyabiContent();
    RegisterCombatAgentLinks();
    sky::Scenes::Register(kAgentArenaSceneName, BuildAgentArena);
}

}  // namespace content
