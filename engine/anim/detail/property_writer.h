#pragma once
// Reads and writes the properties that clip curves drive.
#include "engine/anim/animation_clip.h"

namespace sky {
class SceneObject;
namespace detail {

// The object at a clip path below root ("" is root itself); null when missing.
SceneObject* ResolvePath(SceneObject& root, const std::string& path);
// The property's present value; false when the object lacks what it names.
bool ReadProperty(SceneObject& target, CurveProperty property, float& out);
void WriteProperty(SceneObject& target, CurveProperty property, float value);
void WriteSprite(SceneObject& target, const SpritePtr& sprite);
void WriteSpriteLabel(SceneObject& target, const LabelKey& key);

// The renderer-side properties (tint, enabled, sprite), kept apart from the transform ones.
bool ReadRendererProperty(SceneObject& target, CurveProperty property, float& out);
void WriteRendererProperty(SceneObject& target, CurveProperty property, float value);

}  // namespace detail
}  // namespace sky
