#pragma once
// A log line when the creature on this object falls, once, so a headless run
// of a trial or fight shows how it ended: "<prefix>: <name> falls at <t> s".
#include <string>

#include "engine/core/component.h"

namespace content {

class FallWitness final : public sky::Behaviour {
public:
    SKY_COMPONENT(FallWitness)
    std::string logPrefix = "Fight";
    bool told = false;

    void FrameStep() override;
};

// Adds a witness that writes under the prefix.
void AddFallWitness(sky::SceneObject& creature, const std::string& logPrefix);

}  // namespace content
