/*
 * Fills timeline tracks with clips and works out where they end. Lengths are recomputed from clips
 * and markers on each call, so later edits count without a cache to refresh.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

namespace sky {

// The reference points into the clips vector, so another AddClip on this track may invalidate it.
TimelineClip& TrackAsset::AddClip(double start, double duration, std::shared_ptr<PlayableAsset> asset) {
    TimelineClip c;
    c.start = std::max(0.0, start);
    c.duration = std::max(0.0, duration);
    c.asset = std::move(asset);
    clips.push_back(std::move(c));
    return clips.back();
}

double TrackAsset::End() const {
    double end = 0;
    for (const TimelineClip& c : clips) end = std::max(end, c.end());
    for (const SignalMarker& m : markers) end = std::max(end, m.time);
    return end;
}

TrackAsset& TimelineAsset::AddTrack(std::string streamName, TrackKind kind) {
    tracks.push_back(std::make_shared<TrackAsset>(std::move(streamName), kind));
    return *tracks.back();
}

double TimelineAsset::duration() const {
    if (fixedDuration > 0) return fixedDuration;
    double end = 0;
    for (const auto& t : tracks)
        if (t) end = std::max(end, t->End());
    return end;
}

}  // namespace sky
