/*
 * Switches preset looks on and off by name. CreationStep puts the overrides of the presets in
 * filters into the volume and indexes the presets in filterDict; from then on a change of filter
 * sets active flags and image objects, without inserting or removing. The dictionary holds copies,
 * but these share their override objects with filters, so AllOff can walk filters and still reach
 * what ApplyFilter switched on.
 */
#include "game/render/filter_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_module.h"
#include "engine/ui/graphic.h"

FilterManager* FilterManager::Instance = nullptr;

SKY_DEFINE_METHODS(FilterManager, sky::Behaviour, SKY_METHOD(FilterManager, ApplyFilter),
                   SKY_METHOD(FilterManager, ClearFilter))

namespace {
template <class F>
void EachOverride(const FilterManager::FilterData& f, F&& fn) {
    for (const auto* o : {&f.colorAdjustments, &f.bloom, &f.vignette})
        if (*o) fn(**o, *o);
}
}  // namespace

void FilterManager::CreationStep() {
    // A second copy returns before m_owner is set, so its DestroyedStep leaves the instance and
    // the volume alone.
    if (Instance && Instance != this) {
        sky::Destroy(gameObject());
        return;
    }
    Instance = this;
    m_owner = true;
    if (!globalVolume) globalVolume = &sky::Rendering().volume();
    for (const FilterData& f : filters) {
        filterDict.try_emplace(f.filterName, f);  // the first preset of a name wins
        EachOverride(f, [this](sky::VolumeOverride&, const std::shared_ptr<sky::VolumeOverride>& o) {
            globalVolume->Insert(o);
        });
    }
    AllOff();
}

void FilterManager::DestroyedStep() {
    if (!m_owner) return;
    if (Instance == this) Instance = nullptr;
    // The volume outlives the scene: the presets leave it with their manager.
    if (sky::Engine::TryCurrent() && globalVolume)
        for (const FilterData& f : filters)
            EachOverride(f, [this](sky::VolumeOverride& o, const auto&) { globalVolume->Remove(&o); });
}

void FilterManager::AllOff() {
    for (const FilterData& f : filters) EachOverride(f, [](sky::VolumeOverride& o, const auto&) { o.active = false; });
    // Images are hidden from this list, not from the presets, so a preset's image has to be listed
    // here too to go off again.
    for (const UIEffect& e : allUIEffects)
        if (sky::Image* image = e.targetImage.Get()) image->gameObject()->SetActive(false);
}

void FilterManager::ApplyFilter(std::string filterName) {
    auto it = filterDict.find(filterName);
    if (it == filterDict.end()) {
        sky::Log::Warning("Filter not found : " + filterName, this);
        return;
    }
    // Off before on, so presets don't stack and an override shared by the old and new preset ends
    // up on. An unknown name has returned by now and leaves the current filter showing.
    AllOff();
    EachOverride(it->second, [](sky::VolumeOverride& o, const auto&) { o.active = true; });
    for (const sky::Ref<sky::Image>& image : it->second.enableUIImages)
        if (sky::Image* i = image.Get()) i->gameObject()->SetActive(true);
}

void FilterManager::ClearFilter() { AllOff(); }

void FilterManager::RemapRefs(sky::RefRemap& remap) {
    for (UIEffect& e : allUIEffects) remap(e.targetImage);
    for (FilterData& f : filters)
        for (auto& image : f.enableUIImages) remap(image);
    // The dictionary's copies hold image references of their own; remapping filters alone would
    // leave ApplyFilter with the old ones.
    for (auto& [name, f] : filterDict)
        for (auto& image : f.enableUIImages) remap(image);
}
