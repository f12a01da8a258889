/*
 * Hands out shared assets by path and type, making each from its registered factory when first
 * asked. Registering only stores the factory; Load, LoadAll and a catalog hit in FindByName all go
 * through LoadKey, which runs it and caches the result or the miss in the current context. The
 * catalog's version number ties the two together: a context compares it before trusting its
 * remembered misses. Put skips the catalog and writes straight into the context's cache.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace sky {

namespace {

struct Registration {
    std::string name;
    std::function<std::shared_ptr<void>()> make;
    std::uint64_t order = 0;
};

struct Catalog {
    // By path, then type; ordered by path so a folder is one range.
    std::map<std::string, std::unordered_map<std::type_index, Registration>, std::less<>> byPath;
    std::uint64_t nextOrder = 0;
    // Starts above the 0 that a context's m_catalogVersion begins with, and goes up with every
    // change to the catalog.
    std::uint64_t version = 1;
};

Catalog& TheCatalog() {
    // Built on first use, so registrations run by static initialisers in other source files find
    // it ready whatever their order.
    static Catalog catalog;
    return catalog;
}

std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pointer stays good while the entry is registered: neither map moves its elements when others
// are added.
const Registration* FindRegistration(const std::string& path, std::type_index type) {
    auto& byPath = TheCatalog().byPath;
    auto it = byPath.find(path);
    if (it == byPath.end()) return nullptr;
    auto r = it->second.find(type);
    return r == it->second.end() ? nullptr : &r->second;
}

}  // namespace

std::string Resources::NormalizePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(c);
    }
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

Resources& Resources::Current() { return Engine::Current().Module<Resources>(); }

void Resources::RegisterErased(std::string_view path, std::string_view name, std::type_index type,
                               std::function<std::shared_ptr<void>()> make) {
    std::string p = NormalizePath(path);
    if (p.empty() || !make) {
        Log::Error("an asset was registered without a path or a factory; ignored");
        return;
    }
    Catalog& c = TheCatalog();
    auto& slot = c.byPath[p];
    if (slot.count(type)) Log::Warning("asset \"" + p + "\" registered twice; the later registration wins");
    // Registering again also takes a new order number, so the asset moves to the end of LoadAll; a
    // context that already loaded the old one keeps it.
    slot[type] = Registration{name.empty() ? LastSegment(p) : std::string(name), std::move(make), c.nextOrder++};
    ++c.version;
}

bool Resources::UnregisterErased(std::string_view path, std::type_index type) {
    Catalog& c = TheCatalog();
    auto it = c.byPath.find(NormalizePath(path));
    if (it == c.byPath.end() || !it->second.erase(type)) return false;
    if (it->second.empty()) c.byPath.erase(it);
    ++c.version;
    return true;
}

bool Resources::IsRegisteredErased(std::string_view path, std::type_index type) {
    return FindRegistration(NormalizePath(path), type) != nullptr;
}

// A registration made after a miss must be found by the next look-up.
void Resources::ForgetStaleMisses() {
    if (m_catalogVersion == TheCatalog().version) return;
    m_missing.clear();
    m_catalogVersion = TheCatalog().version;
}

std::shared_ptr<void> Resources::LoadErased(std::string_view path, std::type_index type) {
    return LoadKey(Key{NormalizePath(path), type});
}

std::shared_ptr<void> Resources::LoadKey(const Key& key) {
    // Asked first, so a Put asset hides a registration at the same path, and an asset already made
    // outlives its unregistering.
    if (auto it = m_loaded.find(key); it != m_loaded.end()) return it->second.asset;
    ForgetStaleMisses();
    if (m_missing.count(key)) return nullptr;
    const Registration* r = FindRegistration(key.path, key.type);
    std::shared_ptr<void> asset;
    if (r) {
        try {
            asset = r->make();
            if (!asset) Log::Warning("asset \"" + key.path + "\" was made empty");
        } catch (const std::exception& e) {
            Log::Error("asset \"" + key.path + "\" could not be made: " + e.what());
        } catch (...) {
            Log::Error("asset \"" + key.path + "\" could not be made: unknown exception");
        }
    }
    if (!asset) {
        // A factory that threw or returned null counts as a miss too, so it is not run again until
        // the catalog changes.
        m_missing.insert(key);
        return nullptr;
    }
    m_names[asset.get()] = r->name;
    m_loaded.emplace(key, Loaded{asset, r->name});
    return asset;
}

std::vector<Resources::Erased> Resources::LoadAllErased(std::string_view folder, std::type_index type) {
    std::string base = NormalizePath(folder);
    // The slash keeps "ui" from matching "uikit/logo"; an empty base leaves an empty prefix, which
    // matches every path.
    std::string prefix = base.empty() ? std::string() : base + "/";
    struct Found {
        std::uint64_t order;
        std::string path;
    };
    std::vector<Found> found;
    auto& byPath = TheCatalog().byPath;
    auto consider = [&](const std::string& path, const auto& types) {
        if (auto r = types.find(type); r != types.end()) found.push_back({r->second.order, path});
    };
    // The folder's own path needs a separate probe: "ui-old" sorts between "ui" and "ui/", so the
    // range below starts too late to include "ui" itself.
    if (auto exact = byPath.find(base); !base.empty() && exact != byPath.end()) consider(exact->first, exact->second);
    for (auto it = byPath.lower_bound(prefix); it != byPath.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        consider(it->first, it->second);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    std::vector<Erased> out;
    for (const Found& f : found) {
        Key key{f.path, type};
        // The name comes from the cache, not the registration, because a Put asset may stand at
        // this path under another name.
        if (auto asset = LoadKey(key)) out.push_back({m_loaded.at(key).name, f.path, std::move(asset)});
    }
    // Assets put at run time under the folder come after the registered ones, in put order.
    std::vector<std::pair<std::uint64_t, Erased>> put;
    for (auto& [key, loaded] : m_loaded) {
        // Registered paths were handled by the loop above, so taking them here would list them
        // twice.
        if (key.type != type || loaded.putOrder == 0 || FindRegistration(key.path, type)) continue;
        bool under = base.empty() || key.path == base || key.path.compare(0, prefix.size(), prefix) == 0;
        if (under) put.push_back({loaded.putOrder, Erased{loaded.name, key.path, loaded.asset}});
    }
    std::sort(put.begin(), put.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : put) out.push_back(std::move(p.second));
    return out;
}

std::shared_ptr<void> Resources::FindByNameErased(std::string_view name, std::type_index type) {
    const std::string* best = nullptr;
    std::uint64_t bestOrder = 0;
    for (const auto& [path, types] : TheCatalog().byPath) {
        auto r = types.find(type);
        if (r == types.end() || r->second.name != name) continue;
        // Paths are visited alphabetically, so orders are compared: "a/hero" with order 7 loses to
        // "b/hero" with order 3.
        if (!best || r->second.order < bestOrder) {
            best = &path;
            bestOrder = r->second.order;
        }
    }
    if (best) return LoadKey(Key{*best, type});
    for (const auto& [key, loaded] : m_loaded)
        if (key.type == type && loaded.name == name) return loaded.asset;
    return nullptr;
}

void Resources::PutErased(std::string_view path, std::string_view name, std::type_index type, std::shared_ptr<void> asset) {
    Key key{NormalizePath(path), type};
    SKY_FAIL_IF(key.path.empty() || !asset);
    std::string n = name.empty() ? LastSegment(key.path) : std::string(name);
    // Erased before the insert below: when the same object is put again, the reverse order would
    // drop the name just given to it.
    if (auto old = m_loaded.find(key); old != m_loaded.end()) m_names.erase(old->second.asset.get());
    m_names[asset.get()] = n;
    // Counting starts at 1, leaving 0 for catalog assets; asset is moved here, so its address had
    // to be read above.
    m_loaded[key] = Loaded{std::move(asset), std::move(n), ++m_putCount};
    m_missing.erase(key);
}

std::string Resources::NameOf(const void* asset) {
    auto& names = Current().m_names;
    auto it = names.find(asset);
    return it == names.end() ? std::string() : it->second;
}

}  // namespace sky
