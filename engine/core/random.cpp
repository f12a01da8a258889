/*
 * Produces repeatable random numbers from a four-word state. Seed expands one 64-bit value into
 * that state, and each NextU32 call advances it. The static Random functions draw from one shared
 * generator, so an added or removed draw shifts the results of later ones.
 */
#include "engine/core/random.h"

#include <cmath>

namespace sky {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        m_s[i] = static_cast<uint32_t>(v);
        m_s[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t RandomGenerator::NextU32() {
    auto rotl = [](uint32_t v, int k) { return (v << k) | (v >> (32 - k)); };
    uint32_t result = rotl(m_s[1] * 5, 7) * 9;
    // Taken before m_s[1] changes, because the step needs the old value.
    uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 11);
    return result;
}

int RandomGenerator::NextInt(int a, int b) {
    if (b <= a) return a;
    // Widening to 64 bits first keeps the difference from overflowing for ranges such as INT_MIN
    // to INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
}

int RandomGenerator::NextIntInclusive(int a, int b) {
    if (b < a) return a;
    // Equal bounds give a span of 1 and still use up a draw, whereas NextInt returns early without
    // one.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
}

RandomGenerator& Random::Source() {
    static RandomGenerator g;
    return g;
}
void Random::Seed(uint64_t seed) { Source().Seed(seed); }
int Random::Range(int a, int b) { return Source().NextInt(a, b); }
int Random::RangeInclusive(int a, int b) { return Source().NextIntInclusive(a, b); }
float Random::Value() { return static_cast<float>(Source().NextU32()) / 4294967295.0f; }
float Random::Range(float a, float b) { return a + (b - a) * Value(); }
Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Points in the corners of the square are rejected and redrawn, so the number of draws
        // varies. The braces fix the order: x is drawn before y.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}
Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}

}  // namespace sky
