#include "engine/render/pipeline.h"

namespace sky {

VolumeOverride* PostProcessVolume::Find(const std::string& name) {
    for (auto& o : overrides)
        if (o.name == name) return &o;
    return nullptr;
}

VolumeOverride& PostProcessVolume::Add(const std::string& name) {
    if (VolumeOverride* o = Find(name)) return *o;
    overrides.push_back({name, true, {}});
    return overrides.back();
}

}  // namespace sky
