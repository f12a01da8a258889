/*
 * Finds sprites by category and label and hands them to sprite renderers. A resolver holds the two
 * names, asks the library found through its object's parents, and sets the result on the renderer
 * beside it. Replacing a library's asset runs the same step for the resolvers below it.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace sky {

void SpriteLibraryAsset::AddEntry(const std::string& category, const std::string& label, SpritePtr sprite) {
    m_entries[category][label] = std::move(sprite);
}

SpritePtr SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
    // Uses find rather than operator[], so asking for an unknown name never adds an empty entry.
    auto c = m_entries.find(category);
    if (c == m_entries.end()) return nullptr;
    auto l = c->second.find(label);
    return l == c->second.end() ? nullptr : l->second;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> out;
    for (const auto& [name, labels] : m_entries) out.push_back(name);
    return out;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(const std::string& category) const {
    std::vector<std::string> out;
    auto c = m_entries.find(category);
    if (c != m_entries.end())
        for (const auto& [label, sprite] : c->second) out.push_back(label);
    return out;
}

void SpriteLibrary::SetSpriteLibraryAsset(SpriteLibraryAssetPtr asset) {
    m_asset = std::move(asset);
    // Without an object the asset is only stored; resolvers read it when they next resolve.
    if (!gameObject()) return;
    for (SpriteResolver* r : gameObject()->GetComponentsInChildren<SpriteResolver>(true)) r->ResolveSpriteToSpriteRenderer();
}

SpritePtr SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
    return m_asset ? m_asset->GetSprite(category, label) : nullptr;
}

bool SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    // Stored before the lookup, so the names stay after a miss and a later step tries them again.
    m_category = category;
    m_label = label;
    return ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    if (!gameObject() || m_category.empty()) return false;
    auto* library = gameObject()->GetComponentInParent<SpriteLibrary>(true);
    auto* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!library || !renderer) return false;
    SpritePtr s = library->GetSprite(m_category, m_label);
    // A miss keeps the sprite already shown instead of blanking it.
    if (!s) return false;
    renderer->SetSprite(std::move(s));
    return true;
}

}  // namespace sky
