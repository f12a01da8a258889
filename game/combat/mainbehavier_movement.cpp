// Mainbehavier: pulls and the camera feedback of a landed hit.
#include <cmath>

#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/render/attack_sense.h"

void Mainbehavier::getgather(float angle, float strength) {
    const float s = strength / (restriction + 1);
    const sky::Vec2 pull{std::cos(angle) * s, std::sin(angle) * s};
    sky::RigidBody2D* body = rb.Get();
    const sky::Vec2 current = body ? body->velocity() : velocity;
    velocity = {current.x + pull.x, current.y + pull.y};
    if (body) body->SetVelocity(velocity);
    Force += pull.x;
}

void Mainbehavier::CameraEffect() {
    if (cameraeffect == 0) return;
    PauseT = 1.2f * cameraeffect + 1;
    Shakestr = 0.01f * cameraeffect;
    AttackSense* sense = AttackSense::Instance();
    if (!sense) return;
    sense->camerashake(0.01f * cameraeffect + 0.08f, Shakestr + 0.05f);
    sense->hitpause(PauseT);
}
