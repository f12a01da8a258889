#pragma once
// The HUD canvas as the heroes see it: the portraits, the energy-bar sprites
// and the heroes' own widgets kept under it, one per name. The newest copy
// takes over and destroys the older. The pause menu, the on-screen controls
// and the settings of the full HUD are not part of it yet.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace sky {
class Image;
class Transform;
}  // namespace sky

class InGameUI : public sky::Behaviour {
    SKY_COMPONENT(InGameUI)

public:
    static sky::Ref<InGameUI> instance;

    std::vector<sky::SpritePtr> EBarimage;              // energy-bar sprites by index
    sky::Ref<sky::Image> Ebar;                          // the energy-bar image
    std::vector<sky::Ref<sky::SceneObject>> Portraits;  // one shown at a time

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetPortrait(int index);
    void SetEbar(int index);
    sky::SpritePtr GetEbarSprite(int index) const;
    bool OwnsUIObject(const sky::Transform* candidate) const;
    // The first object under the HUD with the name (the template's name +
    // "(Clone)" when empty), else a new copy of the template under the HUD.
    sky::Transform* GetOrCreateCharacterResource(sky::SceneObject* widgetTemplate, const std::string& instanceName);
};

// Fills the link slots through which the hero kits reach the HUD; again
// before the first scene.
void RegisterInGameUiLinks();
