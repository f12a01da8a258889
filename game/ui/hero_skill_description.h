#pragma once
// One skill text of the roster: the tab label, a title, an icon and the text.
#include <string>

#include "engine/render/sprite.h"

struct HeroSkillDescription {
    std::string category;
    std::string title;
    sky::SpritePtr icon;
    std::string description;
};
