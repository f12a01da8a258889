#pragma once
// Number parsing that never throws and ignores the locale: std::from_chars on
// the whole text (surrounding blanks and a leading '+' allowed). Out-of-range,
// empty or trailing text fails and leaves out unchanged.
#include <optional>
#include <string_view>

namespace sky {

bool TryParse(std::string_view text, int& out);
bool TryParse(std::string_view text, long long& out);
bool TryParse(std::string_view text, float& out);
bool TryParse(std::string_view text, double& out);

// The value, or fallback when the text does not hold one.
int ParseInt(std::string_view text, int fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
template <class T>
std::optional<T> Parse(std::string_view text) {
    T v{};
    if (TryParse(text, v)) return v;
    return std::nullopt;
}

}  // namespace sky
