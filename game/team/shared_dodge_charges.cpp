/*
 * Keeps one pool of charges in statics, so a dash by any fielded hero draws on the same count.
 * TryConsume takes a charge and makes sure a clock exists, and the clock's frame step feeds
 * Advance, which refills the pool.
 */
#include "game/team/shared_dodge_charges.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace {
bool ClockPaused() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
}  // namespace

void SharedDodgeCharges::ResetCharges() {
    s_count = Capacity;
    s_recovery = 0;
    // Only the reference is dropped; the persistent object lives on, and CreateClock finds it
    // again by type.
    s_clock = nullptr;
}

void SharedDodgeCharges::CreateClock() {
    if (s_clock.Get()) return;
    if (auto* existing = sky::Engine::Current().FindObjectOfType<SharedDodgeCharges>()) {
        s_clock = existing;
        return;
    }
    sky::SceneObject* holder = sky::SceneObject::Create(kClockObjectName);
    sky::Scenes::DontDestroyOnLoad(holder);
    s_clock = holder->AddComponent<SharedDodgeCharges>();
}

bool SharedDodgeCharges::TryConsume(sky::SceneObject* actor) {
    if (!actor || ClockPaused()) return false;
    if (sky::Time::IsPlaying()) CreateClock();
    gamemanager* manager = gamemanager::instance.Get();
    // Only the hero on the field spends; a benched hero acting in the background
    // dashes for free.
    if (!manager || manager->player.Get() == actor) {
        if (s_count <= 0) return false;
        // Only the first spend from full restarts the timer. With spends at 0 s and 0.6 s, both
        // charges are back at 1.0 s.
        if (s_count >= Capacity) s_recovery = 0;
        --s_count;
    }
    // Granted to a benched hero as well, though it paid no charge.
    if (auto* body = actor->GetComponent<Mainbehavier>()) body->GrantContinuousAttackDodge(kContinuousAttackDodge);
    return true;
}

void SharedDodgeCharges::Advance(float deltaTime, bool paused) {
    if (paused || s_count > 1) return;
    s_recovery += std::max(deltaTime, 0.0f);
    while (s_count <= 1 && s_recovery >= RecoverySeconds) {
        s_recovery -= RecoverySeconds;
        // The cap matters when one charge is left: 1 + 2 is cut to 2.
        s_count = std::min(s_count + RecoveryAmount, Capacity);
    }
    // Surplus time is dropped at full: after a 1.3 s step the remaining 0.3 s does not count
    // towards the next refill.
    if (s_count > 1) s_recovery = 0;
}

void SharedDodgeCharges::FrameStep() {
    // Only the registered clock advances the pool; a second component would make it recover twice
    // as fast.
    if (s_clock.Get() != this) return;
    Advance(sky::Time::UnscaledDeltaTime(), ClockPaused());
}
