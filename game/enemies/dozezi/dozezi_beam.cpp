// The dragon's beam: aiming, firing with its strikes, tracking, the drawn
// line, its box and sparks, the rest between beams, and the head's turn.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/dozezi/dozezi.h"

namespace {
constexpr float kAimShare = 0.08f;
constexpr float kFrontHoldLow = -140, kFrontHoldHigh = -30;
constexpr float kTrackLow = -150, kTrackHigh = -30;
constexpr float kTrackSpeed = 30;  // degrees per second
constexpr float kWidthShare = 0.2f;
constexpr float kBoxShare = 0.9f;
constexpr float kRestAfter = 4;
constexpr float kReturnShare = 0.05f;
constexpr float kEndEffectLift = 0.5f;
constexpr int kStrikeParticles = 3;

sky::Vec2 Flat(sky::Vec3 v) { return {v.x, v.y}; }
sky::Vec2 Heading(float degrees) {
    const float r = degrees * sky::kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}
void Show(sky::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

sky::LineRenderer* Dozezi::Line() const {
    sky::SceneObject* beam = laser.Get();
    return beam ? beam->GetComponent<sky::LineRenderer>() : nullptr;
}

// Runs once per physics step of a beam attack: aiming until preparetime, then firing while
// laserattack is on and resting while it is off. A clip that switches the beam on early has to
// wait for the preparation to end. The beam angle is laserdirection plus laserdirectionextra: the
// first part is set while aiming, the second while tracking.
void Dozezi::shotinglaser(float preparetime, float attackinterval, float offset) {
    if (side && direction < 0) offset -= 180;
    const sky::Vec3 originAt = attackarea ? attackarea->transform()->position()
                                          : (head ? head->transform()->position() : transform()->position());
    const float aim = AimAngle(Flat(originAt));
    if (attackduration < preparetime) {
        // Has an effect in the front stance's first step; at the side turning is already locked
        // and Face has mirrored the dragon earlier in the step.
        rotate();
        // The short way round: a beam based at -180 never swings through the right.
        laserdirection += kAimShare * sky::Mathf::DeltaAngle(laserdirection, aim);
        // Clamped after each aiming step, so a target overhead or behind cannot pull the front
        // beam above -30 or past -140 degrees.
        if (!side) HoldFrontBeam();
    } else if (laserattack) {
        FireBeam(aim, attackinterval);
    } else {
        RestBeam();
    }
    TurnHead(offset);
}

// Without a target it returns the present beam angle, so the aim does not jump.
float Dozezi::AimAngle(sky::Vec2 origin) const {
    const sky::SceneObject* t = target.Get();
    if (!t) return laserdirection + laserdirectionextra;
    const sky::Vec2 to = Flat(t->transform()->position()) - origin;
    return sky::Mathf::Atan2Deg(to.y, to.x);
}

void Dozezi::HoldFrontBeam() { laserdirection = std::clamp(laserdirection, kFrontHoldLow, kFrontHoldHigh); }

void Dozezi::FireBeam(float aim, float attackinterval) {
    // Starts the sparks on the first firing step only; calling Play in each step could disturb a
    // running effect. StartAttack and RestBeam clear the flag for the next beam.
    if (!m_beamEffectsShown) {
        m_beamEffectsShown = true;
        for (sky::SceneObject* fx : {shooteffect.Get(), shooteffectend.Get()}) {
            Show(fx, true);
            if (auto* ps = fx ? fx->GetComponent<sky::ParticleSystem>() : nullptr) ps->Play();
        }
    }
    Enemy* body = maincode.Get();
    // Counts firing steps, not seconds. A strike leaves the count at 1 and the test passes again
    // at 9, so an interval of 8 strikes on every ninth step.
    if (body && count > attackinterval) {
        body->StartAttacking();
        count = 0;
        body->Startparticle(kStrikeParticles);
    }
    count += 1;
    if (body) body->camerashake(1);
    // Tracking toward the aim, held within the band below the horizon in both stances.
    const float step = kTrackSpeed * sky::Time::FixedDeltaTime();
    laserdirectionextra += aim > laserdirection + laserdirectionextra ? step : -step;
    // The limit is put on the sum and stored in the extra part, leaving the base angle alone. With
    // base -20 and extra -0.6 the sum of -20.6 is clamped to -30, so the extra part becomes -10.
    laserdirectionextra = std::clamp(laserdirection + laserdirectionextra, kTrackLow, kTrackHigh) - laserdirection;
    const float angle = laserdirection + laserdirectionextra;
    const sky::Vec2 dir = Heading(angle);
    const sky::Vec2 from = Flat(head ? head->transform()->position() : transform()->position());
    // The ray starts at the head, while the line is drawn from the box's position when there is
    // one. Without a hit the beam ends 60 units out.
    const sky::RaycastHit2D hit = sky::Physics2D::Raycast(from, dir, kBeamReach, sky::QueryFilter::Layers(ground));
    const sky::Vec2 end = hit ? hit.point : from + dir * kBeamReach;
    const sky::Vec2 origin = attackarea ? Flat(attackarea->transform()->position()) : from;
    DrawBeam(origin, end);
    // Turning is locked during the beam, so Face does not update the body's direction; it is kept
    // on the target here without mirroring the sprite.
    if (body) {
        if (sky::SceneObject* t = target.Get())
            body->direction = t->transform()->position().x >= transform()->position().x ? 1.0f : -1.0f;
        if (sky::ParticleSystem* ps = body->particle.Get())
            ps->transform()->SetPosition({end.x, end.y + kEndEffectLift, 0});
    }
    if (sky::SceneObject* fx = shooteffect.Get()) {
        fx->transform()->SetPosition({origin.x, origin.y, 0});
        fx->transform()->SetEulerAngles({0, 0, -angle});
    }
    if (sky::SceneObject* fx = shooteffectend.Get()) fx->transform()->SetPosition({end.x, end.y, 0});
    if (sky::LineRenderer* line = Line()) {
        for (const sky::MaterialPtr& m : line->materials())
            if (m) m->SetFloat(kAngleProperty, angle);
        // Widens by a fifth of what is missing per step: 0, 0.6, 1.08 and on toward 3. Growing
        // before the division below keeps w above zero even right after enablelaser set the width
        // to 0.
        const float w = line->startWidth + (kBeamWidth - line->startWidth) * kWidthShare;
        line->SetWidth(w, line->endWidth + (kBeamWidth - line->endWidth) * kWidthShare);
        line->textureScale = {1 / w, 1};
    }
}

// The line from origin to end; the box along the beam object's local -y.
void Dozezi::DrawBeam(sky::Vec2 origin, sky::Vec2 end) {
    Show(laser.Get(), true);
    if (sky::LineRenderer* line = Line()) {
        line->SetPositionCount(2);
        line->SetPosition(0, {origin.x, origin.y, 0});
        line->SetPosition(1, {end.x, end.y, 0});
    }
    if (sky::BoxCollider2D* box = attackarea.Get()) {
        // The box hangs from the beam's origin and stops short of the drawn end: a beam of 10
        // gives height 9 and offset -4.5, covering 0 to 9.
        const float height = kBoxShare * sky::Vec2::Distance(origin, end);
        box->SetSize({box->size().x, height});
        box->SetOffset({0, -0.5f * height});
    }
}

// Narrows the line by a fifth per step, so it fades instead of vanishing; resetstatus is what
// switches it off. The angle holds still until 4 seconds into the attack.
void Dozezi::RestBeam() {
    if (sky::LineRenderer* line = Line())
        line->SetWidth(line->startWidth * (1 - kWidthShare), line->endWidth * (1 - kWidthShare));
    Show(shooteffect.Get(), false);
    Show(shooteffectend.Get(), false);
    m_beamEffectsShown = false;
    if (attackduration <= kRestAfter) return;
    if (laserdirectionextra != 0) {
        // Moves the tracked part into the base without changing their sum, so the head does not
        // jump before it starts back.
        laserdirection += laserdirectionextra;
        laserdirectionextra = 0;
    }
    // Goes 5 percent of the way per step: from -60 toward -90 the first step gives -61.5.
    laserdirection += (initialrotation - laserdirection) * kReturnShare;
}

// The head's turn is offset + base + extra (kept in rotation1). Its beam
// leaves the pivot along the pivot's local -y, which that turn lays on the
// drawn beam (offset 90 in front, 0 at the side). Under a mirrored dragon
// the same turn would swing the other way, so the head is turned so that
// the beam object points along the drawn beam there too.
void Dozezi::TurnHead(float offset) {
    const float beam = laserdirection + laserdirectionextra;
    rotation1 = sky::Quat::Euler(0, 0, offset + beam);
    sky::SceneObject* h = head.Get();
    if (!h) return;
    sky::Transform* ht = h->transform();
    sky::Transform* pivot = laser ? laser->transform()->parent() : nullptr;
    // The pivot's own turn counts when it sits below the head, since it then bends the beam away
    // from the head's -y.
    const float pivotTurn = pivot && pivot != ht && pivot->IsChildOf(ht) ? pivot->localEulerAngles().z : 0;
    sky::Vec2 local = Heading(pivotTurn - 90);
    const sky::Vec3 s = ht->localScale();
    local = {local.x * sky::Mathf::Sign(s.x), local.y * sky::Mathf::Sign(s.y)};
    const float inHead = sky::Mathf::Atan2Deg(local.y, local.x);
    const sky::Transform* parent = ht->parent();
    const sky::Vec3 ps = parent ? parent->lossyScale() : sky::Vec3{1, 1, 1};
    const bool mirrored = ps.x * ps.y < 0;
    // With no pivot turn inHead is -90. A beam at -60 gives a turn of 30, and under a mirrored
    // parent 330, which is -30; the mirror then shows the same -60.
    const float turn = parent && mirrored ? 180 - inHead - beam : beam - inHead;
    ht->SetLocalEulerAngles({0, 0, turn});
}

// Starts from zero width so that FireBeam makes the beam grow in. The line needs enabling again
// because resetstatus disables it after each attack.
void Dozezi::enablelaser() {
    laserattack = true;
    if (sky::LineRenderer* line = Line()) {
        line->SetEnabled(true);
        line->SetWidth(0, 0);
    }
}

void Dozezi::disablelaser() { laserattack = false; }

void Dozezi::caluc() {
    if (!side) HoldFrontBeam();
}
