/*
 * Holds the process-wide table from hook name to type-erased function that backs the header's
 * typed templates. Its transparent comparison lets a look-up use a string_view without building a
 * string.
 */
#include "engine/core/hooks.h"

#include <map>

#include "engine/core/log.h"

namespace sky {

namespace {
std::map<std::string, std::any, std::less<>>& Table() {
    static std::map<std::string, std::any, std::less<>> table;
    return table;
}
}  // namespace

void Hooks::Store(std::string_view name, std::any fn) { Table()[std::string(name)] = std::move(fn); }
void Hooks::Remove(std::string_view name) {
    auto it = Table().find(name);
    if (it != Table().end()) Table().erase(it);
}
bool Hooks::Has(std::string_view name) { return Table().find(name) != Table().end(); }
void Hooks::ReportSignature(std::string_view name) {
    Log::ErrorOnce("hook:" + std::string(name), "hook " + std::string(name) + " is set with another signature");
}
// The pointer goes to the map's own node: adding other hooks leaves it valid, removing this one
// does not.
const std::any* Hooks::Lookup(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace sky
