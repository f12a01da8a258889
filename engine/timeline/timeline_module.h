#pragma once
// Advances every enabled director at the animation point, after the animators.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace sky {

class PlayableDirector;

class TimelineModule final : public EngineModule {
public:
    int Priority() const override { return -90; }
    void Animate(float delta, float unscaledDelta) override;
    void Register(PlayableDirector& d);
    void Unregister(PlayableDirector& d);

private:
    std::vector<Ref<PlayableDirector>> m_directors;
};

}  // namespace sky
