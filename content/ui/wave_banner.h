#pragma once
// The wave banner of the HUD: a dark framed plate across the upper middle,
// the big wave number on the left, the title and the caption beside it,
// hidden until the wave stage shows it. Laid out in the HUD's reference units
// (content/ui/hud_box.h), so it needs a parent under the HUD's scaler.
//
//   WaveStartBanner* banner = content::BuildWaveBanner(hud->transform());
class WaveStartBanner;
namespace sky {
class Transform;
}

namespace content {

inline constexpr const char* kWaveBannerName = "WaveBanner";

WaveStartBanner* BuildWaveBanner(sky::Transform* parent);

}  // namespace content
