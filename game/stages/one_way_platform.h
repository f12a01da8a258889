#pragma once
// A platform the hero stands on from above and can drop through: pressing
// down swaps the effector's mask to the pass-through mask for a short while.
// While a hero is registered on it the platform draws in front.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_types.h"

namespace sky {
class PlatformEffector2D;
}

class OneWayPlatform : public sky::Behaviour {
    SKY_COMPONENT(OneWayPlatform)

public:
    static constexpr float kDropSeconds = 0.4f;       // scaled time a drop lets the hero through
    static constexpr float kFrontOrderDelay = 0.17f;  // seconds without a hero before it draws behind
    static constexpr int kFrontOrder = 100;
    static constexpr const char* kTag = "OneWay";

    uint32_t layerI = sky::kAllLayers;  // the effector's mask in normal use
    uint32_t layerAfter = 0;            // its mask while dropping through
    sky::Ref<sky::SceneObject> player;  // the hero standing on it, set by the hero bodies
    sky::Ref<sky::SceneObject> platform;  // the object whose sprite's order is switched
    float count = 0;

    void FrameStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(player, platform); }

    void through();
    void resetcoll();
    bool Dropping() const { return m_dropSerial != m_restoredSerial; }

private:
    sky::Routine DropRoutine(uint64_t serial);
    sky::PlatformEffector2D* Effector() const;
    void SetSortingOrder(int order);
    uint64_t m_dropSerial = 0, m_restoredSerial = 0;
};
