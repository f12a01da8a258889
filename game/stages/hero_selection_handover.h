#pragma once
// The team committed by team selection, handed to the next battle scene's game
// manager through static state. The committed team stays committed until a new
// one replaces it or the launch reset clears it.
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class HeroManager {
public:
    using HeroTemplates = std::vector<sky::Ref<sky::SceneObject>>;

    // A copy of the committed team (slot order, empty slots dropped) and true;
    // false, with out left untouched, when nothing was committed.
    static bool TryGetSelectedTeam(HeroTemplates& out);
    // Commits the slots of a team selection; empty slots are dropped.
    static void CommitSelectedTeam(const HeroTemplates& slots);
    static void ClearSelectedTeam() { s_committed.reset(); }

private:
    static inline std::optional<HeroTemplates> s_committed;
};
