#pragma once
// The data asset that names the effect of each reaction: a template played once,
// a persistent one worn by dendro cores, and how either is placed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

enum class ElementReactionFxType {
    蒸发 = 0, 融化 = 1, 超载 = 2, 超导 = 3, 感电 = 4, 冻结 = 5, 碎冰 = 6, 扩散 = 7,
    结晶 = 8, 燃烧 = 9, 绽放 = 10, 原激化 = 11, 超激化 = 12, 蔓激化 = 13, 烈绽放 = 14, 超绽放 = 15,
};

class ElementReactionFxLibrary {
public:
    static constexpr const char* kResourcePath = "ElementReactionEffects";

    struct Entry {
        ElementReactionFxType reaction = ElementReactionFxType::蒸发;
        sky::Ref<sky::SceneObject> effect;      // played once
        sky::Ref<sky::SceneObject> persistent;  // worn for a dendro core's life
        sky::Vec3 offset;
        float scale = 1;
        float lifetime = 3;
        bool tintWithElement = false;
        bool snapToGround = false;
        float groundSearchDistance = 3;
    };

    std::vector<Entry> effects;

    // The first entry for the reaction's shown name; none for an unknown name.
    const Entry* Find(const std::string& reaction) const;
    static std::optional<ElementReactionFxType> TypeOf(const std::string& reaction);
};
