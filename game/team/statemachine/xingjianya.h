#pragma once
// The hero 星见雅 beside its body: the name table, its sword blades and its
// sound clips (also called by the swing clips).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/team/statemachine/player_animation_enum.h"

class Mainbehavier;

class 星见雅 : public PlayerAnimationEnum {
    SKY_COMPONENT(星见雅)
    SKY_METHODS();

public:
    static constexpr float kBladeSpeed = 80;
    static constexpr const char* kBladeTag = "MagicBullet";

    sky::Ref<sky::SceneObject> blade;  // the sword blade template (a moving projectile)
    sky::SpritePtr bladesprite;
    float swordbladetime = 0;  // not read
    sky::Ref<Mainbehavier> maincode;
    std::vector<sky::AudioClipPtr> SoundEffects;

    void CreationStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(maincode); }

    // Towards a direction (zero counts as right), knockback 1.
    sky::SceneObject* Blade(sky::Vec2 direction, float speed, float size);
    // To one side (1 right, -1 left), knockback 2.
    sky::SceneObject* Blade(int i, float speed, float size);
    void PlaySound(int i);

private:
    sky::SceneObject* SpawnBlade(float size);
    float BladeDamage() const;
};
