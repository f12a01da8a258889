/*
 * Alternates between walking to a random point of the patrol and pausing, and throws only during
 * the pauses. `walkcd` picks the phase: at zero or below Patrol runs, above it Pause counts down.
 * A throw clears `walkable`, which freezes both phases until the clip event ability1 sets it again
 * and launches the ball. The patrol ends are read once, at the first frame, from marks that are
 * destroyed in the reading.
 */
#include "game/enemies/small/skitterling.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/small/small_enemy_moves.h"

SKY_DEFINE_METHODS(Skitterling, ::Enemy, SKY_METHOD(Skitterling, ability1));

std::unordered_map<int, float> Skitterling::s_markX;

void Skitterling::ResetMarks() { s_markX.clear(); }

void Skitterling::RemapRefs(sky::RefRemap& remap) {
    ::Enemy::RemapRefs(remap);
    remap(pointleft, pointright, energyball);
}

// A mark is read once and destroyed; a Skitterling that finds it destroyed
// takes the x its first reader stored. A mark nobody read gives this
// Skitterling's own x, so that end of the patrol stays where it stands.
float Skitterling::ReadMark(sky::Ref<sky::SceneObject>& mark, const char* which) {
    if (sky::SceneObject* o = mark.Get()) {
        const float x = o->transform()->position().x;
        // Stored before the object goes, since the map is all that a later reader of the same mark
        // can turn to.
        s_markX[mark.Id()] = x;
        sky::Destroy(o);
        return x;
    }
    if (auto it = s_markX.find(mark.Id()); mark.IsSet() && it != s_markX.end()) return it->second;
    sky::Log::WarningOnce(std::string("Skitterling.mark.") + which,
                          std::string("Skitterling: no patrol mark ") + which + "; that end of the patrol is where it stands",
                          this);
    return transform()->position().x;
}

void Skitterling::FirstFrameStep() {
    ::Enemy::FirstFrameStep();
    leftx = ReadMark(pointleft, "pointleft");
    leftx2 = ReadMark(pointright, "pointright");
    walking = false;
    walkable = true;
    walkcd = kPause;
}

void Skitterling::setdirection(sky::Vec2 v) {
    SmallEnemyMoves::Face(*this, turnaroundable, v.x, SmallEnemyMoves::kSkitterling);
}

// Behind an open panel it goes on patrolling and throwing; only a body that
// may not walk (staggered, mid-throw) stands still.
void Skitterling::PhysicsStep() {
    ::Enemy::PhysicsStep();
    if (!walkable) return;
    const float dt = sky::Time::DeltaTime();
    if (walkcd <= 0) {
        Patrol(dt);
    } else {
        Pause(dt);
    }
}

void Skitterling::Patrol(float dt) {
    sky::Animator* animator = SmallEnemyMoves::AnimatorOf(*this);
    if (!walking) {
        destination = {sky::Random::Range(leftx, leftx2), transform()->position().y};
        walking = true;
        if (animator) animator->SetBool(kWalking, true);
        setdirection(destination);
        Count = 0;
    }
    Mainbehavier::Move(speed);
    Count += dt;
    // A goal closer than 2.5 ends the walk in the very step that drew it; the time limit ends a
    // walk whose goal is out of reach, for instance behind an obstacle.
    if (std::fabs(destination.x - transform()->position().x) < kArrive || Count > kLongestWalk) EndWalk();
}

void Skitterling::EndWalk() {
    Count = 0;
    walkcd = kPause;
    walking = false;
    if (sky::Animator* animator = SmallEnemyMoves::AnimatorOf(*this)) animator->SetBool(kWalking, false);
    if (Target) setdirection(tp);
}

void Skitterling::Pause(float dt) {
    walkcd -= dt;
    // A negative `attackcd` means ready. After a throw that leaves `attackcount` above zero it
    // stays negative, so the next ball of the burst follows as soon as the body may walk again and
    // is still pausing.
    if (attackcd < 0 && Target) {
        if (sky::Animator* animator = SmallEnemyMoves::AnimatorOf(*this)) {
            animator->SetTrigger(kAttacking);
            animator->SetInteger(kAttackNumber, 1);
        }
        walkable = false;
        attackcount -= 1;
        if (attackcount <= 0) attackcd = kBurstCooldown;
        return;
    }
    if (attackcd >= 0) {
        // The cooldown runs only here, during pauses, so one that starts late in a pause carries
        // over into the next. Passing below zero draws the size of the next burst, once per
        // cooldown.
        attackcd -= dt;
        if (attackcd < 0) attackcount = sky::Random::RangeInclusive(1, 2);
    }
}

void Skitterling::ability1() {
    // Set ahead of the checks below, so the body resumes its patrol even when no ball can be made.
    walkable = true;
    sky::SceneObject* ballTemplate = energyball.Get();
    if (!ballTemplate) {
        sky::Log::WarningOnce("Skitterling.energyball", "Skitterling: no energy ball template; the throw throws nothing",
                              this);
        return;
    }
    const sky::Vec3 here = transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*ballTemplate, {here.x, here.y + kBallRise, 0});
    auto* ball = copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
    if (!ball) {
        sky::Log::WarningOnce("Skitterling.energyball.flight",
                              "Skitterling: the energy ball template carries no moving projectile", this);
        return;
    }
    if (Target) ball->facetotarget(Target.Get());
    // `ATKpercent` is in percent: 150 with an attack of 200 gives 300 damage.
    ball->setattribute(ATKpercent * 0.01f * ATK(), Mainbehavier::Enemy, gameObject()->name(), gameObject());
    // Drawn once and handed to both calls below, so the ball's status and its element agree.
    const Element element = getelement(sky::Random::RangeInclusive(1, 7));
    ball->setstatus("QX", kBallSpeed, direction, element);
    ball->changeelement(element);
}
