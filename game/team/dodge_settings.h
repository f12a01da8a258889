#pragma once
// Dash constants shared by every hero.
class DodgeSettings {
public:
    static constexpr float ForwardSpeed = 80;
    static constexpr float RunningSpeed = 96;
    static constexpr float BackwardSpeed = 48;  // a neutral dash goes backwards
    static constexpr float Duration = 0.3f;
    static constexpr float RobinSpeed = 28;
    static constexpr float RobinDuration = 0.22f;

    static float Speed(bool hasDirection, bool running) {
        if (!hasDirection) return BackwardSpeed;
        return running ? RunningSpeed : ForwardSpeed;
    }
    // Dash timers feed unscaled time; a negative step counts as none.
    static bool Advance(float& elapsed, float deltaTime, float duration) {
        if (deltaTime > 0) elapsed += deltaTime;
        return elapsed >= duration;
    }
};
