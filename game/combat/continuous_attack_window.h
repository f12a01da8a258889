#pragma once
// A timed window of repeated hits: enemy brains begin one, advance it every
// step, hit while CanHit and record each hit.
#include <algorithm>

class ContinuousAttackWindow {
public:
    float remaining = 0;  // seconds left in the window
    float cooldown = 0;   // seconds until the next hit may land
    float interval = 0;   // seconds between hits

    void Begin(float duration, float hitInterval) {
        remaining = std::max(0.0f, duration);
        interval = std::max(0.01f, hitInterval);
        cooldown = 0;
    }
    void Advance(float deltaTime) {
        remaining -= deltaTime;
        cooldown -= deltaTime;
    }
    bool IsActive() const { return remaining > 0; }
    bool CanHit() const { return remaining > 0 && cooldown <= 0; }
    void RecordHit() { cooldown = interval; }
    void Stop() { remaining = 0; }
};
