#pragma once
// KindCast<T>(p): what dynamic_cast<T*>(p) answers, without paying for the
// hierarchy walk on every call. Component look-ups run thousands of times a
// frame over the same few dozen concrete classes, so the answer for each
// (concrete class, T) pair is worked out once with dynamic_cast and kept as the
// offset of the T inside that class (or "not a T"); after that a look-up is a
// typeid read, a small hash probe and an add. The engine runs on one thread,
// so the tables are plain statics.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace sky {
namespace detail {

class KindCastTable {
public:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    // The offset stored for this concrete class, or false when it is not known yet.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (!m_slots) return false;
        for (size_t i = Hash(type) & m_mask;; i = (i + 1) & m_mask) {
            const Slot& s = m_slots[i];
            if (s.type == type) {
                offset = s.offset;
                return true;
            }
            if (!s.type) return false;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type) {
        const auto v = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<size_t>((v >> 4) ^ (v >> 12));
    }
    void Grow();
    Slot* m_slots = nullptr;  // never freed: one small table per target class for the whole run
    size_t m_mask = 0;
    size_t m_count = 0;
};

}  // namespace detail

template <class T, class B>
T* KindCast(B* p) {
    static_assert(std::is_polymorphic_v<B>);
    if constexpr (std::is_base_of_v<T, B>) {
        return p;
    } else {
        if (!p) return nullptr;
        static detail::KindCastTable table;
        const std::type_info* type = &typeid(*p);
        std::ptrdiff_t offset;
        if (!table.Find(type, offset)) {
            T* t = dynamic_cast<T*>(p);
            offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p)
                       : detail::KindCastTable::kNotA;
            table.Add(type, offset);
            return t;
        }
        if (offset == detail::KindCastTable::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + offset);
    }
}

template <class T, class B>
const T* KindCast(const B* p) {
    return KindCast<T>(const_cast<B*>(p));
}

}  // namespace sky
