#pragma once
// Runs every brain at the camera-director point of each frame, also at time
// scale 0 (a zero step still applies stage callbacks and forced positions).
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace sky {

class CameraBrain;
class VirtualCamera;

class CameraDirectorModule final : public EngineModule {
public:
    void CameraDirector(float delta) override;
    void RegisterBrain(CameraBrain& b);
    void UnregisterBrain(CameraBrain& b);
    void RegisterCamera(VirtualCamera& v);
    const std::vector<Ref<VirtualCamera>>& cameras() const { return m_cameras; }
    uint64_t NextActivationSerial() { return ++m_serial; }

    Event<CameraBrain&> cameraUpdated;

private:
    std::vector<Ref<CameraBrain>> m_brains;
    std::vector<Ref<VirtualCamera>> m_cameras;
    uint64_t m_serial = 0;
};

}  // namespace sky
