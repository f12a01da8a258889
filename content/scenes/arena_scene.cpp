#include "content/scenes/arena_scene.h"

#include <string>
#include <vector>

#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {

const std::vector<std::string>& ArenaHeroNames() {
    static const std::vector<std::string> names{"旅行者", "白厄", "duz", "迪卢克", "姬子启行", "桑多涅", "西琳"};
    return names;
}

void BuildArenaScene(sky::Scene& scene, const std::vector<std::string>& heroNames) {
    FightSceneDesc desc;
    desc.name = kArenaSceneName;
    desc.groundTop = arena::kGroundTop;
    desc.halfWidth = arena::kHalfWidth;
    // Two ledges that can be jumped onto from below.
    desc.ledges = {{{-7, arena::kGroundTop + 3.5f}, 5}, {{7, arena::kGroundTop + 3.5f}, 5}};
    // The bounds are just one view tall, so the camera pans sideways only: a
    // hero on a ledge or at the top of a jump keeps the floor and its foes in view.
    desc.cameraSize = 5;
    desc.heroes = heroNames;
    desc.heroStart = arena::kHeroStart;
    BuildFightScene(scene, desc);
    sky::SceneObject* director = sky::SceneObject::Create("ArenaDirector");
    arena::AddWaves(*director);
    arena::AddChronicle(*director);
}

void RegisterArenaScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kArenaSceneName,
                          [](sky::Scene& scene) { BuildArenaScene(scene, ArenaHeroNames()); });
}

} // namespace content
