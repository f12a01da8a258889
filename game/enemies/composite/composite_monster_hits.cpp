// The composite monster's clip events and hits: which move an event belongs
// to, the circle hits of the moves and of the landing, the continuous window
// of the drill, and the tail laser that turns after the hero.
#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/render/attack_sense.h"

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Knock(float value, float fallback) { return std::fabs(value) > 0.01f ? value : fallback; }

// The difference wrapped into -180..180.
float Wrapped(float degrees) {
    // 270 gives fmod(450, 360) - 180 = -90. fmod keeps the sign of its first operand, so -270
    // first gives -90 and needs the 360 added to end at 90.
    float w = std::fmod(degrees + 180.0f, 360.0f);
    if (w < 0) w += 360.0f;
    return w - 180.0f;
}

// Puts the previous move being resolved back however the delivery ends.
class ResolvingScope {
public:
    // The slot holds `now` while the scope lives; nested deliveries unwind in reverse order, each
    // putting back what it found.
    ResolvingScope(CompositeMonsterBoss::OptionalMove& slot, CompositeMonsterBoss::OptionalMove now)
        : m_slot(slot), m_previous(slot) {
        m_slot = now;
    }
    ~ResolvingScope() { m_slot = m_previous; }
    ResolvingScope(const ResolvingScope&) = delete;
    ResolvingScope& operator=(const ResolvingScope&) = delete;

private:
    CompositeMonsterBoss::OptionalMove& m_slot;
    CompositeMonsterBoss::OptionalMove m_previous;
};
}  // namespace

const CompositeMonsterBoss::Hitbox* CompositeMonsterBoss::HitboxOf(Move m) const {
    switch (m) {
        case Move::LeftStomp: return &leftStompHitbox;
        case Move::RightStomp: return &rightStompHitbox;
        case Move::Drill: return &drillHitbox;
        case Move::Scrape: return &scrapeHitbox;
        case Move::TailDig: return &tailDigHitbox;
        // The laser hurts along its beam, not in a circle; null makes the circle code pass it
        // over.
        case Move::TailLaser: return nullptr;
    }
    return nullptr;
}

// Clip events can still arrive after a move was stopped or during a collapse, and are dropped
// here. TickContinuous asks too, so an open window closes under the same conditions.
bool CompositeMonsterBoss::CanReleaseAttack() const {
    const Enemy* e = enemy.Get();
    return isActiveAndEnabled() && e && e->CanRunAI() && collapseRemaining <= 0 &&
           (landing || activeMove || upperMove);
}

// The clip that fired names its move; a clip named like no state falls back
// to the landing, the main move, then the upper move.
std::optional<CompositeMonsterBoss::EventSource> CompositeMonsterBoss::ResolveSource() const {
    const sky::FiredAnimationEvent& fired = sky::Animator::FiringEvent();
    const sky::AnimationClip* clip = fired.animator && fired.animator == animator.Get() ? fired.clip : nullptr;
    if (clip) {
        const int hash = sky::StringToHash(clip->name());
        if (hash == Landing) return landing ? std::optional<EventSource>(EventSource{true, {}}) : std::nullopt;
        for (size_t i = 0; i < Attacks.size(); ++i)
            if (hash == Attacks[i].State) {
                // Attacks is indexed by Move, so the two must keep the same order. A known clip
                // whose move no longer runs gives nothing instead of the fallback, so that a late
                // event is not credited to another move.
                const Move m = static_cast<Move>(i);
                if (activeMove == m || upperMove == m) return EventSource{false, m};
                return std::nullopt;
            }
    }
    if (landing) return EventSource{true, {}};
    if (activeMove) return EventSource{false, activeMove};
    if (upperMove) return EventSource{false, upperMove};
    return std::nullopt;
}

bool CompositeMonsterBoss::SourceRuns(const EventSource& s) const {
    // Two empty optionals compare equal, hence the test of s.move first.
    return s.landing ? landing : s.move && (s.move == activeMove || s.move == upperMove);
}

// Answers a clip's hit event: finds the move it belongs to, ends the warning of that layer, then
// delivers the landing hit, starts the laser or strikes the move's circle.
void CompositeMonsterBoss::Attack(const sky::CallArg&) {
    if (!CanReleaseAttack()) return;
    const std::optional<EventSource> source = ResolveSource();
    if (!source) return;
    if (!source->landing && upperMove == source->move && IsUpperBody(*source->move))
        ClearUpperWarning();
    else
        ClearMainWarning();
    if (source->landing) {
        DeliverLandingHit(false);
        return;
    }
    const Move m = *source->move;
    if (m == Move::TailLaser) {
        StartLaser();
        return;
    }
    // The hit may end up destroying the boss; this reference tells whether it is still there
    // before SpawnDirtFall uses its members.
    sky::Ref<CompositeMonsterBoss> self(this);
    DeliverCircleHit(m, false);
    if (m == Move::TailDig && self) SpawnDirtFall();
}

void CompositeMonsterBoss::ContinuousAttack(const sky::CallArg& evt) {
    const float length = evt.floatValue;
    if (!CanReleaseAttack() || !(length > 0)) return;
    const std::optional<EventSource> source = ResolveSource();
    if (!source || !SourceRuns(*source)) return;
    if (source->landing) {
        ClearMainWarning();
        continuousLanding = true;
        continuousMove.reset();
    } else {
        if (upperMove == source->move)
            ClearUpperWarning();
        else
            ClearMainWarning();
        continuousLanding = false;
        continuousMove = source->move;
    }
    // The first hit is tried at once; TickContinuous repeats the try until the window closes or
    // its source ends.
    continuousAttack.Begin(length, continuousInterval);
    TryContinuousHit();
}

void CompositeMonsterBoss::StopContinuousAttack() { continuousAttack.Stop(); }

// --- circle hits ---------------------------------------------------------------------------

bool CompositeMonsterBoss::Strike(sky::Vec2 center, float radius, float multiplier, const std::string& tag,
                                  bool continuous) {
    Enemy* e = enemy.Get();
    if (!e) return false;
    const Mainbehavier::Element element = PhysicalElement;
    return e->AttackInCircle(center, radius, e->ATK() * multiplier, Knock(e->strength, DefaultKnockback),
                             Knock(e->strengthy, DefaultKnockbackY), tag, &element, continuous);
}

bool CompositeMonsterBoss::DeliverCircleHit(Move m, bool continuous) {
    const Hitbox* h = HitboxOf(m);
    if (!h || !h->collider) return false;
    const ResolvingScope scope(resolvingMove, m);
    return Strike(h->Center(), h->Radius(), h->attackMultiplier, std::string(kTagPrefix) + MoveName(m), continuous);
}

bool CompositeMonsterBoss::DeliverLandingHit(bool continuous) {
    if (!landingHitbox.collider) return false;
    // The landing circle is shifted to the hull's bottom, as in CircleOf; the two have to be
    // changed together.
    const sky::Vec2 center = landingHitbox.Center() + sky::Vec2{0, HullBottomOffset()};
    return Strike(center, landingHitbox.Radius(), landingHitbox.attackMultiplier, kLandingTag, continuous);
}

// Gives the same circle that the Deliver methods strike, so that the test before a continuous hit
// and the hit itself cover the same area. `m` is ignored for the landing, and a false result
// leaves the outputs alone.
bool CompositeMonsterBoss::CircleOf(bool forLanding, Move m, sky::Vec2& center, float& radius) {
    const Hitbox* h = forLanding ? &landingHitbox : HitboxOf(m);
    if (!h || !h->collider) return false;
    center = h->Center() + sky::Vec2{0, forLanding ? HullBottomOffset() : 0.0f};
    radius = h->Radius();
    return true;
}

// Tells whether a continuous hit would reach someone: it passes over triggers, the boss itself,
// the dead and those still invulnerable, and looks at 128 colliders at most.
bool CompositeMonsterBoss::HittableFoeIn(sky::Vec2 center, float radius) const {
    const Enemy* e = enemy.Get();
    if (!e) return false;
    std::array<sky::Collider2D*, 128> found{};
    const int n = sky::Physics2D::OverlapCircle(center, radius, found, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        const sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->isTrigger()) continue;
        const auto* target = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!target || target == e || target->health <= 0 || target->HasHurtInvulnerability()) continue;
        // Qualified because plain `Enemy` would name the class here, not the tag member of
        // Mainbehavier.
        const std::string& foe = e->Mainbehavier::Enemy;
        if (target->gameObject()->CompareTag(foe) || c->gameObject()->CompareTag(foe)) return true;
    }
    return false;
}

void CompositeMonsterBoss::TryContinuousHit() {
    if (!continuousAttack.CanHit()) return;
    if (!continuousLanding && (!continuousMove || *continuousMove == Move::TailLaser)) return;
    sky::Vec2 center;
    float radius = 0;
    // A landing has no move; CircleOf ignores the value given here in that case.
    const Move m = continuousMove.value_or(Move::LeftStomp);
    if (!CircleOf(continuousLanding, m, center, radius) || !HittableFoeIn(center, radius)) return;
    // Reached only with a foe in the circle that can be hurt, so an empty swing or an invulnerable
    // foe uses up no hit.
    continuousAttack.RecordHit();
    if (continuousLanding)
        DeliverLandingHit(true);
    else
        DeliverCircleHit(m, true);
}

void CompositeMonsterBoss::TickContinuous(float dt) {
    if (!continuousAttack.IsActive()) return;
    // The window lasts no longer than its source: when the landing or the move ends early, the
    // rest is dropped.
    const bool runs = continuousLanding ? landing : continuousMove && (continuousMove == activeMove || continuousMove == upperMove);
    if (!CanReleaseAttack() || !runs) {
        continuousAttack.Stop();
        return;
    }
    continuousAttack.Advance(dt);
    TryContinuousHit();
}

// --- the tail laser ----------------------------------------------------------------------------

void CompositeMonsterBoss::StartLaser() {
    if (!tailLaser) return;
    laserAngle = -90;  // it rises from pointing straight down
    laserRemaining = LaserDuration;
    // At 0 the first TickLaser already deals damage.
    laserTick = 0;
}

// Hides the visuals only: while laserRemaining is above 0, TickLaser shows the line again.
// StopLaser ends both.
void CompositeMonsterBoss::HideLaser() {
    if (sky::LineRenderer* line = tailLaser.Get()) line->SetEnabled(false);
    if (sky::SceneObject* impact = tailLaserImpact.Get()) impact->SetActive(false);
}

void CompositeMonsterBoss::StopLaser() {
    laserRemaining = 0;
    HideLaser();
}

void CompositeMonsterBoss::TickLaser(sky::Vec2 aim, float dt) {
    sky::LineRenderer* line = tailLaser.Get();
    if (laserRemaining <= 0 || !line) return;
    const sky::Vec3 o3 = line->transform()->position();
    const sky::Vec2 origin{o3.x, o3.y};
    const float aimAngle = std::atan2(aim.y - origin.y, aim.x - origin.x) * kRadToDeg;
    // Wrapping picks the shorter way round: from -170 to an aim of 170 the difference is 340,
    // wrapped to -20, so the angle goes down through -180.
    const float difference = Wrapped(aimAngle - laserAngle);
    const float step = laserTurnSpeed * dt;
    // Turns by at most one step: at 60 degrees per second and a dt of 0.05 that is 3 degrees, from
    // -90 to -87 for an aim of 0. Once the aim is within a step its angle is taken as it is, so
    // the beam does not swing back and forth past it.
    laserAngle = std::fabs(difference) <= step ? aimAngle : laserAngle + (difference > 0 ? step : -step);
    const sky::Vec2 direction{std::cos(laserAngle * kDegToRad), std::sin(laserAngle * kDegToRad)};
    const sky::RaycastHit2D hit =
        sky::Physics2D::Raycast(origin, direction, kLaserReach, sky::QueryFilter::Layers(groundLayers));
    const sky::Vec2 end = hit ? hit.point : origin + direction * kLaserReach;
    line->SetEnabled(true);
    line->SetPositionCount(2);
    line->SetPosition(0, {origin.x, origin.y, 0});
    line->SetPosition(1, {end.x, end.y, 0});
    if (sky::SceneObject* impact = tailLaserImpact.Get()) {
        if (hit) impact->transform()->SetPosition({end.x, end.y, impact->transform()->position().z});
        impact->SetActive(static_cast<bool>(hit));
    }
    Enemy* e = enemy.Get();
    if (e && AttackSense::Instance()) e->camerashake(1);
    laserRemaining -= dt;
    laserTick -= dt;
    if (laserTick <= 0 && e) {
        // Adding the interval keeps the overshoot, so the ticks do not drift: with an interval of
        // 0.2 and the timer at -0.03 the next is due in 0.17.
        laserTick += kLaserTickEvery;
        sky::Ref<CompositeMonsterBoss> self(this);
        e->AttackInBeam(origin, end, line->startWidth, e->ATK() * laserTickMultiplier, kLaserTag);
        // The beam's damage may have destroyed the boss, so no member may be touched after that.
        if (!self) return;
    }
    if (laserRemaining <= 0) StopLaser();
}
