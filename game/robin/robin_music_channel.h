#pragma once
// What the Robin music and cues share: the scene's effect channel (the
// SoundManager's effect source), whose mixer group, mute flag and a fixed
// fraction of whose volume every voice takes each frame, and the hold that
// pauses their voices once on entering a pause or panel lock and unpauses them
// once on leaving it.
#include <functional>

namespace sky {
class AudioSource;
}

class RobinMusicChannel {
public:
    // The effect source, or null without a SoundManager or its effect source.
    static sky::AudioSource* EffectSource();
    // The voice takes fraction x the effect volume, the mute flag and the mixer
    // group; without an effect source it is set to volume 0 and muted.
    static void Route(sky::AudioSource& voice, float fraction);
    // Whether the music holds still this frame. Calls pause(true) once when a
    // hold begins and pause(false) once when it ends; `paused` remembers which.
    static bool Hold(bool& paused, const std::function<void(bool pause)>& pause);
};
