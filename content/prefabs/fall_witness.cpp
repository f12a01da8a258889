/*
 * Polls the health of the Mainbehavier on the same object each frame, and latches `told` at the
 * first reading of zero or below.
 */
#include "content/prefabs/fall_witness.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"

namespace content {

void FallWitness::FrameStep() {
    auto* m = gameObject()->GetComponent<Mainbehavier>();
    // `told` is not cleared here, so a creature healed and felled again adds no second line.
    if (told || !m || m->health > 0) return;
    told = true;
    sky::Log::Info(logPrefix + ": " + name() + " falls at " + std::to_string(sky::Time::GameTime()) + " s");
}

void AddFallWitness(sky::SceneObject& creature, const std::string& logPrefix) {
    creature.AddComponent<FallWitness>()->logPrefix = logPrefix;
}

}  // namespace content
