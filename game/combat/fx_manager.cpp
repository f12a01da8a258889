/*
 * Copies effect templates into the scene and connects the combat, presentation and projectile code
 * to the one live manager. Calls by index or name end in SpawnRow, which rejects empty rows and
 * effects the current scene leaves out. Calls with a template of their own skip the table and that
 * scene test. The static instance is shared by the hooks, which look it up on each call, so they
 * can be registered before a manager exists and do nothing while there is none.
 */
#include "game/combat/fx_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/projectiles/projectile_effects.h"
#include "game/render/fx.h"
#include "game/render/presentation_links.h"

sky::Ref<FXManager> FXManager::instance;

void FXManager::CreationStep() {
    if (instance && instance.Get() != this) {
        sky::Destroy(gameObject());  // the first manager stays
        return;
    }
    instance = this;
}

void FXManager::DestroyedStep() {
    // Only the registered manager clears the reference. A second one, destroyed by CreationStep,
    // has another id and leaves the first in place.
    if (instance.Id() == sky::Ref<FXManager>(this).Id()) instance = nullptr;
}

bool FXManager::ShouldSkipInCurrentScene(const sky::SceneObject* fxTemplate) {
    // Shock waves are left out in the tower scene only; a null template is not skipped here, so
    // the caller must test for it.
    if (!fxTemplate || sky::Scenes::ActiveName() != kTowerScene) return false;
    const FX* fx = fxTemplate->GetComponent<FX>();
    return fx && fx->_type == FX::Type::ShockWave;
}

sky::SceneObject* FXManager::SpawnRow(const FX2& row, sky::Vec3 position) {
    sky::SceneObject* prefab = row.gameObject.Get();
    if (!prefab) {
        // The row name is part of the key, so each empty row gets a warning of its own.
        sky::Log::WarningOnce("FXManager.empty." + row.name, "FXManager: effect row '" + row.name + "' has no template");
        return nullptr;
    }
    if (ShouldSkipInCurrentScene(prefab)) return nullptr;
    // The copy ends itself through its own behaviour; the manager does not time it.
    return sky::Instantiate(*prefab, position, sky::Quat::Identity());
}

sky::SceneObject* FXManager::PlayFX(int index, sky::Vec3 position) {
    // Valid rows run from 0 to size - 1; with 5 rows, index 5 is logged and gives null.
    if (index < 0 || index >= static_cast<int>(Fxlist.size())) {
        sky::Log::Error("FXManager: no effect row " + std::to_string(index) + " (the table has " +
                        std::to_string(Fxlist.size()) + ")");
        return nullptr;
    }
    return SpawnRow(Fxlist[static_cast<size_t>(index)], position);
}

sky::SceneObject* FXManager::PlayFX(const std::string& name, sky::Vec3 position) {
    // The first row with the name wins, so a later duplicate is never reached; an unknown name
    // gives null without a log entry.
    for (const FX2& row : Fxlist)
        if (row.name == name) return SpawnRow(row, position);
    return nullptr;
}

sky::SceneObject* FXManager::PlayFX(int index, sky::Vec3 position, sky::SceneObject* T) {
    sky::SceneObject* copy = PlayFX(index, position);
    // Owner is set after the copy is made, and only if the copy carries an FX; without one it
    // still plays, unowned.
    if (copy)
        if (FX* fx = copy->GetComponent<FX>()) fx->Owner = T;
    return copy;
}

sky::SceneObject* FXManager::PlayFX(FX* fxTemplate, sky::Vec3 position) {
    if (!fxTemplate) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*fxTemplate->gameObject(), position, sky::Quat::Identity());
    // Unlike a table row, this copy gets a fixed life of 3 seconds here.
    if (copy) sky::Destroy(copy, kTemplateCopyLife);
    return copy;
}

sky::SceneObject* FXManager::PlayFX(FX* fxTemplate, sky::Vec3 position, sky::SceneObject*) {
    return PlayFX(fxTemplate, position);
}

void FXManager::RegisterHook() {
    CombatHooks::PlayFX = [](int effect, sky::Vec3 position) {
        if (FXManager* m = instance.Get()) m->PlayFX(effect, position);
    };
    CombatHooks::PlayOwnedFX = [](int effect, sky::Vec3 position, sky::SceneObject* owner) {
        if (FXManager* m = instance.Get()) m->PlayFX(effect, position, owner);
    };
    PresentationLinks::PlayFX = [](int effect, sky::Vec3 position) -> sky::SceneObject* {
        FXManager* m = instance.Get();
        return m ? m->PlayFX(effect, position) : nullptr;
    };
    // Hands out the template itself, not a copy, and without the scene test.
    PresentationLinks::EffectTemplate = [](std::string_view name) -> sky::SceneObject* {
        FXManager* m = instance.Get();
        if (!m) return nullptr;
        for (const FX2& row : m->Fxlist)
            if (row.name == name) return row.gameObject.Get();
        return nullptr;
    };
    // A named effect copy is timed by the caller, whatever the effect's own behaviour does.
    ProjectileEffects::PlayNamed = [](const std::string& name, sky::Vec3 at, float lifetime) {
        FXManager* m = instance.Get();
        if (!m) return;
        if (sky::SceneObject* copy = m->PlayFX(name, at)) sky::Destroy(copy, lifetime);
    };
}
