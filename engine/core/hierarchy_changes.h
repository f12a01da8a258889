#pragma once
// How many times the shape of any object tree has changed in this process: a
// parent, a sibling order, an active flag, a component added or destroyed.
// Equal counts mean every tree still has the shape it had, so a cache of what
// sits above or below an object is still good (the UI keeps its ancestor
// look-ups and draw batches this way).
#include <cstdint>

namespace sky {

uint64_t HierarchyChangeCount();
// Called by the core wherever a tree's shape changes.
void CountHierarchyChange();

}  // namespace sky
