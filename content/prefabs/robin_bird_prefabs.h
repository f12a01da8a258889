#pragma once
// The summoned birds' templates: "Robin Bird 1" fires single notes ("Robin
// Note"), "Robin Bird 2" heals, "Robin Bird 3" fires drum rings ("Robin Drum
// Note"). Each is a kinematic body with a small box collider, a pixel bird on
// a child and `RobinSummonedBird` with the attack effect "Robin Bird Puff" (a
// short puff of coloured pixels).
namespace content {

inline constexpr const char* kRobinBirdTemplates[] = {"Robin Bird 1", "Robin Bird 2", "Robin Bird 3"};
inline constexpr const char* kRobinBirdPuffTemplate = "Robin Bird Puff";

// Registers the birds and the projectiles they fire; idempotent.
void RegisterRobinBirdContent();

}  // namespace content
