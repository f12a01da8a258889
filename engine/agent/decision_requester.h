#pragma once
// Asks the agent on the same object for a decision every DecisionPeriod
// physics steps, starting DecisionOffset steps in. The agent stepping asks it
// at the start of each physics step, so the request is served in that step.
#include "engine/core/component.h"

namespace sky {

class DecisionRequester : public Behaviour {
public:
    SKY_COMPONENT(DecisionRequester)
    int DecisionPeriod = 5;
    int DecisionOffset = 0;

    // Counts one physics step of the agent; true when it is due a decision.
    bool Due();

private:
    long m_steps = 0;
};

}  // namespace sky
