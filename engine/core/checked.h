#pragma once
// Checked access for indices that come from content (clip-event ints, table
// entries): out of range gives null or the fallback and, for the logging forms,
// one error line per call site text; and whole numbers from content floats.
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace sky {

// Null when index is outside the container.
template <class C>
auto TryAt(C& container, long long index) -> decltype(&container[0]) {
    if (index < 0 || static_cast<size_t>(index) >= std::size(container)) return nullptr;
    return &container[static_cast<size_t>(index)];
}

// The whole part of a number that may come from content, as an int: NaN gives 0
// and a value beyond int's range its nearest end, where a plain cast would be
// undefined.
inline int SaturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

namespace detail {
void ReportIndex(std::string_view what, long long index, size_t size);
}

// Logs "<what>: index i outside 0..n-1" once per `what` and returns null.
template <class C>
auto CheckedAt(C& container, long long index, std::string_view what) -> decltype(&container[0]) {
    auto* p = TryAt(container, index);
    if (!p) detail::ReportIndex(what, index, std::size(container));
    return p;
}

// The element, or fallback with the same logging as CheckedAt.
template <class C, class T>
T CheckedValue(const C& container, long long index, T fallback, std::string_view what) {
    auto* p = CheckedAt(container, index, what);
    return p ? static_cast<T>(*p) : fallback;
}

}  // namespace sky
