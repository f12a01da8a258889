#pragma once
// Sound: clips, sources, mixer groups, the listener and the output device.
//
// Implemented:
//   - clips of float PCM: WAV decoding (8/16/24/32-bit PCM, 32-bit float), tones made in code
//   - sources: clip, volume, pitch as playback rate (re-pitch in place), loop, mute,
//     play, stop, pause/unpause, overlapping one-shots that keep the pitch they
//     started with, is-playing, sample position read and set (copied between
//     sources for cross-fades), play on creation (off by default), mixer group
//   - mixer groups (named gain nodes with mute and parents), listener master volume and pause
//   - a stereo float mixer with linear resampling, run at the presentation point
//     with the real frame time (never paused by time scale); every registered
//     source and all its one-shots are mixed, with no cap on the voices at once
//   - the null device, which mixes and can record (a voice started in frame F
//     starts at sample F x rate / 60 of a 60-frames-a-second run); the SDL device
//     opened by the host; both mix the same stream
//   - figures of the mix for a run's summary: seconds mixed, peak, RMS, voices
//     started and most voices at once; writing a recording as a 16-bit WAV file
// Not yet:
//   - spatial sound (spatial blend is stored; everything plays two-dimensional)
//   - mixer effects and snapshots, streaming of long files, compressed formats
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
