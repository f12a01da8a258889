/*
 * Plays one cue at a time on a voice source, with a second source for the piano intro of the
 * ultimate. Play stops what was running, picks clip and gain, and either starts the voice or
 * leaves that to the timeline. From then on FrameStep does the work: it routes the volume, holds
 * during a pause, advances the timeline and counts down the time left. The loaded clips are shared
 * by all players, while the sources and timers belong to each one.
 */
#include "game/robin/robin_recorded_audio.h"

#include <algorithm>
#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/robin/robin_music_channel.h"

const char* RobinRecordedAudio::CueName(Cue cue) {
    switch (cue) {
        case Cue::SkillCast: return "SkillCast";
        case Cue::SkillBloom: return "SkillBloom";
        case Cue::UltimateCast: return "UltimateCast";
        case Cue::UltimateBloom: return "UltimateBloom";
        case Cue::UltimatePiano: return "UltimatePiano";
        case Cue::NormalAttack: return "NormalAttack";
    }
    return "";
}

sky::AudioClipPtr RobinRecordedAudio::LoadClip(Cue cue) {
    // The enum value is the index, so a new cue needs a larger kCueCount and a name in CueName as
    // well.
    sky::AudioClipPtr& slot = clips[static_cast<size_t>(cue)];
    if (!slot) slot = sky::Resources::Load<sky::AudioClip>(std::string(kClipFolder) + CueName(cue));
    return slot;
}

RobinRecordedAudio* RobinRecordedAudio::CreateDetached() {
    if (!RobinMusicChannel::EffectSource()) return nullptr;
    // Kept across a scene change: it removes itself once its cue is over.
    sky::SceneObject* o = sky::SceneObject::Create(kDetachedName);
    sky::Scenes::DontDestroyOnLoad(o);
    auto* player = o->AddComponent<RobinRecordedAudio>();
    player->detached = true;
    return player;
}

sky::AudioSource* RobinRecordedAudio::Channel(sky::Ref<sky::AudioSource>& slot) {
    if (!slot) {
        auto* s = gameObject()->AddComponent<sky::AudioSource>();
        s->playOnAwake = false;
        s->loop = false;
        s->spatialBlend = 0;
        slot = s;
    }
    return slot.Get();
}

void RobinRecordedAudio::Play(Cue cue, float /*introDuration*/) {
    if (!RobinMusicChannel::EffectSource()) return;
    sky::AudioClipPtr clip = LoadClip(cue);
    if (!clip) return;
    sky::AudioSource* v = Channel(voice);
    // Must come before StartUltimate, because it clears the sequence flags and the countdown. It
    // also leaves pendingCast false, so that every cue but a delayed cast line starts at the end
    // of this method.
    Stop();
    gain = cue == Cue::UltimateBloom ? buffVolume : cue == Cue::NormalAttack ? kNormalAttackGain : kGain;
    v->clip = clip;
    playbackRemaining = clip->length() + kPlaybackTail;
    if (cue == Cue::UltimateCast) StartUltimate();
    UpdateVolume();
    if (!pendingCast) v->Play();
}

// The piano intro at once; the cast line when it has ended; the bloom later.
void RobinRecordedAudio::StartUltimate() {
    sky::AudioClipPtr intro = LoadClip(Cue::UltimatePiano);
    if (intro) {
        sky::AudioSource* p = Channel(piano);
        p->clip = intro;
        RobinMusicChannel::Route(*p, kPianoGain);
        p->Play();
    }
    ConfigureUltimateSequence(intro ? intro->length() : 0);
    sky::AudioClipPtr bloom = LoadClip(Cue::UltimateBloom);
    // Replaces the value Play took from the cast line, so the countdown spans the whole sequence:
    // a bloom of 5 s gives 2.8 + 5 + 0.15 = 7.95 s.
    playbackRemaining = buffStartTime + (bloom ? bloom->length() : 0) + kPlaybackTail;
}

void RobinRecordedAudio::ConfigureUltimateSequence(float pianoLength) {
    sequenceElapsed = 0;
    sequenceActive = true;
    castStartTime = std::max(0.0f, pianoLength);
    // Without an intro nothing is pending and Play starts the cast line itself; an intro of 1.5 s
    // delays it to 1.5 s.
    pendingCast = pianoLength > 0;
    buffStartTime = std::max(0.0f, buffStartDelay);
    pendingBuff = true;
}

void RobinRecordedAudio::Stop() {
    if (sky::AudioSource* v = voice.Get()) v->Stop();
    if (sky::AudioSource* p = piano.Get()) p->Stop();
    sequenceActive = pendingCast = pendingBuff = false;
    sequenceElapsed = 0;
    paused = false;
    playbackRemaining = 0;
}

void RobinRecordedAudio::UpdateVolume() {
    if (sky::AudioSource* v = voice.Get()) RobinMusicChannel::Route(*v, gain);
    if (sky::AudioSource* p = piano.Get()) RobinMusicChannel::Route(*p, kPianoGain);
}

void RobinRecordedAudio::AdvanceTimeline(float dt) {
    if (!sequenceActive) return;
    sequenceElapsed += dt;
    if (pendingCast && sequenceElapsed >= castStartTime) {
        pendingCast = false;
        if (sky::AudioSource* v = voice.Get()) v->Play();
    }
    if (pendingBuff && sequenceElapsed >= buffStartTime) {
        sequenceActive = pendingBuff = false;
        // Play stops both sources first and clears pendingCast, so a cast line still waiting
        // behind an intro longer than buffStartDelay is dropped.
        Play(Cue::UltimateBloom, 0);
    }
}

void RobinRecordedAudio::FrameStep() {
    // No voice source means that no Play has got past loading its clip. A detached player then
    // removes itself, so its creator has to call Play before the next frame step.
    if (!voice) {
        if (detached) sky::Destroy(gameObject());
        return;
    }
    UpdateVolume();
    const bool held = RobinMusicChannel::Hold(paused, [this](bool pause) {
        for (sky::AudioSource* s : {voice.Get(), piano.Get()})
            if (s) pause ? s->Pause() : s->UnPause();
    });
    // Neither the timeline nor the countdown moves while held, which keeps both in step with the
    // paused sources.
    if (held) return;
    const float dt = sky::Time::UnscaledDeltaTime();
    AdvanceTimeline(dt);
    playbackRemaining -= dt;
    if (playbackRemaining <= 0 && detached && !sequenceActive) sky::Destroy(gameObject());
}

void RobinRecordedAudio::DisabledStep() { Stop(); }

void RobinRecordedAudio::DestroyedStep() {
    // Channel added the sources to the host object as separate components, so they would outlive
    // this one if they were not destroyed here.
    for (sky::AudioSource* s : {voice.GetEvenIfDestroyed(), piano.GetEvenIfDestroyed()})
        if (s) sky::Destroy(s);
}

void RobinRecordedAudio::RemapRefs(sky::RefRemap& remap) { remap(voice, piano); }
