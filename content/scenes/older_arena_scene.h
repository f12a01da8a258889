#pragma once
// "older_arena": the older heroes' arena on the shared trial-scene builder,
// with the roster [Dehya, ZhuJue, Amber], a block of the "Building" layer, a
// water pool, a one-way ledge, a sparring enemy that opens parry windows and
// the arena's waves of training enemies. Its tally (switches, each hero's
// skills and ultimates, parries, blades, decoys) goes into the run report.
namespace content {

inline constexpr const char* kOlderArenaSceneName = "older_arena";
// The same arena for the older heroes built on the body as its subclasses,
// KeQing, Venti, Traveler and NewBehaviourScript, with totems that put water
// and electro on the foes.
inline constexpr const char* kOlderHeroesArenaSceneName = "older_heroes_arena";

void RegisterOlderArenaScene();

}  // namespace content
