/*
 * Prepares a mark for its role at creation and runs the boss-room lock. Door marks fix their
 * doorInfo, while other marks sort their direct children into the lists a room is captured from. A
 * lock moves from waiting to active when the player enters and to triggered once its box holds no
 * enemy. The flags active and triggered carry that state between the trigger and the physics step.
 */
#include "game/stages/rougelike/point.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

void Point::CreationStep() {
    if (BossRoomDetection) {
        // Without a box EnemyInside answers false, so an active lock would open at the next
        // physics step.
        Room = gameObject()->GetComponent<sky::BoxCollider2D>();
        ShowDoors(false);
    }
    if (!isDoor) CollectChildren();
    if (isDoor) {
        // The shift comes before doorInfo reads the position: in an unrotated, unscaled template a
        // door at x 7 is recorded at 8.
        if (doorDir == DoorInfo::DoorDir::right) transform()->Translate({1, 0, 0});
        doorInfo = DoorInfo(doorDir, transform()->localPosition());
    }
}

void Point::CollectChildren() {
    for (sky::Transform* child : transform()->children()) {
        sky::SceneObject* o = child->gameObject();
        // The tests are independent, so a lock that also carries the Environment tag lands in both
        // lists.
        if (o->CompareTag(kEnvironmentTag) || o->CompareTag(kEnemyTag)) Environment.emplace_back(o);
        if (o->CompareTag(kEnemyPointTag)) EnemyPoint.emplace_back(o);
        const Point* lock = o->GetComponent<Point>();
        if (lock && lock->BossRoomDetection) BossRoom.emplace_back(o);
    }
}

void Point::ShowDoors(bool shown) {
    for (const sky::Ref<sky::Transform>& d : Door)
        if (sky::Transform* t = d.Get()) t->gameObject()->SetActive(shown);
}

void Point::TriggerEntered(sky::Collider2D& other) {
    if (!BossRoomDetection || triggered || !other.CompareTag(kPlayerTag)) return;
    active = true;
    ShowDoors(true);
}

bool Point::EnemyInside() const {
    const sky::Collider2D* box = Room.Get();
    if (!box) return false;
    const sky::Bounds2D b = box->bounds();
    // Every collider in the box: the buffer grows until the answer fits, so a
    // crowd of wall boxes cannot hide the last enemy.
    std::vector<sky::Collider2D*> hits(128);
    // A full buffer may mean a cut-off answer, so exactly 128 hits are asked for again with 256
    // slots.
    int n = 0;
    while ((n = sky::Physics2D::OverlapBox({b.center.x, b.center.y}, {b.size().x, b.size().y}, 0, hits)) >=
           static_cast<int>(hits.size()))
        hits.resize(hits.size() * 2);
    for (int i = 0; i < n && i < static_cast<int>(hits.size()); ++i)
        if (hits[static_cast<size_t>(i)] && hits[static_cast<size_t>(i)]->CompareTag(kEnemyTag)) return true;
    return false;
}

void Point::PhysicsStep() {
    if (!BossRoomDetection || !active || triggered) return;
    if (EnemyInside()) return;
    active = false;
    triggered = true;
    ShowDoors(false);
}

void Point::RemapRefs(sky::RefRemap& remap) {
    remap(TopLeft, DownRight, Room);
    remap(Door);
    remap(Environment, EnemyPoint, BossRoom);
}
