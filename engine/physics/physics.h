#pragma once
// 2D physics over Box2D: bodies, colliders, contacts, queries, layers.
//
// Implemented:
//   - RigidBody2D: dynamic, kinematic, static; velocity, angular velocity, damping,
//     gravity scale, constraints (frozen rotation, frozen axes), continuous detection,
//     forces, torque and impulses, mass and centre of mass, MovePosition/MoveRotation
//     (arriving at the next step), simulation switched off (out of contacts and
//     queries, transform free to move).
//   - Transform sync: a transform write reaches Box2D before the next step or query
//     (changes are noticed through the transform's version counter); poses are
//     written back after each step.
//   - Colliders: box (with rounded edges), circle, capsule (box plus two circles),
//     polygon (any simple outline, split into convex pieces), edge chain; offset and
//     size follow the world scale (absolute sizes, mirrored offsets, z ignored), a
//     degenerate shape leaves the world until valid; trigger and enabled flags;
//     bounds; child colliders as fixtures of the nearest ancestor body, rebuilt when
//     their pose relative to it changes or they move under another body.
//   - 32 layers with a collision matrix (by number or by sky::Layers name),
//     per-body and per-collider exclusions, IgnoreCollision between two colliders.
//   - Contacts read after the step and dispatched in pair order: trigger and
//     collision enter, stay, exit with points and normals; the engine's own pass for
//     trigger pairs between two non-dynamic bodies; exits when a collider is
//     disabled or destroyed or its body stops simulating. Objects holding only
//     physics components are not called.
//   - Physics2D queries into caller buffers: ray casts, point/circle/box/capsule
//     overlaps, circle/box/capsule casts and collider casts (exact, no skin; a start
//     inside reports distance 0), closest point, touch tests, mouse-up delivery.
//   - PlatformEffector2D: one-way platforms with a swappable collider mask.
// Not yet:
//   - joints, shared physics materials, composite colliders, effectors other than
//     the platform, sleeping (bodies stay awake so resting contacts stay live),
//     interpolation (kept as a setting for rendering to read), polygon outlines
//     with collinear runs or holes.
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/rigid_body_2d.h"
