#pragma once
// The pyro hero `西琳`: the hero template "西琳" (animator mode: every state
// and clip event her kit plays, the mirror fragments "Left" and "Right",
// "Epivot" and "CMP", a forward and a wide domain hit volume), the frame-mode
// variant "西琳帧" whose animator has no controller and whose frame animator
// plays a drawn sheet, the trace hole and projectile, the
// star gauge widget, the stack badge, the badge font and the roster asset;
// beside the kit the ultimate's presentation with its canvas "必杀演出画布/魔镜",
// the body's copy "西琳贴图" and the portal.
namespace sky {
class SceneObject;
}
class SirinUltPresentation;

namespace content {

inline constexpr const char* kSirinTemplate = "西琳";
inline constexpr const char* kSirinFramesTemplate = "西琳帧";
inline constexpr const char* kSirinTraceHoleTemplate = "SirinTraceHole";
inline constexpr const char* kSirinTraceTemplate = "SirinTraceBullet";
inline constexpr const char* kSirinPortalTemplate = "SirinPortal";
inline constexpr const char* kSirinInfoPath = "Heroes/西琳";

void RegisterSirinContent();

// The ultimate's presentation on `hero`: the screen-space canvas
// "必杀演出画布" with its object "魔镜", and the component with its drawn art
// (the frame, the portal template, the cracks, the shard offsets, the slash).
SirinUltPresentation* AddSirinUltPresentation(sky::SceneObject& hero);

}  // namespace content
