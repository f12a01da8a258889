/*
 * Turns a resolver's category and label into a sprite on the renderer beside it. The request goes
 * from the resolver to the library that serves it, and from there to the asset's two-level map.
 * Control also runs the other way: a library given a new asset calls back the resolvers it serves.
 * Sprites are pushed only when something resolves, so an Add to an asset in use does not show
 * until then.
 */
#include "engine/anim/sprite_library.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace sky {

void SpriteLibraryAsset::Add(const std::string& category, const std::string& label, SpritePtr sprite) {
    m_entries[category][label] = std::move(sprite);
}

SpritePtr SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
    auto c = m_entries.find(category);
    if (c == m_entries.end()) return nullptr;
    auto l = c->second.find(label);
    return l == c->second.end() ? nullptr : l->second;
}

std::vector<std::string> SpriteLibraryAsset::categories() const {
    std::vector<std::string> out;
    for (const auto& [c, labels] : m_entries) out.push_back(c);
    return out;
}

std::vector<std::string> SpriteLibraryAsset::labels(const std::string& category) const {
    std::vector<std::string> out;
    auto c = m_entries.find(category);
    if (c != m_entries.end())
        for (const auto& [l, sprite] : c->second) out.push_back(l);
    return out;
}

void SpriteLibrary::SetSpriteLibraryAsset(SpriteLibraryAssetPtr asset) {
    // Stored before the refresh, because the resolvers read m_asset back through GetSprite.
    m_asset = std::move(asset);
    RefreshResolvers();
}

SpritePtr SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
    return m_asset ? m_asset->GetSprite(category, label) : nullptr;
}

void SpriteLibrary::RefreshResolvers() {
    // A library nested below this one serves its own subtree, so resolvers whose nearest library
    // is another one are left alone.
    for (SpriteResolver* r : gameObject()->GetComponentsInChildren<SpriteResolver>(true))
        if (r->gameObject()->GetComponentInParent<SpriteLibrary>(true) == this) r->ResolveSpriteToSpriteRenderer();
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    // The key is kept even when nothing resolves, so a later library asset that has the entry can
    // still show it.
    m_category = category;
    m_label = label;
    ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    if (m_category.empty() && m_label.empty()) return false;
    SpriteLibrary* lib = gameObject()->GetComponentInParent<SpriteLibrary>(true);
    SpriteRenderer* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!lib || !sr) return false;
    SpritePtr s = lib->GetSprite(m_category, m_label);
    if (!s) {
        Log::WarningOnce("anim.resolver." + m_category + "." + m_label,
                         "SpriteResolver on \"" + gameObject()->name() + "\": no sprite \"" + m_category + "/" +
                             m_label + "\" in its library", this);
        return false;
    }
    sr->SetSprite(std::move(s));
    return true;
}

}  // namespace sky
