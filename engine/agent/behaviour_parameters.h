#pragma once
// What a policy is told about the agent beside it: the behaviour's name, the
// size of its observation vector, its discrete branches and who decides. Set
// in the scene; the command line may override the type for every agent.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace sky {

enum class BehaviourType {
    Heuristic,  // the agent's own Heuristic fills the actions
    Random,     // uniform per branch, from the run's seeded stream
    External,   // an outside program over the line protocol
};

// "heuristic", "random", "external".
const char* BehaviourTypeName(BehaviourType type);
// False for any other word.
bool ParseBehaviourType(const std::string& word, BehaviourType& out);

class BehaviourParameters : public Behaviour {
public:
    SKY_COMPONENT(BehaviourParameters)
    std::string behaviourName = "Agent";
    int observationSize = 0;
    std::vector<int> branchSizes;
    BehaviourType behaviourType = BehaviourType::Heuristic;
};

}  // namespace sky
