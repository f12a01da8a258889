#pragma once
// The effect spawner: copies effect templates from a table set on its object,
// by row index or by name, or any given template, at a position.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class FX;

// One row of the effect table.
struct FX2 {
    std::string name;
    sky::Ref<sky::SceneObject> gameObject;
};

class FXManager : public sky::Behaviour {
    SKY_COMPONENT(FXManager)

public:
    static constexpr float kTemplateCopyLife = 3;  // seconds a PlayFX(template) copy lives
    static constexpr const char* kTowerScene = "爬塔";

    static sky::Ref<FXManager> instance;

    std::vector<FX2> Fxlist;

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override {
        for (FX2& row : Fxlist) remap(row.gameObject);
    }

    sky::SceneObject* PlayFX(int index, sky::Vec3 position);
    sky::SceneObject* PlayFX(const std::string& name, sky::Vec3 position);
    sky::SceneObject* PlayFX(int index, sky::Vec3 position, sky::SceneObject* T);
    sky::SceneObject* PlayFX(FX* fxTemplate, sky::Vec3 position);
    sky::SceneObject* PlayFX(FX* fxTemplate, sky::Vec3 position, sky::SceneObject* T);

    static bool ShouldSkipInCurrentScene(const sky::SceneObject* fxTemplate);

    // Fills the combatant's, the presentation's and the projectiles' effect links.
    static void RegisterHook();

private:
    sky::SceneObject* SpawnRow(const FX2& row, sky::Vec3 position);
};
