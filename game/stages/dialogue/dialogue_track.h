#pragma once
// The cut scenes' dialogue track: a custom timeline track whose clips are
// DialogueClips. It adds nothing to the track base; its type names what the
// track carries.
#include <string>

#include "engine/timeline/timeline_asset.h"

class DialogueTrack : public sky::TrackAsset {
public:
    explicit DialogueTrack(std::string streamName = "Dialogue Track")
        : sky::TrackAsset(std::move(streamName), sky::TrackKind::Custom) {}
};
