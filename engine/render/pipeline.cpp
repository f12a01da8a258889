/*
 * Keeps a volume's ordered list of shared overrides, found by name but inserted and removed by
 * pointer identity.
 */
#include "engine/render/pipeline.h"

namespace sky {

VolumeOverride* PostProcessVolume::Find(const std::string& name) {
    for (auto& o : overrides)
        if (o && o->name == name) return o.get();
    return nullptr;
}

VolumeOverride& PostProcessVolume::Add(const std::string& name) {
    // References handed out survive growth of the list, because the vector holds pointers to
    // separately allocated overrides.
    if (VolumeOverride* o = Find(name)) return *o;
    overrides.push_back(std::make_shared<VolumeOverride>(VolumeOverride{name, true, {}}));
    return *overrides.back();
}

void PostProcessVolume::Insert(const std::shared_ptr<VolumeOverride>& o) {
    if (!o) return;
    for (auto& have : overrides)
        if (have == o) return;
    overrides.push_back(o);
}

void PostProcessVolume::Remove(const VolumeOverride* o) {
    std::erase_if(overrides, [o](const std::shared_ptr<VolumeOverride>& have) { return have.get() == o; });
}

}  // namespace sky
