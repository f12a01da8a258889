#pragma once
// A stage setting: every 白厄 of the team enters the field with his Ember
// full, once, after his own set-up (which starts it from nothing).
#include <unordered_set>

#include "engine/core/component.h"

namespace content {

class FullEmberOnEntry final : public sky::Behaviour {
public:
    SKY_COMPONENT(FullEmberOnEntry)

    void FrameStep() override;

private:
    std::unordered_set<int> m_filled;  // the instance ids already given their Ember
};

}  // namespace content
