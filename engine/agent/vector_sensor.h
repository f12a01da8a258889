#pragma once
// The observation vector of one decision.
#include <vector>

#include "engine/core/math.h"

namespace sky {

class VectorSensor {
public:
    // A value that is not a finite number is kept as 0 and counted (the agent
    // logs it once), so a policy never reads a NaN or an infinity.
    void AddObservation(float v);
    void AddObservation(int v) { AddObservation(static_cast<float>(v)); }
    void AddObservation(bool v) { AddObservation(v ? 1.0f : 0.0f); }
    void AddObservation(Vec2 v);
    void AddObservation(const Vec3& v);
    const std::vector<float>& values() const { return m_values; }
    int Count() const { return static_cast<int>(m_values.size()); }
    // Values that came in as NaN or an infinity since the last Clear.
    int NonFiniteCount() const { return m_nonFinite; }
    void Clear() {
        m_values.clear();
        m_nonFinite = 0;
    }
    // Pads with zeros or drops the surplus; true when the count already matched.
    bool FitTo(int size);

private:
    std::vector<float> m_values;
    int m_nonFinite = 0;
};

// One whole number per discrete branch.
struct ActionBuffers {
    std::vector<int> discrete;
    int Get(int branch) const {
        return branch >= 0 && branch < static_cast<int>(discrete.size()) ? discrete[static_cast<size_t>(branch)] : 0;
    }
};

}  // namespace sky
