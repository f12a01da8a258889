#pragma once
// The hit flash beside every combatant: for `duration` scaled seconds the
// combatant's renderer and its composite parts wear the flash material tinted
// with `Color`, then the cached materials come back.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

class SimpleFlash : public sky::Behaviour {
    SKY_COMPONENT(SimpleFlash)

public:
    sky::MaterialPtr flashMaterial;  // Material to switch to during the flash.
    float duration = 0.1f;           // Duration of the flash.
    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    std::vector<sky::MaterialPtr> originalMaterial;
    sky::RoutineHandle flashRoutine;
    bool iscomposite = false;
    std::vector<sky::Ref<sky::SceneObject>> Componets;  // composite sprite parts
    sky::Color Color{1, 1, 1, 1};
    bool triggered = false;

    void EnabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(spriteRenderer, Componets); }

    void SelfStart();
    void Flash();
    void setColor(sky::Color c) { Color = c; }

    bool flashing() const { return triggered; }
    bool started() const { return m_started; }
    int flashCount() const { return m_flashCount; }

private:
    sky::Routine FlashRoutine();
    void ShowFlash();
    void Restore();
    void RestoreOwn();
    void RestoreParts();
    bool m_started = false;
    int m_flashCount = 0;
};
