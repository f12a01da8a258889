#pragma once
// The shard Crystallize leaves behind: the first living creature of the
// attacker's side to touch it gets a crystallize shield of its element.
#include <string>

#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/mainbehavier.h"

class ElementCrystalPickup : public sky::Behaviour {
    SKY_COMPONENT(ElementCrystalPickup)

public:
    using Element = Mainbehavier::Element;
    static constexpr const char* kObjectName = "结晶盾片";
    static constexpr float kLifetime = 15.0f, kShieldDuration = 15.0f;

    Element element = Element::无;
    float amount = 0;
    float time = 0;
    std::string collectorTag;
    bool consumed = false;

    void FrameStep() override;
    void TriggerStayed(sky::Collider2D& other) override;

    // Nothing without a source; answers the shard otherwise.
    static ElementCrystalPickup* Spawn(sky::Vec3 position, Mainbehavier* source, Element element, float shieldAmount);
};
