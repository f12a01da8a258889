/*
 * Turns a character's health loss into sound: the signal connected in EnabledStep calls OnDamage,
 * which offers the hit to PlayImpact and PlayVoice. Each has its own time gate and clip index, so
 * one may sound while the other stays silent. Impacts go through the shared voice pool and may
 * overlap; the hurt voice has a source of its own, which the pool's turn-taking can't cut off.
 */
#include "game/render/miliastra_hurt_audio.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/render/miliastra_audio_playback.h"
#include "game/render/sound_manager.h"

void MiliastraHurtAudio::CreationStep() {
    actor = gameObject()->GetComponent<Mainbehavier>();
    sky::AudioSource* source = gameObject()->AddComponent<sky::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 0;
    voiceSource = source;
    playback = gameObject()->GetComponent<MiliastraAudioPlayback>();
    if (!playback) playback = gameObject()->AddComponent<MiliastraAudioPlayback>();
}

void MiliastraHurtAudio::EnabledStep() {
    if (!actor) actor = gameObject()->GetComponent<Mainbehavier>();
    // The check on m_subscribedTo keeps a repeated enable from connecting twice, which would
    // report each hit twice.
    if (Mainbehavier* a = actor.Get(); a && !m_subscribedTo) {
        a->HealthDamageTaken.Connect(this, [this](float damage) { OnDamage(damage); });
        m_subscribedTo = a;
    }
    nextImpact = 0;
    nextVoice = 0;
}

void MiliastraHurtAudio::DisabledStep() {
    // Disconnects from the character that was actually connected, as the public actor field may
    // have changed since.
    if (Mainbehavier* a = m_subscribedTo.Get()) a->HealthDamageTaken.DisconnectOwner(this);
    m_subscribedTo = nullptr;
    if (sky::AudioSource* s = voiceSource.Get()) s->Stop();
}

void MiliastraHurtAudio::OnDamage(float damage) {
    if (damage <= 0) return;
    double now = sky::Time::RealTimeSinceStartup();
    PlayImpact(now);
    PlayVoice(now);
}

void MiliastraHurtAudio::PlayImpact(double now) {
    // Real time keeps the gates independent of the game's time scale. Hits that come too early are
    // dropped, not queued, and don't advance the clip index.
    if (now < nextImpact || impacts.empty()) return;
    const sky::AudioClipPtr& clip = impacts[static_cast<size_t>(impactIndex) % impacts.size()];
    ++impactIndex;
    if (!clip) return;  // still advances the walk, sets no gate
    if (MiliastraAudioPlayback* pool = playback.Get())
        pool->Play(clip, impactVolume, sky::Random::Range(pitchRange.x, pitchRange.y));
    nextImpact = now + 0.08;
}

// One hurt voice at a time: the source is replaced and gated for the clip's length.
void MiliastraHurtAudio::PlayVoice(double now) {
    if (now < nextVoice || hurtVoices.empty()) return;
    const sky::AudioClipPtr& clip = hurtVoices[static_cast<size_t>(voiceIndex) % hurtVoices.size()];
    ++voiceIndex;
    sky::AudioSource* source = voiceSource.Get();
    // A missing clip or source uses up its turn but sets no gate, so the next hit can try the next
    // clip at once.
    if (!clip || !source) return;
    SoundManager::Routing routing = SoundManager::EffectRouting();
    source->outputAudioMixerGroup = routing.group;
    source->volume = voiceVolume * routing.volume;
    source->mute = routing.mute;
    float pitch = std::clamp(sky::Random::Range(pitchRange.x, pitchRange.y), 0.5f, 2.0f);
    source->pitch = pitch;
    source->clip = clip;
    source->Play();
    // Pitch changes the playing time: a 1.2 s clip at pitch 0.96 lasts 1.25 s. The floor of 0.25 s
    // keeps very short clips from firing on every hit.
    nextVoice = now + std::max(0.25, static_cast<double>(clip->length() / pitch));
}

void MiliastraHurtAudio::RemapRefs(sky::RefRemap& remap) { remap(actor, voiceSource, playback); }
