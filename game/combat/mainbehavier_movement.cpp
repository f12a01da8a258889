// Mainbehavier: pulls and the camera feedback of a landed hit.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "game/render/sprite_pixel_uv.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/fx_manager.h"
#include "engine/render/sprite_renderer.h"

#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/render/attack_sense.h"
#include "game/render/miliastra_swing_audio.h"

// Adds a pull along an angle in radians, weakened by restriction: strength 6 at restriction 2
// gives a pull of 2. Written as a negated comparison, the check on the divisor also stops a NaN.
void Mainbehavier::getgather(float angle, float strength) {
    const float divisor = restriction + 1;
    if (!(divisor > 0)) return; // as the knockback: no pull at a restriction of -1 or below
    const float s = strength / divisor;
    const sky::Vec2 pull{std::cos(angle) * s, std::sin(angle) * s};
    sky::RigidBody2D* body = rb.Get();
    // The rigid body's velocity counts when there is one, and the field is the fallback. Both are
    // written back so they agree.
    const sky::Vec2 current = body ? body->velocity() : velocity;
    velocity = {current.x + pull.x, current.y + pull.y};
    if (body) body->SetVelocity(velocity);
    // Only the horizontal part feeds Force; the vertical part lives in the velocity alone.
    Force += pull.x;
}

void Mainbehavier::CameraEffect() {
    if (cameraeffect == 0) return;
    // The fields are set before the singleton is looked up, so they hold even without an
    // AttackSense. A cameraeffect of 5 gives a pause of 7 and a shake of 0.13 and 0.10.
    PauseT = 1.2f * cameraeffect + 1;
    Shakestr = 0.01f * cameraeffect;
    AttackSense* sense = AttackSense::Instance();
    if (!sense) return;
    sense->camerashake(0.01f * cameraeffect + 0.08f, Shakestr + 0.05f);
    sense->hitpause(PauseT);
}

// --- Forces and facing ---------------------------------------------------

void Mainbehavier::moveforword(float speed1) {
    // Replaces Force rather than adding to it. A speed of zero is a full horizontal stop, so the
    // pull left by a lunge has to be cleared as well.
    Force = speed1 * 10 * direction;
    if (speed1 == 0) StickForce.x = 0;
}

void Mainbehavier::moveupword(float speed1) {
    sky::RigidBody2D* body = rb.Get();
    const sky::Vec2 v = body ? body->velocity() : velocity;
    velocity = {v.x, speed1};
    if (body) body->SetVelocity(velocity);
    // As in moveforword, zero also ends the lunge's pull on this axis; otherwise StickForce.y
    // would outlive the stop.
    if (speed1 == 0) StickForce.y = 0;
}

// Sets the vertical speed and keeps the horizontal one, like moveupword, but leaves StickForce
// alone whatever the speed.
void Mainbehavier::JumpAbove(float speed1) {
    sky::RigidBody2D* body = rb.Get();
    const sky::Vec2 v = body ? body->velocity() : velocity;
    velocity = {v.x, speed1};
    if (body) body->SetVelocity(velocity);
}

void Mainbehavier::Move(float speed1) { WalkForce = direction * speed1; }

void Mainbehavier::Move() { WalkForce = speed * direction; }

// A direction of 0 stays 0, and any other value that is not 1 becomes 1.
void Mainbehavier::FlipDirection() {
    if (direction == 1)
        direction = -1;
    else if (direction != 0)
        direction = 1;
}

void Mainbehavier::faceatDirection() {
    // A facing of 0 would flatten the body to nothing; keep the last facing.
    if (direction == 0) return;
    // The absolute value makes repeated calls harmless: an x scale of -2 with direction 1 becomes
    // 2 and stays 2, where multiplying the signed scale would flip it back and forth.
    const sky::Vec3 s = transform()->localScale();
    // The z scale stays as it is: zeroing it leaves a degenerate transform.
    transform()->SetLocalScale({std::fabs(s.x) * direction, s.y, s.z});
}

// Also switches walking and turning on if they were off; ai is not changed.
void Mainbehavier::DisableEverythingExpectMove() {
    attackable = abilityable = jumpable = false;
    walkable = turnaroundable = true;
}

void Mainbehavier::FrameFrozen(float time) { FTT = FTTT = time; }

// --- Targets --------------------------------------------------------------

bool Mainbehavier::IsWithinTargetTrackingRange(const sky::SceneObject* target) const {
    if (!target || !target->activeInHierarchy()) return false;
    const sky::Vec3 d = target->transform()->position() - transform()->position();
    // Measured in the x-y plane, with the limit included. A targetReleaseDistance of 0 or less
    // still leaves a reach of 0.1.
    return std::hypot(d.x, d.y) <= std::max(0.1f, targetReleaseDistance);
}

void Mainbehavier::ClearDistantTarget() {
    if (CurrentTarget && !IsWithinTargetTrackingRange(CurrentTarget.Get())) CurrentTarget = nullptr;
}

// Sorts the caller's vector in place by selection and returns that same vector. Entries must not
// be null. The order of ties is part of the result, because Search falls back on it: for distances
// 5a, 5b, 1 the first swap gives 1, 5b, 5a. A stable sort would put 5a before 5b and so choose a
// different target.
std::vector<sky::SceneObject*>& Mainbehavier::CompareDistance(std::vector<sky::SceneObject*>& objects) const {
    const sky::Vec3 here = transform()->position();
    auto dist = [&](const sky::SceneObject* o) {
        const sky::Vec3 d = o->transform()->position() - here;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    for (size_t i = 0; i < objects.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < objects.size(); ++j)
            if (dist(objects[j]) < dist(objects[best])) best = j;
        std::swap(objects[i], objects[best]);
    }
    return objects;
}

namespace {
// Half-extents around the searcher. dy comes before dx, which matters because callers fill this by
// position: {10.5f, 22, true} reaches 10.5 up or down and 22 sideways.
struct SearchWindow {
    float dy, dx;
    bool inFront;
};
}  // namespace

static bool InSearchWindow(const Mainbehavier& self, const sky::SceneObject* o, const sky::Vec3& here, SearchWindow w) {
    // The tracking range applies on top of the window, so a small targetReleaseDistance narrows
    // every search. This also keeps a search from picking a target that ClearDistantTarget would
    // drop at once.
    if (o == self.gameObject() || !self.IsWithinTargetTrackingRange(o)) return false;
    const sky::Vec3 p = o->transform()->position();
    // In front means strictly on the facing side: an object at the same x fails, and with
    // direction 0 nothing passes.
    if (w.inFront && !((self.direction == 1 && p.x > here.x) || (self.direction == -1 && p.x < here.x))) return false;
    return std::fabs(p.y - here.y) < w.dy && std::fabs(p.x - here.x) < w.dx;
}

// The nearest tagged object inside the window: the first of the candidates in
// CompareDistance's order that passes. One pass finds it; only when several
// pass at the very same distance does the full ordering decide between them.
static sky::SceneObject* Search(Mainbehavier& self, const std::string& tag, SearchWindow w) {
    if (tag.empty()) return nullptr;
    // The engine's own list is walked in place; only a tie needs a copy to sort.
    const std::span<sky::SceneObject* const> candidates = sky::ActiveWithTag(tag);
    const sky::Vec3 here = self.transform()->position();
    sky::SceneObject* best = nullptr;
    float bestDistance = 0;
    bool tie = false;
    for (sky::SceneObject* o : candidates) {
        if (!InSearchWindow(self, o, here, w)) continue;
        const sky::Vec3 d = o->transform()->position() - here;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // A strictly closer object clears the tie flag, since a tie at a greater distance no
        // longer matters.
        if (!best || distance < bestDistance) best = o, bestDistance = distance, tie = false;
        else if (distance == bestDistance) tie = true;
    }
    if (!tie) return best;
    // Copies all candidates, not just those that passed, because the swaps in CompareDistance, and
    // so the order of ties, depend on the whole list.
    std::vector<sky::SceneObject*> found(candidates.begin(), candidates.end());
    self.CompareDistance(found);
    for (sky::SceneObject* o : found)
        if (InSearchWindow(self, o, here, w)) return o;
    return nullptr;
}

// Takes the tag from the caller and leaves CurrentTarget as it is, unlike the searches below.
sky::SceneObject* Mainbehavier::FindClosestTarget(const std::string& team) { return Search(*this, team, {10.5f, 22, true}); }

sky::SceneObject* Mainbehavier::FindClosestFacedTarget() {
    // A miss stores null, so a failed search also drops the previous target.
    CurrentTarget = Search(*this, Enemy, {20.5f, 32, true});
    return CurrentTarget.Get();
}

sky::SceneObject* Mainbehavier::FindClosestTarget() {
    // Looks on both sides, so the target may be behind the combatant.
    CurrentTarget = Search(*this, Enemy, {20.5f, 32, false});
    return CurrentTarget.Get();
}

sky::SceneObject* Mainbehavier::FindClosestTarget2(float dy, float dx) {
    CurrentTarget = Search(*this, Enemy, {dy, dx, false});
    return CurrentTarget.Get();
}

sky::SceneObject* Mainbehavier::FindClosestTarget(float dy, float dx) {
    // Needs the target in front, which is what separates it from FindClosestTarget2 with the same
    // window.
    CurrentTarget = Search(*this, Enemy, {dy, dx, true});
    return CurrentTarget.Get();
}

float Mainbehavier::directionfacetoPosition(sky::Vec3 position) const {
    const sky::Vec3 here = transform()->position();
    // Aims one unit above the given position, in degrees: from (0, 0) to (1, 0) the angle is 45,
    // not 0.
    return sky::Mathf::Atan2Deg(position.y + 1 - here.y, position.x - here.x);
}

float Mainbehavier::directionfacetotarget(const sky::SceneObject* target1) const {
    return directionfacetotarget(target1, transform()->position());
}

float Mainbehavier::directionfacetotarget(const sky::SceneObject* target1, sky::Vec3 from) const {
    // Without a target the angle follows the facing: 0 for direction 1, otherwise 180.
    if (!target1) return direction == 1 ? 0.0f : 180.0f;
    const Mainbehavier* m = target1->GetComponent<Mainbehavier>();
    // pivotadjust shifts the aim point for combatants whose origin needs it; other objects get the
    // plain lift of 1.
    const float lift = 1 + (m ? m->pivotadjust : 0);
    const sky::Vec3 p = target1->transform()->position();
    return sky::Mathf::Atan2Deg(p.y + lift - from.y, p.x - from.x);
}

// --- Lunges ---------------------------------------------------------------

static sky::Vec2 StickTowards(Mainbehavier& self, const sky::SceneObject& target) {
    // The pull grows with distance, and its vertical part is softened by 1.5: an offset of (3,
    // 1.5) gives {33, 11}.
    const sky::Vec3 d = target.transform()->position() - self.transform()->position();
    return {11 * d.x, 11 * (d.y / 1.5f)};
}

void Mainbehavier::SticktoClosestTarget(float speed1) {
    // The speed also sets the reach: speed1 of 2 searches 6 units each way, in front only. On a
    // miss it becomes an ordinary forward push of 20 times direction, and StickForce keeps its old
    // value.
    sky::SceneObject* target = FindClosestTarget(3 * speed1, 3 * speed1);
    if (!target) {
        Force = speed1 * 10 * direction;
        return;
    }
    StickForce = StickTowards(*this, *target);
    // In the air the vertical pull is written into the velocity right away as well.
    if (jumping) JumpAbove(StickForce.y);
}

// Differs from SticktoClosestTarget in searching a fixed window on both sides, and in handing the
// force back without touching the velocity. On a miss it returns the forward push with no vertical
// part.
sky::Vec2 Mainbehavier::SticktoClosestTargetForce(float speed1) {
    sky::SceneObject* target = FindClosestTarget();
    if (!target) {
        Force = speed1 * 10 * direction;
        return {Force, 0};
    }
    StickForce = StickTowards(*this, *target);
    return StickForce;
}

// --- Weapon element -------------------------------------------------------

Mainbehavier::Element Mainbehavier::getelement(int num) {
    static constexpr Element kByNumber[] = {Element::火, Element::水, Element::冰, Element::雷,
                                           Element::风, Element::岩, Element::草};
    return num >= 1 && num <= 7 ? kByNumber[num - 1] : Element::无;
}

void Mainbehavier::setelement(int num) {
    static constexpr Element kByNumber[] = {Element::无, Element::火, Element::水, Element::烈霜, Element::雷,
                                           Element::风, Element::岩, Element::草, Element::冰, Element::黑厄};
    // An unknown number keeps the current element, but the weapon is still marked as enchanted and
    // the blades are coloured again.
    if (num >= 0 && num <= 9) currentElement = kByNumber[num];
    weaponenchant = true;
    setBladeColor();
}

// Each blade visual owns its material copy (made at creation), so the colour
// stays on this combatant's blades; a blade drawn by particles takes it on
// its particle renderer instead.
void Mainbehavier::setBladeColor() {
    const sky::Color blade = currentElement == Element::无 ? sky::Color(1, 0.635f, 0, 1) : getcolorcode(currentElement);
    for (auto& ref : attackanim) {
        sky::SceneObject* o = ref.Get();
        if (!o) continue;
        // The sprite renderer takes precedence; the particle system is tried only when there is
        // none.
        sky::Renderer* renderer = o->GetComponent<sky::SpriteRenderer>();
        if (!renderer) renderer = o->GetComponent<sky::ParticleSystem>();
        if (!renderer || !renderer->material()) continue;
        const sky::MaterialPtr& material = renderer->material();
        material->SetFloat("_ColorChanged", 1);
        material->SetColor("_Color", blade);
        if (currentElement == Element::黑厄) material->SetFloat("_ColorValue", 0.2f);
    }
}

// --- Ground probes --------------------------------------------------------

sky::Vec2 Mainbehavier::GetDownDirection(sky::Vec2 v) {
    // Returns the unit vector at right angles to the motion, on its lower side. Both (3, 0) and
    // (-3, 0) give (0, -1), and climbing along (1, 1) gives about (0.71, -0.71). The sign of v.x
    // picks the branch so that moving left does not point up. A body almost at rest gets straight
    // down.
    const float len2 = v.x * v.x + v.y * v.y;
    if (len2 < 1e-10f) return {0, -1};
    const float len = std::sqrt(len2);
    if (len <= 1e-5f) return {0, 0};
    return v.x >= 0 ? sky::Vec2{v.y / len, -v.x / len} : sky::Vec2{-v.y / len, v.x / len};
}

static sky::Vec2 Planar(const sky::Transform& t) {
    const sky::Vec3 p = t.position();
    return {p.x, p.y};
}

static sky::Vec2 CurrentVelocity(const Mainbehavier& m) {
    const sky::RigidBody2D* body = m.rb.Get();
    return body ? body->velocity() : m.velocity;
}

// True when there is ground below the body but none 0.8 units ahead. height adds to the depth of
// the forward ray, so a larger value ignores deeper steps. In the air the ray below misses too,
// and the answer is false.
bool Mainbehavier::detectClosetoEdge(float height) const {
    const sky::Vec2 here = Planar(*transform());
    const auto filter = sky::QueryFilter::Layers(ground);
    const bool aheadHits = static_cast<bool>(
        sky::Physics2D::Raycast({here.x + 0.8f * direction, here.y}, {0, -1}, height + 2, filter));
    const bool underHits = static_cast<bool>(sky::Physics2D::Raycast(here, {0, -1}, 2, filter));
    return !aheadHits && underHits;
}

// Compares short and long rays cast at the point the body reaches in a fifteenth of a second. With
// height 1, ground ahead that the 2.5 ray misses and the 3.5 ray finds is falling away. With
// height -1, ground found by the 2.5 ray but not by the 1.5 ray counts instead. At rest both
// points coincide, so a positive height gives false.
bool Mainbehavier::detectClosetoSlope(float height) const {
    const sky::Vec2 here = Planar(*transform());
    const sky::Vec2 v = CurrentVelocity(*this);
    const sky::Vec2 down = GetDownDirection(v);
    const sky::Vec2 ahead{here.x + v.x / 15, here.y + v.y / 15};
    const auto filter = sky::QueryFilter::Layers(ground);
    const bool far = static_cast<bool>(sky::Physics2D::Raycast(ahead, down, height + 2.5f, filter));
    const bool under = static_cast<bool>(sky::Physics2D::Raycast(here, down, 2.5f, filter));
    const bool near = static_cast<bool>(sky::Physics2D::Raycast(ahead, down, 2.5f, filter));
    return height > 0 ? (under && !near && far) : (under && near && !far);
}

void Mainbehavier::SticktoGround() {
    if (!detectClosetoSlope(1)) return;
    sky::RigidBody2D* body = rb.Get();
    // Pushes down at 10 while keeping the horizontal speed, so that the body follows ground that
    // drops away instead of sailing off it.
    velocity = {CurrentVelocity(*this).x, -10};
    if (body) body->SetVelocity(velocity);
}

void Mainbehavier::StickToGround2() {
    sky::RigidBody2D* body = rb.Get();
    const sky::RaycastHit2D hit =
        sky::Physics2D::Raycast(Planar(*transform()), {0, -1}, 2, sky::QueryFilter::Layers(ground));
    if (!hit) return;
    const sky::Vec2 n = hit.normal;
    // Rounding can leave n.y just above 1, for which acos would give NaN, hence the clamp.
    const float angle = std::acos(std::clamp(n.y, -1.0f, 1.0f)) * sky::kRad2Deg;
    // Flat ground needs no correction, and slopes steeper than 45 degrees are not held.
    if (!(angle > 0 && angle <= 45)) return;
    const sky::Vec2 v = CurrentVelocity(*this);
    // Projects the velocity onto the slope's tangent (n.y, -n.x). On a 30 degree rise with normal
    // (-0.5, 0.866), a velocity of (4, 0) gives d of about 3.46 and becomes (3, 1.73).
    const float d = n.y * v.x - n.x * v.y;
    velocity = {n.y * d, -n.x * d};
    if (body) {
        body->SetVelocity(velocity);
        // Presses the body into the surface, against the normal, so that it does not lift off
        // between calls.
        body->AddForce({-20 * n.x, -20 * n.y});
    }
}

// --- Presentation ---------------------------------------------------------

void Mainbehavier::camerashake() {
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.11f, 0.1f);
}

void Mainbehavier::PlayEffect(int Effect) {
    FXManager* fx = FXManager::instance.Get();
    if (!fx) return;
    // The effect appears at the first child if there is one, otherwise at the body's own origin.
    const sky::Transform* at = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    fx->PlayFX(Effect, at->position(), gameObject());
}

void Mainbehavier::resetattackcount() {
    attackcount = 1;
    sky::Animator* animator = anim.Get();
    if (!animator) return;
    // The parameter is looked up by name and type first, because not every animator has to define
    // it; the field above is reset either way.
    for (const auto& p : animator->parameters())
        if (p.name == "attackcount" && p.type == sky::AnimatorParameterType::Int) animator->SetInteger("attackcount", 1);
}

float Mainbehavier::GetTotalRotationZ() const {
    float product = 1;
    // Only the sign of the product is used. With every x scale at 1 the result is -1; a single
    // scale of -1 turns it to 1, and a second one turns it back.
    for (const sky::Transform* t = transform(); t; t = t->parent()) product *= std::sin(t->localScale().x);
    return product > 0 ? -1.0f : 1.0f;
}

// --- Sounds ---------------------------------------------------------------

std::string Mainbehavier::DeterminSound(Audio::Type at) {
    // The pool holds pointers into the sound lists, good only within this call, so the name is
    // returned as a copy. The general sounds are a fallback: one own sound of the type is enough
    // to shut them out.
    std::vector<const Audio*> pool;
    for (const Audio& a : sounds)
        if (a.type == at) pool.push_back(&a);
    if (pool.empty())
        for (const Audio& a : generalsounds)
            if (a.type == at) pool.push_back(&a);
    if (pool.empty()) return {};
    const int n = static_cast<int>(pool.size());
    const Audio* pick = pool[static_cast<size_t>(sky::Random::Range(0, n))];
    // A few redraws keep the same swing from playing twice in a row.
    for (int i = 0; i < 10 && n >= 2 && pick->name == lastsound; ++i)
        pick = pool[static_cast<size_t>(sky::Random::Range(0, n))];
    // Sword sounds are not remembered, so one played between two attacks does not make the earlier
    // attack sound eligible again.
    if (at != Audio::Type::sword) lastsound = pick->name;
    return pick->name;
}

sky::Color Mainbehavier::getcolorcode(Element element, uint8_t opacity) {
    sky::Color c = getcolorcode(element);
    c.a = static_cast<float>(opacity) / 255.0f;
    return c;
}

// --- Weapon particles and sprite material ---------------------------------

void Mainbehavier::Startparticle(int num) {
    sky::ParticleSystem* ps = particle.Get();
    if (!ps) return;
    ps->main.startColor = getcolorcode(currentElement);
    // The count is written to burst 0, which has to exist first.
    if (ps->emission.bursts.empty()) ps->emission.bursts.push_back({});
    ps->emission.bursts[0].count = num;  // its time is kept
    ps->Play();
}

void Mainbehavier::StartWeaponparticle(int num) {
    sky::ParticleSystem* ps = particle.Get();
    sky::SceneObject* w = weapon.Get();
    if (ps && w) {
        if (auto* sprite = w->GetComponent<sky::SpriteRenderer>()) {
            // Set before Startparticle so that the burst is already emitted from the weapon's
            // sprite. Without a weapon or its sprite, the shape stays as it was.
            ps->shape.shapeType = sky::ShapeType::SpriteRenderer;
            ps->shape.spriteRenderer = sprite;
        }
    }
    Startparticle(num);
}

void Mainbehavier::BindSpriteRenderer() {
    sky::SpriteRenderer* renderer = gameObject()->GetComponent<sky::SpriteRenderer>();
    _sprite = renderer;
    if (!renderer) return;
    // Registered once: a second bind replaces the first subscription.
    if (m_spriteSyncToken != 0) renderer->spriteChanged.Disconnect(m_spriteSyncToken);
    m_spriteSyncToken =
        renderer->spriteChanged.Connect(this, [this](sky::SpriteRenderer& r) { SynchronizeSpriteProperties(&r); });
    // The signal reports later changes only, so the sprite already showing is synchronised by
    // hand.
    SynchronizeSpriteProperties(renderer);
}

// Runs at binding and on every sprite change, since texture size and pivot can differ from frame
// to frame. It does nothing until renderer, sprite and material are all present.
void Mainbehavier::SynchronizeSpriteProperties(sky::SpriteRenderer* renderer) {
    if (!renderer || !renderer->sprite() || !material) return;
    const sky::SpritePtr& sprite = renderer->sprite();
    texture = sprite->texture();
    const float w = texture ? static_cast<float>(texture->width()) : 0;
    const float h = texture ? static_cast<float>(texture->height()) : 0;
    material->SetVector("_Unit", {w, h, 0, 0});
    float z = transform()->eulerAngles().z;
    z = std::fmod(z, 360.0f);
    // fmod keeps the sign, so -90 would stay negative; adding 360 gives 270 and brings the angle
    // into one turn before the mirror sign is applied.
    if (z < 0) z += 360;
    material->SetFloat("_Angle", GetTotalRotationZ() * z);
    const sky::Vec2 pivot = SpritePixelUv::Pivot(sprite);
    material->SetVector("_Pivot", {pivot.x, pivot.y, 0, 0});
}

// --- Playing sounds -------------------------------------------------------

static sky::AudioSource* SourceOf(Mainbehavier& m) {
    // Looked up on first use and kept; while no source is found, each call tries again.
    if (!m.audioSource) m.audioSource = m.gameObject()->GetComponent<sky::AudioSource>();
    return m.audioSource.Get();
}

void Mainbehavier::animsound(int n) {
    static constexpr Audio::Type kByNumber[] = {Audio::Type::attack, Audio::Type::ability, Audio::Type::heavyattack,
                                               Audio::Type::sword};
    // Numbers start at 1, so n - 1 is a valid index only inside this range.
    if (n < 1 || n > 4) return;
    PlaySound(DeterminSound(kByNumber[n - 1]));
}

// Own sounds hide general ones of the same name, the same precedence as in DeterminSound, and the
// first match in a list wins. An unknown name leaves the audio source untouched.
void Mainbehavier::PlaySound(const std::string& name) {
    sky::AudioSource* source = SourceOf(*this);
    if (!source) return;
    const Audio* entry = nullptr;
    for (const Audio& a : sounds)
        if (a.name == name) { entry = &a; break; }
    if (!entry)
        for (const Audio& a : generalsounds)
            if (a.name == name) { entry = &a; break; }
    if (!entry) return;
    if (entry->name.rfind("Miliastra", 0) == 0)
        if (auto* swing = gameObject()->GetComponent<MiliastraSwingAudio>())
            if (swing->PlaySwing(entry->type, entry->volume)) return;
    source->clip = entry->clip;
    source->volume = entry->volume;
    source->pitch = entry->pitch;
    if (entry->clip) source->PlayOneShot(entry->clip);
}

void Mainbehavier::PlaySound(const sky::AudioClipPtr& clip) {
    sky::AudioSource* source = SourceOf(*this);
    if (!source) return;
    // Volume and pitch are set on every call, because a sound played by name leaves its own values
    // on the shared source.
    source->clip = clip;
    source->volume = 2;
    source->pitch = 1;
    if (clip) source->PlayOneShot(clip);
}
