#pragma once
// The procedural reaction flash: an 8x8 pixel diamond that grows from half to
// one and a half times its size and fades out. Dendro cores and crystal shards
// wear the same diamond.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class ElementReactionVisual : public sky::Behaviour {
    SKY_COMPONENT(ElementReactionVisual)

public:
    static constexpr const char* kDiamondName = "Element reaction diamond";
    static constexpr const char* kFlashName = "元素反应闪光";

    sky::Ref<sky::SpriteRenderer> visual;
    float time = 0;
    float duration = 0.4f;
    float size = 1;

    void FrameStep() override;

    // A flash at the position in the colour; answers its object.
    static sky::SceneObject* Play(sky::Vec3 position, sky::Color color, float scale);
    // Adds a sprite renderer with the diamond in the colour to the object.
    static sky::SpriteRenderer* MakeRenderer(sky::SceneObject& go, sky::Color color);
    static const std::shared_ptr<sky::Sprite>& Diamond();
};
