#pragma once
// The Ronova arena's stage script: once the field hero is ready it stands the
// hero on the floor at the spawn x and sets the boss on it; after every frame
// it fits the background to the view so that it always covers it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class SpriteRenderer;
class VirtualCamera;
}  // namespace sky
class RonovaBoss;

class RonovaArenaStage : public sky::Behaviour {
    SKY_COMPONENT(RonovaArenaStage)

public:
    static constexpr int kMaxTries = 300;
    static constexpr float kMinHeight = 27;

    sky::Ref<RonovaBoss> boss;
    sky::Ref<sky::VirtualCamera> virtualCamera;
    sky::Ref<sky::SpriteRenderer> background;
    float floorY = 0;
    sky::Vec2 spawnPosition{-7, 1.5f};
    bool positioned = false;

    bool HasPositionedPlayer() const { return positioned; }
    // The background's height for a view of that height on a screen of that aspect.
    static float BackgroundHeight(float viewHeight, float aspect, sky::Vec2 spriteSize);

    void FirstFrameStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    bool TryPlaceHero();

    int m_tries = 0;
    bool m_waiting = false;
};
