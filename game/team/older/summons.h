#pragma once
// The base of a summoned ally that carries its own combatant: it finds its
// combatant, the game manager and the manager's reaction templates.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class gamemanager;
class Mainbehavier;

class Summons : public sky::Behaviour {
    SKY_COMPONENT(Summons)

public:
    float direction = 0;
    std::vector<sky::Ref<sky::SceneObject>> ElementR{nullptr, nullptr, nullptr, nullptr, nullptr};
    sky::Ref<gamemanager> Gamemanager;
    sky::Ref<sky::SceneObject> GameController;
    sky::Ref<Mainbehavier> maincode;

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
};
