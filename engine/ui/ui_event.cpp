/*
 * Delivers one scene-bound UI call by looking the method up by name on its target.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/engine.h"

namespace sky::detail {

void InvokePersistent(const PersistentCall& call, const CallArg& dynamicArg) {
    Component* target = call.target.Get();
    if (!target) {
        // A target that was never set is skipped silently; only one that was set and has gone is
        // reported.
        if (call.target.IsSet())
            Log::Warning("UI event: the target of \"" + call.methodName + "\" is gone; call skipped");
        return;
    }
    const CallArg& arg = call.dynamic ? dynamicArg : call.argument;
    // Starts true so that a call that throws inside Guard, and so never assigns it, isn't also
    // reported as a missing method.
    bool found = true;
    Engine::Current().Guard(target, call.methodName.c_str(), [&] { found = target->CallByName(call.methodName, arg); });
    if (!found)
        Log::WarningOnce(std::string("UIEvent.") + target->TypeName() + "." + call.methodName,
                         std::string("UI event: ") + target->TypeName() + " has no method \"" + call.methodName + "\"",
                         target);
}

}  // namespace sky::detail
