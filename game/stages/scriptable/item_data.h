#pragma once
// An item: its name, kind, the attack a weapon adds and its picture.
#include <memory>
#include <string>

#include "engine/render/sprite.h"

struct ItemData {
    enum class ItemType { Weapon = 0, Loot = 1 };
    enum class WeaponType { Lightsword = 0, Heavysword = 1 };

    std::string ItemName;
    ItemType _ItemType = ItemType::Weapon;
    float ATK = 0;
    std::shared_ptr<sky::Sprite> profo;
};
