#pragma once
// The cut scenes' dialogue box as every exploration scene places it: a screen
// canvas over the HUD with a framed box at the top of the screen holding the
// speaker's name and the line in the game's CJK font, the continue prompt
// "点击继续" with its button "继续" (the timeline goes on) and the button
// "跳过" (to the end of the current line). The box starts hidden and free.
class gamemanager;
class UImanage;

namespace content {

inline constexpr const char* kContinuePromptText = "点击继续";
inline constexpr const char* kContinueButtonText = "继续";
inline constexpr const char* kSkipButtonText = "跳过";

// Places the box and makes it the manager's UI entry 8 (when there is a manager).
UImanage* PlaceDialogueBox(gamemanager* manager);

}  // namespace content
