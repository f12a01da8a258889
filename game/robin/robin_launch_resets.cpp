#include "game/robin/robin_launch_resets.h"

#include "engine/core/scene.h"
#include "game/robin/robin_chord_accompaniment.h"
#include "game/robin/robin_harmonica_score.h"
#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_summon_effect.h"

namespace {
void DropSharedPixels() {
    RobinNoteFlightEffects::pixel.reset();
    RobinSummonEffect::pixel.reset();
}

void ResetMusicPlayers() {
    RobinPianoScore::ResetInstance();
    RobinHarmonicaScore::ResetInstance();
    RobinChordAccompaniment::ResetInstance();
}
}  // namespace

void RegisterRobinLaunchResets() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "robin.MusicPlayers", ResetMusicPlayers);
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.SharedPixels", DropSharedPixels);
        // The cue clips belong to the ending context's resources.
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.CueClips", [] { RobinRecordedAudio::ResetClips(); });
        return true;
    }();
    (void)registered;
}
