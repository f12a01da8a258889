/*
 * Registers a small two-hero fight scene on the shared builder, whose one peculiarity is a
 * callback that adds the input editor's tree to the pause panel.
 */
#include "content/scenes/input_editor_sample_scene.h"

#include "content/prefabs/fight_scene.h"
#include "content/ui/input_editor_tree.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {
namespace {

void BuildInputEditorSample(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kInputEditorSampleSceneName;
    desc.halfWidth = 12;
    desc.background = {0.2f, 0.24f, 0.3f, 1};
    desc.music = false;
    desc.heroes = {"旅行者", "白厄"};
    desc.committedTeam = false;
    // The panel doesn't exist yet at this point, so the tree is built through a callback that
    // receives it.
    desc.pausePanelExtras = [](sky::Transform& panel) { BuildInputEditorTree(panel); };
    BuildFightScene(scene, desc);
}

}  // namespace

void RegisterInputEditorSampleScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kInputEditorSampleSceneName, BuildInputEditorSample);
}

}  // namespace content
