// RonovaBoss: phase two, the target and facing, the after-frame movement of
// the body (glide, dashes, hover, drift), the ground queries, stagger and
// parry, and the bookkeeping of the cast's hazards.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "game/render/cameramain.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(sky::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// These layers stop the body in Glide and Dash. The ground queries use floorMask instead, so the
// two can differ.
uint32_t SolidLayers() { return sky::Layers::Mask({"Ground", "Building"}); }
}  // namespace

// This happens once, guarded by m_phaseTwo, and a health share exactly equal to phaseTwoHealth
// already triggers it. The MaxHealth test comes first because the share divides by it.
void RonovaBoss::StepPhaseTwo() {
    ::Enemy* e = Enemy();
    if (m_phaseTwo || e->MaxHealth <= 0 || e->health / e->MaxHealth > phaseTwoHealth) return;
    // The flag has to be set before UpdatePhaseMusic at the end, which reads it to choose the
    // tune.
    m_phaseTwo = true;
    phaseOpening = PhaseOpening::Teleport;
    sky::Log::Info("Ronova enters phase two at frame " + std::to_string(sky::Time::FrameCount()), this);
    RevealIntro();
    introOutro = 0;
    EndIntroCamera();
    Interrupt(false);
    UpdatePhaseMusic();
}

// The present target is kept while it is active and within engagementDistance, even if another is
// nearer, so the boss does not flicker between two heroes. Otherwise the nearest living candidate
// is taken, or null if none is in reach.
sky::SceneObject* RonovaBoss::FindTarget() const {
    const ::Enemy* e = Enemy();
    if (!e) return nullptr;
    const sky::Vec2 here = Position2();
    auto distance = [&](const sky::SceneObject& o) {
        const sky::Vec3 p = o.transform()->position();
        return Length({p.x - here.x, p.y - here.y});
    };
    sky::SceneObject* target = e->Target.Get();
    if (target && target->activeInHierarchy() && distance(*target) <= engagementDistance) return target;
    // The member is qualified because inside the class Enemy the plain name Enemy means the class
    // itself. An empty tag falls back to Player.
    const std::string& tag = e->Mainbehavier::Enemy.empty() ? std::string("Player") : e->Mainbehavier::Enemy;
    sky::SceneObject* best = nullptr;
    // Starting from engagementDistance makes it the search limit as well. The comparison is
    // strict, so a candidate exactly at that distance is not picked up, though a present target
    // there is kept.
    float bestDistance = engagementDistance;
    for (sky::SceneObject* o : sky::FindAllWithTag(tag)) {
        // The tagged object may be a child of the one that carries the health, hence the search
        // through its parents.
        const Mainbehavier* m = o->GetComponentInParent<Mainbehavier>();
        if (!m || m->health <= 0) continue;
        const float d = distance(*o);
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

// Offsets up to 0.3 leave the facing alone, which stops the sprite from flipping back and forth
// when the target is almost directly below.
void RonovaBoss::Face(float dx) {
    if (std::fabs(dx) <= 0.3f) return;
    ::Enemy* e = Enemy();
    e->direction = dx >= 0 ? 1.0f : -1.0f;
    if (sky::SpriteRenderer* s = sprite.Get()) s->flipX = e->direction < 0;
}

// Idle turns towards the target and the three travelling skills turn along their path. In the
// remaining cases the last facing holds, so other casts do not turn halfway through.
void RonovaBoss::UpdateFacing() {
    if (!sprite.Get()) return;
    const ::Enemy* e = Enemy();
    const sky::SceneObject* target = e->Target.Get();
    if (m_stage == Stage::Idle && target) {
        Face(target->transform()->position().x - Position2().x);
        return;
    }
    if (hasCurrent && (current.skill == Skill::R08Birds || current.skill == Skill::R09Dash ||
                       current.skill == Skill::R10Teleport))
        Face(dashEnd.x - dashStart.x);
}

// Rigid body and transform are both written so that they agree within the frame. The depth is read
// first and kept, because p has none.
void RonovaBoss::PlaceBody(sky::Vec2 p) {
    const float z = transform()->position().z;
    if (sky::RigidBody2D* rb = body.Get()) rb->SetPosition(p);
    transform()->SetPosition({p.x, p.y, z});
}

// Movers are tried in order of precedence: the glide, the teleport's standstill, the dash, and
// last hover with sideways drift. Each of the first three returns when it holds the body, so two
// movers never work against each other in one frame.
void RonovaBoss::AfterFrameStep() {
    DrawPhaseCircle();
    ::Enemy* e = Enemy();
    if (!ready || !e || e->health <= 0 || !CanAdvance()) return;
    UpdateFacing();
    const float dt = sky::Time::DeltaTime();
    sky::RigidBody2D* rb = body.Get();
    if (repositioning && Glide(dt)) return;
    // Hover sets the vertical speed directly, so gravity and the walking force are kept at zero
    // here.
    if (rb) rb->SetGravityScale(0);
    e->WalkForce = 0;
    if (RonovaEffect* skirt = castSkirt.Get()) {
        const sky::Vec2 p = CastSkirtPosition();
        skirt->transform()->SetPosition({p.x, p.y, 0});
    }
    if (RonovaEffect* symbol = castSymbol.Get()) {
        const sky::Vec2 p = CastSymbolPosition();
        symbol->transform()->SetPosition({p.x, p.y, 0});
    }
    // The body is held still until Recovery; falling through to Hover would give it a vertical
    // speed in the middle of the teleport.
    if (hasCurrent && current.skill == Skill::R10Teleport && m_stage != Stage::Recovery) {
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    if (Dash()) return;
    Hover();
    if (introCameraPushed) FollowWithCamera(transform());
    const bool judging = hasCurrent && current.skill == Skill::R07Judgment &&
                         (m_stage == Stage::Windup || m_stage == Stage::Active);
    if (judging) {
        const sky::Vec2 p = Position2();
        // The sideways glide runs at up to 16 units a second, so 8 units take half a second.
        // Clamping the remaining distance to one step lets it land on judgmentX without
        // overshooting.
        const float step = 16 * dt;
        PlaceBody({p.x + std::clamp(judgmentX - p.x, -step, step), p.y});
        Cameramain* cam = Cameramain::instance.Get();
        // The camera is turned to the anchor only while the boss heads the target list, so a
        // target put ahead of it keeps the view.
        if (cam && !cam->Tlist.empty() && cam->Tlist.front().Get() == transform())
            FollowWithCamera(judgmentCameraAnchor.Get() ? judgmentCameraAnchor.Get() : transform());
    }
    const sky::SceneObject* target = e->Target.Get();
    if (m_stage == Stage::Idle && target) {
        const sky::Vec2 p = Position2();
        const float dx = target->transform()->position().x - p.x;
        float x = p.x;
        // The boss drifts only when the target is more than 5 away sideways, and otherwise stays
        // where it is. The clamp to the arena applies either way.
        if (std::fabs(dx) > 5) x += (dx > 0 ? 1.0f : -1.0f) * driftSpeed * dt;
        x = std::clamp(x, home.x - arenaHalfWidth, home.x + arenaHalfWidth);
        PlaceBody({x, p.y});
    }
}

// The phase-two glide; true while it holds the body this frame.
bool RonovaBoss::Glide(float deltaTime) {
    repositionTimer += deltaTime;
    const float t = Clamp01(repositionTimer / std::max(repositionDuration, 0.05f));
    // This is a smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way
    // and half the time covers half.
    const float s = Clamp01(3 * t * t - 2 * t * t * t);
    sky::Vec2 goal = repositionFrom + (repositionTo - repositionFrom) * s;
    // The sweep starts where the body is now, not at repositionFrom, so it tests just this frame's
    // step.
    const sky::Vec2 from = Position2();
    const sky::Vec2 delta = goal - from;
    const float distance = Length(delta);
    bool blocked = false;
    // A step this short has no usable direction, and normalising it would divide by almost zero.
    if (distance > 1e-5f) {
        sky::RaycastHit2D hit = sky::Physics2D::BoxCast(from, {0.75f, 1.45f}, 0, delta * (1 / distance), distance,
                                                        sky::QueryFilter::Layers(SolidLayers()));
        // Triggers do not block. On a solid hit only x is taken from the box's stopping place; the
        // height stays that of the glide.
        if (hit && !hit.collider->isTrigger()) {
            goal.x = hit.centroid.x;
            blocked = true;
        }
    }
    if (sky::RigidBody2D* rb = body.Get()) {
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
    }
    PlaceBody(goal);
    // A wall ends the glide early. The ground is read again at the new place because Hover
    // measures its height from groundY.
    if (t >= 1 || blocked) {
        repositioning = false;
        groundY = GroundAt(goal).y;
    }
    // The last step also reports true, so Hover takes over from the next frame on.
    return true;
}

// The dashes of R08Birds and R09Dash; true while one holds the body.
bool RonovaBoss::Dash() {
    if (m_stage != Stage::Active || !hasCurrent ||
        (current.skill != Skill::R08Birds && current.skill != Skill::R09Dash))
        return false;
    const bool birds = current.skill == Skill::R08Birds;
    // R08Birds is driven by birdLerp, whereas R09Dash derives its progress from the time since the
    // windup ended.
    const float p = birds ? birdLerp : Clamp01((elapsed - current.windup) / std::max(current.active, 0.01f));
    // The birds ease in and out, while R09Dash follows a power curve: with dashAcceleration 2,
    // half the time covers a quarter of the way.
    const float s = birds ? Clamp01(p * p * (3 - 2 * p)) : Clamp01(std::pow(p, dashAcceleration));
    const sky::Vec2 goal = dashStart + (dashEnd - dashStart) * s;
    const sky::Vec2 from = Position2();
    const sky::Vec2 delta = goal - from;
    const float distance = Length(delta);
    sky::Vec2 at = goal;
    if (distance > 1e-5f) {
        sky::RaycastHit2D hit = sky::Physics2D::BoxCast(from, {0.75f, 1.6f}, 0, delta * (1 / distance), distance,
                                                        sky::QueryFilter::Layers(SolidLayers()));
        // The body stops at the obstacle but the dash runs on. Each later frame sweeps again from
        // there towards the advancing goal until the stage changes.
        if (hit) at = hit.centroid;
    }
    PlaceBody(at);
    if (sky::RigidBody2D* rb = body.Get()) rb->SetVelocity({0, 0});
    // In R09Dash the body stays hidden for the first 85% of the time and shows again for the rest.
    if (!birds) SetBirdBodyHidden(p < 0.85f);
    if (RonovaEffect* bird = birdEffect.Get()) {
        bird->transform()->SetPosition({at.x, at.y, 0});
        bird->SetBirdTravel(p, dashEnd - dashStart);
    }
    return true;
}

void RonovaBoss::Hover() {
    const bool judgment = hasCurrent && current.skill == Skill::R07Judgment;
    // The lift applies in every stage of the judgment except Idle and Recovery, so entering
    // Recovery brings the boss back down.
    const float lift = judgment && m_stage != Stage::Idle && m_stage != Stage::Recovery ? judgmentLift : 0;
    // The sine is a bob of 0.08 either way that repeats about every 3.1 seconds of game time.
    const float target = groundY + hoverHeight + lift + 0.08f * std::sin(2 * sky::Time::GameTime());
    const float c = judgment ? 16.0f : 4.0f;
    // Speed is six times the remaining height, capped at 4, or at 16 in the judgment. One unit off
    // gives 4 normally and 6 in the judgment. The sideways speed is zeroed because PlaceBody does
    // that movement.
    if (sky::RigidBody2D* rb = body.Get())
        rb->SetVelocity({0, std::clamp((target - Position2().y) * 6, -c, c)});
}

void RonovaBoss::FollowWithCamera(sky::Transform* target) const {
    Cameramain* cam = Cameramain::instance.Get();
    sky::VirtualCamera* vcam = cam ? cam->cm.Get() : nullptr;
    if (!vcam) return;
    vcam->follow = target;
    vcam->lookAt = nullptr;
}

void RonovaBoss::RepositionPhaseTwo() {
    sky::RigidBody2D* rb = body.Get();
    if (!m_phaseTwo || !CanAdvance() || !rb) return;
    const sky::Vec2 p = Position2();
    // The first choice is backwards, against the direction the boss is facing.
    const float d = Enemy()->direction >= 0 ? -1.0f : 1.0f;
    const float lo = home.x - arenaHalfWidth + 0.8f, hi = home.x + arenaHalfWidth - 0.8f;
    float goal = std::clamp(p.x + d * phaseTwoReposition, lo, hi);
    // When the arena's end leaves less than 40% of the wanted distance, the other side is taken.
    // With a distance of 5 and only 1 free behind, 1 < 2 sends the boss forwards.
    if (std::fabs(goal - p.x) < 0.4f * phaseTwoReposition) goal = std::clamp(p.x - d * phaseTwoReposition, lo, hi);
    if (std::fabs(goal - p.x) < 0.2f) return;
    repositionFrom = p;
    repositionTo = {goal, p.y};
    repositionTimer = 0;
    repositioning = true;
    if (RonovaEffect* trail = Decoration(RonovaEffect::Shape::Trail, p, {2.4f, 0.8f})) trail->FadeOut(0.35f);
    PlayEffectSound(birdGatherSound, 0.45f);
}

// The ray starts 5 above the higher of the point and home, so a point below the floor still finds
// it. If nothing is hit, groundY answers once the boss is ready; before that the ground is
// estimated from its own height.
sky::Vec2 RonovaBoss::GroundAt(sky::Vec2 point) const {
    const float top = std::max(point.y, home.y) + 5;
    sky::RaycastHit2D hit =
        sky::Physics2D::Raycast({point.x, top}, {0, -1}, 25, sky::QueryFilter::Layers(floorMask));
    if (hit) return {point.x, hit.point.y};
    if (ready) return {point.x, groundY};
    return {point.x, transform()->position().y - hoverHeight};
}

// The middle is that of the camera's confining shape when there is one, and home.x otherwise, so
// the boss stands centred in the view even if its home does not.
sky::Vec2 RonovaBoss::ArenaCenterGround() const {
    float x = home.x;
    Cameramain* cam = Cameramain::instance.Get();
    sky::VirtualCamera* vcam = cam ? cam->cm.Get() : nullptr;
    auto* confiner = vcam ? vcam->gameObject()->GetComponent<sky::CameraConfiner2D>() : nullptr;
    if (confiner && confiner->boundingShape2D.Get()) x = confiner->boundingShape2D->bounds().center.x;
    return GroundAt({x, groundY});
}

void RonovaBoss::OnEnemyStaggerStarted() {
    RevealIntro();
    introOutro = 0;
    EndIntroCamera();
    // Released hazards are moved to the detached list before the cast is interrupted, and the
    // stage is set after it so that Staggered is the value that remains.
    KeepReleasedHazards();
    Interrupt(false);
    m_stage = Stage::Staggered;
    if (HasAnimatorState(StaggerState)) animator->Play(StaggerState, 0, 0);
}

void RonovaBoss::OnEnemyStaggerEnded() { idle = idleInterval; }

// Only R02Feathers answers to a parry. It also takes back the detached hazards and earns the
// player a pause half again as long as usual, set after the interruption so that it stands.
void RonovaBoss::OnAttackParried(bool) {
    if (!hasCurrent || current.skill != Skill::R02Feathers) return;
    CancelDetachedHazards();
    Interrupt(false);
    idle = 1.5f * idleInterval;
}

void RonovaBoss::ClearHazards(bool fade) {
    std::vector<sky::Ref<RonovaHazard>> list;
    // The member list is emptied before any hazard is told to end, so a change to hazards during
    // these calls cannot disturb the loop.
    list.swap(hazards);
    for (const sky::Ref<RonovaHazard>& h : list) {
        RonovaHazard* hazard = h.Get();
        if (!hazard) continue;
        if (fade)
            hazard->Retire(false);
        else
            hazard->Cancel();
    }
}

void RonovaBoss::CancelDetachedHazards() {
    std::vector<sky::Ref<RonovaHazard>> list;
    list.swap(detachedHazards);
    for (const sky::Ref<RonovaHazard>& h : list)
        if (RonovaHazard* hazard = h.Get()) hazard->Cancel();
}

void RonovaBoss::RemoveDeadEntries() {
    std::erase_if(detachedHazards, [](const sky::Ref<RonovaHazard>& h) { return !h.Get(); });
}

// This decides what outlives an interrupted cast. Once the windup is over, hazards still waiting
// to strike are kept too; during the windup only those already activated are. Hazards that follow
// the boss stay behind and share the cast's fate.
void RonovaBoss::KeepReleasedHazards() {
    RemoveDeadEntries();
    const bool pastRelease = hasCurrent && m_stage != Stage::Windup;
    for (const sky::Ref<RonovaHazard>& h : hazards) {
        RonovaHazard* hazard = h.Get();
        if (!hazard || hazard->Detached() || hazard->FollowsOwner() || !hazard->gameObject()->activeSelf()) continue;
        if (!pastRelease && !hazard->Activated()) continue;
        hazard->Detach();
        detachedHazards.push_back(h);
    }
    // Entries are erased after the loop, which is still walking this list, and each detached
    // hazard then belongs to one list only.
    std::erase_if(hazards, [](const sky::Ref<RonovaHazard>& h) { return h.Get() && h->Detached(); });
}

// The body has to be shown before the lists are cleared, since SetBirdBodyHidden works through
// them and would otherwise find nothing to restore.
void RonovaBoss::RestoreBirdBody() {
    SetBirdBodyHidden(false);
    birdEffect = nullptr;
    birdGather = nullptr;
    teleportArrival = nullptr;
    teleportMoved = teleportRevealed = false;
    birdBody.clear();
    birdBodyEnabled.clear();
}

void RonovaBoss::SetBirdBodyHidden(bool hidden) {
    for (size_t i = 0; i < birdBody.size(); ++i) {
        sky::SpriteRenderer* r = birdBody[i].Get();
        if (!r) continue;
        // Showing brings back the recorded state by index, so a renderer that was off before stays
        // off. One without a record is switched on.
        r->SetEnabled(hidden ? false : (i < birdBodyEnabled.size() ? birdBodyEnabled[i] : true));
    }
}
