#pragma once
// Sprite skins: a library asset maps category and label to a sprite; a sprite
// library component on a character root shows one asset; sprite resolvers on
// its parts pick their sprite by category and label (animation clips set the
// label), so swapping the asset reskins every part at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace sky {

class SpriteLibraryAsset {
public:
    std::string name;
    void AddEntry(const std::string& category, const std::string& label, SpritePtr sprite);
    // Null when the category or label is unknown.
    SpritePtr GetSprite(const std::string& category, const std::string& label) const;
    std::vector<std::string> GetCategoryNames() const;
    std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;

private:
    std::map<std::string, std::map<std::string, SpritePtr>> m_entries;
};

using SpriteLibraryAssetPtr = std::shared_ptr<SpriteLibraryAsset>;

class SpriteLibrary : public Component {
public:
    SKY_COMPONENT(SpriteLibrary)
    const SpriteLibraryAssetPtr& spriteLibraryAsset() const { return m_asset; }
    // Swaps the skin and re-resolves every resolver below this object at once.
    void SetSpriteLibraryAsset(SpriteLibraryAssetPtr asset);
    SpritePtr GetSprite(const std::string& category, const std::string& label) const;

private:
    SpriteLibraryAssetPtr m_asset;
};

class SpriteResolver : public Component {
public:
    SKY_COMPONENT(SpriteResolver)
    // Sets both and shows the sprite; false (sprite unchanged) when the library lacks it.
    bool SetCategoryAndLabel(const std::string& category, const std::string& label);
    const std::string& GetCategory() const { return m_category; }
    const std::string& GetLabel() const { return m_label; }
    // Applies the current category and label to the sprite renderer on this object.
    bool ResolveSpriteToSpriteRenderer();

    void EnabledStep() override { ResolveSpriteToSpriteRenderer(); }
    void AfterFrameStep() override { ResolveSpriteToSpriteRenderer(); }

private:
    std::string m_category;
    std::string m_label;
};

// Bone skinning is not drawn; the component exists so code can find it by type.
class SpriteSkin : public Component {
public:
    SKY_COMPONENT(SpriteSkin)
    bool alwaysUpdate = true;
};

}  // namespace sky
