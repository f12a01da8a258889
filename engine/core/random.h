#pragma once
// The game's one random source, seedable so headless runs repeat.
//   Range(int a, int b)          a .. b-1 (b never comes out); a when b <= a
//   RangeInclusive(int a, int b) a .. b
//   Range(float a, float b)      a .. b, either end possible
//   Value()                      0 .. 1, both ends possible
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace sky {

// A small deterministic generator (xoshiro128**), also usable as a seeded object.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0x5EED) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [0, 1)
    double NextDouble() { return (NextU32() >> 8) * (1.0 / 16777216.0); }
    // [0, 1)
    float NextFloat() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // [a, b); a when b <= a
    int NextInt(int a, int b);
    // [a, b]; a when b < a
    int NextIntInclusive(int a, int b);

private:
    uint32_t m_s[4];
};

class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int a, int b);
    static int RangeInclusive(int a, int b);
    static float Range(float a, float b);
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    // A uniform element; null for an empty list.
    template <class T>
    static const T* TryPick(const std::vector<T>& items) {
        if (items.empty()) return nullptr;
        return &items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    // A uniform element of a list that must not be empty.
    template <class T>
    static const T& Pick(const std::vector<T>& items) {
        SKY_ASSERT(!items.empty());
        return *TryPick(items);
    }
    static RandomGenerator& Source();
};

}  // namespace sky
