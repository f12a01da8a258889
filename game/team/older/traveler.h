#pragma once
// The older wind swordsman on the older body: a held skill that conjures wind
// blades, pulls the foes it touches and takes up one element they carry, a
// strong release, and a tornado as ultimate. (The kit hero "旅行者" is a
// different hero on the newer body.)
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/team/older/player_main_code.h"

class Traveler : public 玩家主要代码 {
    SKY_COMPONENT(Traveler)
    SKY_METHODS();

public:
    static constexpr const char* kHeldClip = "旅行者技能";
    static constexpr const char* kHeldParameter = "attacking";
    static constexpr const char* kBurstTag = "TravelerBurst";
    static constexpr float kMaxHoldSeconds = 2;
    static constexpr float kReleaseKnockback = 12;

    sky::Ref<sky::SceneObject> windsword;  // the wind-blade visual, one per physics step of the held clip
    sky::Ref<sky::SceneObject> tornado;    // the ultimate's template
    sky::Ref<sky::SceneObject> tornado2;   // the last tornado released
    float abilityenergy = 0;
    bool touchelement = false;

    void RemapRefs(sky::RefRemap& remap) override;
    void FrameStep() override;
    void PhysicsStep() override;

    void AbilityMode();
    void StartAbility();
    void animcontroller();
    // Clip events.
    void WindSword();
    void WindSwordrelease();
    void ReleaseTornado();

private:
    ::attackarea* FirstArea() const;
    bool HeldClipPlaying() const;
    void SpawnBladeVisual(const ::attackarea& area);
    void TakeUpElement(::attackarea& area);
};
