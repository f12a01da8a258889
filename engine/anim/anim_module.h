#pragma once
// Advances every enabled animator at the engine's animation point of the
// frame, in creation order; unscaled animators use real time.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace sky {

class Animator;

class AnimModule final : public EngineModule {
public:
    // Animators run before timelines and particles at the same point.
    int Priority() const override { return -100; }
    void Animate(float delta, float unscaledDelta) override;

    void Register(Animator& a);
    void Unregister(Animator& a);
    int RegisteredCount() const { return static_cast<int>(m_animators.size()); }

private:
    std::vector<Ref<Animator>> m_animators;
};

}  // namespace sky
