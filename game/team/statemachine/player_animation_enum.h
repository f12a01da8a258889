#pragma once
// The state-machine hero's name table: short animation names to the animator
// states of the animator-state base.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/combat/stancewright.h"

struct NewDictItem {
    std::string name;
    Kelm::Stancewright::Animations animations = Kelm::Stancewright::Animations::RESET;
};

class PlayerAnimationEnum : public sky::Behaviour {
    SKY_COMPONENT(PlayerAnimationEnum)

public:
    std::vector<NewDictItem> animationlist;

    // The entry named exactly n, else the first entry; an empty table logs an
    // error and answers RESET.
    Kelm::Stancewright::Animations GetAnimation(const std::string& n) const;
};
