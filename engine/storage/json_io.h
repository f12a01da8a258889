#pragma once
// JSON texts in and out: parsing that never throws, pretty printing with four
// spaces in field order, compact printing, whole files, and tolerant field reads
// (a missing or wrongly typed field gives the fallback: zero or empty by default).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sky {

// Values built to be written keep their fields in insertion order, so files
// come out in the order the game writes them.
using Json = nlohmann::ordered_json;
// Values read from outside keep their keys sorted: a lookup is a search, so a
// file of many keys reads in n log n time where insertion order would take the
// square of the key count.
using ParsedJson = nlohmann::json;

class JsonIo {
public:
    static constexpr std::size_t kDefaultTextLimit = 16u * 1024u * 1024u;
    static constexpr int kMaxDepth = 256;

    // Nothing (and the reason in *error) when the text is not JSON, too long, or
    // nested deeper than kMaxDepth.
    static std::optional<ParsedJson> Parse(std::string_view text, std::string* error = nullptr,
                                     std::size_t maxBytes = kDefaultTextLimit);
    // Indent 4. Invalid UTF-8 in strings is replaced, never thrown. A sorted
    // value prints its keys sorted (and builds without a search per key).
    static std::string Pretty(const Json& value);
    static std::string Pretty(const ParsedJson& value);
    static std::string Compact(const Json& value);

    static std::optional<ParsedJson> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                        std::size_t maxBytes = kDefaultTextLimit);
    // Atomic replace (see Files::WriteAllTextAtomic).
    static bool WriteFile(const std::filesystem::path& path, const Json& value, bool pretty = true);

    // Tolerant reads of one field of an object. An int field takes whole numbers in
    // range (5 and 5.0); a float field takes any finite number.
    static int GetInt(const ParsedJson& object, std::string_view key, int fallback = 0);
    static float GetFloat(const ParsedJson& object, std::string_view key, float fallback = 0.0f);
    static double GetDouble(const ParsedJson& object, std::string_view key, double fallback = 0.0);
    static bool GetBool(const ParsedJson& object, std::string_view key, bool fallback = false);
    static std::string GetString(const ParsedJson& object, std::string_view key, std::string fallback = {});
    // The field when it is an array (object); null otherwise.
    static const ParsedJson* GetArray(const ParsedJson& object, std::string_view key);
    static const ParsedJson* GetObject(const ParsedJson& object, std::string_view key);

    // The same rules for a value on its own (array elements).
    static std::optional<int> AsInt(const ParsedJson& value);
    static std::optional<double> AsNumber(const ParsedJson& value);
};

}  // namespace sky
