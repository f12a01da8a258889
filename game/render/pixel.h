#pragma once
// Keeps the pixel-sprite values of one sprite renderer's material up to date:
// "_Unit" (texture size in texels), "_Angle" (the world rotation, signed by
// mirroring) and "_Pivot" (the atlas coordinate of the sprite's origin). Runs
// after the ordinary components (order 500), on every sprite change and after
// every frame's updates.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

class pixel : public sky::Behaviour {
    SKY_COMPONENT(pixel)

public:
    // The material written; the renderer's own instance unless something assigns
    // another (the hit flash does, after restoring a part's material).
    sky::MaterialPtr material;
    sky::TexturePtr texture;
    sky::Vec2 textureSize;
    sky::SpritePtr _s;
    sky::Ref<sky::SpriteRenderer> _sprite;

    int ExecutionOrder() const override { return 500; }
    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(_sprite); }

    void SynchronizeSpriteProperties();

private:
    sky::EventToken m_spriteToken = 0;
};
