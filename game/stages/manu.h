#pragma once
// The start button of a menu scene: loads the next scene of the build list
// through the loading scene, then starts play there.
#include <string>

#include "engine/core/component.h"

class Manu : public sky::Behaviour {
    SKY_COMPONENT(Manu)
    SKY_METHODS();

public:
    void startgame();
    // The build-list path startgame loads from the active scene.
    static std::string NextScenePath();
};
