/*
 * The TryParse overloads share ParseWhole, which trims, converts and checks the text before it
 * writes the result.
 */
#include "engine/core/parse.h"

#include <charconv>
#include <cmath>

namespace sky {

namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars does not accept a leading '+', so one is dropped here. The test for '-' leaves
    // "+-5" intact so that it fails instead of reading as -5; "++5" fails too, since only one sign
    // is removed.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "inf" and "nan"; game data never means them.
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}
}  // namespace

bool TryParse(std::string_view t, int& out) { return ParseWhole(t, out); }
bool TryParse(std::string_view t, long long& out) { return ParseWhole(t, out); }
bool TryParse(std::string_view t, float& out) { return ParseWhole(t, out); }
bool TryParse(std::string_view t, double& out) { return ParseWhole(t, out); }

int ParseInt(std::string_view text, int fallback) {
    // fallback doubles as the output: success overwrites it and failure leaves it alone, so the
    // returned flag is not needed.
    TryParse(text, fallback);
    return fallback;
}
float ParseFloat(std::string_view text, float fallback) {
    TryParse(text, fallback);
    return fallback;
}

}  // namespace sky
