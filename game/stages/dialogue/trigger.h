#pragma once
// A cut-scene trigger zone around a director. It marks itself triggered when
// it is created and nothing clears the mark, so its contact never starts the
// cut scene: the zone stays inert. It still knows the director's outputs by
// stream name, so a track can be bound to an object by name.
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class PlayableDirector;
class TrackAsset;
}  // namespace sky

class Trigger : public sky::Behaviour {
    SKY_COMPONENT(Trigger)

public:
    // Set on the object.
    sky::Ref<sky::PlayableDirector> playabledirector;
    float frame = 0;  // kept for the designers; unused

    // Runtime state.
    sky::Ref<sky::SceneObject> brain;  // the object tagged "Camera"
    std::map<std::string, const sky::TrackAsset*> bindingDict;  // the first output of each stream name
    bool istriggered = false;

    void CreationStep() override;
    void FirstFrameStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetTrackDynamic(const std::string& trackName, sky::SceneObject* object);
};
