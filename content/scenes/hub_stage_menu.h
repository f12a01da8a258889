#pragma once
// The training hub's stage menu: the shared stage-menu and team-selection
// templates on a canvas over the HUD, both panels hidden. The guide's "#"
// line opens the stage panel; its button "关闭" hides it again. From the open
// panel the stage buttons, team selection and challenges work as in the
// stage select.
namespace content {

inline constexpr const char* kCloseStagePanelText = "关闭";

void PlaceHubStageMenu();

}  // namespace content
