/*
 * Spawns attack drones for a hero, aims and fires them, and removes them again. The owner
 * interface supplies the hero's body, the drone template and the actual shots, while this class
 * decides where drones go and when they shoot. In the ultimate a group is sent out and kept in
 * Drawns, moved near its aim, ordered to fire once, then handed to a burst routine that ends with
 * lasers and destroys the group. The crossing pair works apart from that list: each drone has a
 * routine that fires its volleys and destroys it. Drones can vanish during waits, so they are held
 * as references and looked up again before use.
 */
#include "game/heroes/himeko/drone_squadron.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/heroes/himeko/drown.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"
#include "game/team/controlable.h"

namespace {
sky::Vec2 PositionOf(const sky::SceneObject& o) { return gunner::Planar(*o.transform()); }
// A direction of 0 counts as facing right.
float FacingOf(const Controlable& body) { return body.direction >= 0 ? 1.0f : -1.0f; }

// A snapshot without the destroyed drones. The plain pointers are good only until the next wait,
// so routines must ask again after one.
std::vector<sky::SceneObject*> LiveOf(const std::vector<sky::Ref<sky::SceneObject>>& drones) {
    std::vector<sky::SceneObject*> live;
    for (const auto& d : drones)
        if (sky::SceneObject* o = d.Get()) live.push_back(o);
    return live;
}
// Where a drone sent at a target gathers: round the hero and above.
sky::Vec2 GatherPoint(sky::Vec2 hero) {
    // Sideways the spread goes equally far both ways; the height runs between its own low and high
    // bounds.
    return hero + sky::Vec2{sky::Random::Range(-DroneSquadron::kSpreadX, DroneSquadron::kSpreadX),
                            sky::Random::Range(DroneSquadron::kSpreadLow, DroneSquadron::kSpreadHigh)};
}
}  // namespace

std::vector<sky::SceneObject*> DroneSquadron::LiveDrawns() const { return LiveOf(Drawns); }

// Creates the drone at the hero and gives it a place to fly to and a point to aim at. It is not
// added to Drawns, so the caller decides how its life ends.
sky::SceneObject* DroneSquadron::SendDrawn(IDroneSquadronOwner& kit, sky::Vec2 position, sky::Vec2 aim) {
    Controlable* body = kit.SquadronBody();
    sky::SceneObject* prefab = kit.DroneTemplate();
    if (!body || !prefab) return nullptr;
    sky::SceneObject* hero = body->gameObject();
    sky::SceneObject* drone = sky::Instantiate(*prefab, hero->transform()->position());
    if (!drone) return nullptr;
    ++spawned;
    if (auto* mover = drone->GetComponent<Drown>()) {
        mover->distination = position;
        mover->targetposition = aim;
        // The rule says how ATKpercent is stored: 150 with the division and 1.5 without it both
        // turn an ATK of 200 into 300.
        const float percent = rules.armingPercentDivided ? body->ATKpercent / 100 : body->ATKpercent;
        mover->setattribute(body->ATK() * percent, body->Enemy, hero->name(), hero);
    }
    return drone;
}

void DroneSquadron::HimikoSendDrawn(IDroneSquadronOwner& kit, sky::Behaviour& runner) {
    Controlable* body = kit.SquadronBody();
    if (!body) return;
    const float facing = FacingOf(*body);
    const sky::Vec2 hero = PositionOf(*body->gameObject());
    // One pass per side. Facing right with a reach of 6, the first drone flies from 6 left of the
    // hero to 6 right, the second the other way.
    for (const float a : {kCrossingReach, -kCrossingReach}) {
        const sky::Vec2 to = hero + sky::Vec2{facing * a, kCrossingHeight};
        sky::SceneObject* drone = SendDrawn(kit, to, to);
        if (!drone) continue;
        // It starts on the far side, so it crosses over the hero.
        const sky::Vec2 from = hero + sky::Vec2{-facing * a, kCrossingHeight};
        // Has to follow SendDrawn, which puts every new drone on the hero.
        drone->transform()->SetPosition({from.x, from.y, 0});
        runner.StartRoutine(DrawnAttack(kit, static_cast<float>(kCrossingVolleys), drone));
    }
}

// Here time counts volleys, not seconds. Each wait is 2 / t, so 4 volleys come 0.5 s apart and the
// run takes about 2 s whatever the count.
sky::Routine DroneSquadron::DrawnAttack(IDroneSquadronOwner& kit, float time, sky::Ref<sky::SceneObject> drone) {
    const Controlable* body = kit.SquadronBody();
    // Taken once, so both the first and last volley slant the same way even if the hero turns in
    // between.
    const float d = body ? FacingOf(*body) : 1.0f;
    const float t = time;
    while (time > 0 && drone) {
        body = kit.SquadronBody();
        if (body) {
            const sky::Vec2 offset = PositionOf(*drone.Get()) - PositionOf(*body->gameObject());
            kit.SquadronShootBullet({2 * d, -5}, offset, kCrossingBulletFraction);
            kit.SquadronShootHomingBullet(offset, kCrossingHomingFraction);
        }
        // Asked again because the shots above call into the owner, and the drone may be gone by
        // now.
        if (drone) gunner::PlayImpact("发射", drone->transform()->position(), kEffectSeconds);
        co_await sky::Wait::Seconds(2 / t);
        time -= 1;
    }
    if (sky::SceneObject* o = drone.Get()) sky::Destroy(o);
}

// Returns how many drones were really made, and HimikoUlt gives up on 0. The gear effect plays
// even when there is no target.
int DroneSquadron::SendMultiDrawnToTarget(IDroneSquadronOwner& kit, int count) {
    Controlable* body = kit.SquadronBody();
    if (!body) return 0;
    const sky::Vec2 hero = PositionOf(*body->gameObject());
    sky::SceneObject* target = body->FindClosestTarget();
    gunner::PlayImpact("齿轮特效", body->transform()->position(), kGearEffectSeconds);
    if (!target) return 0;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        if (sky::SceneObject* drone = SendDrawn(kit, GatherPoint(hero), PositionOf(*target))) {
            // Only drones entered here take part in the ultimate's burst and its final clean-up.
            Drawns.push_back(drone);
            ++made;
        }
    }
    return made;
}

// The single drone is returned but not listed in Drawns, so the burst neither fires nor destroys
// it.
sky::SceneObject* DroneSquadron::SendDrawnToTarget(IDroneSquadronOwner& kit) {
    Controlable* body = kit.SquadronBody();
    if (!body) return nullptr;
    gunner::PlayImpact("齿轮特效", body->transform()->position(), kGearEffectSeconds);
    sky::SceneObject* target = body->FindClosestTarget();
    if (!target) return nullptr;
    return SendDrawn(kit, GatherPoint(PositionOf(*body->gameObject())), PositionOf(*target));
}

// Moves each drone to a random spot up to 5 to either side of its stored aim and 2 to 4 above it.
void DroneSquadron::ActivateDrawns(const std::vector<sky::Ref<sky::SceneObject>>& drones) {
    for (sky::SceneObject* o : LiveOf(drones)) {
        auto* mover = o->GetComponent<Drown>();
        if (!mover) continue;
        mover->distination =
            mover->targetposition + sky::Vec2{sky::Random::Range(-5.0f, 5.0f), sky::Random::Range(2.0f, 4.0f)};
        // Needs the new destination set first; the trail starts where the drone is now, not where
        // it was first sent.
        mover->StartNewTrail(PositionOf(*o), mover->distination, mover->controlPoint);
    }
}

// This first shot goes to the aim stored when the drone was sent. The burst started at the end
// uses AimOf, which prefers the hero's current target.
void DroneSquadron::CommandDrawnsToAttack(IDroneSquadronOwner& kit, sky::Behaviour& runner) {
    Controlable* body = kit.SquadronBody();
    for (sky::SceneObject* o : LiveDrawns()) {
        auto* mover = o->GetComponent<Drown>();
        if (!body || !mover) continue;
        const sky::Vec2 here = PositionOf(*o);
        kit.SquadronShootBullet(mover->targetposition - here, here - PositionOf(*body->gameObject()),
                                kBulletFraction);
        gunner::PlayImpact("冲击", o->transform()->position(), kEffectSeconds);
    }
    runner.StartRoutine(DrawnsShootBullet(kit, kBurstSeconds));
}

// Picks among all entries, dead ones included, so it can return null while other drones still fly.
// The callers test for that.
sky::SceneObject* DroneSquadron::RandomDrawn() const {
    if (Drawns.empty()) return nullptr;
    return Drawns[static_cast<size_t>(sky::Random::Range(0, static_cast<int>(Drawns.size())))].Get();
}

// The burst spends its budget by frame time but shoots every second frame.
sky::Routine DroneSquadron::DrawnsShootBullet(IDroneSquadronOwner& kit, float time) {
    // Each pass spends one frame of budget but lasts two: a budget of 1 s at 0.02 s a frame is
    // about 50 shots over 2 s.
    while (time > 0 && !Drawns.empty()) {
        time -= sky::Time::DeltaTime();
        CommandDrawnToAttack(kit, RandomDrawn());
        co_await sky::Wait::Frame();
        co_await sky::Wait::Frame();
    }
    // The list was emptied during the burst, so the lasers and the closing effect are skipped.
    if (Drawns.empty()) co_return;
    co_await sky::Wait::Seconds(0.1f);
    // Two separate picks, so the same drone may fire both lasers.
    CommandDrawnToLaser(kit, RandomDrawn());
    CommandDrawnToLaser(kit, RandomDrawn());
    co_await sky::Wait::Seconds(0.2f);
    // Looked up after the waits, since the hero or the target may have changed meanwhile.
    const Controlable* body = kit.SquadronBody();
    const sky::SceneObject* target = body ? body->CurrentTarget.Get() : nullptr;
    // Without a target the closing effect marks the aim of a drone still flying;
    // a destroyed drone has no aim to show.
    const std::vector<sky::SceneObject*> live = LiveDrawns();
    if (target) {
        gunner::PlayImpact("大齿轮特效", target->transform()->position(), kGearEffectSeconds);
    } else if (rules.closingFallbackToDrone && !live.empty()) {
        if (const auto* mover = live.front()->GetComponent<Drown>())
            gunner::PlayImpact("大齿轮特效", sky::Vec3{mover->targetposition.x, mover->targetposition.y, 0},
                               kGearEffectSeconds);
    }
    co_await sky::Wait::Seconds(0.1f);
    KillDrawns();
}

// Prefers the hero's current target, then the drone's stored aim. With neither it gives the
// drone's own position, which makes the shot direction zero.
sky::Vec2 DroneSquadron::AimOf(IDroneSquadronOwner& kit, sky::SceneObject& drone) const {
    const Controlable* body = kit.SquadronBody();
    if (const sky::SceneObject* target = body ? body->CurrentTarget.Get() : nullptr) return PositionOf(*target);
    const auto* mover = drone.GetComponent<Drown>();
    return mover ? mover->targetposition : PositionOf(drone);
}

void DroneSquadron::CommandDrawnToAttack(IDroneSquadronOwner& kit, sky::SceneObject* drone) {
    const Controlable* body = kit.SquadronBody();
    if (!drone || !body) return;
    const sky::Vec2 here = PositionOf(*drone);
    // The first vector points from drone to aim, the second places the drone relative to the hero.
    // Hero at (1, 0), drone at (3, 4), target at (8, 1): direction (5, -3), offset (2, 4).
    kit.SquadronShootBullet(AimOf(kit, *drone) - here, here - PositionOf(*body->gameObject()), kBulletFraction);
    gunner::PlayImpact("冲击", drone->transform()->position(), kEffectSeconds);
}

// A drone picked at random may have been destroyed by other means: nothing then.
void DroneSquadron::CommandDrawnToLaser(IDroneSquadronOwner& kit, sky::SceneObject* drone) {
    const Controlable* body = kit.SquadronBody();
    if (!drone || !body) return;
    const sky::Vec2 here = PositionOf(*drone);
    kit.SquadronShootLaser(AimOf(kit, *drone) - here, here - PositionOf(*body->gameObject()), kLaserFraction,
                           rules.laserCameraEffect);
    gunner::PlayImpact(rules.laserEffect, drone->transform()->position(), kEffectSeconds);
}

// Destroys from a snapshot and then clears the list, which also drops entries whose drones were
// already gone.
void DroneSquadron::KillDrawns(std::vector<sky::Ref<sky::SceneObject>>& drones) {
    for (sky::SceneObject* o : LiveOf(drones)) sky::Destroy(o);
    drones.clear();
}

// Drones are sent at 0 s, moved at 0.5 s and fire at 1 s; the hero is free at 2 s. The burst runs
// as its own routine on runner and is not waited for, so it can outlast this one.
sky::Routine DroneSquadron::HimikoUlt(IDroneSquadronOwner& kit, sky::Behaviour& runner) {
    // No body, target or template means no drones; the hero goes back to idle at once instead of
    // waiting out an empty ultimate.
    if (SendMultiDrawnToTarget(kit, rules.volleyDroneCount) == 0) {
        kit.SquadronReturnToIdle();
        co_return;
    }
    co_await sky::Wait::Seconds(0.5f);
    ActivateDrawns();
    co_await sky::Wait::Seconds(0.5f);
    CommandDrawnsToAttack(kit, runner);
    co_await sky::Wait::Seconds(1);
    kit.SquadronReturnToIdle();
}
