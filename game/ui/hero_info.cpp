#include "game/ui/hero_info.h"

#include <algorithm>
#include <cctype>

HeroLevelEffect HeroInfo::GetLevelEffect(int level) const {
    for (const HeroLevelEffect& e : levelEffects)
        if (e.level == level) return e;
    return HeroLevelEffect{level, 1, kMissingEffectText};
}

std::string HeroInfo::KeyId() const {
    bool blank = std::all_of(Id.begin(), Id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? name : Id;
}
