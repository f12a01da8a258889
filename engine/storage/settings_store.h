#pragma once
// The key-value settings store: typed int, float and string values under UTF-8
// keys, kept in memory and written whole, as one JSON object, by Save().
//
// A read of a missing key, or of a key holding another type, gives the fallback.
// Save() replaces the file atomically and does nothing when nothing changed, so
// it is cheap to call after every change. A file that cannot be parsed is
// moved aside ("settings.json.corrupt"), logged, and the store starts from
// defaults; the damaged file is never overwritten. A file holding values the
// store cannot keep (true/false, arrays, integers beyond 32 bits, written by
// hand) loads without them, and a copy of it is kept aside before the first
// save drops them.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/engine.h"

namespace sky {

// Where the store's text lives.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // The stored text; nothing when none is stored (a first run). *unreadable is set
    // when something is stored but could not be read.
    virtual std::optional<std::string> Read(bool* unreadable, std::string* error) = 0;
    virtual bool Write(std::string_view text) = 0;
    // Keeps damaged text out of the way of later writes; returns where it went.
    virtual std::string SetAside() = 0;
    // Keeps a copy of the stored text aside and leaves the text in place; returns
    // where the copy went, or nothing when it could not be made.
    virtual std::string KeepCopy() = 0;
    virtual std::string Describe() const = 0;
};

// Tests: the text lives in memory; `text` can be preloaded with anything.
class MemorySettingsBackend : public SettingsBackend {
public:
    std::optional<std::string> text;
    std::optional<std::string> setAside;
    int writes = 0;
    bool failWrites = false;
    bool failSetAside = false;
    std::optional<std::string> Read(bool* unreadable, std::string* error) override { return text; }
    bool Write(std::string_view t) override;
    std::string SetAside() override;
    std::string KeepCopy() override;
    std::string Describe() const override { return "memory settings"; }
};

class FileSettingsBackend : public SettingsBackend {
public:
    explicit FileSettingsBackend(std::filesystem::path path) : m_path(std::move(path)) {}
    std::optional<std::string> Read(bool* unreadable, std::string* error) override;
    bool Write(std::string_view text) override;
    std::string SetAside() override;
    std::string KeepCopy() override;
    std::string Describe() const override { return m_path.string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class SettingsStore {
public:
    static constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;

    // Loads at once; damaged text is set aside and logged.
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<SettingsStore> InMemory();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the whole store when it changed since the last save; false (logged)
    // when the write failed, and the changes stay pending for the next Save.
    bool Save();

    bool HasUnsavedChanges() const { return m_dirty; }
    std::size_t Count() const { return m_values.size(); }
    SettingsBackend& backend() { return *m_backend; }
    // The text Save() writes.
    std::string Serialize() const;

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void ReadValues(const nlohmann::json& json);
    bool KeepCopyOfDroppedValues();
    void Set(std::string_view key, Value value);

    std::unique_ptr<SettingsBackend> m_backend;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_dirty = false;
    // Damaged text that could not be set aside is never written over.
    bool m_keepDamagedFile = false;
    // The loaded text held values that were dropped; it is copied aside before
    // the first save writes over it.
    bool m_copyBeforeSave = false;
};

// The settings store of the current engine context, with a static facade.
// Until OpenUserFile() is called (the executable does, at start) the store is an
// in-memory one, so tests never touch the user's files.
class Settings : public EngineModule {
public:
    static SettingsStore& Store();
    // Opens UserFolders::SettingsFile().
    static void OpenUserFile();
    static void Use(std::unique_ptr<SettingsStore> store);

    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string fallback = {}) {
        return Store().GetString(key, std::move(fallback));
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static bool Save() { return Store().Save(); }

private:
    std::unique_ptr<SettingsStore> m_store;
};

}  // namespace sky
