/*
 * Holds the state of a number between calls; the class overrides no step of its own, so it moves
 * only when Tick is called.
 */
#pragma once
// One floating number: pops, rises, drifts, falls back and returns itself to
// its pool after 0.1 x lifetime + 0.1 seconds.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/text/world_text.h"

class NumberPool;

class 受击特效 : public sky::Behaviour {
    SKY_COMPONENT(受击特效)

public:
    static constexpr float kRiseSpeed = 5;
    static constexpr float kDefaultLifetime = 6;

    // Age in seconds since the last Summon or reset.
    float Key = 0;
    float speed = kRiseSpeed;
    // Not seconds: Tick turns it into the time on screen.
    float lifetime = kDefaultLifetime;
    float xveloctiy = 0;
    // Scale the object had when first cached; Show multiplies its x and y.
    sky::Vec3 size{1, 1, 1};
    sky::Quat rotation;
    sky::Ref<sky::WorldText> label;
    sky::Color originalColor = sky::Color::White();
    sky::Ref<NumberPool> owner;
    // Set once by CacheDefaults, which then ignores later calls.
    bool initialized = false;

    void RemapRefs(sky::RefRemap& remap) override { remap(label, owner); }

    void InitializePool(NumberPool* pool);
    void CacheDefaults();
    void ResetForReuse();
    void Show(sky::Vec3 position, const std::string& text, sky::Color color, float duration, float scale);
    void Summon(float t);
    void Summon() { Summon(kDefaultLifetime); }
    void Tick(float deltaTime);
    void ReturnToPoor();

private:
    void Pop(float from, float dt);
};
