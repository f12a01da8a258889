#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace sky {

// One started routine: the top coroutine, the innermost one currently waiting,
// and its owner.
struct RoutineEntry {
    Ref<Component> owner;
    Ref<Object> ownerObject;
    Routine top;
    Routine::Handle leaf;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace sky
