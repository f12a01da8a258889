#pragma once
// The screen filters a player can try where the game offers them (the
// training hub, the effects showcase): the scene's FilterManager with the
// presets "黑白", "暖色", "暗角" and "回忆" (the last inside an old photo's
// frame), and a row of buttons, one per preset and "清除".
#include "engine/core/math.h"

namespace sky {
class Transform;
}
class FilterManager;

namespace content {

struct FilterButtonRow {
    sky::Vec2 anchor{0, 1};  // of every button, on the row's parent
    sky::Vec2 first{0, 0};   // the first button's position from the anchor
    sky::Vec2 step{50, 0};   // from one button to the next
    sky::Vec2 size{46, 16};
    int fontSize = 8;
};

// The photo frame goes on `canvas` (stretched over it, under the buttons).
FilterManager* BuildFilterPresets(sky::Transform* row, sky::Transform* canvas, const FilterButtonRow& layout);

}  // namespace content
