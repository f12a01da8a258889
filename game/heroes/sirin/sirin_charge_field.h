#pragma once
// The charge indicator of the pyro hero: a field sprite on the ground under
// the charged target whose visible part widens from its centre with the
// charge, framed by two needles at its edges; closing folds both to the
// centre in 0.2 s with smoothstep easing, then the object goes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}

class SirinChargeField : public sky::Behaviour {
    SKY_COMPONENT(SirinChargeField)

public:
    static constexpr const char* kObjectName = "西琳蓄力领域";
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kGroundProbeHeight = 1, kGroundProbeLength = 30;

    sky::Ref<sky::SpriteRenderer> center, left, right;
    sky::MaterialPtr revealMaterial;  // made here and dropped with the field
    float halfWidth = 0, heightScale = 1;
    float width = 0;  // revealed half width, 0 to halfWidth
    float closingTime = -1;  // negative while open
    float widthBeforeClose = 0;

    static SirinChargeField* Spawn(sky::Vec3 target, const sky::SpritePtr& fieldSprite,
                                   const sky::SpritePtr& needleSprite, float halfWidth, float heightScale);

    void SetProgress(float progress);
    void Close();
    bool IsClosing() const { return closingTime >= 0; }
    void Draw(float indicatorHalfWidth, float needleDistance);
    sky::SpriteRenderer* CreateSprite(const std::string& label, const sky::SpritePtr& sprite, int order);

    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void MakeRevealMaterial(const sky::SpritePtr& fieldSprite);
};
