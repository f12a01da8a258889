/*
 * Decides by a step counter when a decision is due: period 5 with offset -1 becomes offset 4, so
 * the counts 4, 9 and 14 are due.
 */
#include "engine/agent/decision_requester.h"

namespace sky {

bool DecisionRequester::Due() {
    const long period = DecisionPeriod > 0 ? DecisionPeriod : 1;
    long offset = DecisionOffset % period;
    if (offset < 0) offset += period;
    return m_steps++ % period == offset;
}

}  // namespace sky
