#pragma once
// An interaction point: while the active hero stands within reach, Interact
// calls the configured methods by name on their target objects (a chest's
// "OpenChest", a gate's opening). Reach is the distance to the hero, checked
// every frame; trigger contacts only bring it in early.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class InteractiveEditor : public sky::Behaviour {
    SKY_COMPONENT(InteractiveEditor)

public:
    struct InteractionMethod {
        std::string methodName;
        sky::Ref<sky::SceneObject> targetObject;
    };

    static constexpr int kPromptFontSize = 15;
    static constexpr const char* kNoMethodsText = "没有配置交互方法。";

    // Set on the object.
    float interactionDistance = 4;
    std::string interactionPrompt;
    std::vector<InteractionMethod> interactionMethods;

    // Runtime state.
    bool isInRange = false;
    bool interactionConsumed = false;

    void FrameStep() override;
    void DisabledStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerStayed(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetInRange(bool value);
    void RefreshRangeFromCurrentPlayer();
    void OpenInteractionPanel();

private:
    bool IsHero(const sky::Collider2D& other) const;
};
