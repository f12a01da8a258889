#pragma once
// The drone of 姬子启行: the same mover as `Drown`, under the name its kit's
// template carries.
#include "game/heroes/himeko/drown.h"

class HimikoDrown final : public Drown {
    SKY_COMPONENT(HimikoDrown)
};
