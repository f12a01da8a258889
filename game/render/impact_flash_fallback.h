#pragma once
// A scene that carries this marker plays no impact-flash frames: the flash
// answers none there, so whoever asked for it shows its own fallback.
#include "engine/core/component.h"

class ImpactFlashFallback final : public sky::Behaviour {
    SKY_COMPONENT(ImpactFlashFallback)
};
