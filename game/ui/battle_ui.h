#pragma once
// A marker on the battle HUD's objects; it has no behaviour of its own.
#include "engine/core/component.h"

class BattleUI : public sky::Behaviour {
    SKY_COMPONENT(BattleUI)
};
