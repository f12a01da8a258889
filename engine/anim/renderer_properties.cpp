#include "engine/anim/detail/property_writer.h"
#include "engine/core/log.h"

// Placeholder until the sprite renderer's implementation links: tint, enabled
// and sprite curves are read as absent and written nowhere, with one warning.
namespace sky::detail {

bool ReadRendererProperty(SceneObject&, CurveProperty, float&) { return false; }

void WriteRendererProperty(SceneObject&, CurveProperty, float) {
    Log::WarningOnce("anim.renderer-curves", "animation: sprite renderer curves are not wired yet");
}

void WriteSprite(SceneObject&, const SpritePtr&) {
    Log::WarningOnce("anim.renderer-curves", "animation: sprite renderer curves are not wired yet");
}

}  // namespace sky::detail
