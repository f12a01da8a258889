/*
 * Turns floats into bounded cell indices and remembers cells as 64-bit keys in a hash set.
 */
#include "game/robin/pixel_cells.h"

#include "engine/core/mathf.h"

namespace {
constexpr float kCellBound = 1073741824.0f;  // 2^30
}

int RobinPixelCells::N(float v) {
    // The negated test also catches NaN, which compares false with everything, and sends it to 0.
    if (!(v > -kCellBound)) return v != v ? 0 : -static_cast<int>(kCellBound);
    if (!(v < kCellBound)) return static_cast<int>(kCellBound);
    return sky::Mathf::RoundToInt(v);
}

uint64_t RobinPixelCells::Key(int cx, int cy) {
    // Going through uint32_t stops a negative cy from spreading sign bits over cx: (1, -1) gives
    // 0x00000001FFFFFFFF.
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

RobinPixelCells::RobinPixelCells(int capacity) {
    if (capacity > 0) m_cells.reserve(static_cast<size_t>(capacity));
}

bool RobinPixelCells::Add(int cx, int cy) { return m_cells.insert(Key(cx, cy)).second; }

bool RobinPixelCells::Contains(int cx, int cy) const { return m_cells.count(Key(cx, cy)) != 0; }
