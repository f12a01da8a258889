#pragma once
// Placeholder sounds made in code: short swings, hits, hurt voices and a music
// loop, until recorded ones exist. Each call makes a fresh clip.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

std::vector<sky::AudioClipPtr> NormalSwingSounds();
std::vector<sky::AudioClipPtr> HeavySwingSounds();
std::vector<sky::AudioClipPtr> HitSounds();
std::vector<sky::AudioClipPtr> HurtVoiceSounds();
sky::AudioClipPtr MusicLoop();
// The flame reaver's fight theme: a driving low pulse over the drone.
sky::AudioClipPtr FlameReaverTheme();
// The wind dragon's theme: a slow rising line over two thumps a bar.
sky::AudioClipPtr DozeziTheme();
// The Ronova boss's phase themes: a slow dirge, then a quicker line in another key.
sky::AudioClipPtr RonovaPhaseOneTheme();
sky::AudioClipPtr RonovaPhaseTwoTheme();

// One synthesized note: the waveform sweeping from one pitch to another over
// `seconds`, fading by `decay` per second.
sky::AudioClipPtr PlaceholderTone(const std::string& name, sky::Waveform wave, float from, float to, float seconds,
                                  float decay, float volume = 0.5f);

}  // namespace content
