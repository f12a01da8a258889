#pragma once
// The Ronova effects' content: the mask library asset "RonovaFxMaskLibrary"
// built from the code-drawn artwork, and the domain-burst template that the
// boss hands its domain hazards.
#include <memory>

class RonovaMaskLibrary;

namespace content {

inline constexpr const char* kRonovaDomainBurstTemplate = "Ronova/DomainBurst";

// The library asset, the burst template and the effects' programs and resets.
void RegisterRonovaFx();

// A fresh library from the artwork (every sprite, both materials, 25 frames).
std::shared_ptr<RonovaMaskLibrary> MakeRonovaMaskLibrary();

// While withheld, the asset is made without artwork, as a build that lacks
// it would be: the effects warn once each and draw their geometry only. The
// resource catalog is one per process, so this is how a scene runs without
// the library without unregistering it for the others.
void SetRonovaFxLibraryWithheld(bool withheld);

}  // namespace content
