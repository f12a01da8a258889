/*
 * Creates the two manager objects and registers the shadow template that the scene manager holds.
 * Register the template before building the managers, since the link is looked up once, during the
 * build.
 */
#include "content/prefabs/stage_managers.h"

#include "content/effects/pixel_art.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"

namespace content {

namespace {

// A flat dark oval, drawn just behind the combatant it sits under.
void BuildShadow(sky::SceneObject& root) {
    // Static, so the shadows share one sprite; 14 by 5 texels at 16 a unit make it 0.875 by 0.3125
    // units.
    static const sky::SpritePtr oval = PixelSprite(
        "CombatantShadow", {"...xxxxxxxx...", ".xxxxxxxxxxxx.", "xxxxxxxxxxxxxx", ".xxxxxxxxxxxx.", "...xxxxxxxx..."},
        {{'x', {0, 0, 0, 110}}}, {0.5f, 0.5f}, 16);
    root.transform()->SetLocalPosition({0, -0.9f, 0});
    auto* renderer = root.AddComponent<sky::SpriteRenderer>();
    renderer->SetSprite(oval);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = -10;
}

}  // namespace

void RegisterStageManagerTemplates() { sky::Templates::Register(kCombatantShadowTemplate, BuildShadow); }

ScenesManager* BuildScenesManager() {
    auto* manager = sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    // Without a registered template Shadow is set to null; Has is asked first so that Get never
    // runs for an unknown name.
    manager->Shadow = sky::Templates::Has(kCombatantShadowTemplate) ? sky::Templates::Get(kCombatantShadowTemplate) : nullptr;
    return manager;
}

PlayerDataManager* BuildPlayerDataManager() {
    return sky::SceneObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
}

void BuildStageManagers() {
    BuildScenesManager();
    BuildPlayerDataManager();
}

}  // namespace content
