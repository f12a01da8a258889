/*
 * Plays two parts from one piano sample, pitched anew for each note on a ring of voices. PlayNext
 * sounds the next melody note on request, while BeginUltimate arms the ultimate part, which
 * FrameStep and Perform then play out in beat time. Both paths end in Strike and share its voices.
 * The single player is made by Resolve on first use and survives scene changes, but
 * UltimateDuration reads the score by itself and needs no piano player.
 */
#include "game/robin/robin_piano_score.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_chord_accompaniment.h"
#include "game/robin/robin_harmonica_score.h"
#include "game/robin/robin_music_channel.h"

RobinPianoScore* RobinPianoScore::Resolve() {
    // Without an effect source no player is made, and PlayNext and BeginUltimate then do nothing.
    if (!RobinMusicChannel::EffectSource()) return nullptr;
    if (RobinPianoScore* p = instance.Get()) return p;
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    sky::Scenes::DontDestroyOnLoad(o);
    auto* player = o->AddComponent<RobinPianoScore>();
    player->Setup();
    instance = player;
    return player;
}

// The sample, the score (read once for the run) and the eight voices.
void RobinPianoScore::Setup() {
    key = sky::Resources::Load<sky::AudioClip>(kSamplePath);
    if (auto text = sky::Resources::Load<sky::TextAsset>(kScorePath)) {
        RobinScoreReader::Piano score = RobinScoreReader::ReadPiano(text->text);
        melody = std::move(score.melody);
        ultimate = std::move(score.ultimate);
    }
    for (auto& voice : voices) {
        auto* s = gameObject()->AddComponent<sky::AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 0;
        s->loop = false;
        voice = s;
    }
}

void RobinPianoScore::PlayNext() {
    if (RobinEffectGate::IsFrozen()) return;
    RobinPianoScore* p = Resolve();
    if (!p || p->melody.empty()) return;
    const int count = static_cast<int>(p->melody.size());
    // The count bounds the search, so a melody made up of rests still ends it; otherwise rests are
    // passed over until a note sounds.
    for (int tries = 0; tries < count; ++tries) {
        const Note note = p->melody[static_cast<size_t>(p->melodyIndex)];
        p->melodyIndex = (p->melodyIndex + 1) % count;
        if (note.rest) continue;
        p->Strike(note);
        return;
    }
}

void RobinPianoScore::Strike(const Note& note) {
    if (note.rest || !key) return;
    sky::AudioSource* voice = voices[static_cast<size_t>(voiceIndex)].Get();
    // Voices are taken in turn, so once the ring is full a new note replaces the oldest.
    voiceIndex = (voiceIndex + 1) % kVoiceCount;
    if (!voice) return;
    voice->Stop();
    voice->clip = key;
    // Twelve semitones up double the pitch and twelve down halve it.
    voice->pitch = std::exp2(static_cast<float>(note.semitone) / 12.0f);
    RobinMusicChannel::Route(*voice, Volume);
    voice->Play();
}

void RobinPianoScore::BeginUltimate() {
    RobinPianoScore* p = Resolve();
    if (!p || p->ultimate.empty()) return;
    p->performanceIndex = 0;
    // Makes the first note due in the next step that is not held.
    p->nextNote = 0;
    p->performing = true;
    RobinHarmonicaScore::Begin();
    RobinChordAccompaniment::Begin();
}

// The parsed ultimate part: what the piano actually plays.
float RobinPianoScore::UltimateDuration() {
    auto text = sky::Resources::Load<sky::TextAsset>(kScorePath);
    if (!text) return kNoScoreUltimateSeconds;
    const RobinScoreReader::Piano score = RobinScoreReader::ReadPiano(text->text);
    const float piano = RobinScoreReader::Beats(score.ultimate) * BeatSeconds + kUltimateTail;
    // The longer of the two parts sets the length, so neither is cut off.
    return std::max(piano, RobinHarmonicaScore::Duration());
}

void RobinPianoScore::FrameStep() {
    for (auto& v : voices)
        if (sky::AudioSource* s = v.Get()) RobinMusicChannel::Route(*s, Volume);
    const bool held = RobinMusicChannel::Hold(paused, [this](bool pause) {
        for (auto& v : voices)
            if (sky::AudioSource* s = v.Get()) pause ? s->Pause() : s->UnPause();
    });
    if (held || !performing) return;
    Perform(sky::Time::UnscaledDeltaTime());
}

// Several notes may fall due in one long frame; rests keep time silently.
void RobinPianoScore::Perform(float dt) {
    nextNote -= dt;
    // The overshoot is carried over, so the beat does not drift: with 0.1 s left, a frame of 0.5 s
    // and notes of 0.25 s, two are struck and 0.1 s remains.
    while (nextNote <= 0) {
        if (performanceIndex >= static_cast<int>(ultimate.size())) {
            performing = false;
            return;
        }
        const Note& note = ultimate[static_cast<size_t>(performanceIndex++)];
        Strike(note);
        nextNote += note.beats * BeatSeconds;
    }
}

void RobinPianoScore::RemapRefs(sky::RefRemap& remap) { remap(voices); }
