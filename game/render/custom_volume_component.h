#pragma once
// Two blur parameters on the post-processing volume. Nothing reads them: the
// pixel blur takes its resolution from its renderer feature.
#include <algorithm>

#include "engine/render/pipeline.h"

struct ClampedFloatParameter {
    float value;
    float min;
    float max;
    ClampedFloatParameter(float v, float lo, float hi) : value(std::clamp(v, lo, hi)), min(lo), max(hi) {}
    void Set(float v) { value = std::clamp(v, min, max); }
};

class CustomVolumeComponent {
public:
    static constexpr const char* kName = "CustomVolumeComponent";
    ClampedFloatParameter horizontalBlur{0.05f, 0, 500};
    ClampedFloatParameter verticalBlur{0.05f, 0, 500};
    // Writes both values into the volume's override of this name.
    void AddTo(sky::PostProcessVolume& volume) const;
};
