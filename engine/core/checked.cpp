/*
 * Words the error for a bad index and logs it under a key without the index, so other bad indices
 * share it.
 */
#include "engine/core/checked.h"

namespace sky::detail {

void ReportIndex(std::string_view what, long long index, size_t size) {
    std::string text = std::string(what) + ": index " + std::to_string(index) +
                       (size == 0 ? std::string(" in an empty list")
                                  : " outside 0.." + std::to_string(static_cast<long long>(size) - 1));
    Log::ErrorOnce("index:" + std::string(what), text);
}

}  // namespace sky::detail
