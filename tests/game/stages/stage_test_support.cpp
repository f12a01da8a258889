/*
 * Gives the stage tests a fresh world: building a StageWorld points saves at its in-memory disk
 * and then drops the static instances left by an earlier test, and destroying it detaches the
 * disk. RegisterTestScenes fills the scene list shared by the whole process, so it must run before
 * a test loads one of these scenes by name.
 */
#include "tests/game/stages/stage_test_support.h"

#include "engine/core/time.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"

namespace stages_test {

StageWorld::StageWorld() {
    PlayerDataManager::SetFileIo(disk);
    PlayerDataManager::ResetInstance();
    ScenesManager::ResetInstance();
    SceneLoading::ResetInstance();
}

StageWorld::~StageWorld() { PlayerDataManager::SetFileIo(nullptr); }

PlayerDataManager* StageWorld::MakeDataManager() {
    return sky::SceneObject::Create("PlayerData")->AddComponent<PlayerDataManager>();
}

namespace {
void Empty(sky::Scene&) { sky::SceneObject::Create("Ground"); }
}  // namespace

void RegisterTestScenes() {
    // Worlds come and go within one process while this flag stays set, so repeated calls do not
    // register the names twice.
    static bool done = false;
    if (done) return;
    done = true;
    sky::Scenes::Register("StagesMenu", [](sky::Scene&) { sky::SceneObject::Create("Start")->AddComponent<Manu>(); });
    sky::Scenes::Register("StagesFight", [](sky::Scene&) {
        auto* arena = sky::SceneObject::Create("Arena");
        // Both objects are named "Boss" and inactive, but only this one sits under the arena; the
        // later one is a root.
        auto* first = sky::SceneObject::Create("Boss", arena->transform());
        first->SetActive(false);
        sky::SceneObject::Create("Boss")->SetActive(false);
    });
    sky::Scenes::Register("StagesBeforeLoading", Empty);
    sky::Scenes::Register(SceneLoading::LoadingSceneName,
                          [](sky::Scene&) { sky::SceneObject::Create("View")->AddComponent<LoadingSceneView>(); });
    sky::Scenes::Register("StagesLast", Empty);
    sky::Scenes::Register("RougelikeRoom", Empty);
    sky::Scenes::Register("实战演练", Empty);
    sky::Scenes::Register("实战模拟区", Empty);
    sky::Scenes::Register("爬塔", Empty);
}

}  // namespace stages_test
