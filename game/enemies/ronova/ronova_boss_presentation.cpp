// RonovaBoss: the phase-two circle and the defeat stage the death hook
// starts (the phase music and the lance pickups come here too).
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"
#include "game/enemies/ronova/ronova_phase_circle.h"
#include "game/team/gamemanager.h"

namespace {
constexpr sky::Color kPhaseCircleColour{0.76f, 0.58f, 1, 1};
constexpr float kPhaseCircleOpacity = 0.68f;
constexpr float kPhaseCircleTilt = -10;
constexpr sky::Vec3 kPhaseCircleScale{4.8f, 3.7f, 1};
constexpr sky::Vec3 kPhaseCircleOnBackdrop{0, 3, 0};
constexpr float kPhaseCircleHeightWithoutBackdrop = 9;
}  // namespace

void RonovaBoss::UpdatePhaseMusic() {}
void RonovaBoss::StopPhaseMusic() {}
void RonovaBoss::TickLancePickup() {}

std::shared_ptr<RonovaPhaseCircle> RonovaBoss::GetPhaseCircle() {
    if (phaseCircle && phaseCircle->Root()) return phaseCircle;
    sky::Transform* backdrop = phaseCircleBackdrop.Get();
    phaseCircle = RonovaPhaseCircle::Create(backdrop);
    sky::Transform* root = phaseCircle ? phaseCircle->Root() : nullptr;
    if (!root) return phaseCircle = nullptr;
    root->SetLocalEulerAngles({0, 0, kPhaseCircleTilt});
    root->SetLocalScale(kPhaseCircleScale);
    if (backdrop)
        root->SetLocalPosition(kPhaseCircleOnBackdrop);
    else
        root->SetPosition({home.x, groundY + kPhaseCircleHeightWithoutBackdrop, 0});
    return phaseCircle;
}

void RonovaBoss::DrawPhaseCircle() {
    const ::Enemy* e = Enemy();
    if (phaseOpening != PhaseOpening::Complete || !e || e->health <= 0 || DefeatPlaying()) return;
    if (const std::shared_ptr<RonovaPhaseCircle> circle = GetPhaseCircle())
        circle->Draw(sky::Time::DeltaTime(), kPhaseCircleColour, kPhaseCircleOpacity);
}

void RonovaBoss::DestroyPresentation() {
    if (sky::Transform* root = phaseCircle ? phaseCircle->Root() : nullptr) sky::Destroy(root->gameObject());
    phaseCircle = nullptr;
}

// The body stands still where the cinematic shows it: no animation, no
// physics, nothing to touch.
void RonovaBoss::FreezeForDefeat() {
    m_stage = Stage::Dead;
    if (sky::Animator* a = animator.Get()) a->SetEnabled(false);
    if (sky::RigidBody2D* rb = body.Get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
        rb->SetSimulated(false);
    }
    for (sky::Collider2D* c : gameObject()->GetComponentsInChildren<sky::Collider2D>())
        if (c->enabled()) c->SetEnabled(false);
}

bool RonovaBoss::PlayDefeatStage(sky::Camera* camera) {
    RevealIntro();
    introOutro = 0;
    EndIntroCamera();
    EndCrowSwarm();
    DisposeTornado();
    Interrupt(false);
    CancelDetachedHazards();
    FreezeForDefeat();
    StopPhaseMusic();
    const sky::Vec2 ground = ArenaCenterGround();
    PlaceBody({ground.x, ground.y + hoverHeight});
    std::shared_ptr<RonovaPhaseCircle> circle = phaseOpening == PhaseOpening::Complete ? GetPhaseCircle() : nullptr;
    phaseCircle = nullptr;  // the cinematic owns it now
    sky::Log::Info("Ronova's defeat cinematic begins at frame " + std::to_string(sky::Time::FrameCount()), this);
    defeatStage = RonovaDefeatStage::Create(this, gamemanager::instance.Get(), camera, defeatLance, ground, circle);
    return true;
}
