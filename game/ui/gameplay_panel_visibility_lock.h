#pragma once
// Makes a panel hold one panel input lock for as long as it is shown.
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

class GameplayPanelVisibilityLock : public sky::Behaviour {
    SKY_COMPONENT(GameplayPanelVisibilityLock)

public:
    // Adds the lock to the panel unless it is none or has one already; attach
    // before showing the panel.
    static void AttachTo(sky::SceneObject* panel);
    void Release();
    bool acquired() const { return m_acquired; }

    void EnabledStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    bool m_acquired = false;
};
