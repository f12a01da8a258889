#include "game/stages/one_way_platform.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/render/sprite_renderer.h"

sky::PlatformEffector2D* OneWayPlatform::Effector() const {
    if (auto* e = gameObject()->GetComponent<sky::PlatformEffector2D>()) return e;
    return gameObject()->GetComponentInChildren<sky::PlatformEffector2D>();
}

void OneWayPlatform::SetSortingOrder(int order) {
    sky::SceneObject* o = platform.Get();
    if (auto* sprite = o ? o->GetComponent<sky::SpriteRenderer>() : nullptr) sprite->sortingOrder = order;
}

void OneWayPlatform::FrameStep() {
    if (player) {
        SetSortingOrder(kFrontOrder);
        count = 0;
        return;
    }
    count += sky::Time::DeltaTime();
    if (count >= kFrontOrderDelay) SetSortingOrder(0);
}

// Hero bodies call this on every frame down is held. Each call promises the
// hero the next 0.4 s, so only the newest drop puts the mask back: an older
// drop restoring it would close the platform under a hero still holding down.
void OneWayPlatform::through() {
    sky::PlatformEffector2D* effector = Effector();
    SKY_FAIL_IF(!effector);  // a platform made without its effector
    effector->colliderMask = layerAfter;
    player = nullptr;
    SetSortingOrder(0);
    StartRoutine(DropRoutine(++m_dropSerial));
}

sky::Routine OneWayPlatform::DropRoutine(uint64_t serial) {
    co_await sky::Wait::Seconds(kDropSeconds);
    if (serial != m_dropSerial) co_return;
    resetcoll();
}

void OneWayPlatform::resetcoll() {
    m_restoredSerial = m_dropSerial;
    if (sky::PlatformEffector2D* effector = Effector()) effector->colliderMask = layerI;
}

// Deactivation ends the drop routine; the platform must not stay open for good.
void OneWayPlatform::DisabledStep() {
    if (Dropping()) resetcoll();
}
