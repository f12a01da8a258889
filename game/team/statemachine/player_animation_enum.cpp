/*
 * Finds an animator state by scanning the name list from the front, so the earliest of duplicate
 * names wins; only an empty list logs an error.
 */
#include "game/team/statemachine/player_animation_enum.h"

#include "engine/core/log.h"

Kelm::Stancewright::Animations PlayerAnimationEnum::GetAnimation(const std::string& n) const {
    for (const NewDictItem& item : animationlist)
        if (item.name == n) return item.animations;
    if (animationlist.empty()) {
        sky::Log::Error("PlayerAnimationEnum: the name table is empty; '" + n + "' plays nothing", this);
        return Kelm::Stancewright::Animations::RESET;
    }
    return animationlist.front().animations;
}
