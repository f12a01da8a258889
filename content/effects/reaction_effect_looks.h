#pragma once
// The reaction effects that are more than a burst: the ice shell, the burn's
// flames, the electro arc, and the worn looks of dendro cores and seekers.
#include "engine/core/scene_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace content {

constexpr int kReactionEffectOrder = 40;  // above creatures and their flashes

// A child of parent drawing the sprite on the "Entity" sorting layer.
sky::SpriteRenderer* EffectSprite(sky::SceneObject& parent, const char* name, sky::SpritePtr sprite, sky::Vec3 at,
                                  int order);

void BuildFreezeShell(sky::SceneObject& root);
void BuildBurnFlames(sky::SceneObject& root);
void BuildElectroArc(sky::SceneObject& root);
sky::SpritePtr DendroCoreSprite();
sky::SpritePtr SeekerSprite();

}  // namespace content
