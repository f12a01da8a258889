/*
 * Turns the save records into JSON text and back, and stamps a cleared scene with its difficulty.
 * Write builds the tree field by field. Read parses the text under a size bound and hands the tree
 * to ReadRoot, which walks it through small typed readers: a missing or null key gives a zero
 * value, while a value of the wrong type throws. Read catches those throws, so its caller gets
 * either a complete PlayerData or nullopt with a reason.
 */
#include "game/stages/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/storage/json_io.h"

namespace {

// Written with its keys in the file's fixed order; read into the plain type,
// whose lookups stay fast however many keys a record holds.
using Json = sky::Json;
using ReadJson = sky::ParsedJson;

// A difficulty is always 0..3 once it is in a record.
int ClampDifficulty(int d) { return std::clamp(d, 0, 3); }

// Numbers that cannot be written as JSON numbers (NaN, infinities) are stored as 0.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// Thrown by the readers below for JSON that parses but does not have the shape of a save. Read
// turns it into the error text, so it does not reach the caller.
struct BadSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float ReadFloat(const ReadJson& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return 0.0f;
    if (!it->is_number()) throw BadSave(std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) return 0.0f;
    // The clamp comes before the cast because a double beyond the range of float has no defined
    // conversion: 1e39 becomes the largest float, about 3.4e38.
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

int ReadInt(const ReadJson& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return 0;
    if (!it->is_number()) throw BadSave(std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Drops the fraction toward zero, then holds the value in range, since casting an out-of-range
    // double to int is undefined: 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(v), kMin, kMax));
}

std::string ReadString(const ReadJson& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return {};
    if (!it->is_string()) throw BadSave(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

bool ReadBool(const ReadJson& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw BadSave(std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
}

// The result points into obj and is valid only while obj lives. Null means that no list is stored,
// which ReadRoot takes as an empty one.
const ReadJson* ReadArray(const ReadJson& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw BadSave(std::string("\"") + key + "\" is not an array");
    return &*it;
}

SceneRecord ReadSceneRecord(const ReadJson& j) {
    if (!j.is_object()) throw BadSave("a scene record is not an object");
    SceneRecord r;
    r.sceneName = ReadString(j, "sceneName");
    r.getHitCount = ReadFloat(j, "getHitCount");
    r.avoidHitCount = ReadFloat(j, "avoidHitCount");
    r.damageDeal = ReadFloat(j, "damageDeal");
    r.timeCost = ReadFloat(j, "timeCost");
    r.difficulty = ReadInt(j, "difficulty");
    r.highestClearedDifficulty = ReadInt(j, "highestClearedDifficulty");
    r.hasDifficultyRecord = ReadBool(j, "hasDifficultyRecord");
    return r;
}

HeroLevelRecord ReadHeroLevel(const ReadJson& j) {
    if (!j.is_object()) throw BadSave("a hero level record is not an object");
    return {ReadString(j, "heroId"), ReadInt(j, "level")};
}

PlayerData ReadRoot(const ReadJson& root) {
    if (!root.is_object()) throw BadSave("the save is not a JSON object");
    PlayerData data;
    // One bad element throws out of the loop and fails the whole read, so a list is never loaded
    // with entries silently left out.
    if (const ReadJson* scenes = ReadArray(root, "clearedScenes"))
        for (const ReadJson& s : *scenes) data.clearedScenes.push_back(ReadSceneRecord(s));
    if (const ReadJson* heroes = ReadArray(root, "heroLevels"))
        for (const ReadJson& h : *heroes) data.heroLevels.push_back(ReadHeroLevel(h));
    // A negative balance in the file loads as 0.
    data.gameCurrency = std::max(0, ReadInt(root, "gameCurrency"));
    return data;
}

}  // namespace

// The latest difficulty may go down but the best one does not: a clear at 1 after a best of 3
// stores difficulty 1 and highest 3. A previous record counts only if its flag is set, and its
// best is clamped too, so a stored 7 counts as 3. Null means a first clear.
void SceneRecord::RecordDifficulty(int clearedDifficulty, const SceneRecord* previousRecord) {
    difficulty = ClampDifficulty(clearedDifficulty);
    int best = difficulty;
    if (previousRecord && previousRecord->hasDifficultyRecord)
        best = std::max(best, ClampDifficulty(previousRecord->highestClearedDifficulty));
    highestClearedDifficulty = best;
    hasDifficultyRecord = true;
}

namespace player_data_json {

std::string Write(const PlayerData& data) {
    Json root = Json::object();
    Json scenes = Json::array();
    for (const SceneRecord& r : data.clearedScenes) {
        // The order of these assignments is the key order in the file.
        Json s = Json::object();
        s["sceneName"] = r.sceneName;
        s["getHitCount"] = Finite(r.getHitCount);
        s["avoidHitCount"] = Finite(r.avoidHitCount);
        s["damageDeal"] = Finite(r.damageDeal);
        s["timeCost"] = Finite(r.timeCost);
        s["difficulty"] = r.difficulty;
        s["highestClearedDifficulty"] = r.highestClearedDifficulty;
        s["hasDifficultyRecord"] = r.hasDifficultyRecord;
        scenes.push_back(std::move(s));
    }
    root["clearedScenes"] = std::move(scenes);
    Json heroes = Json::array();
    for (const HeroLevelRecord& h : data.heroLevels) {
        Json e = Json::object();
        e["heroId"] = h.heroId;
        e["level"] = h.level;
        heroes.push_back(std::move(e));
    }
    root["heroLevels"] = std::move(heroes);
    root["gameCurrency"] = data.gameCurrency;
    // Invalid UTF-8 in a name must not make the whole save unwritable.
    return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerData> Read(const std::string& text, std::string& error) {
    // Blank text succeeds with default data instead of reaching the parser, so the caller does not
    // treat an empty file as damaged.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return PlayerData{};
    // Bounded before parsing: a hostile file must not cost unbounded memory.
    std::optional<ReadJson> root = sky::JsonIo::Parse(text, &error, kMaxTextBytes);
    if (!root) return std::nullopt;
    // Two kinds of exception can leave ReadRoot, the JSON library's own and BadSave; both end as a
    // reason in error and the nullopt below.
    try {
        return ReadRoot(*root);
    } catch (const ReadJson::exception& e) {
        error = e.what();
    } catch (const BadSave& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace player_data_json
