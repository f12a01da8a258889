/*
 * Assigns the layer once, and only if its own object has a canvas.
 */
#include "game/ui/ui_basic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

void UIbasic::FirstFrameStep() {
    if (auto* canvas = gameObject()->GetComponent<sky::Canvas>()) canvas->sortingLayerName = "UI";
}
