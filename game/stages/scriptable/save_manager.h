#pragma once
// A marker kept in scenes; saving lives in PlayerDataManager. No fields, no behaviour.
#include "engine/core/component.h"

class SaveManager : public sky::Behaviour {
    SKY_COMPONENT(SaveManager)
};
