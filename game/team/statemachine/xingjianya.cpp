/*
 * Throws sword blades and plays sounds for a hero, reading attack, element and foe tag from the
 * Mainbehavier on the same object. Both Blade overloads go through SpawnBlade, which copies the
 * template, scales it and hands over damage and source; they then add speed, knockback and facing.
 * CreationStep has to run first, as without the cached body a blade carries zero damage.
 */
#include "game/team/statemachine/xingjianya.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/sound_manager.h"
#include "game/team/statemachine/player.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;
}

// The sound the swing clips call by their events.
SKY_DEFINE_METHODS(星见雅, sky::Behaviour, SKY_METHOD(星见雅, PlaySound));

void 星见雅::CreationStep() { maincode = gameObject()->GetComponent<Mainbehavier>(); }

// The attack scaled by its percentage and, for a Player body, by an upgrade factor: ATK 200,
// ATKpercent 150 and factor 1.2 give 1.2 * 200 * 150 / 100 = 360.
float 星见雅::BladeDamage() const {
    const Mainbehavier* body = maincode.Get();
    if (!body) return 0;
    const auto* hero = dynamic_cast<const Player*>(body);
    const float m = hero ? hero->UpgradeDamageMultiplier() : 1.0f;
    return m * body->ATK() * body->ATKpercent / 100;
}

// Null when no template is set or the copy fails, so callers must check. The size multiplies the
// template's own scale, so 1 keeps it.
sky::SceneObject* 星见雅::SpawnBlade(float size) {
    sky::SceneObject* source = blade.Get();
    if (!source) {
        sky::Log::Error("星见雅: no blade template is set; the blade is not thrown", this);
        return nullptr;
    }
    sky::SceneObject* copy = sky::Instantiate(*source, transform()->position(), sky::Quat::Identity());
    if (!copy) return nullptr;
    copy->transform()->SetLocalScale(copy->transform()->localScale() * size);
    if (auto* sprite = copy->GetComponent<sky::SpriteRenderer>(); sprite && bladesprite) sprite->SetSprite(bladesprite);
    if (auto* flight = copy->GetComponent<射弹移动轨迹>()) {
        const Mainbehavier* body = maincode.Get();
        flight->setattribute(BladeDamage(), body ? body->Enemy : std::string("enemy"), gameObject()->name(), gameObject());
    }
    return copy;
}

sky::SceneObject* 星见雅::Blade(sky::Vec2 direction, float speed, float size) {
    if (direction.x == 0 && direction.y == 0) direction = {1, 0};
    sky::SceneObject* copy = SpawnBlade(size);
    auto* flight = copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
    // A template without the flight component still yields a copy, with no speed, tag or angle
    // set.
    if (!flight) return copy;
    const Mainbehavier* body = maincode.Get();
    // The side passed here is just the sign of x; the exact direction goes through the angle
    // below. Straight up, {0, 1}, gives side 1 and 90 degrees.
    flight->setstatus(kBladeTag, speed * kBladeSpeed, 1, direction.x >= 0 ? 1.0f : -1.0f,
                      body ? body->currentElement : Mainbehavier::Element::无);
    flight->angle = std::atan2(direction.y, direction.x) * kRadToDeg;
    flight->FaceAtAngle(flight->angle);
    return copy;
}

sky::SceneObject* 星见雅::Blade(int i, float speed, float size) {
    sky::SceneObject* copy = SpawnBlade(size);
    auto* flight = copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
    if (!flight) return copy;
    const Mainbehavier* body = maincode.Get();
    flight->setstatus(kBladeTag, speed * kBladeSpeed, 2, static_cast<float>(i),
                      body ? body->currentElement : Mainbehavier::Element::无);
    flight->angle = i == 1 ? 0.0f : 180.0f;
    flight->FaceAtAngle(flight->angle);
    // Turned half round, the blade would hang upside down; flipped it reads as mirrored.
    if (i != 1)
        if (auto* sprite = copy->GetComponent<sky::SpriteRenderer>()) sprite->flipY = true;
    return copy;
}

// An index outside the list is logged and ignored; with three sounds, 0 to 2 play.
void 星见雅::PlaySound(int i) {
    if (i < 0 || i >= static_cast<int>(SoundEffects.size())) {
        sky::Log::Error("星见雅: no sound effect " + std::to_string(i) + " (the list holds " +
                            std::to_string(SoundEffects.size()) + ")",
                        this);
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX(SoundEffects[static_cast<size_t>(i)]);
}
