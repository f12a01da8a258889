#pragma once
// The counters the pyro hero's ultimate presentation adds to a trial's report:
// "captures", "snapshotSize" [width, height], "shatters",
// "enemiesFrozenFrames" and "clears", read from the presentation on `hero`
// (nothing without one).
#include <nlohmann/json_fwd.hpp>

namespace sky {
class SceneObject;
}

namespace content {

void WriteSirinUltCounters(const sky::SceneObject& hero, nlohmann::ordered_json& trial);

}  // namespace content
