#pragma once
// The upgrade shop as scenes hold it: a code-built shop (hero row, portrait,
// card column, balance and status) on its own overlay canvas, the card
// template it copies, and the roster-style variant that keeps its layout and
// shears its hero buttons. Laid out in units of a 960 x 540 reference, twice
// the pixels of the 480 x 270 view.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ui/hero_info.h"

class HeroUpgradeShop;
namespace sky {
class Transform;
}

namespace content {

inline constexpr const char* kUpgradeShopObject = "UpgradeShop";
inline constexpr const char* kRosterUpgradeShopTemplate = "RosterUpgradeShop";
inline constexpr sky::Vec2 kShopReference{960, 540};

// A shop offering the heroes given, hidden until opened.
HeroUpgradeShop* BuildUpgradeShop(const std::vector<HeroInfoPtr>& heroes, int sortingOrder = 30);
// A scene button "影画" that opens the scene's shop.
void BuildShopOpenButton(sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at);

// The roster-style shop template; idempotent.
void RegisterUpgradeShopTemplates();

}  // namespace content
