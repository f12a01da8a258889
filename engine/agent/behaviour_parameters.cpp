/*
 * Converts behaviour types to their words and back.
 */
#include "engine/agent/behaviour_parameters.h"

namespace sky {

const char* BehaviourTypeName(BehaviourType type) {
    switch (type) {
        case BehaviourType::Heuristic: return "heuristic";
        case BehaviourType::Random: return "random";
        case BehaviourType::External: return "external";
    }
    return "heuristic";
}

// Compares against BehaviourTypeName, so both directions share one spelling. The match is
// case-sensitive, and out stays untouched when no word fits.
bool ParseBehaviourType(const std::string& word, BehaviourType& out) {
    for (BehaviourType t : {BehaviourType::Heuristic, BehaviourType::Random, BehaviourType::External})
        if (word == BehaviourTypeName(t)) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace sky
