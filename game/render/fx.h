#pragma once
// Behaviour by kind for effect templates: coins that fly to the player, the
// lock-on marker, a shock-wave ring, effects that follow or stick to their
// owner, and a short burst. All timing is scaled time.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

class FX : public sky::Behaviour {
    SKY_COMPONENT(FX)

public:
    enum class Type { coin = 0, lockUI = 1, ShockWave = 2, WarmUpFX = 3, Burst = 4, Following = 5 };

    sky::Ref<sky::SceneObject> Target;
    sky::Ref<sky::SceneObject> Owner;
    Type _type = Type::coin;
    float speed = 0;
    float arc = 0;
    float angle = 0;
    float _shockWaveTime = 0;
    float _shockWaveStrength = 0;
    float frame = 0;
    sky::Vec2 velocity;
    sky::Vec2 velocitspeed;
    sky::Ref<sky::Transform> Tposition;
    sky::Ref<sky::SceneObject> target;
    sky::MaterialPtr _material;

    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(Target, Owner, Tposition, target); }

    void setTarget(sky::SceneObject* t);
    void setOwner(sky::SceneObject* t) { Owner = t; }
    void setforce(float x, float y) { velocity = {x, y}; }
    void moveto(float moveSpeed, float direction);

private:
    void coin();
    void lockUI();
    void ShockWave();
    static int WaveDistanceId();
    static int SizeId();
};
