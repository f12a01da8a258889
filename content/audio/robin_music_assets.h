#pragma once
// The Robin music's assets, made in code and registered under their resource
// paths: the watery piano tone on C5 ("Audio/Robin/WaterPiano0"), the seamless
// one-second harmonica loop on C5 ("Audio/Robin/HarmonicaC5"), the F major
// string pad under the ultimate ("Audio/Robin/UltimateStrings"), the six voice
// cues under "Audio/Robin/Recorded/", and the two text scores
// ("Audio/Robin/PianoScore", "Audio/Robin/HarmonicaScore"). Degree 5 of the
// scores sounds C, so the tunes are in F major.
namespace content {

// Idempotent.
void RegisterRobinMusicAssets();

}  // namespace content
