/*
 * Passes typed reads and writes straight to the engine's settings store and holds no state of its
 * own. The setters change the store, and nothing in them writes to disk, so a change that must
 * outlast the run needs a Save afterwards.
 */
#include "game/team/game_save_prefs.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

int GameSavePrefs::GetInt(std::string_view key, int fallback) { return sky::Settings::GetInt(key, fallback); }
float GameSavePrefs::GetFloat(std::string_view key, float fallback) { return sky::Settings::GetFloat(key, fallback); }
std::string GameSavePrefs::GetString(std::string_view key, std::string fallback) {
    // The fallback arrives by value, so it can be moved on without a second copy.
    return sky::Settings::GetString(key, std::move(fallback));
}
void GameSavePrefs::SetInt(std::string_view key, int value) { sky::Settings::SetInt(key, value); }
void GameSavePrefs::SetFloat(std::string_view key, float value) { sky::Settings::SetFloat(key, value); }
void GameSavePrefs::SetString(std::string_view key, std::string_view value) { sky::Settings::SetString(key, value); }
bool GameSavePrefs::HasKey(std::string_view key) { return sky::Settings::HasKey(key); }
void GameSavePrefs::DeleteKey(std::string_view key) { sky::Settings::DeleteKey(key); }

bool GameSavePrefs::Save() {
    if (sky::Settings::Save()) return true;
    sky::Log::Warning("GameSavePrefs: the settings could not be written; they stay pending for the next save");
    return false;
}
