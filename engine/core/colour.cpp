/*
 * Converts colours between floats, bytes, hex text and HSV. The hex writers and ToColor32 share
 * FloatToByte, so text and bytes round alike. Hue is handled as a circle of six sectors, in both
 * directions, and wrapped into 0..1.
 */
#include "engine/core/colour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace sky {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
void AppendHex(std::string& s, uint8_t b) {
    static const char* kDigits = "0123456789ABCDEF";
    s += kDigits[b >> 4];
    s += kDigits[b & 15];
}
}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view hex = text.substr(1);
    int digits[8];
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    // Alpha stays 1 when the text has three channels.
    float ch[4] = {1, 1, 1, 1};
    bool shortForm = hex.size() <= 4;
    size_t channels = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < channels; ++i) {
        // Times 17 repeats a short digit: 8 becomes 136, the same as "88".
        int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        ch[i] = static_cast<float>(v) / 255.0f;
    }
    // Written last, so a failed parse leaves out untouched.
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

std::string ToHtmlRGB(const Color& c) {
    std::string s;
    AppendHex(s, FloatToByte(c.r));
    AppendHex(s, FloatToByte(c.g));
    AppendHex(s, FloatToByte(c.b));
    return s;
}

std::string ToHtmlRGBA(const Color& c) {
    std::string s = ToHtmlRGB(c);
    AppendHex(s, FloatToByte(c.a));
    return s;
}

uint8_t FloatToByte(float v) {
    // NaN must go first, because converting it to an integer is undefined.
    if (!(v == v)) return 0;  // NaN
    return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f));
}

uint8_t FloatToByteTruncated(float v) {
    if (!(v == v)) return 0;
    // 0.5 gives 127 here, while FloatToByte rounds 127.5 to 128.
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f);
}

Color32 ToColor32(const Color& c) { return {FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), FloatToByte(c.a)}; }
Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // A hue that comes out as 6 is the same as 0. Left alone it would reach the default case with
    // f = 0 and turn red into magenta.
    if (h >= 6.0f) h = 0.0f;
    int sector = static_cast<int>(std::floor(h));
    float f = h - static_cast<float>(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    Color c;
    switch (sector) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
    return c;
}

void RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    v = mx;
    // Black has no largest channel to divide by, so its saturation is 0.
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue, and d would be a zero divisor below.
    if (d <= 0) {
        h = 0;
        return;
    }
    float hh;
    if (mx == c.r) hh = (c.g - c.b) / d;
    else if (mx == c.g) hh = 2 + (c.b - c.r) / d;
    else hh = 4 + (c.r - c.g) / d;
    // The red case can be negative: magenta (1, 0, 1) gives -1, so -1/6, which wraps to about
    // 0.83.
    h = Mathf::Repeat(hh / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

}  // namespace sky
