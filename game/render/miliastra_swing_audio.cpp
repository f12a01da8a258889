/*
 * Picks a random clip from the heavy or the normal set and hands it to the character's voice pool
 * with a slightly varied pitch.
 */
#include "game/render/miliastra_swing_audio.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/render/miliastra_audio_playback.h"

bool MiliastraSwingAudio::PlaySwing(Audio::Type type, float volume) {
    bool heavy = type == Audio::Type::heavyattack || type == Audio::Type::ability;
    const std::vector<sky::AudioClipPtr>& clips = heavy ? heavySwings : normalSwings;
    // An empty heavy set doesn't fall back to the normal one; the caller is told to play its own
    // sound.
    if (clips.empty()) return false;
    const sky::AudioClipPtr& clip = clips[static_cast<size_t>(sky::Random::Range(0, static_cast<int>(clips.size())))];
    if (!clip) return false;
    // The pool is looked up at the first swing and added only if the object has none, so
    // components on one character share the same voices.
    if (!playback) {
        playback = gameObject()->GetComponent<MiliastraAudioPlayback>();
        if (!playback) playback = gameObject()->AddComponent<MiliastraAudioPlayback>();
    }
    playback->Play(clip, volume, sky::Random::Range(pitchRange.x, pitchRange.y));
    return true;
}

void MiliastraSwingAudio::RemapRefs(sky::RefRemap& remap) { remap(playback); }
