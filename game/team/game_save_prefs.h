#pragma once
// Every setting of the game is read and written through this facade over the
// engine's settings store: typed values under text keys, the fallback when a
// key is absent or holds another type.
#include <string>
#include <string_view>

class GameSavePrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Writes the store to disk; false (with a log line) when the write failed,
    // and the changes stay pending for the next save.
    static bool Save();
    // Callers mark a purchase or a saved stage result; the store needs nothing more.
    static void Checkpoint() {}
};
