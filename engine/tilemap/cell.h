#pragma once
// A cell of a tile grid: whole-number column and row, usable as a hash key.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace sky {

struct Vec2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(const Vec2Int& o) const { return {x + o.x, y + o.y}; }
};

struct Vec2IntHash {
    size_t operator()(const Vec2Int& c) const {
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) | static_cast<uint32_t>(c.y);
        return std::hash<uint64_t>{}(key);
    }
};

// The painted part of a map: cells min .. min + size - 1; size 0 when empty.
struct CellBounds {
    Vec2Int min;
    Vec2Int size;
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    Vec2Int max() const { return {min.x + size.x - 1, min.y + size.y - 1}; }
};

}  // namespace sky
