#pragma once
// Tinted, frozen copies of a character left standing where it was, one every
// interval while emitting: each copy is a clone of a character template posed
// in the source's current animator state and time. Copies are made in advance
// under an inactive staging root (so none of their scripts start), sanitised
// once, and reused first in first out; when all are showing the oldest is
// recycled rather than growing the pool.
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class Animator;
class SpriteLibrary;
class SpriteRenderer;
class Transform;
}  // namespace sky

class CharacterAfterimagePool : public sky::Behaviour {
    SKY_COMPONENT(CharacterAfterimagePool)

public:
    static constexpr int kAfterimageLayer = 2;
    static constexpr const char* kCloneName = "Character Clone Afterimage";
    static constexpr const char* kPoolSuffix = " Afterimage Pool";
    static constexpr const char* kStagingSuffix = " Afterimage Staging";

    struct AfterimageEntry {
        sky::Ref<sky::SceneObject> root;
        sky::Ref<sky::Animator> animator;
        sky::Ref<sky::SpriteLibrary> spriteLibrary;
        std::vector<sky::Ref<sky::SpriteRenderer>> renderers;
        std::vector<sky::Color> baseColors;
        std::vector<int> baseSortingOrders;
        float remaining = 0;
    };

    sky::Ref<sky::Transform> sourceRoot;
    sky::Ref<sky::SceneObject> clonePrefab;
    sky::Ref<sky::Animator> sourceAnimator;
    sky::Ref<sky::SpriteLibrary> sourceSpriteLibrary;
    std::deque<AfterimageEntry> available;
    std::vector<AfterimageEntry> active;
    sky::Ref<sky::Transform> poolRoot, stagingRoot;
    int maximumPoolSize = 18;
    float emitInterval = 0.045f;
    float ghostLifetime = 0.28f;
    sky::Color tint{0.25f, 0.8f, 1, 0.55f};
    float emitTimer = 0;
    bool emitting = false;
    int emittedCount = 0;  // copies shown since the pool was made, for the run's report

    void Configure(sky::Transform* source, sky::SceneObject* characterTemplate, int poolSize, float interval,
                   float lifetime, sky::Color color);
    void StartEmitting();
    void StopEmitting(bool clearActive);
    void EmitNow();

    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void EnsurePoolRoot();
    bool CreateEntry(AfterimageEntry& entry);
    static void SanitizeClone(sky::SceneObject& clone);
    bool Acquire(AfterimageEntry& entry);
    void PoseFromSource(AfterimageEntry& entry);
    void ReleaseAt(size_t index);
    void ReleaseAll();
};
