#pragma once
// A hero's data asset: id (also the display name and, when blank, replaced by
// the asset's name in the upgrade-level key), portrait, character template,
// roster skill texts, the HUD's default energy-bar sprite and level effects.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/hero_level_effect.h"
#include "game/ui/hero_skill_description.h"

class HeroInfo {
public:
    static constexpr const char* kMissingEffectText = "升级效果待配置";

    std::string name;  // the asset's own name
    std::string Id;
    sky::SpritePtr sprite;     // full-body portrait
    std::string hero;          // the character template's name
    std::vector<HeroSkillDescription> skills;
    int energyBarSpriteIndex = 0;
    std::vector<HeroLevelEffect> levelEffects;

    // The first entry of that level; a missing one reads cost 1 and a
    // placeholder text.
    HeroLevelEffect GetLevelEffect(int level) const;
    // Id, or the asset's name when the Id is empty or only blanks.
    std::string KeyId() const;
    // Empty or only white space: the rule for ids, skill texts and level descriptions alike.
    static bool IsBlank(const std::string& s);
    // "HeroUpgrade." + KeyId() + ".Level": the stored upgrade level, shared by the shop and the combat core.
    std::string UpgradeKey() const { return UpgradeKeyFor(KeyId()); }
    static std::string UpgradeKeyFor(const std::string& id) { return "HeroUpgrade." + id + ".Level"; }
};
using HeroInfoPtr = std::shared_ptr<const HeroInfo>;
