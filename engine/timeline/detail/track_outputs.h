#pragma once
// What the built-in track kinds do to their bound object.
#include "engine/timeline/timeline_asset.h"

namespace sky::detail {

// Camera shots: while a shot clip plays, the bound brain shows that virtual camera.
void CameraShotEnter(Object* binding, const TimelineClip& clip);
void CameraShotExit(Object* binding, const TimelineClip& clip);

// Audio: the bound source plays the clip from the play head's place in it, and stops after.
void AudioEnter(Object* binding, const TimelineClip& clip, double clipTime);
void AudioExit(Object* binding, const TimelineClip& clip);

}  // namespace sky::detail
