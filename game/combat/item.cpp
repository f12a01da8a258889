/*
 * Sets the horizontal velocity to Force after the base step has decayed it.
 */
#include "game/combat/item.h"

#include "engine/physics/rigid_body_2d.h"

void Item::PhysicsStep() {
    Mainbehavier::PhysicsStep();
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityX(Force);
}
