#pragma once
// The HUD binder of the current hero's bar and of the team frames.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class PlayerController : public sky::Behaviour {
    SKY_COMPONENT(PlayerController)

public:
    static sky::Ref<PlayerController> instance;  // the newest copy takes over, the older is disabled

    void CreationStep() override;
    void DestroyedStep() override;
    // Refreshes the team frames and the frame of that hero; nothing for none.
    void ReportCharacterHealth(sky::SceneObject* hero);
    int healthReports() const { return m_healthReports; }

private:
    int m_healthReports = 0;
};
