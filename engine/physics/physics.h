#pragma once
// 2D physics over Box2D: bodies, colliders, contacts, queries, layers.
//
// Implemented:
//   - RigidBody2D: dynamic, kinematic, static; velocity, angular velocity, damping,
//     gravity scale, constraints (frozen rotation, frozen axes), continuous detection,
//     forces, torque and impulses, mass and centre of mass, MovePosition/MoveRotation,
//     simulation switched off (out of contacts and queries), sleep and wake.
//   - Colliders: box (with rounded edges), circle, capsule, polygon (any simple outline),
//     edge chain; offset and size follow the world scale, a degenerate shape leaves the
//     world until valid; trigger and enabled flags; bounds; child colliders as fixtures
//     of the nearest ancestor body, rebuilt when their pose relative to it changes.
//   - 32 layers with a collision matrix, per-body and per-collider exclusions,
//     IgnoreCollision between two colliders.
//   - Contacts buffered during the step and dispatched after it in a stable order:
//     trigger and collision enter, stay, exit; the engine's own overlap pass for
//     trigger pairs between two non-dynamic bodies; exits when a collider leaves.
//   - Physics2D queries into caller buffers: ray casts, point/circle/box/capsule
//     overlaps, circle/box/capsule casts and collider casts, closest point, touch tests.
//   - PlatformEffector2D: one-way platforms with a swappable collider mask.
// Not yet:
//   - joints, physics materials as shared assets, composite colliders, effectors other
//     than the platform, interpolation (kept as a setting for rendering to read).
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/rigid_body_2d.h"
