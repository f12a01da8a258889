/*
 * Runs one hazard as a cycle of four states that share a single countdown, `timer`. `FrameStep`
 * counts it down and moves the cycle on: `TryAppear` finds a floor spot and switches the physics
 * body on, `Move` and `Blocked` carry the travel, and `Hide` switches the body off and draws the
 * next wait. `DamageTick` hits foes during the Moving state, while `SetAlpha` and
 * `ApplySpriteScale` both write the visual child's transform and meet in `visualWidthFraction`.
 * `FrameStep` checks the owner before it calls the helpers, and several of them use it without a
 * check of their own.
 */
#include "game/enemies/ronova/ronova_tornado.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/team/team_combat_context.h"

std::shared_ptr<sky::Material> RonovaTornado::unlitMaterial;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void RonovaTornado::RemapRefs(sky::RefRemap& remap) { remap(owner, rb, visual, sprite, animator); }

// The fixed size stands in when the owner is gone, so the geometry helpers still get a usable
// height and width.
sky::Vec2 RonovaTornado::Size() const {
    const RonovaBoss* b = owner.Get();
    return b ? b->tornadoSize : sky::Vec2{2.8f, 11};
}

uint32_t RonovaTornado::FloorMask() const {
    const RonovaBoss* b = owner.Get();
    return b ? b->floorMask : 0;
}

// The object's origin is its base, which is why the centre lies half a height above it; the
// collider in `Create` is offset the same way.
sky::Vec2 RonovaTornado::HitCenter() const {
    const sky::Vec3 p = transform()->position();
    return {p.x, p.y + Size().y / 2};
}

// The damaging box is narrower than the body: a width of 2.8 gives 2.1, so touching the outer edge
// does not hurt.
sky::Vec2 RonovaTornado::AttackSize() const { return {Size().x * AttackWidthFactor, Size().y}; }

// Needs a live boss. The tornado starts unsimulated, transparent and with its renderer off, and
// waits out the first delay. The `floorY` argument is stored as `groundY`; the field `floorY` is
// filled later with the floor that `TryAppear` finds.
RonovaTornado* RonovaTornado::Create(RonovaBoss* boss, sky::Vec2 arenaHome, float floorY) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    auto* t = o->AddComponent<RonovaTornado>();
    t->owner = boss;
    t->home = arenaHome;
    t->groundY = floorY;
    const uint32_t floors = boss->floorMask;
    auto* body = o->AddComponent<sky::RigidBody2D>();
    body->SetGravityScale(4);
    body->SetFreezeRotation(true);
    body->SetInterpolation(sky::Interpolation::Interpolate);
    body->SetCollisionDetection(sky::CollisionDetection::Continuous);
    // All layers but the floor's are excluded, here and on the collider, so the tornado rests on
    // ground without pushing creatures about.
    body->SetExcludeLayers(~floors);
    body->SetSimulated(false);
    t->rb = body;
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize(boss->tornadoSize);
    box->SetOffset({0, boss->tornadoSize.y / 2});
    box->SetExcludeLayers(~floors);
    sky::SceneObject* look = sky::SceneObject::Create(kVisualName, o->transform());
    auto* sr = look->AddComponent<sky::SpriteRenderer>();
    sr->SetSortingLayerName("Entity");
    sr->sortingOrder = -2;
    // The copy of the default material is made once and then shared by later tornadoes until
    // `ResetShared` drops it.
    if (!unlitMaterial) unlitMaterial = std::make_shared<sky::Material>(*sky::Material::DefaultSprite());
    sr->SetSharedMaterial(unlitMaterial);
    sr->color = {boss->tornadoTint.r, boss->tornadoTint.g, boss->tornadoTint.b, 0};
    sr->SetEnabled(false);
    t->visual = look->transform();
    t->sprite = sr;
    if (boss->tornadoController) {
        auto* anim = look->AddComponent<sky::Animator>();
        anim->SetController(boss->tornadoController);
        t->animator = anim;
    }
    t->timer = boss->tornadoFirstDelay;
    t->state = State::Hidden;
    return t;
}

void RonovaTornado::Dispose() { sky::Destroy(gameObject()); }

// While hazards may not run, the step ends before the countdowns, so the state, both timers and
// the animation freeze together and resume where they stopped.
void RonovaTornado::FrameStep() {
    RonovaBoss* boss = owner.Get();
    const Enemy* body = boss ? boss->Enemy() : nullptr;
    // A missing, dead or disabled boss ends the tornado for good, in whatever state it is.
    if (!boss || !body || body->health <= 0 || !boss->isActiveAndEnabled()) {
        Dispose();
        return;
    }
    const bool runs = boss->HazardsCanRun();
    if (sky::Animator* a = animator.Get()) a->speed = runs ? 1.0f : 0.0f;
    if (!runs) return;
    const float dt = sky::Time::DeltaTime();
    timer -= dt;
    damageDelay -= dt;
    switch (state) {
        case State::Hidden:
            // A failed search is tried again after half a second rather than on the next frame,
            // since one search can cast up to 12 rays.
            if (timer <= 0 && !TryAppear()) timer = 0.5f;
            break;
        case State::Appearing:
            Move(dt);
            // The countdown runs from 0.45 to 0, so the opacity rises: 0.225 left gives 0.5.
            SetAlpha(1 - Clamp01(timer / FadeTime), true);
            if (timer <= 0) {
                state = State::Moving;
                timer = boss->tornadoActiveTime;
            }
            break;
        case State::Moving:
            Move(dt);
            if (timer <= 0 || Blocked()) {
                state = State::Vanishing;
                timer = FadeTime;
                return;
            }
            break;
        case State::Vanishing:
            // It drifts on at half speed while it fades out.
            Move(dt * 0.5f);
            SetAlpha(Clamp01(timer / FadeTime), false);
            if (timer <= 0) Hide();
            break;
    }
    // `damageDelay` starts at 1 second on appearing and the fade-in takes 0.45, so about the first
    // 0.55 seconds of Moving are harmless. From then on this runs every frame, and the
    // per-creature times in `hitCooldown` set the pace of the hits.
    if (state == State::Moving && damageDelay <= 0) DamageTick();
}

// Tries up to 12 random spots and takes the first that is far enough from the target and has floor
// below. On failure nothing has been changed and the tornado stays hidden.
bool RonovaTornado::TryAppear() {
    RonovaBoss* boss = owner.Get();
    const Enemy* body = boss->Enemy();
    const sky::SceneObject* target = body ? body->Target.Get() : nullptr;
    // Spots keep 1.5 away from the arena's edge, but the range does not shrink below 2: a half
    // width of 10 gives 8.5, one of 3 gives 2.
    const float r = std::max(boss->arenaHalfWidth - 1.5f, 2.0f);
    for (int i = 0; i < 12; ++i) {
        const float x = home.x + sky::Random::Range(-r, r);
        const float tx = target ? target->transform()->position().x : 0;
        if (target && std::fabs(x - tx) < boss->tornadoMinPlayerDistance) continue;
        // The ray starts 5 above the higher of the two reference heights, so floors somewhat above
        // the arena's home are found too.
        sky::RaycastHit2D hit = sky::Physics2D::Raycast({x, std::max(home.y, groundY) + 5}, {0, -1}, 25,
                                                        sky::QueryFilter::Layers(FloorMask()));
        if (!hit) continue;
        // The direction is chosen once here and kept until the next appearance; the tornado does
        // not turn to follow a target that passes it.
        direction = target ? (tx - x >= 0 ? 1.0f : -1.0f) : (sky::Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
        floorY = hit.point.y;
        // It is released a quarter of its height above the floor, within 2 to 4, and gravity
        // brings it down: a height of 11 gives 2.75.
        const float drop = std::clamp(Size().y * 0.25f, 2.0f, 4.0f);
        sky::RigidBody2D* b = rb.Get();
        b->SetSimulated(true);
        b->SetPosition({x, floorY + drop});
        b->SetRotation(0);
        // The transform is set along with the body because `HitCenter` and `Blocked` read the
        // transform.
        transform()->SetPosition({x, floorY + drop, 0});
        sky::SpriteRenderer* sr = sprite.Get();
        // The flip must be set before `ApplySpriteScale`, which mirrors the art's offset by it.
        sr->flipX = direction < 0;
        measuredSprite = nullptr;
        ApplySpriteScale();
        sr->SetEnabled(true);
        // Besides making it transparent, this restores the full width that the last fade-out had
        // narrowed.
        SetAlpha(0, true);
        // A random phase of the current clip keeps appearances from looking alike.
        if (sky::Animator* a = animator.Get())
            a->Play(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, sky::Random::Range(0.0f, 1.0f));
        // Hit times from the last appearance are dropped, which also keeps the map from growing
        // over a long fight.
        hitCooldown.clear();
        state = State::Appearing;
        timer = FadeTime;
        damageDelay = AppearanceDamageDelay;
        return true;
    }
    return false;
}

// Only x is driven; the height is handed back as read, so falling is left to gravity.
void RonovaTornado::Move(float deltaTime) {
    const RonovaBoss* boss = owner.Get();
    sky::RigidBody2D* b = rb.Get();
    const sky::Vec2 p = b->position();
    b->SetPosition({p.x + direction * boss->tornadoSpeed * deltaTime, p.y});
}

// Three things stop it: the arena's edge, missing floor ahead and a steep wall.
bool RonovaTornado::Blocked() const {
    const RonovaBoss* boss = owner.Get();
    const sky::Vec2 c = HitCenter(), size = Size();
    if (std::fabs(c.x - home.x) > boss->arenaHalfWidth) return true;
    const auto floors = sky::QueryFilter::Layers(FloorMask());
    // The ledge test waits until the base is within 0.6 of the floor. The probe reaches 1.5 below
    // the base, so during a drop from 2.75 it would find no floor and end the tornado at once.
    if (transform()->position().y - floorY <= 0.6f) {
        const sky::Vec2 ahead{c.x + (size.x / 2 + 0.2f) * direction, c.y};
        if (!sky::Physics2D::Raycast(ahead, {0, -1}, size.y / 2 + 1.5f, floors)) return true;
    }
    sky::RaycastHit2D wall = sky::Physics2D::Raycast(c, {direction, 0}, size.x / 2 + 0.15f, floors);
    // A normal with an x part above 0.7 means a face steeper than about 45 degrees; gentler slopes
    // do not count as walls.
    return wall && std::fabs(wall.normal.x) > 0.7f;
}

// A vanishing tornado narrows to 35 % of its width as it fades.
void RonovaTornado::SetAlpha(float alpha, bool growing) {
    const RonovaBoss* boss = owner.Get();
    sky::SpriteRenderer* sr = sprite.Get();
    if (!sr) return;
    sr->color = {boss->tornadoTint.r, boss->tornadoTint.g, boss->tornadoTint.b, boss->tornadoTint.a * alpha};
    // At half opacity a vanishing tornado has 0.35 + 0.65 * 0.5 = 0.675 of its width.
    const float fraction = growing ? 1 : (alpha < 0 ? 0.35f : 0.35f + 0.65f * std::min(alpha, 1.0f));
    if (fraction == visualWidthFraction) return;
    sky::Transform* v = visual.Get();
    const sky::Vec3 local = v->localPosition();
    // The sideways offset shrinks by the same ratio as the width, so off-centre art stays centred
    // on the body while it narrows. The check avoids dividing by zero.
    if (visualWidthFraction != 0) v->SetLocalPosition({local.x * fraction / visualWidthFraction, local.y, local.z});
    visualWidthFraction = fraction;
    v->SetLocalScale({baseScaleX * fraction, baseScaleY, 1});
}

void RonovaTornado::Hide() {
    const RonovaBoss* boss = owner.Get();
    if (sky::SpriteRenderer* sr = sprite.Get()) sr->SetEnabled(false);
    state = State::Hidden;
    // Out of the simulation the hidden body neither falls nor collides.
    if (sky::RigidBody2D* b = rb.Get()) b->SetSimulated(false);
    const float lo = boss->tornadoHiddenTime.x;
    // Raising the upper bound to the lower one keeps the range valid: a pair of 6 and 4 gives 6.
    timer = sky::Random::Range(lo, std::max(lo, boss->tornadoHiddenTime.y));
}

// One hit per foe per interval of game clock, however many colliders it has.
void RonovaTornado::DamageTick() {
    RonovaBoss* boss = owner.Get();
    ::Enemy* source = boss->Enemy();
    // The qualified name reaches the base class's member, because plain `Enemy` would be found as
    // the derived class's own name.
    const std::string& foe = source->Mainbehavier::Enemy;
    const float interval = std::max(boss->tornadoTickInterval, 0.15f);
    const float now = sky::Time::GameTime();
    const sky::Vec2 centre = HitCenter();
    // One query has room for 64 colliders.
    std::array<sky::Collider2D*, 64> found{};
    const int n = sky::Physics2D::OverlapBox(centre, AttackSize(), 0, found, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->isTrigger()) continue;
        Mainbehavier* creature = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!creature || creature == source || creature->health <= 0) continue;
        // The foe's tag may sit on the creature's root or on the object of the collider that was
        // found.
        if (creature->gameObject()->tag() != foe && c->gameObject()->tag() != foe) continue;
        auto last = hitCooldown.find(creature->GetInstanceID());
        if (last != hitCooldown.end() && now - last->second < interval) continue;
        // Stamped before the hit, so a second collider of the same creature finds an elapsed time
        // of 0 and is skipped.
        hitCooldown[creature->GetInstanceID()] = now;
        Attackdata hit;
        // The direction points from the tornado's centre towards the creature's side; a creature
        // exactly at the centre counts as right.
        const float dir = creature->transform()->position().x < centre.x ? -1.0f : 1.0f;
        // `tornadoDamage` is a percentage of attack: 500 attack at 80 gives 400.
        hit.setdata(source->ATK() * boss->tornadoDamage / 100, 2, 1, dir, boss->attachElement,
                    Mainbehavier::hitmode::q轻击, boss->attackElement);
        hit.Source = source;
        hit.ApplicationTag = kTag;
        TeamCombatContext::ReportAttackTarget(source, creature);
        creature->gethit(hit);
    }
}

void RonovaTornado::AfterFrameStep() {
    const sky::SpriteRenderer* sr = sprite.Get();
    // Animation frames can differ in extent, so the fit is redone when the sprite changes, and not
    // on every frame.
    if (sr && sr->sprite() != measuredSprite) ApplySpriteScale();
}

// The art is drawn 1.6 times as wide and 1.15 times as tall as the body,
// centred on it, its bottom sunk 0.55 below the body's origin.
void RonovaTornado::ApplySpriteScale() {
    sky::SpriteRenderer* sr = sprite.Get();
    if (!sr) return;
    // A zero-length update lets the animator put its current frame on the renderer without moving
    // the clip on.
    if (!sr->sprite())
        if (sky::Animator* a = animator.Get()) a->Update(0);
    measuredSprite = sr->sprite();
    if (!measuredSprite) return;
    // The extremes start inverted so that the first vertex replaces both; a sprite without
    // vertices would leave them so, hence the fallback to its bounds.
    sky::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const sky::Vec2& v : measuredSprite->vertices()) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    if (measuredSprite->vertices().empty()) {
        const sky::Bounds b = measuredSprite->bounds();
        lo = {b.min().x, b.min().y};
        hi = {b.max().x, b.max().y};
    }
    const sky::Vec2 size = Size();
    // Art 2 wide for a body 2.8 wide gives 2.8 * 1.6 / 2 = 2.24. The lower limit of 0.01 guards
    // against flat art.
    baseScaleX = size.x * VisualWidthMargin / std::max(hi.x - lo.x, 0.01f);
    baseScaleY = size.y * 1.15f / std::max(hi.y - lo.y, 0.01f);
    const float sx = baseScaleX * visualWidthFraction;
    float cx = (lo.x + hi.x) / 2;
    if (sr->flipX) cx = -cx;
    visual->SetLocalScale({sx, baseScaleY, 1});
    // Cancels the art's own pivot. With a bottom at -2.5 and a scale of 2.53 the offset is 5.775,
    // which puts the drawn bottom at 5.775 - 6.325 = -0.55.
    visual->SetLocalPosition({-sx * cx, -0.05f - baseScaleY * lo.y - VisualSink, 0});
}
