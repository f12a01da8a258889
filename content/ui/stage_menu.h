#pragma once
// The stage-select menu every scene that offers stages builds the same way: a
// ButtonSelector whose first child is the stage panel (the stage buttons with
// their cleared stamps and difficulty marks, the description, the difficulty
// panel and the start button "开始挑战") and which has an illustration "Image".
// Its secret button leads to the tower "爬塔".
#include <string>
#include <vector>

class ButtonSelector;
namespace sky {
class Transform;
}

namespace content {

inline constexpr const char* kTowerStageButtonTemplate = "TowerStageButton";
inline constexpr const char* kArenaStageTitle = "竞技场";

struct StageEntry {
    std::string sceneName;
    std::string bossName;  // the caption; the boss object to activate, where the stage has one
    std::string description;
};

// The stages offered, in list order.
const std::vector<StageEntry>& StageEntries();

// The menu under parent (a canvas), its first child shown. The stage list's
// transform is returned through stageList for the focus keeper.
ButtonSelector* BuildStageMenu(sky::Transform* parent, sky::Transform** stageList = nullptr);

// The secret stage button; idempotent.
void RegisterStageMenuTemplates();

}  // namespace content
