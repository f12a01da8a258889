#include "game/stages/dialogue/trigger.h"

#include "engine/core/engine.h"
#include "engine/timeline/playable_director.h"

void Trigger::CreationStep() {
    istriggered = true;
    brain = sky::FindWithTag("Camera");
}

void Trigger::FirstFrameStep() {
    sky::PlayableDirector* director = playabledirector.Get();
    if (!director) return;
    for (const sky::PlayableDirector::Output& o : director->outputs()) bindingDict.emplace(o.streamName, o.track);
}

// A marked trigger ignores its contacts, and the mark is set at creation and
// never cleared: the cut scene is never started from here.
void Trigger::TriggerEntered(sky::Collider2D&) {}

void Trigger::SetTrackDynamic(const std::string& trackName, sky::SceneObject* object) {
    sky::PlayableDirector* director = playabledirector.Get();
    auto it = bindingDict.find(trackName);
    if (!director || it == bindingDict.end()) return;
    director->SetGenericBinding(it->second, object);
}

void Trigger::RemapRefs(sky::RefRemap& remap) { remap(playabledirector, brain); }
