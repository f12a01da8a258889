#pragma once
// The synthesis behind the Robin music's placeholder sounds: a decaying
// additive piano tone, a formant-filtered sung buzz with vibrato, and a soft
// string pad, each written into float buffers at one sample rate.
#include <vector>

namespace content {

inline constexpr int kRobinSynthRate = 32000;

// Adds a piano note of `hz` starting at `start` seconds, ringing `seconds`.
void AddPianoNote(std::vector<float>& out, float hz, float start, float seconds, float level);
// Adds a sung line gliding through `hz` (one pitch per equal share of the
// time), with a 5.5 Hz vibrato and an "ah" formant.
void AddSungLine(std::vector<float>& out, const std::vector<float>& hz, float start, float seconds, float level);
// Adds a pad chord of the given pitches with soft attack and release.
void AddPadChord(std::vector<float>& out, const std::vector<float>& hz, float start, float seconds, float level);
// Scales the buffer so its largest magnitude is `peak`.
void Normalize(std::vector<float>& out, float peak);

}  // namespace content
