/*
 * Derives both the walking direction and the walk frame from one clock fed by the frame's delta
 * time, so both hold still while that delta is zero.
 */
#include "content/scenes/sirin_ult_trial_walker.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"

namespace content {

void SirinUltTrialWalker::FrameStep() {
    m_clock += sky::Time::DeltaTime();
    // With 1.2 seconds a turn, a clock of 1.3 gives 1, an odd count, so it walks left.
    const int turns = static_cast<int>(m_clock / turnSeconds);
    m_direction = turns % 2 == 0 ? 1.0f : -1.0f;
    if (auto* body = gameObject()->GetComponent<sky::RigidBody2D>()) body->SetVelocityX(m_direction * speed);
    auto* look = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (!look) return;
    look->flipX = m_direction < 0;
    if (!frames.empty()) {
        const auto n = static_cast<size_t>(std::floor(m_clock / frameSeconds)) % frames.size();
        look->SetSprite(frames[n]);
    }
}

}  // namespace content
