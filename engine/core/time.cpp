/*
 * Answers clock queries from the time state of the current engine, fetched anew on each call, so
 * one must exist. Delta and game time switch to the fixed-step values during a physics step.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace sky {

static TimeState& T() { return Engine::Current().time(); }

float Time::DeltaTime() { return T().inPhysicsStep ? T().fixedDelta : T().delta; }
float Time::UnscaledDeltaTime() { return T().unscaledDelta; }
float Time::FixedDeltaTime() { return T().fixedDelta; }
void Time::SetFixedDeltaTime(float s) {
    // Zero and negative steps are ignored, and the old step stays.
    if (s > 0) T().fixedDelta = s;
}
double Time::GameTimeDouble() { return T().inPhysicsStep ? T().fixedTime : T().gameTime; }
// Narrowing costs precision in long runs: at 262144 seconds neighbouring floats are 0.03125 apart.
float Time::GameTime() { return static_cast<float>(GameTimeDouble()); }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::RealTimeSinceStartup() { return T().realTime; }
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
int Time::FrameCount() { return T().frameCount; }
bool Time::InPhysicsStep() { return T().inPhysicsStep; }
float Time::MaximumDeltaTime() { return T().maximumDelta; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace sky
