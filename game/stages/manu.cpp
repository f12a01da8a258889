#include "game/stages/manu.h"

#include "engine/core/scene.h"
#include "game/stages/play_state.h"
#include "game/stages/scene_loading.h"

SKY_DEFINE_METHODS(Manu, sky::Behaviour, SKY_METHOD(Manu, startgame))

namespace {
// One shared completion: start play in the scene that was just loaded.
void StartPlay() { play_state::NewScene(); }
}  // namespace

std::string Manu::NextScenePath() {
    std::string next = sky::Scenes::PathAt(sky::Scenes::Active().buildIndex() + 1);
    if (next.empty() || SceneLoading::FileStem(next) == SceneLoading::LoadingSceneName) return sky::Scenes::PathAt(0);
    return next;
}

void Manu::startgame() { SceneLoading::Load(NextScenePath(), std::nullopt, &StartPlay); }
