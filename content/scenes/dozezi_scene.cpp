#include "content/scenes/dozezi_scene.h"

#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/enemies/dozezi_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/dozezi/dozezi.h"
#include "game/render/audio_manager.h"

namespace content {
namespace {

// The report names the dragon's stance and the attack it runs (0: none).
FightSceneDesc::BossFacts BossFacts(const Enemy& boss) {
    const auto* brain = boss.gameObject()->GetComponent<Dozezi>();
    if (!brain) return {};
    return {{"stance", std::string(brain->side ? "side" : "front")}, {"attack", brain->attacktype}};
}

// The dragon's theme takes the first cue, which the dragon plays when it appears.
void UseDragonTheme() {
    // The audio manager of the sound rig just placed; it takes its instance later.
    AudioManager* audio = sky::FindObjectOfType<AudioManager>(true);
    if (!audio) {
        sky::Log::Warning(std::string(kDozeziScene) + ": no audio manager; the dragon's theme stays silent");
        return;
    }
    Audio theme{"dragon", DozeziTheme(), 0.6f, 1.0f, nullptr, Audio::Type::attack};
    if (audio->sounds.empty())
        audio->sounds.push_back(theme);
    else
        audio->sounds[0] = theme;
}

}  // namespace

void BuildDozeziScene(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kDozeziScene;
    desc.groundTop = kDozeziGroundTop;
    desc.halfWidth = kDozeziHalfWidth;
    desc.cameraSize = 6;
    // Tall enough for the ascent: ten units over the flight ceiling.
    desc.boundsMin = {-kDozeziHalfWidth - 1, kDozeziGroundTop - 2};
    desc.boundsMax = {kDozeziHalfWidth + 1, kDozeziGroundTop + kDozeziSpawnHeight + 22};
    desc.background = {0.34f, 0.52f, 0.66f, 1};
    desc.heroes = ArenaHeroNames();
    desc.heroStart = {kDozeziHeroX, kDozeziGroundTop + 1.5f, 0};
    desc.bossFacts = BossFacts;
    BuildFightScene(scene, desc);
    UseDragonTheme();
    sky::SceneObject* source = sky::Templates::Get(kDozeziTemplate);
    if (!source) {
        sky::Log::Error(std::string(kDozeziScene) + ": no dragon template; the fight has no boss");
        return;
    }
    if (sky::SceneObject* boss = sky::Instantiate(*source, {0, kDozeziGroundTop + kDozeziSpawnHeight, 0}))
        boss->SetName("Dozezi");
}

void RegisterDozeziScene() {
    RegisterFightSceneContent();
    RegisterDozeziPrefabs();
    sky::Scenes::Register(kDozeziScene, BuildDozeziScene);
}

}  // namespace content
