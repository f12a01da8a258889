/*
 * Opens a chest once and drives its clip by hand: OpenChest sets the state and applies the first
 * pose, then FrameStep samples onward until the clip ends.
 */
#include "game/stages/chest.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/stages/interactive_editor.h"
#include "game/team/gamemanager.h"

SKY_DEFINE_METHODS(Chest, sky::Behaviour, SKY_METHOD(Chest, OpenChest))

void Chest::OpenChest() {
    if (m_opened || !openingAnimation) return;
    m_opened = true;
    if (auto* point = gameObject()->GetComponent<InteractiveEditor>()) point->SetEnabled(false);
    AdvanceOpening(0);
}

void Chest::AdvanceOpening(float deltaTime) {
    if (!m_opened || !openingAnimation) return;
    // Negative steps count as zero and the time stops at the clip's length: 0.9 + 0.2 s in a 1 s
    // clip gives 1.
    openingTime = std::min(openingTime + std::max(deltaTime, 0.0f), openingAnimation->length());
    openingAnimation->SampleAnimation(*gameObject(), openingTime);
}

void Chest::FrameStep() {
    if (gamemanager::IsGameplayPaused() || !m_opened || !openingAnimation) return;
    if (openingTime < openingAnimation->length()) AdvanceOpening(sky::Time::DeltaTime());
}
