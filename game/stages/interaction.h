#pragma once
// A door or a reading zone: a trigger the active hero stands in. A door shows
// its caption and the Interact prompt in the speech bubble and, on Interact,
// writes the arrival position into its position asset, starts a new game and
// loads its destination; the door to the training hub records the scene's
// result once its completion chest is open. A reading zone shows the next
// line of its text on each Interact and keeps the last line until the hero
// leaves.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/stages/scenes_manager.h"

namespace sky {
struct TextAsset;
}
struct VecterValue;
class Chest;

class Interaction : public sky::Behaviour {
    SKY_COMPONENT(Interaction)

public:
    enum class Type { ChangeScene = 0, Text = 1 };

    static constexpr int kCaptionFontSize = 20;
    static constexpr const char* kCompletedPrefix = "探索完成 · ";
    static constexpr const char* kRoomMapClosedText = "迷宫暂未开放";
    static constexpr const char* kCannotPassText = "此处暂时无法通行";

    // Set on the object.
    Type type = Type::ChangeScene;
    ScenesManager::Scene scene = ScenesManager::Scene::SampleScene;
    sky::Vec2 playerPosition;
    std::string scenePrompt;
    sky::Ref<Chest> completionChest;
    bool notisvalued = false;
    std::shared_ptr<VecterValue> playerStorage;
    std::shared_ptr<sky::TextAsset> dialogueFile;
    int32_t fontSize = 20;

    // Runtime state.
    int32_t line = 0;
    bool isPlayerInRange = false;
    sky::Ref<sky::Collider2D> playerCollider;

    void FirstFrameStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void TriggerStayed(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    bool IsCurrentPlayer(const sky::Collider2D* collider) const;
    void ClearRange();
    void HandleSceneChange();
    void HandleDialogue();

    // The door's caption with the Interact prompt under it.
    std::string Caption() const;

private:
    void EnterRange();
    void LoadDestination(ScenesManager& sm);
    void LoadTrainingHub();
    void WarnOnce(const char* what, const std::string& text) const;
};
