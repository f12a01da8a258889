#include "game/enemies/ronova/ronova_mask_library.h"

#include "engine/assets/resources.h"
#include "engine/render/material.h"

std::shared_ptr<RonovaMaskLibrary> RonovaMaskLibrary::cached;

std::shared_ptr<RonovaMaskLibrary> RonovaMaskLibrary::LoadDefault() {
    if (cached) return cached;
    // A miss is not kept: the asset may be registered later, and the resource
    // catalog answers a repeated miss with one hash probe.
    cached = sky::Resources::Load<RonovaMaskLibrary>(kResourcePath);
    return cached;
}

bool RonovaMaskLibrary::IsUsable() const {
    return alphaMaterial && additiveMaterial && scorch && smoke && smokeAlt && slash && slashAlt && flame && circle &&
           twirl && spark && glow;
}
