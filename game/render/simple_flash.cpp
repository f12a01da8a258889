#include "game/render/simple_flash.h"

#include "engine/core/time.h"

void SimpleFlash::SelfStart() { m_started = true; }

void SimpleFlash::Flash() {
    m_remaining = duration;  // a new flash restarts the running one
    ++m_flashCount;
}

void SimpleFlash::FrameStep() {
    if (m_remaining > 0) m_remaining -= sky::Time::DeltaTime();
}
