#pragma once
// What the built-in track kinds do to their bound object.
#include "engine/timeline/timeline_asset.h"

namespace sky::detail {

// Camera shots: while a shot clip plays, the bound brain shows that virtual camera.
void CameraShotEnter(Object* binding, const TimelineClip& clip);
void CameraShotExit(Object* binding, const TimelineClip& clip);

}  // namespace sky::detail
