/*
 * Adds the override and replaces its value list with the two clamped blurs.
 */
#include "game/render/custom_volume_component.h"

void CustomVolumeComponent::AddTo(sky::PostProcessVolume& volume) const {
    sky::VolumeOverride& o = volume.Add(kName);
    o.values = {{"horizontalBlur", horizontalBlur.value}, {"verticalBlur", verticalBlur.value}};
}
