/*
 * Keeps typed settings in a sorted map, loads them from a backend when the store is built, and
 * writes them back as one JSON object on Save. Loading sorts the stored text into three cases:
 * nothing stored, damaged text that is set aside, and an object whose unsuitable values are
 * dropped. The last two can leave flags behind that make Save refuse, or take a copy first, so
 * that stored text is not lost. Changes only mark the store dirty, and nothing reaches the backend
 * until Save is called. Settings holds one such store per engine context and starts with an
 * in-memory one.
 */
#include "engine/storage/settings_store.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/user_folders.h"

namespace sky {

namespace {

// A float goes out in its shortest decimal form, so 0.1f is written "0.1" and
// reads back as the same float.
double ShortestDouble(float value) {
    char buffer[64];
    // Widening 0.1f directly gives 0.10000000149011612, which is what the JSON would show. Going
    // through the text "0.1" gives the double nearest to 0.1, and casting that back yields 0.1f
    // again. If to_chars fails, the plain widened value is used.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double d = value;
    if (ec == std::errc()) std::from_chars(buffer, end, d);
    return d;
}

}  // namespace

bool MemorySettingsBackend::Write(std::string_view t) {
    if (failWrites) return false;
    text = std::string(t);
    ++writes;
    return true;
}

std::string MemorySettingsBackend::SetAside() {
    if (failSetAside) return {};
    // The text is moved out, so a later Read finds nothing stored, whereas KeepCopy leaves it in
    // place. In both, an empty return string means failure to the store.
    setAside = text;
    text.reset();
    return "memory (set aside)";
}

std::string MemorySettingsBackend::KeepCopy() {
    if (failSetAside) return {};
    setAside = text;
    return "memory (copy kept aside)";
}

std::optional<std::string> FileSettingsBackend::Read(bool* unreadable, std::string* error) {
    Files::RemoveStaleTemporaries(m_path);
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) return std::nullopt;
    auto text = Files::ReadAllText(m_path, SettingsStore::kMaxFileBytes, error);
    // This flag is what separates a file that exists but cannot be read from a first run: both
    // return no text, but Load sets the unreadable one aside.
    if (!text && unreadable) *unreadable = true;
    return text;
}

bool FileSettingsBackend::Write(std::string_view text) {
    return Files::WriteAllTextAtomic(m_path, text);
}

std::string FileSettingsBackend::SetAside() {
    auto moved = Files::MoveAside(m_path);
    return moved ? moved->string() : std::string();
}

std::string FileSettingsBackend::KeepCopy() {
    auto copy = Files::CopyAside(m_path);
    return copy ? copy->string() : std::string();
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : m_backend(std::move(backend)) {
    // From here on m_backend is not null, which Load and the other methods rely on without
    // checking.
    if (!m_backend) m_backend = std::make_unique<MemorySettingsBackend>();
    Load();
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& path) {
    return std::make_unique<SettingsStore>(std::make_unique<FileSettingsBackend>(path));
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::make_unique<SettingsStore>(std::make_unique<MemorySettingsBackend>());
}

void SettingsStore::Load() {
    bool unreadable = false;
    std::string error;
    auto text = m_backend->Read(&unreadable, &error);
    // A first run: the map stays empty and nothing is logged. An unreadable file goes on below
    // with the error text that Read gave.
    if (!text && !unreadable) return;
    std::optional<ParsedJson> json;
    if (text) json = JsonIo::Parse(*text, &error, kMaxFileBytes);
    if (json && json->is_object()) {
        ReadValues(*json);
        return;
    }
    // Text such as [1, 2] parses well, so Parse left no reason for the log line.
    if (json) error = "the top level is not an object";
    std::string aside = m_backend->SetAside();
    // When the damaged text is still in place, this makes Save refuse for the rest of the store's
    // life.
    m_keepDamagedFile = aside.empty();
    Log::Error("settings " + m_backend->Describe() + " are damaged (" + error + "); " +
               (aside.empty() ? std::string("could not move them aside, so they will not be saved over")
                              : "moved to " + aside) +
               "; using defaults");
}

void SettingsStore::ReadValues(const ParsedJson& json) {
    // Keys arrive sorted, so each one goes in at the end of the map.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const ParsedJson& value = it.value();
        // AsInt would also take 5.0, so only integer JSON numbers are offered to it. A float
        // setting of 1.0f is written as 1.0 and must come back as a float; stored as an int, it
        // would make GetFloat return its fallback.
        std::optional<int> asInt = value.is_number_integer() ? JsonIo::AsInt(value) : std::nullopt;
        if (value.is_string()) m_values.emplace_hint(m_values.end(), it.key(), value.get<std::string>());
        else if (asInt) m_values.emplace_hint(m_values.end(), it.key(), *asInt);
        else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
                 std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
            m_values.emplace_hint(m_values.end(), it.key(), static_cast<float>(value.get<double>()));
        else {
            // Reached by true, null, arrays, objects, and numbers out of range such as 3000000000
            // or 1e39. The value is missing from the map, so the next write would erase it from
            // the file.
            m_copyBeforeSave = true;
            Log::Warning("settings " + m_backend->Describe() + ": key \"" + it.key() +
                         "\" holds no int, float or string; ignored");
        }
    }
}

// The first save after a load that dropped values writes over them: the file
// as it was is kept aside first, as a damaged file is.
bool SettingsStore::KeepCopyOfDroppedValues() {
    if (!m_copyBeforeSave) return true;
    std::string copy = m_backend->KeepCopy();
    // The flag stays set on failure, so the next Save tries the copy again. It is cleared once a
    // copy exists, even if the write after it fails, so that one load leads to one kept copy.
    if (copy.empty()) {
        Log::Error("settings are not saved: " + m_backend->Describe() +
                   " holds values this store cannot keep, and no copy of it could be kept aside");
        return false;
    }
    Log::Warning("settings " + m_backend->Describe() + " held values this store cannot keep; the file as it was is kept at " +
                 copy);
    m_copyBeforeSave = false;
    return true;
}

std::string SettingsStore::Serialize() const {
    // The map is sorted, so the sorted JSON type keeps its order, and each key
    // goes in without the search per key that insertion order would cost.
    ParsedJson json = ParsedJson::object();
    for (const auto& [key, value] : m_values) {
        if (auto* i = std::get_if<int>(&value)) json[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) json[key] = ShortestDouble(*f);
        else json[key] = std::get<std::string>(value);
    }
    return JsonIo::Pretty(json);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    // No conversion between types: a key holding 2.0f gives the fallback here, not 2.
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void SettingsStore::Set(std::string_view key, Value value) {
    // Setting an equal value leaves the store clean, so Save stays free of work. The variant
    // comparison includes the type: replacing int 1 with float 1.0f counts as a change.
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
        m_dirty = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        m_dirty = true;
    }
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    // NaN and infinities cannot be written as JSON; they would be lost on reload.
    if (!std::isfinite(value)) {
        Log::WarningOnce("settings-nonfinite", "settings: a non-finite float for \"" + std::string(key) +
                                                   "\" is stored as 0");
        value = 0.0f;
    }
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void SettingsStore::DeleteAll() {
    if (m_values.empty()) return;
    m_values.clear();
    m_dirty = true;
}

bool SettingsStore::Save() {
    if (!m_dirty) return true;
    if (m_keepDamagedFile) {
        Log::WarningOnce("settings-kept", "settings are not saved: the damaged " + m_backend->Describe() +
                                              " could not be moved aside and is kept as it is");
        return false;
    }
    if (!KeepCopyOfDroppedValues()) return false;
    // The copy of dropped values has to come before this write, which replaces the only text that
    // still holds them.
    if (!m_backend->Write(Serialize())) {
        Log::Error("settings could not be saved to " + m_backend->Describe() + "; changes kept in memory");
        return false;
    }
    // Cleared only after a successful write, so a failed Save is tried again by the next call.
    m_dirty = false;
    return true;
}

SettingsStore& Settings::Store() {
    Settings& module = Engine::Current().Module<Settings>();
    // Created on first use. The returned reference ends when Use or OpenUserFile replaces the
    // store, so fetch it again after either.
    if (!module.m_store) module.m_store = SettingsStore::InMemory();
    return *module.m_store;
}

void Settings::OpenUserFile() { Use(SettingsStore::OpenFile(UserFolders::SettingsFile())); }

// The previous store is destroyed without being saved; call Save first if its changes matter.
void Settings::Use(std::unique_ptr<SettingsStore> store) { Engine::Current().Module<Settings>().m_store = std::move(store); }

}  // namespace sky
