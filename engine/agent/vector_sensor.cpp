/*
 * Collects observations, with the vector overloads passing each component through the float one so
 * that its finite check covers them too.
 */
#include "engine/agent/vector_sensor.h"

#include <cmath>

namespace sky {

void VectorSensor::AddObservation(float v) {
    if (!std::isfinite(v)) {
        ++m_nonFinite;
        v = 0;
    }
    m_values.push_back(v);
}

void VectorSensor::AddObservation(Vec2 v) {
    AddObservation(v.x);
    AddObservation(v.y);
}

void VectorSensor::AddObservation(const Vec3& v) {
    AddObservation(v.x);
    AddObservation(v.y);
    AddObservation(v.z);
}

// Compares before resizing: three values fitted to 4 gain a zero and return false.
bool VectorSensor::FitTo(int size) {
    if (size < 0) size = 0;
    const bool matched = Count() == size;
    m_values.resize(static_cast<size_t>(size), 0.0f);
    return matched;
}

}  // namespace sky
