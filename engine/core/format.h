#pragma once
// Number and text formatting, invariant culture ('.' for decimals, ',' for groups).
//
//   FormatNumber(25.6f, "0000")      "0026"     custom: '0' digit, '#' optional digit,
//   FormatNumber(3.14159f, "0.00")   "3.14"     '.' point, ',' groups, '%' x100, quoted literals
//   FormatNumber(12345.67, "N1")     "12,345.7" standard: F, N, D, G, X with a precision
//   Format("{0} / {1:00}", 3, 7)     "3 / 07"   composite: {index[,width][:format]}, {{ and }}
//   ToText(12.5f)                    "12.5"     general: shortest round trip, no exponent below 1e15
//
// Custom and standard digit formats round halves away from zero on the decimal
// digits the value prints with (2.5 -> "3", 0.125 -> "0.13"). Integer snapping
// elsewhere rounds halves to even (Mathf::RoundToInt). A value that rounds to
// zero prints without a minus sign.
#include <cstdint>
#include <string>
#include <string_view>

namespace sky {

std::string ToText(float v);
std::string ToText(double v);
std::string ToText(long long v);
inline std::string ToText(int v) { return ToText(static_cast<long long>(v)); }

std::string FormatNumber(float v, std::string_view format);
std::string FormatNumber(double v, std::string_view format);
std::string FormatNumber(long long v, std::string_view format);
inline std::string FormatNumber(int v, std::string_view format) { return FormatNumber(static_cast<long long>(v), format); }

// One argument of a composite format.
class FormatArg {
public:
    FormatArg(int v) : m_kind(Kind::Int), m_int(v) {}                     // NOLINT
    FormatArg(long long v) : m_kind(Kind::Int), m_int(v) {}               // NOLINT
    FormatArg(unsigned v) : m_kind(Kind::Int), m_int(v) {}                // NOLINT
    FormatArg(float v) : m_kind(Kind::Float), m_float(v) {}               // NOLINT
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}            // NOLINT
    FormatArg(const char* v) : m_kind(Kind::Text), m_text(v ? v : "") {}  // NOLINT
    FormatArg(std::string_view v) : m_kind(Kind::Text), m_text(v) {}      // NOLINT
    FormatArg(const std::string& v) : m_kind(Kind::Text), m_text(v) {}    // NOLINT
    FormatArg(bool v) : m_kind(Kind::Text), m_text(v ? "True" : "False") {}  // NOLINT
    std::string Render(std::string_view format) const;

private:
    enum class Kind { Int, Float, Double, Text };
    Kind m_kind;
    long long m_int = 0;
    float m_float = 0;
    double m_double = 0;
    std::string_view m_text;
};

// A bad placeholder (index out of range, unclosed brace) logs a warning once and
// is written out as it stands.
std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count);
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatList(pattern, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(pattern, list, sizeof...(A));
    }
}

}  // namespace sky
