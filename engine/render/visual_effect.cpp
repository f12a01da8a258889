/*
 * Reads a named float without adding an entry for unknown names.
 */
#include "engine/render/visual_effect.h"

namespace sky {

float VisualEffect::GetFloat(const std::string& name, float fallback) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

}  // namespace sky
