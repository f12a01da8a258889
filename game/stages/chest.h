#pragma once
// A chest that plays its opening clip once it is opened, reached by name from
// an interaction point's method entry. Opening takes its interaction point
// out of play. The opened state lives only in the scene: a reloaded scene has
// the chest closed again.
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

class Chest : public sky::Behaviour {
    SKY_COMPONENT(Chest)
    SKY_METHODS();

public:
    static constexpr const char* kOpenMethod = "OpenChest";

    sky::AnimationClipPtr openingAnimation;
    float openingTime = 0;  // seconds of the clip applied so far

    bool IsOpened() const { return m_opened; }

    void FrameStep() override;

    void OpenChest();
    void AdvanceOpening(float deltaTime);

private:
    bool m_opened = false;
};
