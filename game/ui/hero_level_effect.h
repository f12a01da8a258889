#pragma once
// One upgrade level of a hero: its cost and what it does.
#include <string>

struct HeroLevelEffect {
    int level = 0;
    int cost = 1;
    std::string description;
};
