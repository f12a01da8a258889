/*
 * Checks the JSON form of the save data and the rule for the best cleared difficulty, with no
 * manager or disk involved. Data goes through player_data_json::Write and back through Read, which
 * gives an empty optional and an error text when it refuses. Missing or null parts of a save are
 * filled with defaults and numbers out of range are limited, while a value of the wrong type
 * refuses the whole text. The last test calls RecordDifficulty directly on records built by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/stages/player_data.h"

namespace {

using Json = nlohmann::ordered_json;

// Lists an object's keys as they stand in the text. This needs ordered_json: the plain json type
// sorts its keys, and a wrong order would go unnoticed.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(PlayerDataJson, WritesTheExactKeysInOrderAndReadsThemBack) {
    PlayerData d;
    // Filled by position, so the values follow the declared order of SceneRecord's fields. Nearly
    // all differ, which lets the checks below notice most swapped fields.
    d.clearedScenes.push_back({"蒙德", 3, 4.5f, 1200.25f, 61.5f, 2, 3, true});
    d.heroLevels.push_back({"duz", 4});
    d.gameCurrency = 750;
    std::string text = player_data_json::Write(d);
    EXPECT_NE(text.find("\n    \"clearedScenes\""), std::string::npos) << "indented";

    Json j = Json::parse(text);
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"clearedScenes", "heroLevels", "gameCurrency"}));
    EXPECT_EQ(Keys(j["clearedScenes"][0]),
              (std::vector<std::string>{"sceneName", "getHitCount", "avoidHitCount", "damageDeal", "timeCost",
                                        "difficulty", "highestClearedDifficulty", "hasDifficultyRecord"}));
    EXPECT_EQ(Keys(j["heroLevels"][0]), (std::vector<std::string>{"heroId", "level"}));
    // Whole numbers must be written without a fraction; 750.0 would parse as a float and fail
    // here.
    EXPECT_TRUE(j["gameCurrency"].is_number_integer());
    EXPECT_TRUE(j["clearedScenes"][0]["difficulty"].is_number_integer());

    std::string error;
    auto back = player_data_json::Read(text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->clearedScenes.size(), 1u);
    const SceneRecord& r = back->clearedScenes[0];
    EXPECT_EQ(r.sceneName, "蒙德");
    EXPECT_FLOAT_EQ(r.avoidHitCount, 4.5f);
    EXPECT_FLOAT_EQ(r.damageDeal, 1200.25f);
    EXPECT_FLOAT_EQ(r.timeCost, 61.5f);
    EXPECT_EQ(r.difficulty, 2);
    EXPECT_EQ(r.highestClearedDifficulty, 3);
    EXPECT_TRUE(r.hasDifficultyRecord);
    EXPECT_EQ(back->heroLevels[0].heroId, "duz");
    EXPECT_EQ(back->heroLevels[0].level, 4);
    EXPECT_EQ(back->gameCurrency, 750);
}

TEST(PlayerDataJson, NumbersThatJsonCannotHoldAreWrittenAsZero) {
    PlayerData d;
    // JSON has no form for NaN or the infinities. Written as 0 they leave a save that can still be
    // read, and the other fields are not lost.
    d.clearedScenes.push_back({"x", NAN, INFINITY, -INFINITY, 1.0f});
    std::string error;
    auto back = player_data_json::Read(player_data_json::Write(d), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->clearedScenes[0].getHitCount, 0.0f);
    EXPECT_EQ(back->clearedScenes[0].avoidHitCount, 0.0f);
    EXPECT_EQ(back->clearedScenes[0].damageDeal, 0.0f);
}

// A text that must be accepted, with the number of records and the balance it should give.
struct ReadCase {
    const char* name;
    const char* text;
    size_t scenes;
    size_t heroes;
    int currency;
};

TEST(PlayerDataJson, ReadsPartialSaves) {
    // Blank text counts as a new save and not as damage. The balance is kept within 0 and the
    // largest int: -20 reads as 0 and 1e30 as 2147483647. A fraction is cut off and not rounded,
    // so 12.9 gives 12.
    const ReadCase cases[] = {
        {"blank", "  \n", 0, 0, 0},
        {"empty object", "{}", 0, 0, 0},
        {"negative currency", R"({"gameCurrency": -20})", 0, 0, 0},
        {"no hero levels", R"({"clearedScenes": [{"sceneName": "a"}], "gameCurrency": 5})", 1, 0, 5},
        {"null arrays", R"({"clearedScenes": null, "heroLevels": null})", 0, 0, 0},
        {"currency beyond int", R"({"gameCurrency": 1e30})", 0, 0, 2147483647},
        {"fractional currency", R"({"gameCurrency": 12.9})", 0, 0, 12},
    };
    for (const ReadCase& c : cases) {
        std::string error;
        auto d = player_data_json::Read(c.text, error);
        // Must stop the test here, since the lines below dereference the result.
        ASSERT_TRUE(d) << c.name << ": " << error;
        EXPECT_EQ(d->clearedScenes.size(), c.scenes) << c.name;
        EXPECT_EQ(d->heroLevels.size(), c.heroes) << c.name;
        EXPECT_EQ(d->gameCurrency, c.currency) << c.name;
    }
}

TEST(PlayerDataJson, ARecordWithoutTheDifficultyMarkIsUntrusted) {
    std::string error;
    auto d = player_data_json::Read(R"({"clearedScenes": [{"sceneName": "a", "highestClearedDifficulty": 3}]})", error);
    ASSERT_TRUE(d);
    // The record itself is accepted. Only its mark reads as false, and the counts it lacks read as
    // 0.
    EXPECT_FALSE(d->clearedScenes[0].hasDifficultyRecord);
    EXPECT_EQ(d->clearedScenes[0].getHitCount, 0.0f);
}

TEST(PlayerDataJson, RefusesTextsThatAreNotASave) {
    // After the cut-off text come two valid JSON values that are not objects, then fields of the
    // wrong type. One bad field inside a record is enough to refuse the whole save, so no
    // half-read data is returned.
    const char* cases[] = {
        "{\"gameCurrency\": 10",                     // cut off mid-write
        "[1, 2]",                                     // not an object
        "\"hello\"",
        R"({"gameCurrency": "lots"})",
        R"({"clearedScenes": {"sceneName": "a"}})",
        R"({"clearedScenes": [{"sceneName": 7}]})",
        R"({"clearedScenes": [{"hasDifficultyRecord": "yes"}]})",
        R"({"heroLevels": [5]})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(player_data_json::Read(text, error)) << text;
        // The reason has to be filled in, because the empty result alone does not say what was
        // wrong.
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PlayerDataJson, ARecordOfManyKeysReadsWhole) {
    // Large enough that a lookup per key costing the key count would show.
    std::string text = R"({"gameCurrency": 3, "clearedScenes": [{"sceneName": "酒庄", "timeCost": 12)";
    // Adds 20000 unknown keys to one record, after the two that matter. They must be skipped
    // without an error and without hiding sceneName or timeCost.
    for (int i = 0; i < 20000; ++i) text += ", \"extra" + std::to_string(i) + "\": " + std::to_string(i);
    text += "}]}";
    std::string error;
    std::optional<PlayerData> d = player_data_json::Read(text, error);
    ASSERT_TRUE(d) << error;
    ASSERT_EQ(d->clearedScenes.size(), 1u);
    EXPECT_EQ(d->clearedScenes[0].sceneName, "酒庄");
    EXPECT_EQ(d->clearedScenes[0].timeCost, 12.0f);
    EXPECT_EQ(d->gameCurrency, 3);
}

// One clear, with or without an earlier record, and the two difficulties expected afterwards.
struct DifficultyCase {
    int cleared;
    bool hasPrevious;
    bool previousTrusted;
    int previousHighest;
    int expectDifficulty;
    int expectHighest;
};

TEST(SceneRecord, RecordDifficultyKeepsTheBestTrustedDifficulty) {
    // Both the new and the stored difficulty are limited to 0 to 3 before the higher one is kept.
    // In the last case -2 becomes 0 and 9 becomes 3, which gives difficulty 0 and best 3.
    const DifficultyCase cases[] = {
        {1, false, false, 0, 1, 1},
        {1, true, true, 3, 1, 3},   // a lower clear keeps the best
        {3, true, true, 1, 3, 3},
        {0, true, false, 3, 0, 0},  // an old record without the mark is not trusted
        {7, false, false, 0, 3, 3}, // clamped
        {-2, true, true, 9, 0, 3},  // a stored best beyond 3 reads as 3
    };
    for (const DifficultyCase& c : cases) {
        SceneRecord previous;
        previous.hasDifficultyRecord = c.previousTrusted;
        previous.highestClearedDifficulty = c.previousHighest;
        SceneRecord r;
        // Null means the scene has no earlier record, so the best is simply the limited new value:
        // 7 gives 3.
        r.RecordDifficulty(c.cleared, c.hasPrevious ? &previous : nullptr);
        EXPECT_EQ(r.difficulty, c.expectDifficulty) << c.cleared;
        EXPECT_EQ(r.highestClearedDifficulty, c.expectHighest) << c.cleared;
        // The mark is set in each case, even when the earlier record had none, so the next clear
        // can trust this one.
        EXPECT_TRUE(r.hasDifficultyRecord);
    }
}

}  // namespace
