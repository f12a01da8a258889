#pragma once
// The reaction effect library "ElementReactionEffects": a drawn effect for every
// reaction (bursts of rings and sparks, the ice shell for "冻结", flames that
// last the burn for "燃烧", the electro arc for "感电") and the persistent looks
// of dendro cores ("绽放") and hyperbloom seekers ("超绽放").
namespace content {

// Registers the effect templates ("ReactionFx/<reaction>") and the library as
// the resource of its path.
void RegisterReactionEffects();

}  // namespace content
