#pragma once
// Named screen filters: each preset switches on its own colour adjustments,
// bloom and vignette overrides of the post-processing volume, plus UI images
// (a photo frame for a flashback). One manager per scene; buttons call
// ApplyFilter("name") and ClearFilter by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"

namespace sky {
class Image;
class PostProcessVolume;
struct VolumeOverride;
}  // namespace sky

class FilterManager : public sky::Behaviour {
    SKY_COMPONENT(FilterManager)
    SKY_METHODS();

public:
    struct FilterData {
        std::string filterName;
        // Any may be missing. The preset owns them; they sit in the volume while its manager lives.
        std::shared_ptr<sky::VolumeOverride> colorAdjustments, bloom, vignette;
        std::vector<sky::Ref<sky::Image>> enableUIImages;
    };
    struct UIEffect {
        std::string name;
        sky::Ref<sky::Image> targetImage;
    };

    // The first manager; a later copy destroys its own object.
    static FilterManager* Instance;

    // The volume the presets switch; the render module's own when left unset.
    sky::PostProcessVolume* globalVolume = nullptr;
    std::vector<UIEffect> allUIEffects;
    std::vector<FilterData> filters;
    std::map<std::string, FilterData> filterDict;

    void ApplyFilter(std::string filterName);
    void ClearFilter();

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void AllOff();
    bool m_owner = false;  // this copy is the instance and put the presets into the volume
};
