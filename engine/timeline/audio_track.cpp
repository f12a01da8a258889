/*
 * Starts and stops a timeline clip's sound on an AudioSource, which may be bound directly, through
 * its object or through another component of that object. Without a source or a sound nothing
 * happens.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/detail/track_outputs.h"

namespace sky::detail {

namespace {
AudioSource* SourceOf(Object* binding) {
    if (auto* s = dynamic_cast<AudioSource*>(binding)) return s;
    if (auto* o = dynamic_cast<SceneObject*>(binding)) return o->GetComponent<AudioSource>();
    if (auto* c = dynamic_cast<Component*>(binding)) return c->gameObject()->GetComponent<AudioSource>();
    return nullptr;
}
}  // namespace

void AudioEnter(Object* binding, const TimelineClip& clip, double clipTime) {
    AudioSource* s = SourceOf(binding);
    if (!s || !clip.audio) return;
    s->clip = clip.audio;
    s->Play();
    s->SetTime(static_cast<float>(clipTime));
}

void AudioExit(Object* binding, const TimelineClip& clip) {
    AudioSource* s = SourceOf(binding);
    // Another clip may have taken the source before this one exits, so it is stopped only while it
    // still holds this sound.
    if (s && clip.audio && s->clip == clip.audio) s->Stop();
}

}  // namespace sky::detail
