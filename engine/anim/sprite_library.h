#pragma once
// Sprite libraries: sprites by category and label, swapped at run time (a
// hero's transformed skin). A resolver on a sprite renderer's object shows
// the sprite of its category and label from the nearest library above it.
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
    void Add(const std::string& category, const std::string& label, SpritePtr sprite);
    // Null when the category or label is missing.
    SpritePtr GetSprite(const std::string& category, const std::string& label) const;
    std::vector<std::string> categories() const;
    std::vector<std::string> labels(const std::string& category) const;

private:
    std::map<std::string, std::map<std::string, SpritePtr>> m_entries;
};
using SpriteLibraryAssetPtr = std::shared_ptr<SpriteLibraryAsset>;

class SpriteLibrary : public Behaviour {
public:
    SKY_COMPONENT(SpriteLibrary)
    SpriteLibrary() = default;

    const SpriteLibraryAssetPtr& spriteLibraryAsset() const { return m_asset; }
    // Swaps the skin: every resolver under this library shows the new asset's sprites.
    void SetSpriteLibraryAsset(SpriteLibraryAssetPtr asset);
    SpritePtr GetSprite(const std::string& category, const std::string& label) const;
    void RefreshResolvers();

private:
    SpriteLibraryAssetPtr m_asset;
};

class SpriteResolver : public Behaviour {
public:
    SKY_COMPONENT(SpriteResolver)
    SpriteResolver() = default;

    const std::string& GetCategory() const { return m_category; }
    const std::string& GetLabel() const { return m_label; }
    // Shows that entry now; a missing entry leaves the sprite as it is (with one warning).
    void SetCategoryAndLabel(const std::string& category, const std::string& label);
    // Writes the resolved sprite to the sprite renderer beside it; false when nothing resolves.
    bool ResolveSpriteToSpriteRenderer();
    void EnabledStep() override { ResolveSpriteToSpriteRenderer(); }

private:
    std::string m_category;
    std::string m_label;
};

}  // namespace sky
