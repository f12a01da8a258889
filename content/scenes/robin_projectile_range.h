#pragma once
// "robin_projectile_range": the Robin projectiles on a fixed round, fired from
// the field hero (旅行者) at five still training dummies: on a floor with a
// step up and down and a slope, a plateau, and a wall taller than the notes'
// flight with a dummy behind it; one dummy has a second collider (a head
// block). The launcher (robin_range_launcher.h) writes the "robinRange"
// report: shots, hits and the dummies' health lost per projectile kind, the
// hits the dummy behind the wall took, the most hits one shot dealt the
// two-collider dummy and the most hits a charge-wave pair dealt one dummy.
namespace content {

inline constexpr const char* kRobinProjectileRangeSceneName = "robin_projectile_range";

void RegisterRobinProjectileRange();

}  // namespace content
