#pragma once
// The switch-out and energy contracts between the game manager, hero bodies,
// hero kits and the components that keep acting off the field.

// A hero body that may finish an action after being switched out.
class ISwitchOutAction {
public:
    virtual ~ISwitchOutAction() = default;
    virtual bool HasUnfinishedSwitchOutAction() const = 0;
    virtual void ReleaseSwitchOutControl() = 0;
    virtual void RetireSwitchOutAction(bool forced) = 0;
};

// A hero kit asked by its body about an action still running.
class ICharacterActionState {
public:
    virtual ~ICharacterActionState() = default;
    virtual bool HasUnfinishedSwitchOutAction() const = 0;
    virtual void OnDeferredSwitchOut() = 0;
    virtual void FinishSwitchOutAction(bool forced) = 0;
};

// Passive energy, fed by the game manager every unpaused frame (multiplier 2 on
// the field, 1 off it).
class IPassiveEnergyRecovery {
public:
    virtual ~IPassiveEnergyRecovery() = default;
    virtual void RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) = 0;
};

// A component that keeps acting off the field after a switch.
class IBackgroundPerformer {
public:
    virtual ~IBackgroundPerformer() = default;
    virtual bool IsBackgroundActive() const = 0;
    virtual void ExitBackground() = 0;
};
