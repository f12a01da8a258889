#pragma once
// Placeholder pixel art of 星见雅, drawn in code: a swordswoman with long hair
// and a long blade, facing +x, one drawn frame per pose label of the skin
// (idle, walk, jump, dash, five ground swings, four air swings, the charge,
// its release, the skills, the ultimate, the parry, the counter and the hurt);
// the blade she throws, the HUD pips and her portrait.
#include <string>
#include <vector>

#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

struct MiyabiArt {
    sky::SpriteLibraryAssetPtr skin;  // category content::kHeroSkinCategory
    sky::SpritePtr blade;             // the thrown sword blade, pointing +x
    sky::SpritePtr pipFull, pipEmpty;
    sky::SpritePtr portrait;
};

// Drawn once and shared.
const MiyabiArt& DrawMiyabiArt();

// Every label the skin holds.
const std::vector<std::string>& MiyabiPoseLabels();

}  // namespace content
