#include "content/scenes/robin_fx_gallery.h"

#include "content/effects/pixel_art.h"
#include "content/prefabs/camera_rig.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/robin_fx_prefabs.h"
#include "content/scenes/robin_fx_gallery_driver.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace content {
namespace {

constexpr float kGroundTop = -2;
constexpr float kCameraSize = 6;

// The stand-in the bursts copy their look and sorting from: a small rose
// block gliding left and right above the floor.
sky::SpriteRenderer* BuildMarker() {
    sky::SceneObject* o = sky::SceneObject::Create("舞台标记");
    o->transform()->SetPosition({0, 0.5f, 0});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(BlockSprite("RobinMarker", 5, 5, {255, 180, 210, 255}));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 4;
    return r;
}

// No fight and no HUD: the battle scenes' camera rig (with the entity
// pixelation the effects are drawn for), held to one still view, and a floor.
void BuildGallery(sky::Scene&) {
    sky::SceneObject* rig = BuildCameraRig(kCameraSize, {-10.7f, -4}, {10.7f, 8});
    if (sky::Transform* cam = rig->transform()->Find("Main Camera"))
        cam->gameObject()->GetComponent<sky::Camera>()->backgroundColor = {0.07f, 0.08f, 0.16f, 1};
    BuildStoneFloor(-12, 12, kGroundTop, 3);
    auto* driver = sky::SceneObject::Create("RobinFxGallery")->AddComponent<RobinFxGalleryDriver>();
    driver->marker = BuildMarker();
}

}  // namespace

void RegisterRobinFxGallery() {
    RegisterPresentationContent();
    RegisterRobinFxContent();
    sky::Scenes::Register(kRobinFxGallerySceneName, BuildGallery);
}

}  // namespace content
