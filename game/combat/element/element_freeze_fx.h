#pragma once
// The ice shell of a frozen creature: crystals and shells grow in, the shell is
// fitted to the body's bounds and stands on its feet, and when the freeze ends
// it fades while its fragments fly apart.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"

class ElementFreezeFx : public sky::Behaviour {
    SKY_COMPONENT(ElementFreezeFx)

public:
    using Renderers = std::vector<sky::Ref<sky::SpriteRenderer>>;
    Renderers crystals, shells, fragments;
    float growDuration = 0.32f, breakDuration = 0.5f, previewHoldDuration = 0.9f;
    bool fitCreature = true;
    float referenceHeight = 2;
    float shardSpeed = 2.4f, gravity = 6;
    sky::Ref<Mainbehavier> owner;
    sky::Ref<sky::SceneObject> container;
    bool bound = false;
    float age = 0, breakAge = 0;

    bool IsReleased() const { return m_released; }
    void Bind(Mainbehavier* creature, sky::Transform* effectContainer);
    void Release();

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    struct Rest {
        sky::Vec3 scale, position;
        sky::Color color;
    };
    void Remember();
    void Grow();
    void Fit();
    void Break(float dt);
    bool ShouldRelease() const;
    bool BodyRect(sky::Vec3& min, sky::Vec3& max) const;
    std::vector<Rest> m_crystalRest, m_shellRest, m_fragmentRest;
    sky::Vec3 m_authoredMin, m_authoredMax;
    bool m_hasAuthoredBounds = false;
    bool m_released = false;
};
