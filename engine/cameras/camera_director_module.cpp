/*
 * Holds the brains and virtual cameras as handles and updates the enabled brains on each director
 * call. Dead brains are dropped after that loop, dead cameras when another camera registers, so
 * cameras() can still contain dead handles in between.
 */
#include "engine/cameras/camera_director_module.h"

#include <algorithm>

#include "engine/cameras/camera_brain.h"
#include "engine/core/time.h"

namespace sky {

void CameraDirectorModule::RegisterBrain(CameraBrain& b) {
    Ref<CameraBrain> r(&b);
    if (std::find(m_brains.begin(), m_brains.end(), r) == m_brains.end()) m_brains.push_back(r);
}

void CameraDirectorModule::UnregisterBrain(CameraBrain& b) {
    Ref<CameraBrain> r(&b);
    m_brains.erase(std::remove(m_brains.begin(), m_brains.end(), r), m_brains.end());
}

void CameraDirectorModule::RegisterCamera(VirtualCamera& v) {
    Ref<VirtualCamera> r(&v);
    m_cameras.erase(std::remove_if(m_cameras.begin(), m_cameras.end(), [](const auto& c) { return !c.Alive(); }),
                    m_cameras.end());
    if (std::find(m_cameras.begin(), m_cameras.end(), r) == m_cameras.end()) m_cameras.push_back(r);
}

void CameraDirectorModule::CameraDirector(float delta) {
    float unscaled = Time::UnscaledDeltaTime();
    // Loops over a copy, because an update may register or unregister a brain and so invalidate
    // iterators into m_brains.
    std::vector<Ref<CameraBrain>> list = m_brains;
    for (const Ref<CameraBrain>& r : list)
        if (CameraBrain* b = r.Get(); b && b->isActiveAndEnabled()) b->ManualUpdate(delta, unscaled);
    m_brains.erase(std::remove_if(m_brains.begin(), m_brains.end(), [](const auto& r) { return !r.Alive(); }),
                   m_brains.end());
}

}  // namespace sky
