#pragma once
// Colour conversions: hex text as rich text writes it, bytes, HSV.
// No colour-space conversion happens anywhere: blending is in stored values.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace sky {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", any letter case. On failure out is
// left as it was and false comes back.
bool TryParseHtmlColor(std::string_view text, Color& out);
// "RRGGBB" / "RRGGBBAA", upper case, without the '#'; channels clamped to 0..1.
std::string ToHtmlRGB(const Color& c);
std::string ToHtmlRGBA(const Color& c);

// clamp01(v) x 255 to the nearest byte, halves to even.
uint8_t FloatToByte(float v);
// clamp01(v) x 255 with the fraction dropped.
uint8_t FloatToByteTruncated(float v);
Color32 ToColor32(const Color& c);
Color ToColor(Color32 c);

// Hue, saturation and value each in 0..1. With hdr false the result is clamped to 0..1.
Color HSVToRGB(float h, float s, float v, bool hdr = true);
void RGBToHSV(const Color& c, float& h, float& s, float& v);

}  // namespace sky
