/*
 * Copies the tally kept by the hero's ultimate presentation into a trial's JSON report.
 */
#include "content/scenes/sirin_ult_counters.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_object.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"

namespace content {

void WriteSirinUltCounters(const sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const auto* mirror = hero.GetComponent<SirinUltPresentation>();
    if (!mirror) return;
    trial["captures"] = mirror->tally.captures;
    // Two numbers in braces become a JSON array; an object would need pairs that begin with a
    // string.
    trial["snapshotSize"] = {mirror->tally.snapshotWidth, mirror->tally.snapshotHeight};
    trial["shatters"] = mirror->tally.shatters;
    trial["enemiesFrozenFrames"] = mirror->tally.enemiesFrozenFrames;
    trial["clears"] = mirror->tally.clears;
}

}  // namespace content
