#pragma once
// The volume's built-in overrides, applied in software to a camera's finished
// world image before the screen overlays: "ColorAdjustments" (postExposure in
// stops, contrast and saturation -100..100, colorFilter.r/g/b), "Bloom"
// (threshold, intensity, tint.r/g/b: a small blur of the bright pass added
// back) and "Vignette" (color.r/g/b, intensity, smoothness, center.x/y).
// Every active override runs, in the volume's order; inactive ones and other
// names are skipped, so a volume with all of them off leaves the image as it was.
#include <string>

namespace sky {

class PostProcessVolume;
class RenderTexture;
struct Rect;
struct VolumeOverride;

class PostProcessing {
public:
    static void Apply(const PostProcessVolume& volume, RenderTexture& target, const Rect& region);
    // The named value of an override, or the fallback when it holds none.
    static float Value(const VolumeOverride& o, const std::string& name, float fallback);
};

}  // namespace sky
