#pragma once
// Lets the active hero show its own icon on a combat button; the icon is
// dropped as soon as that hero may no longer update the combat HUD.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/link_slot.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Image;
}
class Mainbehavier;

class CombatButtonIconOverride : public sky::Behaviour {
    SKY_COMPONENT(CombatButtonIconOverride)

public:
    // Replaces the owner's own answer (a hero body's CanUpdateCombatUI, else alive).
    static inline sky::LinkSlot<bool(const Mainbehavier&)> CanUpdateCombatUI{
        "CombatButtonIconOverride.CanUpdateCombatUI"};

    sky::Ref<Mainbehavier> owner;
    sky::Ref<sky::Image> image;

    // Adds the override to the button image when missing and a sprite is given.
    static void SetIcon(sky::Image* buttonImage, Mainbehavier* character, sky::SpritePtr sprite);
    void SetIcon(Mainbehavier* character, sky::SpritePtr sprite);
    void AfterFrameStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(owner, image); }

private:
    sky::Image* TheImage();
    static bool OwnerMayUpdate(const Mainbehavier& o);
    void Clear();
};
