/*
 * Builds a small scene of camera, sound rig, title and text line, and hands that line to the
 * conductor, which runs everything once the scene is built.
 */
#include "content/scenes/robin_music_room.h"

#include "content/audio/robin_music_assets.h"
#include "content/prefabs/camera_rig.h"
#include "content/scenes/combat_trial_templates.h"
#include "content/scenes/robin_music_conductor.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/text/world_text.h"

namespace content {
namespace {

void BuildMusicRoom(sky::Scene&) {
    BuildFightCamera(3);
    BuildSoundRig();  // the effect channel the music mixes on; it plays nothing by itself
    sky::SceneObject* board = sky::SceneObject::Create("乐谱");
    auto* text = board->AddComponent<sky::WorldText>();
    text->fontSize = 12;
    text->characterSize = 1.0f / 24;
    text->color = {0.85f, 0.93f, 1, 1};
    auto* title = sky::SceneObject::Create("标题")->AddComponent<sky::WorldText>();
    title->transform()->SetPosition({0, 1.2f, 0});
    title->text = "知更鸟 · 简谱钢琴";
    title->fontSize = 16;
    title->characterSize = 1.0f / 20;
    auto* conductor = sky::SceneObject::Create("指挥")->AddComponent<RobinMusicConductor>();
    // Show writes through this reference; without it the music would still play but no state would
    // appear.
    conductor->line = text;
}

}  // namespace

void RegisterRobinMusicRoom() {
    // Registered ahead of the scene, so the music assets are already known when BuildMusicRoom
    // runs.
    RegisterRobinMusicAssets();
    sky::Scenes::Register(kRobinMusicRoomSceneName, BuildMusicRoom);
}

}  // namespace content
