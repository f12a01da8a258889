#pragma once
// A character card: name, element, picture and weapon kind.
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/scriptable/item_data.h"

struct CharacterData {
    std::string Name;
    Mainbehavier::Element E = Mainbehavier::Element::无;
    std::shared_ptr<sky::Texture> profo;
    ItemData::WeaponType CharaWeaponType = ItemData::WeaponType::Lightsword;
};
