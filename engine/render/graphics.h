#pragma once
// Whole-target operations for passes: the current target and blits through a
// material (a full-target quad with the source as "_MainTex").
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace sky {

class Graphics {
public:
    // Draws src over all of dst through mat (null: a plain copy, stretched, nearest).
    static void Blit(const TextureBasePtr& src, RenderTexture& dst, const Material* mat = nullptr, int pass = 0);
    // The target that passes draw into by default; null is the screen.
    static RenderTexturePtr activeTarget();
    static void SetActiveTarget(RenderTexturePtr rt);
};

}  // namespace sky
