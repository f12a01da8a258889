#pragma once
// "InputEditorSample": a fight scene whose HUD carries a ready-made input
// editor tree under its pause panel (content/ui/input_editor_tree.h), so the
// editor binds a scene's tree instead of building itself; a flat floor, two
// heroes, no enemies.
namespace content {

inline constexpr const char* kInputEditorSampleSceneName = "InputEditorSample";

void RegisterInputEditorSampleScene();

}  // namespace content
