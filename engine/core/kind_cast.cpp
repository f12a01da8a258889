/*
 * Adds entries to an open-addressed hash table keyed by type_info address; the slots it leaves
 * free are what end a probe for an unknown type.
 */
#include "engine/core/kind_cast.h"

namespace sky::detail {

void KindCastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Kept at most half full so a probe stays short.
    if ((m_count + 1) * 2 > m_mask + 1 || !m_slots) Grow();
    size_t i = Hash(type) & m_mask;
    while (m_slots[i].type && m_slots[i].type != type) i = (i + 1) & m_mask;
    if (!m_slots[i].type) ++m_count;
    m_slots[i] = {type, offset};
}

// A table of 32 holds 16 types; the 17th makes Add compare 34 with 32 and double it. Entries are
// added again because their slots depend on the mask.
void KindCastTable::Grow() {
    const size_t oldSize = m_slots ? m_mask + 1 : 0;
    const size_t newSize = oldSize ? oldSize * 2 : 32;
    Slot* old = m_slots;
    m_slots = new Slot[newSize];
    m_mask = newSize - 1;
    m_count = 0;
    for (size_t i = 0; i < oldSize; ++i)
        if (old[i].type) Add(old[i].type, old[i].offset);
    delete[] old;
}

}  // namespace sky::detail
