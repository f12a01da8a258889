#pragma once
// A hero's data asset. Its id (or, when blank, the asset's name) keys the hero's
// upgrade level in the settings store.
#include <memory>
#include <string>

class HeroInfo {
public:
    std::string name;  // the asset's own name
    std::string Id;
};
using HeroInfoPtr = std::shared_ptr<const HeroInfo>;
