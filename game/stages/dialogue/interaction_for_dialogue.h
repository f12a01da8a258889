#pragma once
// A dialogue zone: a trigger around a character. While the active hero stands
// in it, its "!" indicator shows, the HUD offers the interact button and the
// zone is the dialogue controller's target, so Interact talks to the
// character with the zone's text. A zone of type ChangeScene takes no
// contacts and does nothing.
#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
struct TextAsset;
}

class InteractionForDialogue : public sky::Behaviour {
    SKY_COMPONENT(InteractionForDialogue)

public:
    enum class Type { ChangeScene = 0, Text = 1 };

    static constexpr const char* kIndicatorName = "w";

    // Set on the object.
    Type type = Type::Text;
    std::shared_ptr<sky::TextAsset> dialogueFile;
    int32_t fontSize = 20;

    // Runtime state.
    sky::Ref<sky::SceneObject> indicator;  // the first child, when it is named "w"
    std::set<sky::Ref<sky::Collider2D>> playerContacts;
    bool playerInRange = false;

    void FirstFrameStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerStayed(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    // A collider of the hero on the field: a team-Player body on it or its parents.
    static bool IsPlayer(const sky::Collider2D* collider);
    void SetPlayerInRange(bool value);
    void RefreshContacts();
    void RegisterContact(sky::Collider2D& collider);
};
