/*
 * Ties the static state of the Robin classes to the engine's launch hooks. Before the first scene
 * the music players and the active kit are forgotten and the class links installed; at shutdown
 * the intro pause tables, sprites and cue clips are released.
 */
#include "game/robin/robin_launch_resets.h"

#include "engine/core/scene.h"
#include "game/robin/creature_intro_pause.h"
#include "game/robin/robin_chord_accompaniment.h"
#include "game/robin/robin_harmonica_score.h"
#include "game/robin/robin_links.h"
#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_skill_kit.h"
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
    // A static local is initialised on the first call only, so calling this again adds no second
    // set of hooks.
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "robin.MusicPlayers", ResetMusicPlayers);
        // After the team services' reset: the bird tests of the combat and team code.
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "robin.Links", InstallRobinLinks);
        // The pointer is static and would outlive a scene, so it is emptied before a new launch
        // can read a kit of the previous one.
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "robin.SkillKit",
                              [] { 知更鸟技能机制::activeKit = nullptr; });
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.IntroPause", CreatureIntroPause::ClearTables);
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.SharedPixels", DropSharedPixels);
        // The cue clips belong to the ending context's resources.
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.CueClips", [] { RobinRecordedAudio::ResetClips(); });
        return true;
    }();
    (void)registered;
}
