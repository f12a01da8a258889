/*
 * Plays a list of notes on one looping audio source, with its own clock and a volume computed
 * every frame. Begin finds or creates the single instance, readies its voice, rereads the score
 * and resets the clock. FrameStep then advances the clock, lets NextNotes move to the current note
 * and sets the volume from Envelope. The voice stops once performanceDuration is reached.
 */
#include "game/robin/robin_harmonica_score.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/robin/robin_music_channel.h"

std::vector<RobinHarmonicaScore::Note> RobinHarmonicaScore::ReadScore() {
    auto text = sky::Resources::Load<sky::TextAsset>(kScorePath);
    if (!text) return {};
    return RobinScoreReader::ReadHarmonica(text->text).notes;
}

float RobinHarmonicaScore::Duration() { return kTail + RobinScoreReader::Seconds(ReadScore()); }

void RobinHarmonicaScore::EnsureVoice() {
    if (!harmonicaVoice) {
        auto* s = gameObject()->AddComponent<sky::AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 0;
        s->loop = true;
        harmonicaVoice = s;
    }
    if (!harmonicaVoice->clip) harmonicaVoice->clip = sky::Resources::Load<sky::AudioClip>(kClipPath);
}

void RobinHarmonicaScore::Begin() {
    // Without an effect source nothing is touched, so a performance already running goes on.
    if (!RobinMusicChannel::EffectSource()) return;
    RobinHarmonicaScore* h = instance.Get();
    if (!h) {
        sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
        sky::Scenes::DontDestroyOnLoad(o);
        h = o->AddComponent<RobinHarmonicaScore>();
        instance = h;
    }
    h->EnsureVoice();
    h->score = ReadScore();
    sky::AudioSource* voice = h->harmonicaVoice.Get();
    voice->Stop();
    voice->volume = 0;
    h->elapsed = 0;
    h->index = 0;
    h->noteStart = h->noteEnd = 0;
    h->sounding = false;
    h->performanceDuration = Duration();
    h->paused = false;
    // Without a clip the performance does not start, and FrameStep returns before advancing the
    // clock.
    h->playing = voice->clip != nullptr;
}

void RobinHarmonicaScore::FrameStep() {
    sky::AudioSource* voice = harmonicaVoice.Get();
    if (!voice) return;
    RobinMusicChannel::Route(*voice, 0);  // mute flag and group; the volume is the envelope's
    if (RobinMusicChannel::Hold(paused, [voice](bool pause) { pause ? voice->Pause() : voice->UnPause(); })) return;
    if (!playing) return;
    elapsed += sky::Time::UnscaledDeltaTime();
    if (elapsed >= performanceDuration) {
        playing = false;
        sounding = false;
        voice->Stop();
        return;
    }
    NextNotes(*voice);
    const sky::AudioSource* effect = RobinMusicChannel::EffectSource();
    voice->volume = sounding && effect ? Envelope() * effect->volume * Volume : 0;
}

// Notes whose time has come: a sounding note re-pitches the running loop.
void RobinHarmonicaScore::NextNotes(sky::AudioSource& voice) {
    while (elapsed >= noteEnd) {
        // The loop would otherwise sound on, so it is stopped here; noteEnd stays behind, so the
        // frames of the tail come back to this branch.
        if (index >= static_cast<int>(score.size())) {
            sounding = false;
            voice.Stop();
            return;
        }
        const Note& note = score[static_cast<size_t>(index++)];
        // Starts at the previous end, not at elapsed, so frame times add no drift: notes of 0.25
        // and 0.5 s end at 0.25 and 0.75 even if a frame lands at 0.3.
        noteStart = noteEnd;
        noteEnd += note.seconds;
        sounding = !note.rest;
        if (note.rest) {
            voice.Stop();
            continue;
        }
        voice.pitch = note.pitch;
        voice.volume = 0;
        if (!voice.isPlaying()) voice.Play();
    }
}

// The lower of the two ramps wins. A note shorter than 73 ms never reaches full volume: one of
// 36.5 ms peaks at 0.5, 9 ms in.
float RobinHarmonicaScore::Envelope() const {
    return std::min(sky::Mathf::Clamp01((elapsed - noteStart) / kAttack), sky::Mathf::Clamp01((noteEnd - elapsed) / kRelease));
}

void RobinHarmonicaScore::RemapRefs(sky::RefRemap& remap) { remap(harmonicaVoice); }
