#pragma once
// Placeholder sounds made in code: short swings, hits, hurt voices and a music
// loop, until recorded ones exist. Each call makes a fresh clip.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

std::vector<sky::AudioClipPtr> NormalSwingSounds();
std::vector<sky::AudioClipPtr> HeavySwingSounds();
std::vector<sky::AudioClipPtr> HitSounds();
std::vector<sky::AudioClipPtr> HurtVoiceSounds();
sky::AudioClipPtr MusicLoop();

}  // namespace content
