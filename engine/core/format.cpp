/*
 * Turns numbers into text and fills the numbered placeholders of a pattern. A finite number that
 * needs digit layout is first broken into a Decimal, a digit string with a decimal point position,
 * so rounding and layout work on characters and add no binary error. Standard formats such as "F2"
 * and custom ones such as "0.0#" both end in Compose, which rounds and then lays out the digits.
 * FormatList parses each placeholder, has the argument render itself and pads the result.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <algorithm>

#include "engine/core/log.h"

namespace sky {

namespace {

// value = 0.digits x 10^point; no leading or trailing zero digits; zero has no digits.
struct Decimal {
    bool negative = false;
    // 12.5 is digits "125" with point 2; 0.05 is digits "5" with point -1.
    std::string digits;
    int point = 0;
};

// Restores the Decimal rules after a change. Dropping a leading zero moves the point: "0050" with
// point 4 becomes "5" with point 2, still 50. Dropping trailing zeros does not.
void Normalise(Decimal& d) {
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// From the shortest text that reads back as the same value.
template <class F>
Decimal FromFloat(F v) {
    // The value must be finite, since the parsing relies on an exponent being present. Converting
    // in type F matters: 0.1f yields just the digit 1, where widening to double first would expose
    // its extra digits.
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    // Scientific text has one digit before the dot, while Decimal has none, hence the + 1: 12.5
    // reads "1.25e+01" and gets point 2.
    d.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
    Normalise(d);
    return d;
}

Decimal FromInt(long long v) {
    Decimal d;
    d.negative = v < 0;
    // Negating as unsigned keeps the lowest long long correct, which has no positive counterpart.
    unsigned long long m = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.digits = std::to_string(m);
    d.point = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

// Keeps `keep` leading digits, the next one deciding: halves go away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies more than one place below the last kept one, so the value is under half
    // a unit: 0.04 at no decimals has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        Normalise(d);
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through nines. 9.96 kept to two digits is "99" and rounds up to "00"; the
        // inserted 1 makes "100" with point 2, which is 10. With keep 0 the loop is skipped, so
        // 0.5 becomes 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    Normalise(d);
}

// Positions outside the stored digits read as zero, which supplies the zeros in 1200 and after the
// dot in 0.05.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

// Works from the right so that inserted commas do not shift positions still to come: "1234567"
// becomes "1234,567", then "1,234,567".
void Group(std::string& s) {
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), 1, ',');
}

// Whole digits are padded with zeros up to minInt. Decimals are rounded at maxFrac, then trailing
// zeros are trimmed down to minFrac.
struct Layout {
    int minInt = 1;
    bool group = false;
    int minFrac = 0;
    int maxFrac = 0;
};

std::string Compose(Decimal d, const Layout& l) {
    // Rounding comes first because a carry can move the point. For 12.345 with two decimals, keep
    // is 2 + 2 = 4, and the fifth digit rounds it to 12.35.
    RoundDigits(d, d.point + l.maxFrac);
    std::string whole;
    for (int i = 0; i < d.point; ++i) whole += DigitAt(d, i);
    if (static_cast<int>(whole.size()) < l.minInt) whole.insert(0, static_cast<size_t>(l.minInt) - whole.size(), '0');
    if (l.group) Group(whole);
    std::string frac;
    for (int i = 0; i < l.maxFrac; ++i) frac += DigitAt(d, d.point + i);
    while (static_cast<int>(frac.size()) > l.minFrac && frac.back() == '0') frac.pop_back();
    // A value that rounded to zero loses its sign, so -0.004 with two decimals is "0.00".
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += whole;
    if (!frac.empty()) out += "." + frac;
    return out;
}

// Plain text of a decimal: fixed notation, the digits it has.
std::string Plain(const Decimal& d) {
    int frac = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return Compose(d, {1, false, 0, frac});
}

// Reads the pattern into a Layout plus literal text. "#,##0.0" asks for grouping, one whole digit
// at least and exactly one decimal, so 1234.56 gives "1,234.6".
std::string CustomFormat(Decimal d, std::string_view f) {
    std::string prefix, suffix;
    // minInt starts at 0, so a pattern without a whole '0', such as "#.#", writes 0.5 as ".5".
    Layout l{0, false, 0, 0};
    bool seenDigit = false, inFrac = false;
    // Literals after the first digit place all go behind the number, even when they stand between
    // digit places.
    auto literal = [&](std::string_view s) { (seenDigit ? suffix : prefix) += s; };
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == ';') break;  // one section: negatives take a leading '-'
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            literal(f.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\' && i + 1 < f.size()) {
            literal(f.substr(++i, 1));
        } else if (c == '0' || c == '#') {
            seenDigit = true;
            if (inFrac) {
                ++l.maxFrac;
                // A '0' forces all decimals up to its place: "0.0#" gives one to two decimals,
                // "0.#0" exactly two.
                if (c == '0') l.minFrac = l.maxFrac;
            } else if (c == '0') {
                ++l.minInt;
            }
        } else if (c == '.' && !inFrac) {
            inFrac = true;
            seenDigit = true;
        } else if (c == ',' && !inFrac && seenDigit) {
            l.group = true;
        } else {
            // Moving the point by two multiplies by 100, and the sign is still written: 0.25 with
            // "0%" gives "25%".
            if (c == '%') d.point += 2;
            literal(f.substr(i, 1));
        }
    }
    if (!seenDigit) return prefix;
    return prefix + Compose(d, l) + suffix;
}

// A single letter with at most two digits counts as standard; anything else is read as a custom
// pattern.
bool IsStandard(std::string_view f) {
    if (f.empty() || f.size() > 3) return false;
    if (!((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
    for (char c : f.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

// Values in the int range are shown as 32 bits, so -1 gives eight F digits, not sixteen. A width
// of -1, meaning no precision, adds no padding.
std::string Hex(long long v, int width, bool upper) {
    unsigned long long u = v >= INT32_MIN && v <= INT32_MAX ? static_cast<uint32_t>(v) : static_cast<unsigned long long>(v);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, u, 16);
    std::string s(buf, r.ptr);
    if (upper)
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

// general is the number's plain text, used for 'G' without a precision and for unknown letters. p
// is -1 when no precision is given.
std::string StandardFormat(const Decimal& d, std::string_view f, bool isInt, long long intValue,
                           const std::string& general) {
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    bool hasPrecision = f.size() > 1;
    int p = hasPrecision ? std::atoi(std::string(f.substr(1)).c_str()) : -1;
    switch (kind) {
    case 'F': return Compose(d, {1, false, p < 0 ? 2 : p, p < 0 ? 2 : p});
    case 'N': return Compose(d, {1, true, p < 0 ? 2 : p, p < 0 ? 2 : p});
    case 'P': {
        Decimal pct = d;
        pct.point += 2;
        return Compose(pct, {1, true, p < 0 ? 2 : p, p < 0 ? 2 : p}) + " %";
    }
    // The precision is a minimum digit count, not counting the sign: -42 with "D4" gives "-0042".
    case 'D': return Compose(d, {std::max(1, p), false, 0, 0});
    // Hex needs the integer itself, so for a floating value this falls through to the warning and
    // plain text.
    case 'X':
        if (isInt) return Hex(intValue, p, f[0] == 'X');
        break;
    case 'G': {
        if (p <= 0) return general;
        Decimal g = d;
        // Precision counts significant digits here: 1234.5 with "G3" keeps "123" and is written as
        // 1230.
        RoundDigits(g, p);
        return Plain(g);
    }
    default: break;
    }
    Log::WarningOnce("format:" + std::string(f), "unknown number format \"" + std::string(f) + "\"; using plain text");
    return general;
}

// Zero is handled early, so negative zero also reads "0". From 1e15 up the text uses an exponent,
// as in "1E+15"; smaller values stay in fixed notation, however tiny.
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return "0";
    if (std::fabs(v) >= static_cast<F>(1e15)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        std::string s(buf, r.ptr);
        for (char& c : s)
            if (c == 'e') c = 'E';
        return s;
    }
    return Plain(FromFloat(v));
}

template <class F>
std::string FormatFloat(F v, std::string_view format) {
    // NaN and infinities ignore the format, as they have no digits for FromFloat to split.
    if (format.empty() || !std::isfinite(v)) return FloatText(v);
    Decimal d = FromFloat(v);
    if (IsStandard(format)) return StandardFormat(d, format, false, 0, FloatText(v));
    return CustomFormat(d, format);
}

}  // namespace

std::string ToText(float v) { return FloatText(v); }
std::string ToText(double v) { return FloatText(v); }
std::string ToText(long long v) { return std::to_string(v); }

std::string FormatNumber(float v, std::string_view f) { return FormatFloat(v, f); }
std::string FormatNumber(double v, std::string_view f) { return FormatFloat(v, f); }
std::string FormatNumber(long long v, std::string_view f) {
    if (f.empty()) return ToText(v);
    Decimal d = FromInt(v);
    if (IsStandard(f)) return StandardFormat(d, f, true, v, ToText(v));
    return CustomFormat(d, f);
}

std::string FormatArg::Render(std::string_view format) const {
    switch (m_kind) {
    case Kind::Int: return FormatNumber(m_int, format);
    case Kind::Float: return FormatNumber(m_float, format);
    case Kind::Double: return FormatNumber(m_double, format);
    // Text ignores the format; only the placeholder's width affects it.
    case Kind::Text: return std::string(m_text);
    }
    return {};
}

namespace {
// Parses "index[,width][:format]" between the braces.
bool ParseHole(std::string_view hole, size_t& index, int& width, std::string_view& format) {
    // The colon is split off first, so a comma inside the format, as in "0:#,##0", is not taken
    // for a width. "0,8:F2" gives index 0, width 8 and format "F2".
    size_t colon = hole.find(':');
    format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    std::string_view head = hole.substr(0, colon);
    size_t comma = head.find(',');
    std::string_view idx = head.substr(0, comma);
    width = 0;
    if (idx.empty()) return false;
    auto r = std::from_chars(idx.data(), idx.data() + idx.size(), index);
    // The parse must use up the whole text, so "1a" or a trailing space is rejected.
    if (r.ec != std::errc() || r.ptr != idx.data() + idx.size()) return false;
    if (comma != std::string_view::npos) {
        std::string_view w = head.substr(comma + 1);
        auto rw = std::from_chars(w.data(), w.data() + w.size(), width);
        if (rw.ec != std::errc() || rw.ptr != w.data() + w.size()) return false;
    }
    return true;
}
}  // namespace

std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A doubled brace writes one brace and is not a placeholder.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        size_t index = 0;
        int width = 0;
        std::string_view format;
        if (close == std::string_view::npos || !ParseHole(pattern.substr(i + 1, close - i - 1), index, width, format) ||
            index >= count) {
            Log::WarningOnce("compose:" + std::string(pattern),
                             "bad placeholder in text \"" + std::string(pattern) + "\"; written as it stands");
            // The bad placeholder is copied whole, with its closing brace or up to the end of the
            // pattern. i stops one short because the loop adds one.
            size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out += pattern.substr(i, end - i);
            i = end - 1;
            continue;
        }
        std::string s = args[index].Render(format);
        // The width is a minimum and does not cut text: "3.50" at width 8 gets four spaces in
        // front, at -8 four behind.
        size_t pad = static_cast<size_t>(std::abs(width));
        if (s.size() < pad) {
            if (width > 0) s.insert(0, pad - s.size(), ' ');
            else s.append(pad - s.size(), ' ');
        }
        out += s;
        i = close;
    }
    return out;
}

}  // namespace sky
