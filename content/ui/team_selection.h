#pragma once
// Team selection as every stage-select scene builds it: a HeroManager (with
// its HeroSelectionDetails) whose first child is the hidden team panel with
// four frames, the start button "出战", "返回" and the summary texts; the
// roster panel template it opens; the heroes offered are every playable hero
// of the game's content.
#include <vector>

#include "game/ui/hero_info.h"

class HeroManager;
namespace sky {
class Transform;
}

namespace content {

inline constexpr const char* kHeroRosterPanelTemplate = "HeroRosterPanel";
inline constexpr int kTeamFrameCount = 4;

// The HeroInfo of every playable hero, in roster order.
std::vector<HeroInfoPtr> PlayableHeroInfos();

HeroManager* BuildTeamSelection(sky::Transform* parent);

// The roster panel template; idempotent.
void RegisterTeamSelectionTemplates();

}  // namespace content
