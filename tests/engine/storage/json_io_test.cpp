/*
 * The tests check JSON text in both directions: values are printed and compared character by
 * character, and texts are parsed into an optional result with a reason on failure. Field reads
 * are then tried on values of each kind, and a file round trip joins the two halves.
 */
#include "engine/storage/json_io.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

using namespace sky;

TEST(JsonIo, PrettyPrintKeepsFieldOrderWithFourSpaces) {
    Json j;
    // "zeta" is added before "alpha" so that a printer sorting its keys would fail the comparison.
    j["zeta"] = 1;
    j["alpha"] = Json::array({1, 2});
    j["名字"] = "值";
    EXPECT_EQ(JsonIo::Pretty(j),
              "{\n    \"zeta\": 1,\n    \"alpha\": [\n        1,\n        2\n    ],\n    \"名字\": \"值\"\n}\n");
    // The compact form has no final newline, unlike the pretty one.
    EXPECT_EQ(JsonIo::Compact(j), "{\"zeta\":1,\"alpha\":[1,2],\"名字\":\"值\"}");
}

TEST(JsonIo, InvalidUtf8IsReplacedInsteadOfThrown) {
    Json j;
    j["s"] = std::string("ok\xff\xfe");
    std::string out;
    ASSERT_NO_THROW(out = JsonIo::Compact(j));
    // The first eight characters are the part before the bad bytes. What stands in for those bytes
    // is left open.
    EXPECT_EQ(out.substr(0, 8), "{\"s\":\"ok");
}

TEST(JsonIo, BadTextsGiveNothingAndAReason) {
    const char* cases[] = {"", "{", "[1,]", "nul", "{\"a\" 1}", "\xff\xfe", "{} trailing"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(JsonIo::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The text is 9 bytes long, so a limit of 5 refuses it and a limit of 9 just lets it through.
    EXPECT_FALSE(JsonIo::Parse("[1, 2, 3]", &error, 5));
    EXPECT_TRUE(JsonIo::Parse("[1, 2, 3]", &error, 9));
    // Printing recurses, so nesting is bounded; brackets inside strings do not count.
    std::string deep = std::string(JsonIo::kMaxDepth + 1, '[') + std::string(JsonIo::kMaxDepth + 1, ']');
    EXPECT_FALSE(JsonIo::Parse(deep, &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
    // Removing one bracket from each end leaves exactly kMaxDepth levels, the deepest nesting
    // accepted.
    EXPECT_TRUE(JsonIo::Parse(deep.substr(1, deep.size() - 2)));
    // The string holds an escaped quote after its brackets. A depth scan that took that quote for
    // the end of the string would lose track of what is inside it.
    EXPECT_TRUE(JsonIo::Parse("[\"" + std::string(1000, '[') + "\\\"\"]"));
}

TEST(JsonIo, TolerantFieldReads) {
    ParsedJson j = *JsonIo::Parse(R"({"i": 7, "whole": 5.0, "frac": 2.5, "big": 1e12, "neg": -3,
        "s": "text", "b": true, "n": null, "arr": [1], "obj": {}})");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // A result of -1 or an empty string is the fallback. As integers, 5.0 reads as 5 because it is
    // whole, while 2.5 has a fraction and 1e12 is outside the range of int. The value -3 differs
    // from the fallback, so a real negative can be told apart.
    const Case cases[] = {
        {"i", 7, 7.0f, ""},      {"whole", 5, 5.0f, ""}, {"frac", -1, 2.5f, ""}, {"big", -1, 1e12f, ""},
        {"neg", -3, -3.0f, ""},  {"s", -1, -1.0f, "text"}, {"b", -1, -1.0f, ""},  {"n", -1, -1.0f, ""},
        {"arr", -1, -1.0f, ""},  {"missing", -1, -1.0f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonIo::GetInt(j, c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(JsonIo::GetFloat(j, c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(JsonIo::GetString(j, c.key), c.asString) << c.key;
    }
    EXPECT_TRUE(JsonIo::GetBool(j, "b"));
    // The number 7 is not taken as true; the default false comes back.
    EXPECT_FALSE(JsonIo::GetBool(j, "i"));
    EXPECT_NE(JsonIo::GetArray(j, "arr"), nullptr);
    EXPECT_EQ(JsonIo::GetArray(j, "obj"), nullptr);
    EXPECT_NE(JsonIo::GetObject(j, "obj"), nullptr);
    EXPECT_EQ(JsonIo::GetInt(ParsedJson::array({1}), "i", 4), 4);  // not an object at all
}

TEST(JsonIo, FileRoundTrip) {
    test::TempFolder dir;
    Json j;
    j["gameCurrency"] = 120;
    j["clearedScenes"] = Json::array();
    ASSERT_TRUE(JsonIo::WriteFile(dir / "playerdata.json", j));
    auto back = JsonIo::ReadFile(dir / "playerdata.json");
    // Stops the test here if reading failed, since the optional is dereferenced below.
    ASSERT_TRUE(back);
    EXPECT_EQ(JsonIo::GetInt(*back, "gameCurrency"), 120);
    EXPECT_EQ(JsonIo::GetArray(*back, "clearedScenes")->size(), 0u);
    std::string error;
    EXPECT_FALSE(JsonIo::ReadFile(dir / "none.json", &error));
    EXPECT_FALSE(error.empty());
}
