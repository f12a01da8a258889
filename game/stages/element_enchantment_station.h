#pragma once
// A station of the element reaction stage: Interact near it ("Enchant", bound
// to its interaction point) asks the stage to enchant the training hero with
// the station's element. Out of reach, without a stage or a hero, it does nothing.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/mainbehavier.h"

class ElementReactionTrainingStage;

class ElementEnchantmentStation : public sky::Behaviour {
    SKY_COMPONENT(ElementEnchantmentStation)
    SKY_METHODS();

public:
    static constexpr const char* kEnchantMethod = "Enchant";

    // Set on the object.
    sky::Ref<ElementReactionTrainingStage> stage;
    Mainbehavier::Element element = Mainbehavier::Element::无;
    float interactionDistance = 4;

    void Enchant();
    bool TryEnchant();
    void RemapRefs(sky::RefRemap& remap) override;
};
