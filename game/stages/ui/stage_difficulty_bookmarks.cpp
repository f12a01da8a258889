/*
 * Each refresh finds the saved record for the parent stage button's scene, reduces it to a level
 * from -1 to 3 and switches the marks only when that level has changed.
 */
#include "game/stages/ui/stage_difficulty_bookmarks.h"

#include <algorithm>

#include "game/stages/player_data_manager.h"
#include "game/stages/ui/setting.h"

namespace {
void Show(const sky::Ref<sky::SceneObject>& mark, bool shown) {
    if (sky::SceneObject* o = mark.Get()) o->SetActive(shown);
}
}  // namespace

void StageDifficultyBookmarks::Refresh() {
    if (!stage.Alive()) stage = gameObject()->GetComponentInParent<Setting>(true);
    Setting* button = stage.Get();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // Returning before lastLevel is touched lets a later frame try again.
    if (!button || !data) return;
    int level = -1;
    for (const SceneRecord& record : data->GetAllSceneRecords()) {
        if (record.sceneName != button->SceneName) continue;
        if (record.hasDifficultyRecord) level = std::clamp(record.highestClearedDifficulty, 0, 3);
        break;
    }
    if (level == lastLevel) return;
    lastLevel = level;
    ApplyLevel(level);
}

// The pips add up: level 2 shows the first two and hides the third and the old-style mark.
void StageDifficultyBookmarks::ApplyLevel(int level) {
    Show(legacyMark, level <= 0);
    Show(difficulty1Mark, level >= 1);
    Show(difficulty2Mark, level >= 2);
    Show(difficulty3Mark, level >= 3);
}

void StageDifficultyBookmarks::RemapRefs(sky::RefRemap& remap) {
    remap(stage, legacyMark, difficulty1Mark, difficulty2Mark, difficulty3Mark);
}
