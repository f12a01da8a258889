#pragma once
// The hit flash beside every combatant: the flash colour on the renderer and
// its composite parts for a short time, then the cached materials back.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class SimpleFlash : public sky::Behaviour {
    SKY_COMPONENT(SimpleFlash)

public:
    sky::Color Color{1, 1, 1, 1};
    float duration = 0.1f;
    std::vector<sky::Ref<sky::SceneObject>> Componets;  // composite sprite parts

    void FrameStep() override;
    void SelfStart();
    void Flash();

    bool flashing() const { return m_remaining > 0; }
    bool started() const { return m_started; }
    int flashCount() const { return m_flashCount; }

private:
    float m_remaining = 0;
    bool m_started = false;
    int m_flashCount = 0;
};
