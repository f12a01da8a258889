#pragma once
// engine/assets: assets by path and data assets by name.
//
// Implemented:
//   - a process-wide catalog that content fills at start: a factory per path and
//     type ("Sirin/StackBadge" as a Sprite, "ElementReactionEffects" as a library)
//   - per engine context: each asset is made once, on its first Load, and shared
//     (mutable) for the rest of that context; a fresh context (a test, a new run)
//     makes fresh copies, so no state leaks between them
//   - Load<T>(path): the asset or null, never throws; misses are remembered, so a
//     look-up repeated every redraw costs one hash probe
//   - LoadAll<T>(folder): every asset of the type at or under the folder, in
//     registration order, with its name (sub-assets such as "Frame_0".."Frame_n")
//   - FindByName<T>(name): data assets by their name, whatever their folder
//   - Put<T>(path, asset): an asset made at run time, for this context only
//   - asset names: the last segment of the path unless registered with a name
// Not yet:
//   - loading asset files from disk: every asset is made in code by content
//   - unloading unused assets before the context ends
//   - kind-of look-ups: Load<T> finds assets registered as exactly T
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"

namespace sky {

template <class T>
struct NamedAsset {
    std::string name;
    std::string path;
    std::shared_ptr<T> asset;
};

class Resources : public EngineModule {
public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>()>;

    // Content: the factory runs at most once per engine context. Registering a
    // path and type again replaces the earlier entry (with a warning).
    template <class T>
    static void Register(std::string_view path, Factory<T> factory, std::string_view name = {}) {
        RegisterErased(path, name, typeid(T), [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
    }
    template <class T>
    static bool Unregister(std::string_view path) {
        return UnregisterErased(path, typeid(T));
    }
    template <class T>
    static bool IsRegistered(std::string_view path) {
        return IsRegisteredErased(path, typeid(T));
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Current().LoadErased(path, typeid(T)));
    }
    template <class T>
    static std::vector<NamedAsset<T>> LoadAll(std::string_view folder) {
        std::vector<NamedAsset<T>> out;
        for (auto& e : Current().LoadAllErased(folder, typeid(T)))
            out.push_back({std::move(e.name), std::move(e.path), std::static_pointer_cast<T>(e.asset)});
        return out;
    }
    template <class T>
    static std::shared_ptr<T> FindByName(std::string_view name) {
        return std::static_pointer_cast<T>(Current().FindByNameErased(name, typeid(T)));
    }
    template <class T>
    static void Put(std::string_view path, std::shared_ptr<T> asset, std::string_view name = {}) {
        Current().PutErased(path, name, typeid(T), std::move(asset));
    }
    // The name of an asset made in this context; empty for anything else.
    static std::string NameOf(const void* asset);

    // "/a//b/" -> "a/b"; backslashes count as slashes.
    static std::string NormalizePath(std::string_view path);

private:
    struct Erased {
        std::string name;
        std::string path;
        std::shared_ptr<void> asset;
    };
    struct Key {
        std::string path;
        std::type_index type;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.path) ^ (k.type.hash_code() * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Loaded {
        std::shared_ptr<void> asset;
        std::string name;
        std::uint64_t putOrder = 0;  // 0: made from the catalog
    };

    static Resources& Current();
    static void RegisterErased(std::string_view path, std::string_view name, std::type_index type,
                               std::function<std::shared_ptr<void>()> make);
    static bool UnregisterErased(std::string_view path, std::type_index type);
    static bool IsRegisteredErased(std::string_view path, std::type_index type);
    std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type);
    std::shared_ptr<void> LoadKey(const Key& key);
    std::vector<Erased> LoadAllErased(std::string_view folder, std::type_index type);
    std::shared_ptr<void> FindByNameErased(std::string_view name, std::type_index type);
    void PutErased(std::string_view path, std::string_view name, std::type_index type, std::shared_ptr<void> asset);
    void ForgetStaleMisses();

    std::unordered_map<Key, Loaded, KeyHash> m_loaded;
    std::unordered_set<Key, KeyHash> m_missing;
    std::unordered_map<const void*, std::string> m_names;
    std::uint64_t m_catalogVersion = 0;
    std::uint64_t m_putCount = 0;
};

}  // namespace sky
