/*
 * Configure stores the path and references and builds the line; each FrameStep then turns the
 * elapsed time into an eased tip position, strikes what lies between the last tip and the new one,
 * and redraws the beam. Damage follows the tip alone: the drawn line between origin and tip is not
 * tested. The path may shift while a target is tracked, and the rift is shifted with it.
 * hitTargets lasts for the whole sweep and keeps a creature from being struck twice. Configure has
 * to run before the first frame, because a beam without owner or origin destroys itself there.
 */
#include "game/heroes/himeko/himeko_sweep_laser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/curve.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/heroes/himeko/owner_strike.h"
#include "game/team/controlable.h"

namespace {
// Counted in colliders, not creatures: a creature with several colliders in reach takes several
// slots of one query.
constexpr int kQueryCapacity = 64;
constexpr int kOrderAboveOwner = 40;

sky::Vec2 PlanarOf(const sky::Transform& t) {
    const sky::Vec3 p = t.position();
    return {p.x, p.y};
}
}  // namespace

void HimekoSweepLaser::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(owner, origin, rift, trackedTarget, line);
}

void HimekoSweepLaser::DestroyedStep() {
    // The renderer lets go of the material before this component drops its own share of it.
    if (sky::LineRenderer* l = line.Get()) l->SetSharedMaterial(nullptr);
    runtimeMaterial.reset();
}

void HimekoSweepLaser::Configure(Controlable* source, sky::Transform* beamOrigin, sky::Vec2 endpointStart,
                                 sky::Vec2 endpointEnd, HimekoRift* linkedRift, float duration,
                                 float linkedDamageMultiplier, bool slowStart, Mainbehavier* target) {
    pathStart = endpointStart;
    pathEnd = endpointEnd;
    // Starting at the path's start makes the first frame's damage sweep cover the path from its
    // very beginning.
    previousTip = endpointStart;
    useSlowStart = slowStart;
    // The floor keeps elapsed / sweepDuration finite when a zero or negative duration is passed.
    sweepDuration = std::max(duration, 0.01f);
    damageMultiplier = linkedDamageMultiplier;
    rift = linkedRift;
    trackedTarget = target;
    owner = source;
    origin = beamOrigin;
    // Runs after the references are set: InitializeLine reads the owner for sorting, and DrawBeam
    // needs both the line and the origin.
    InitializeLine();
    DrawBeam(endpointStart);
}

void HimekoSweepLaser::InitializeLine() {
    sky::LineRenderer* l = gameObject()->GetOrAddComponent<sky::LineRenderer>();
    line = l;
    runtimeMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, "HimekoSweepLaser.Beam");
    l->SetSharedMaterial(runtimeMaterial);
    l->useWorldSpace = true;
    l->SetPositionCount(2);
    // The beam has no width until the first FrameStep sets one, so the line drawn by Configure
    // does not show.
    l->widthMultiplier = 0;
    // Position 0 is the origin end, so the beam widens toward its tip: with maxWidth 0.5 it peaks
    // at 0.04 wide at the origin and 0.5 at the tip.
    l->widthCurve = sky::AnimationCurve({sky::Keyframe{0, 0.08f, 0, 1.6f}, sky::Keyframe{1, 1, 0, 0}});
    l->startColor = {1, 0.25f, 0.05f, 1};
    l->endColor = {1, 0.9f, 0.35f, 0.95f};
    l->numCapVertices = 0;
    const Controlable* body = owner.Get();
    const auto* look = body ? body->gameObject()->GetComponent<sky::SpriteRenderer>() : nullptr;
    if (look) l->SetSortingLayerID(look->sortingLayerID());
    l->sortingOrder = (look ? look->sortingOrder : 0) + kOrderAboveOwner;
}

sky::Vec2 HimekoSweepLaser::TargetCenter(const Mainbehavier& creature) {
    const auto* c = creature.gameObject()->GetComponent<sky::Collider2D>();
    if (c && c->enabled()) {
        const sky::Vec3 centre = c->bounds().center;
        return {centre.x, centre.y};
    }
    return PlanarOf(*creature.transform());
}

// Maps linear time to path progress. At a = 0.5 the slow start with exponent 3 gives 0.125, while
// the default ease-out gives 0.75. The exponent is held at 1 or more, so a slow start is at worst
// linear.
float HimekoSweepLaser::Progress(float a) const {
    return useSlowStart ? std::pow(a, std::max(slowStartAcceleration, 1.0f)) : 1 - (1 - a) * (1 - a);
}

void HimekoSweepLaser::FollowTarget() {
    const Mainbehavier* t = trackedTarget.Get();
    if (!t || !t->gameObject()->activeInHierarchy() || !t->enabled() || t->health <= 0) return;
    // Both ends move by the same shift, so length and direction stay and the midpoint lands on the
    // target: a path from x 0 to 4 with the target at x 5 shifts by 3 and becomes 3 to 7.
    // previousTip is not shifted, so the next damage sweep also covers the ground the path jumped
    // over.
    const sky::Vec2 shift = TargetCenter(*t) - (pathStart + pathEnd) * 0.5f;
    pathStart += shift;
    pathEnd += shift;
    if (HimekoRift* r = rift.Get()) r->TranslateSweep(shift);
}

void HimekoSweepLaser::FrameStep() {
    if (finished) return;
    if (!owner || !origin) {
        finished = true;
        sky::Destroy(gameObject());
        return;
    }
    elapsed += sky::Time::DeltaTime();
    const float a = std::clamp(elapsed / sweepDuration, 0.0f, 1.0f);
    const float progress = Progress(a);
    FollowTarget();
    // Measured on eased progress, not time: tracking ends at about 29% of the duration with the
    // ease-out and 79% with a slow start of exponent 3.
    if (progress >= 0.5f) trackedTarget = nullptr;
    const sky::Vec2 tip = pathStart + (pathEnd - pathStart) * std::clamp(progress, 0.0f, 1.0f);
    DamageAlongSweep(previousTip, tip);
    previousTip = tip;
    if (!owner || !origin) return;  // a hit may end the owner
    DrawBeam(tip);
    // The width follows linear time, zero at both ends and full at a = 0.5; the 0.65 power fattens
    // the flanks, so a sine of 0.5 gives about 0.64. The inner max matters at a = 1, where
    // rounding can make the sine slightly negative and pow would return NaN.
    if (sky::LineRenderer* l = line.Get())
        l->widthMultiplier = std::pow(std::max(std::sin(sky::kPi * a), 0.0f), 0.65f) * std::max(maxWidth, 0.0f);
    if (HimekoRift* r = rift.Get()) r->Reveal(progress);
    if (a >= 1) {
        // Keeps the frames during the linger from damaging or moving anything.
        finished = true;
        sky::Destroy(gameObject(), kLinger);
    }
}

void HimekoSweepLaser::DrawBeam(sky::Vec2 tip) {
    sky::LineRenderer* l = line.Get();
    const sky::Transform* from = origin.Get();
    if (!l || !from) return;
    const sky::Vec2 o = PlanarOf(*from);
    l->SetPosition(0, {o.x, o.y, 0});
    l->SetPosition(1, {tip.x, tip.y, 0});
}

void HimekoSweepLaser::DamageAlongSweep(sky::Vec2 from, sky::Vec2 to) {
    const sky::Vec2 d = to - from;
    // Below 0.01 units of movement there is no dependable cast direction, so a plain overlap at
    // the tip replaces the circle cast.
    if (d.SqrLength() <= 1e-4f) {
        std::array<sky::Collider2D*, kQueryCapacity> found{};
        const int n = sky::Physics2D::OverlapCircle(to, kSweepRadius, found, sky::QueryFilter::All());
        for (int i = 0; i < n; ++i) TryDamage(found[static_cast<size_t>(i)]);
        return;
    }
    std::array<sky::RaycastHit2D, kQueryCapacity> hits{};
    const float distance = d.Length();
    const int n =
        sky::Physics2D::CircleCastAll(from, kSweepRadius, d / distance, hits, distance, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) TryDamage(hits[static_cast<size_t>(i)].collider);
}

// The owner is resolved again for each collider because an earlier hit in the same loop may have
// ended it. The creature's id is recorded before the strike, so its other colliders, which lead to
// the same parent, are turned away.
void HimekoSweepLaser::TryDamage(sky::Collider2D* collider) {
    Controlable* source = owner.Get();
    if (!collider || collider->IsDestroyed() || !source || !collider->gameObject()->CompareTag(source->Enemy)) return;
    Mainbehavier* creature = collider->gameObject()->GetComponentInParent<Mainbehavier>();
    if (!creature || !hitTargets.insert(creature->GetInstanceID()).second) return;
    gunner::StrikeForOwner(*source, *creature, {damageMultiplier, 2, 1, Mainbehavier::hitmode::q轻击});
}
