/*
 * Plays the chord clip through a single persistent voice. Begin creates or reuses the instance and
 * restarts the clip, then FrameStep keeps its routing current, follows the music channel's hold
 * and counts down to removal.
 */
#include "game/robin/robin_chord_accompaniment.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/robin/robin_music_channel.h"

void RobinChordAccompaniment::Begin() {
    if (!RobinMusicChannel::EffectSource()) return;
    sky::AudioClipPtr clip = sky::Resources::Load<sky::AudioClip>(kClipPath);
    if (!clip) return;
    // A Begin during playback finds the living instance and restarts it, so two voices never
    // overlap.
    RobinChordAccompaniment* c = instance.Get();
    if (!c) {
        sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
        sky::Scenes::DontDestroyOnLoad(o);
        c = o->AddComponent<RobinChordAccompaniment>();
        auto* s = o->AddComponent<sky::AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 0;
        s->loop = false;
        c->voice = s;
        instance = c;
    }
    sky::AudioSource* v = c->voice.Get();
    v->Stop();
    v->clip = clip;
    // Reset on each Begin, or a restarted clip would be cut off by the old countdown.
    c->remaining = clip->length() + kTail;
    c->paused = false;
    RobinMusicChannel::Route(*v, Volume);
    v->Play();
}

void RobinChordAccompaniment::FrameStep() {
    sky::AudioSource* v = voice.Get();
    if (!v) return;
    RobinMusicChannel::Route(*v, Volume);
    // While held, the countdown below stands still too, so a pause does not shorten the clip.
    if (RobinMusicChannel::Hold(paused, [v](bool pause) { pause ? v->Pause() : v->UnPause(); })) return;
    remaining -= sky::Time::UnscaledDeltaTime();
    if (remaining <= 0) sky::Destroy(gameObject());
}

void RobinChordAccompaniment::RemapRefs(sky::RefRemap& remap) { remap(voice); }
