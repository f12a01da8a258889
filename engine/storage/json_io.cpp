/*
 * Turns JSON text into values and back, and reads single fields without throwing on a wrong type.
 * Text passes a size check and a nesting check before the parser sees it, and parser exceptions
 * become an empty result with a reason. ReadFile puts a file read in front of that same path,
 * while WriteFile prints a value and hands the text to an atomic file write. The typed getters
 * share one lookup, then test the type, and a failed test gives the caller's fallback.
 */
#include "engine/storage/json_io.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/storage/files.h"

namespace sky {

namespace {

// The result points into object, so it holds only while that object lives unchanged. A field
// holding JSON null is found all the same; the getters' type tests then turn it into the fallback.
const ParsedJson* Field(const ParsedJson& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The deepest nesting of arrays and objects, strings skipped. Printing and
// comparing values recurse, so a hostile file must not nest without bound.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take the count below zero, but the parser stops at that
            // bracket, so the low count lets no deep value through.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<ParsedJson> JsonIo::Parse(std::string_view text, std::string* error, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        if (error) *error = "text longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    if (NestingDepth(text) > kMaxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return ParsedJson::parse(text.begin(), text.end());
    } catch (const ParsedJson::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

namespace {

template <class J>
std::string PrettyText(const J& value) {
    // The replace handler matters: the default one throws on invalid UTF-8.
    return value.dump(4, ' ', false, J::error_handler_t::replace) + "\n";
}

}  // namespace

std::string JsonIo::Pretty(const Json& value) { return PrettyText(value); }

std::string JsonIo::Pretty(const ParsedJson& value) { return PrettyText(value); }

std::string JsonIo::Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<ParsedJson> JsonIo::ReadFile(const std::filesystem::path& path, std::string* error, std::size_t maxBytes) {
    auto text = Files::ReadAllText(path, maxBytes, error);
    if (!text) return std::nullopt;
    return Parse(*text, error, maxBytes);
}

bool JsonIo::WriteFile(const std::filesystem::path& path, const Json& value, bool pretty) {
    return Files::WriteAllTextAtomic(path, pretty ? Pretty(value) : Compact(value));
}

std::optional<double> JsonIo::AsNumber(const ParsedJson& value) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> JsonIo::AsInt(const ParsedJson& value) {
    if (value.is_number_integer()) {
        // is_number_integer is true for unsigned values too. They are read as 64-bit unsigned
        // first, since 18446744073709551615 read as signed would turn into -1 and pass the range
        // test.
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    auto d = AsNumber(value);
    // 5.0 passes as 5, while 5.5 truncates to 5, differs and is refused. The range test must come
    // before the cast, because casting an out-of-range double to int is undefined.
    if (!d || std::trunc(*d) != *d) return std::nullopt;
    if (*d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*d);
}

int JsonIo::GetInt(const ParsedJson& object, std::string_view key, int fallback) {
    const ParsedJson* f = Field(object, key);
    auto v = f ? AsInt(*f) : std::nullopt;
    return v ? *v : fallback;
}

double JsonIo::GetDouble(const ParsedJson& object, std::string_view key, double fallback) {
    const ParsedJson* f = Field(object, key);
    auto v = f ? AsNumber(*f) : std::nullopt;
    return v ? *v : fallback;
}

float JsonIo::GetFloat(const ParsedJson& object, std::string_view key, float fallback) {
    const ParsedJson* f = Field(object, key);
    auto v = f ? AsNumber(*f) : std::nullopt;
    // 1e39 is a finite double but lies beyond the largest float, about 3.4e38, so it gives the
    // fallback and the cast is not reached.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(*v);
}

bool JsonIo::GetBool(const ParsedJson& object, std::string_view key, bool fallback) {
    const ParsedJson* f = Field(object, key);
    return f && f->is_boolean() ? f->get<bool>() : fallback;
}

std::string JsonIo::GetString(const ParsedJson& object, std::string_view key, std::string fallback) {
    const ParsedJson* f = Field(object, key);
    return f && f->is_string() ? f->get<std::string>() : fallback;
}

const ParsedJson* JsonIo::GetArray(const ParsedJson& object, std::string_view key) {
    const ParsedJson* f = Field(object, key);
    return f && f->is_array() ? f : nullptr;
}

const ParsedJson* JsonIo::GetObject(const ParsedJson& object, std::string_view key) {
    const ParsedJson* f = Field(object, key);
    return f && f->is_object() ? f : nullptr;
}

}  // namespace sky
