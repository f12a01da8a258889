#pragma once
// The interface every hero body implements: how the game manager and the camera
// reach any hero body. The combatant base tests for it (hurt invulnerability,
// the dash trail, the battle ledger's names); the team services reach a body's
// own control and movement fields through it. Every operation has an empty default.
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class HeroInfo;

class PlayerScript {
public:
    virtual ~PlayerScript() = default;

    // The hero data of the first hero body on the object that has one, read
    // in the order of the hero generations (`Controlable`, then `Player`, then
    // `玩家主要代码`), whatever order an object carrying two of them holds them
    // in. The HUD binder and the battle ledger both read a hero's data here.
    static std::shared_ptr<const HeroInfo> InfoOf(const sky::SceneObject& hero);
    // Where this body stands in that order: 0 `Controlable` (and every kit on
    // it), 1 `Player`, 2 `玩家主要代码`.
    virtual int InfoReadOrder() const { return 0; }
    // Whether the combatant base gives this body the shared dash trail; the
    // older body leaves its own run trail instead.
    virtual bool LeavesDashTrail() const { return true; }

    // The HUD binder's object, handed over when the hero takes the field.
    virtual sky::Ref<sky::SceneObject> playerController() const { return {}; }
    virtual void SetplayerController(sky::Ref<sky::SceneObject>) {}
    // The camera anchor (the hero's child "CMP").
    virtual sky::Ref<sky::SceneObject> CameraPoint() const { return {}; }
    virtual void SetCameraPoint(sky::Ref<sky::SceneObject>) {}

    virtual void Initialize() {}
    virtual void reset() {}
    virtual void returntoIdle() {}
    // Advances cool-downs by the seconds since this hero last left the field.
    virtual void cdadjust(float time) {}

    // The body's own control flag (beside the combatant's `iscontrolable`); null
    // for bodies that keep none.
    virtual bool* BodyControlFlag() { return nullptr; }
    // Holds the body's movement input at zero while it finishes an action off the field.
    virtual void HoldMovementInput() {}
    // Drops the body's parry state (the Robin kits' switch dodge takes over a parry).
    virtual void ReleaseParryFlags() {}
};
