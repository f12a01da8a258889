/*
 * Turns an interaction into one enchantment request: an active hero within reach of this object is
 * required before the stage is asked, and the stage's own answer is passed back.
 */
#include "game/stages/element_enchantment_station.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/stages/element_reaction_training_stage.h"
#include "game/team/gamemanager.h"

SKY_DEFINE_METHODS(ElementEnchantmentStation, sky::Behaviour, SKY_METHOD(ElementEnchantmentStation, Enchant))

void ElementEnchantmentStation::RemapRefs(sky::RefRemap& remap) { remap(stage); }

void ElementEnchantmentStation::Enchant() { TryEnchant(); }

bool ElementEnchantmentStation::TryEnchant() {
    ElementReactionTrainingStage* s = stage.Get();
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (!s || !hero || !hero->activeInHierarchy()) return false;
    const sky::Vec3 a = hero->transform()->position(), b = transform()->position();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Distance is measured on all three axes and the limit itself is in reach: with 4, offsets of
    // 3 and 2 give about 3.6 and pass.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > interactionDistance) return false;
    return s->SelectElement(element);
}
