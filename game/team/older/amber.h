#pragma once
// Amber, an archer on the ranger driver: her skill throws the exploding
// decoy, her ultimate calls down a rain of arrows.
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "game/team/older/ranger_controller.h"

class Amber : public Ranger_Controller {
    SKY_COMPONENT(Amber)
    SKY_METHODS();

public:
    static constexpr float kThrowSpeed = 5;
    static constexpr const char* kRainTag = "AmberArrow";

    sky::Ref<sky::SceneObject> baronbunny;
    sky::Ref<sky::SceneObject> ArrowsinAir;

    void RemapRefs(sky::RefRemap& remap) override;
    // Clip events of her skill and ultimate.
    void ThrowBunny();
    void ArrowCascade();
};
