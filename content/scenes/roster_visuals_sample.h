#pragma once
// "RosterVisualsSample": the slanted roster pieces side by side, for a player
// to try and for their golden frame: a film-strip backdrop, two slanted
// panels, a diagonal grid of a dozen sheared cards in a vertical scroll view
// that slides along its slant, a five-item snapping carousel and an endless
// strip over four character cards.
namespace content {

inline constexpr const char* kRosterVisualsSampleSceneName = "RosterVisualsSample";

void RegisterRosterVisualsSample();

}  // namespace content
