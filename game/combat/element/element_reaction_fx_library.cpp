/*
 * Maps a reaction's shown name to its enum value, then to the asset's entry.
 */
#include "game/combat/element/element_reaction_fx_library.h"

#include <array>
#include <utility>

namespace {
using T = ElementReactionFxType;
// The size must equal the number of pairs: a spare slot would hold a null name, which a string
// must not be compared with.
constexpr std::array<std::pair<const char*, T>, 16> kNames{{
    {"蒸发", T::蒸发}, {"融化", T::融化}, {"超载", T::超载}, {"超导", T::超导},
    {"感电", T::感电}, {"冻结", T::冻结}, {"碎冰", T::碎冰}, {"扩散", T::扩散},
    {"结晶", T::结晶}, {"燃烧", T::燃烧}, {"绽放", T::绽放}, {"原激化", T::原激化},
    {"超激化", T::超激化}, {"蔓激化", T::蔓激化}, {"烈绽放", T::烈绽放}, {"超绽放", T::超绽放},
}};
}  // namespace

std::optional<ElementReactionFxType> ElementReactionFxLibrary::TypeOf(const std::string& reaction) {
    for (const auto& [name, type] : kNames)
        if (reaction == name) return type;
    return std::nullopt;
}

const ElementReactionFxLibrary::Entry* ElementReactionFxLibrary::Find(const std::string& reaction) const {
    std::optional<ElementReactionFxType> type = TypeOf(reaction);
    if (!type) return nullptr;
    // Asset order matters: a second entry for the same reaction is never reached.
    for (const Entry& e : effects)
        if (e.reaction == *type) return &e;
    return nullptr;
}
