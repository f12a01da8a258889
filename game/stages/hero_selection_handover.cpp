/*
 * Keeps one committed team in static storage and hands out copies; an all-empty commit still
 * counts as committed.
 */
#include "game/stages/hero_selection_handover.h"

bool HeroManager::TryGetSelectedTeam(HeroTemplates& out) {
    if (!s_committed) return false;
    out = *s_committed;
    return true;
}

void HeroManager::CommitSelectedTeam(const HeroTemplates& slots) {
    HeroTemplates kept;
    for (const auto& slot : slots)
        if (slot.IsSet()) kept.push_back(slot);
    s_committed = std::move(kept);
}
