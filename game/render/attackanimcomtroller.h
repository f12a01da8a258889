#pragma once
// Gives a 2D light the shape of an attack: on the clip's strike frame
// ("trigger") the attack sprite becomes the light's cookie.
#include "engine/core/component.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Light2D;
class SpriteRenderer;
}  // namespace sky

class Attackanimcomtroller : public sky::Behaviour {
    SKY_COMPONENT(Attackanimcomtroller)
    SKY_METHODS();

public:
    sky::Ref<sky::SpriteRenderer> s;  // the attack sprite to copy
    sky::Ref<sky::Light2D> _light2D;  // the light on this object, taken on the first frame
    // Whether the light type has a cookie to write: ours always does.
    bool _LightCookieSprite = true;

    void trigger();
    void UpdateCookieSprite(sky::SpritePtr sprite);

    void FirstFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
