#pragma once
// A visual effect's exposed values: a bag of named float properties that
// components set ("Direction") and an effect's look reads. No graph runs here;
// the effect's particles and sprites read what they need.
#include <map>
#include <string>

#include "engine/core/component.h"

namespace sky {

class VisualEffect : public Behaviour {
    SKY_COMPONENT(VisualEffect)

public:
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    // The value, or the fallback when it was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return m_floats.contains(name); }

private:
    std::map<std::string, float> m_floats;
};

}  // namespace sky
