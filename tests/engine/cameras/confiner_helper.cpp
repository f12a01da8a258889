/*
 * Gives an object a trigger box of the asked size and makes that box the confiner's bounding
 * shape.
 */
#include "engine/cameras/camera_components.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"

using namespace sky;

void ConfineToBox(CameraConfiner2D& confiner, SceneObject& area, Vec2 size) {
    auto* box = area.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    confiner.boundingShape2D = box;
}
