/*
 * Lists the address of each link slot as it is constructed, in a function-local static so that
 * slots built during static initialisation find the list ready.
 */
#include "engine/core/link_slot.h"

namespace sky {

namespace {
std::vector<const LinkSlotBase*>& Registry() {
    static std::vector<const LinkSlotBase*> slots;
    return slots;
}
} // namespace

LinkSlotBase::LinkSlotBase(std::string_view name) : m_name(name) {
    Registry().push_back(this);
}

const std::vector<const LinkSlotBase*>& LinkSlotBase::All() {
    return Registry();
}

} // namespace sky
