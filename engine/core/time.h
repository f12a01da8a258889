#pragma once
// Clocks of the current engine context. Inside a physics step, DeltaTime is the
// fixed step and GameTime that step's time; the unscaled delta stays the frame's.
namespace sky {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since start.
    static float GameTime();
    static double GameTimeDouble();
    // Unscaled seconds since start, counted by frames.
    static float UnscaledTime();
    static double RealTimeSinceStartup();
    static float TimeScale();
    // Takes effect from the next frame's deltas. Negative values become 0.
    static void SetTimeScale(float scale);
    static int FrameCount();
    static bool InPhysicsStep();
    static float MaximumDeltaTime();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The game is always running when any of it runs.
    static bool IsPlaying() { return true; }
};

}  // namespace sky
