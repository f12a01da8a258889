#pragma once
// The cell grid of the procedural pixel effects. A cell coordinate is a value
// taken to the nearest whole number with halves going to the even neighbour
// (N(2.5) = 2, N(3.5) = 4), and a ring remembers the cells it has emitted so
// that none is drawn twice.
#include <cstdint>
#include <unordered_set>

class RobinPixelCells {
public:
    // Nearest whole number, halves to even; values beyond about a billion
    // cells are held at that bound, so a runaway radius cannot overflow.
    static int N(float v);
    // Both coordinates packed into one key.
    static uint64_t Key(int cx, int cy);

    explicit RobinPixelCells(int capacity = 0);
    // True when the cell was not emitted yet (and is now).
    bool Add(int cx, int cy);
    bool Contains(int cx, int cy) const;
    void Clear() { m_cells.clear(); }
    int Count() const { return static_cast<int>(m_cells.size()); }

private:
    std::unordered_set<uint64_t> m_cells;
};
