/*
 * Looks up level effects and picks the id used in the upgrade key.
 */
#include "game/ui/hero_info.h"

#include <algorithm>
#include <cctype>

HeroLevelEffect HeroInfo::GetLevelEffect(int level) const {
    for (const HeroLevelEffect& e : levelEffects)
        if (e.level == level) return e;
    return HeroLevelEffect{level, 1, kMissingEffectText};
}

bool HeroInfo::IsBlank(const std::string& s) {
    // An empty string counts as blank; unsigned char keeps UTF-8 bytes valid for isspace.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string HeroInfo::KeyId() const { return IsBlank(Id) ? name : Id; }
