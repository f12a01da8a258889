/*
 * Turns the text of an enum's member list into name and value pairs, then looks them up in either
 * direction by a linear search in list order.
 */
#include "engine/core/enum_text.h"

#include <charconv>

namespace sky::detail {

namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<EnumEntry> ParseEnumList(std::string_view list) {
    std::vector<EnumEntry> out;
    // Holds the value for the next member without a number: "A, B = 4, C" gives 0, 4 and 5.
    long long next = 0;
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view item = Trim(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // An empty item, as after a trailing comma, uses up no value.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        if (eq != std::string_view::npos) {
            std::string_view num = Trim(item.substr(eq + 1));
            long long v = 0;
            auto r = std::from_chars(num.data(), num.data() + num.size(), v);
            if (r.ec == std::errc()) next = v;
        }
        out.push_back({next++, std::string(name)});
    }
    return out;
}

// When members share a value, the first listed gives the name.
std::string EnumNameOf(const std::vector<EnumEntry>& entries, long long value) {
    for (const auto& e : entries)
        if (e.value == value) return e.name;
    return std::to_string(value);
}

// Matching is case-sensitive, and out is left untouched on failure.
bool EnumValueOf(const std::vector<EnumEntry>& entries, std::string_view name, long long& out) {
    for (const auto& e : entries)
        if (e.name == name) {
            out = e.value;
            return true;
        }
    return false;
}

}  // namespace sky::detail
