#pragma once
// A ready-made input editor tree for a pause panel, with every name the
// editor binds ("InputCustomizationPrefab" holding "InputCustomization" and
// "InputCustomizationButton"; the views "DeviceSelection", "ComputerKeyEditor"
// with a "Key_" button per action, and "MobileLayoutEditor" with the screen
// preview "MobileScreenPreview" holding "Preview_0" and "Preview_1"). The pause
// panel's row makes room for its entry button. Without the preview the tree
// is incomplete and the editor builds itself in code beside it.
//
//   desc.pausePanelExtras = [](sky::Transform& panel) { content::BuildInputEditorTree(panel); };
namespace sky {
class Transform;
}

namespace content {

void BuildInputEditorTree(sky::Transform& pausePanel, bool withPreview = true);

}  // namespace content
