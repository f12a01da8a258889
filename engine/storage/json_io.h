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

// Objects keep their fields in insertion order, so files come out in the order
// the game writes them.
using Json = nlohmann::ordered_json;

class JsonIo {
public:
    static constexpr std::size_t kDefaultTextLimit = 16u * 1024u * 1024u;
    static constexpr int kMaxDepth = 256;

    // Nothing (and the reason in *error) when the text is not JSON, too long, or
    // nested deeper than kMaxDepth.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                                     std::size_t maxBytes = kDefaultTextLimit);
    // Indent 4. Invalid UTF-8 in strings is replaced, never thrown.
    static std::string Pretty(const Json& value);
    static std::string Compact(const Json& value);

    static std::optional<Json> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                        std::size_t maxBytes = kDefaultTextLimit);
    // Atomic replace (see Files::WriteAllTextAtomic).
    static bool WriteFile(const std::filesystem::path& path, const Json& value, bool pretty = true);

    // Tolerant reads of one field of an object. An int field takes whole numbers in
    // range (5 and 5.0); a float field takes any finite number.
    static int GetInt(const Json& object, std::string_view key, int fallback = 0);
    static float GetFloat(const Json& object, std::string_view key, float fallback = 0.0f);
    static double GetDouble(const Json& object, std::string_view key, double fallback = 0.0);
    static bool GetBool(const Json& object, std::string_view key, bool fallback = false);
    static std::string GetString(const Json& object, std::string_view key, std::string fallback = {});
    // The field when it is an array (object); null otherwise.
    static const Json* GetArray(const Json& object, std::string_view key);
    static const Json* GetObject(const Json& object, std::string_view key);

    // The same rules for a value on its own (array elements).
    static std::optional<int> AsInt(const Json& value);
    static std::optional<double> AsNumber(const Json& value);
};

}  // namespace sky
