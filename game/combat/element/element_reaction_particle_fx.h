#pragma once
// A particle reaction effect: it may follow its creature and, for a burn, last
// as long as the creature burns, then stop emitting and fade out.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/combat/mainbehavier.h"

class ElementReactionParticleFx : public sky::Behaviour {
    SKY_COMPONENT(ElementReactionParticleFx)

public:
    bool followTarget = false;
    bool holdWhileBurning = false;
    sky::Vec3 followOffset;
    float previewDuration = 1.5f;
    float fadeOutDuration = 1.2f;
    sky::Ref<Mainbehavier> owner;
    sky::Ref<sky::SceneObject> container;
    std::vector<sky::Ref<sky::ParticleSystem>> particles;
    float age = 0, releaseAge = 0;
    bool paused = false;

    bool IsReleased() const { return m_released; }
    void Bind(Mainbehavier* actor, sky::Transform* root);
    void Release();

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    sky::Vec3 FollowPosition(Mainbehavier& m) const;
    bool BurnIsOver() const;
    bool m_released = false;
    bool m_bound = false;
};
