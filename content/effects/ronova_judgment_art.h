#pragma once
// The frame sequences of the judgment's giant eye, drawn in code in the
// Ink, Wine and Red palette and registered as sprites "Frame_" + number
// under their resource paths: "judgment-eye" (48 frames 240 pixels wide,
// the eye's centre 8 pixels above the pivot: opening to half, the half-open
// loop, opening fully, the open loop), "judgment-rupture" (16 rings of the
// stage's wave radii around the pivot) and "judgment-iris" (16 frames of a
// slit iris).

namespace content {

// Registers the three sequences once; later calls do nothing.
void RegisterRonovaJudgmentArt();

}  // namespace content
