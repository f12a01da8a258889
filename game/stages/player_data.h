#pragma once
// The records kept in the save file, and their JSON form.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One cleared scene: the counters of its latest clear and the best difficulty.
struct SceneRecord {
    std::string sceneName;
    float getHitCount = 0;
    float avoidHitCount = 0;
    float damageDeal = 0;
    float timeCost = 0;
    int difficulty = 0;
    int highestClearedDifficulty = 0;
    bool hasDifficultyRecord = false;

    // Stamps this record as cleared at clearedDifficulty, keeping the best
    // difficulty of a trusted previous record.
    void RecordDifficulty(int clearedDifficulty, const SceneRecord* previousRecord);
};

struct HeroLevelRecord {
    std::string heroId;
    int level = 0;
};

// The root of the save file.
struct PlayerData {
    std::vector<SceneRecord> clearedScenes;
    std::vector<HeroLevelRecord> heroLevels;
    int gameCurrency = 0;
};

namespace player_data_json {

// A save longer than this, or nested deeper than the JSON reader's limit, is
// damaged: no save the game writes comes near either.
constexpr std::size_t kMaxTextBytes = 4u * 1024u * 1024u;

// Indented JSON with the keys in their fixed order.
std::string Write(const PlayerData& data);

// Reads a save text. An empty or blank text is a new save; a text that is not
// a save (bad JSON, wrong types) gives nullopt and the reason in error.
std::optional<PlayerData> Read(const std::string& text, std::string& error);

}  // namespace player_data_json
