/*
 * Carries a core from spawn to burst. Spawn builds and registers it, and FrameStep then moves it,
 * first as an idle hop and, once an Electro hit has triggered it, as a seeker. React makes that
 * switch or bursts the core at once; it is reached by trigger contact, by a reaction close by or
 * by an attack area that overlaps the core. Detonate deals the damage and destroys the object, and
 * DestroyedStep takes it off the shared list. Movement and timers stand still while the game is
 * paused or a panel locks input.
 */
#include "game/combat/element/element_bloom_core.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/element_reaction_fx.h"
#include "game/combat/element/element_reaction_visual.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/team_combat_context.h"

std::vector<sky::Ref<ElementBloomCore>> ElementBloomCore::active;

namespace {
bool Frozen() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
sky::Vec2 Xy(sky::Vec3 v) { return {v.x, v.y}; }
bool Attaches(const Attackdata& a) { return a.selfElementattach && a.ElementGaugeUnits > 0; }
}  // namespace

void ElementBloomCore::ResetRegistry() { active.clear(); }

int ElementBloomCore::IdleCount() {
    int n = 0;
    for (auto& r : active)
        if (ElementBloomCore* c = r.Get(); c && c->IsIdle()) ++n;
    return n;
}

// The source's own layers come first, then the third mask of the game manager. With no mask, or no
// ground within the 10 unit ray, the height of the position is kept. The result lies 0.25 above
// what was found: ground at y 1 gives 1.25.
sky::Vec3 ElementBloomCore::FindGround(sky::Vec3 position, Mainbehavier* source) {
    uint32_t mask = 0;
    if (source && (source->ground || source->building)) {
        mask = source->ground | source->building;
    } else if (sky::SceneObject* gc = sky::FindWithTag("GameController")) {
        auto* gm = gc->GetComponent<gamemanager>();
        if (gm && gm->colliders.size() > 2) mask = gm->colliders[2];
    }
    float y = position.y;
    if (mask) {
        // Starting 0.2 higher keeps ground that is level with the position below the start of the
        // ray.
        sky::RaycastHit2D hit = sky::Physics2D::Raycast({position.x, position.y + 0.2f}, {0, -1}, 10.0f,
                                                        sky::QueryFilter::Layers(mask));
        if (hit) y = hit.point.y;
    }
    return {position.x, y + 0.25f, position.z};
}

ElementBloomCore* ElementBloomCore::Spawn(sky::Vec3 position, Mainbehavier* source, const std::string& victims,
                                          float amount) {
    sky::SceneObject* go = sky::SceneObject::Create(kObjectName);
    sky::Vec3 placed = position + sky::Vec3{0, 0.15f, 0};
    go->transform()->SetPosition(placed);
    go->transform()->SetLocalScale({0.45f, 0.6f, 1});
    auto* core = go->AddComponent<ElementBloomCore>();
    core->creator = source;
    core->enemyTag = victims;
    core->damage = amount;
    core->birthPosition = placed;
    core->visual = ElementReactionVisual::MakeRenderer(*go, sky::Color(147 / 255.0f, 230 / 255.0f, 76 / 255.0f));
    core->groundPosition = FindGround(position, source);
    auto* coll = go->AddComponent<sky::CircleCollider2D>();
    coll->SetRadius(kColliderRadius);
    // Wearing the effect resets the object's scale to 1, so the radius needs its own value: 0.3 is
    // the plain 0.5 times the former y scale of 0.6.
    if (core->WearPersistent("绽放")) coll->SetRadius(0.3f);
    coll->SetIsTrigger(true);
    active.push_back(core);
    // The new core is already listed, so a sixth idle one bursts the oldest. The break leaves the
    // loop before it goes on through a list that the burst may have changed.
    if (IdleCount() > kMaxIdle) {
        for (auto& r : active)
            if (ElementBloomCore* c = r.Get(); c && c->IsIdle()) {
                c->Detonate("绽放", 3, true);
                break;
            }
    }
    return core;
}

// Answers false and changes nothing when there is no effect for the reaction, so the tinted sprite
// stays as the fallback. An effect worn earlier is destroyed, as when a core becomes a seeker.
bool ElementBloomCore::WearPersistent(const std::string& reaction) {
    sky::SceneObject* effect = ElementReactionFx::AttachPersistent(reaction, *transform());
    if (!effect) return false;
    if (sky::SceneObject* old = persistentVisual.Get()) sky::Destroy(old);
    persistentVisual = effect;
    if (sky::SpriteRenderer* r = visual.Get()) r->SetEnabled(false);
    transform()->SetLocalScale({1, 1, 1});
    return true;
}

void ElementBloomCore::DestroyedStep() {
    // References whose core is already gone are dropped in the same pass.
    std::erase_if(active, [this](const sky::Ref<ElementBloomCore>& r) { return r.Get() == this || !r; });
}

void ElementBloomCore::FrameStep() {
    if (detonated || Frozen()) return;
    float dt = sky::Time::DeltaTime();
    time += dt;
    if (triggered)
        StepSeeker(dt);
    else
        StepIdle();
}

void ElementBloomCore::StepIdle() {
    // At 0.325 s t is 0.5: the core is halfway to the ground point and 0.8 above that line. From
    // 0.65 s on t stays 1 and the core rests on the ground point.
    float t = std::clamp(time / kHopDuration, 0.0f, 1.0f);
    float lift = kHopHeight * std::sin(std::numbers::pi_v<float> * t);
    transform()->SetPosition(birthPosition + (groundPosition - birthPosition) * t + sky::Vec3{0, lift, 0});
    if (time >= kIdleLifetime) Detonate("绽放", 3, true);
}

void ElementBloomCore::StepSeeker(float dt) {
    Mainbehavier* target = homingTarget.Get();
    // A target that died or vanished is replaced in the same frame. With nobody in range the
    // seeker hovers where it is until its lifetime ends.
    if (!target || target->health <= 0) {
        target = FindTarget();
        homingTarget = target;
    }
    if (target) {
        sky::Vec3 aim = TeamCombatContext::AimPosition(target);
        sky::Vec3 here = transform()->position();
        sky::Vec3 delta = aim - here;
        float dist = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        if (sky::SceneObject* p = persistentVisual.Get())
            p->transform()->SetEulerAngles({0, 0, std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>});
        // The minimum prevents overshooting: a 0.02 s frame allows 0.44 units, but a target 0.3
        // away is moved to by just 0.3.
        float step = std::min(dist, kSeekerSpeed * dt);
        if (dist > 0) here = here + sky::Vec3{delta.x / dist * step, delta.y / dist * step, 0};
        transform()->SetPosition(here);
        sky::Vec3 left = aim - here;
        if (left.x * left.x + left.y * left.y <= kArriveDistance * kArriveDistance) {
            Detonate("超绽放", 1, false);
            return;
        }
    }
    if (time >= kSeekerLifetime) Detonate("超绽放", 1, false);
}

Mainbehavier* ElementBloomCore::FindTarget() const {
    Mainbehavier* best = nullptr;
    // Distances are compared squared, so 576 means 24 units, and a creature at exactly that range
    // is not taken.
    float bestSq = kTargetRangeSq;
    sky::Vec3 here = transform()->position();
    for (sky::SceneObject* o : sky::FindAllWithTag(enemyTag)) {
        auto* m = o->GetComponent<Mainbehavier>();
        if (!m || m->health <= 0 || m->isInvincible) continue;
        sky::Vec3 d = TeamCombatContext::AimPosition(m) - here;
        float sq = d.x * d.x + d.y * d.y;
        if (sq < bestSq) {
            bestSq = sq;
            best = m;
        }
    }
    return best;
}

void ElementBloomCore::React(Mainbehavier* source, Element element) {
    // A core reacts once; later hits find it triggered and change nothing. A hit whose source is
    // gone does not trigger it either.
    if (triggered || detonated || !source || (element != Element::火 && element != Element::雷)) return;
    triggerSource = source;
    triggered = true;
    // The amount given at spawn is replaced by one worked out from whoever triggered the core.
    damage = ElementCombatRuntime::ReactionDamage(source, 3);
    if (element == Element::火) {
        Detonate("烈绽放", 4, true);
        return;
    }
    gameObject()->SetName(kSeekerName);
    if (sky::SpriteRenderer* r = visual.Get()) r->color = sky::Color(170 / 255.0f, 135 / 255.0f, 1.0f);
    WearPersistent("超绽放");
    homingTarget = FindTarget();
    // The seeker gets its full 3 seconds from here. Without the reset, a core triggered after 5
    // idle seconds would burst on its next step.
    time = 0;
}

void ElementBloomCore::ReactNearby(sky::Vec3 center, Mainbehavier* source, Element element) {
    element = Mainbehavier::elementtransform(element);
    if (element != Element::火 && element != Element::雷) return;
    std::vector<sky::Ref<ElementBloomCore>> cores = active;  // reacting may end a core
    for (auto& r : cores) {
        ElementBloomCore* c = r.Get();
        if (!c) continue;
        sky::Vec3 d = c->transform()->position() - center;
        if (d.x * d.x + d.y * d.y <= kReactRadius * kReactRadius) c->React(source, element);
    }
}

void ElementBloomCore::Detonate(const std::string& reaction, float radius, bool selfDamage) {
    if (detonated) return;
    // Set before any damage is dealt, so a call that comes back here from that damage returns at
    // once.
    detonated = true;
    // The trigger gets the credit, or the creator if there is no trigger left. Both may be gone;
    // then the source is null and the self damage below is skipped.
    Mainbehavier* source = triggerSource ? triggerSource.Get() : creator.Get();
    sky::Vec3 here = transform()->position();
    int n = sky::Physics2D::OverlapCircle(Xy(here), radius, m_overlaps, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        auto* m = m_overlaps[i]->gameObject()->GetComponentInParent<Mainbehavier>();
        // A creature with several colliders in range is hit once, as the set refuses its second
        // insertion.
        if (!m || !m_hit.insert(sky::Ref<Mainbehavier>(m)).second) continue;
        // Victims take the full amount; creatures with the source's tag take 5% if selfDamage is
        // set, so 10 of 200. If both tags are the same, the full amount applies.
        if (m->gameObject()->tag() == enemyTag)
            m->ApplyReactionDamage(damage, Element::草, source, reaction);
        else if (selfDamage && source && m->gameObject()->tag() == source->gameObject()->tag())
            m->ApplyReactionDamage(0.05f * damage, Element::草, source, reaction);
    }
    if (ElementHooks::PlayReactionFx) ElementHooks::PlayReactionFx(reaction, here, Element::草, source);
    sky::Destroy(gameObject());
}

void ElementBloomCore::ReactOverlapping(const sky::Collider2D* area, const Attackdata* attack) {
    if (!area || !attack || !Attaches(*attack)) return;
    Element element = Mainbehavier::elementtransform(attack->selfelement);
    std::vector<sky::Ref<ElementBloomCore>> cores = active;  // reacting may end a core
    for (auto& r : cores) {
        ElementBloomCore* c = r.Get();
        // Cores that were triggered or burst earlier in this loop are passed over.
        if (!c || !c->IsIdle()) continue;
        auto* coll = c->gameObject()->GetComponent<sky::Collider2D>();
        if (coll && area->IsTouching(*coll)) c->React(attack->Source.Get(), element);
    }
}

void ElementBloomCore::TriggerStayed(sky::Collider2D& other) {
    if (detonated || Frozen()) return;
    sky::SceneObject* o = other.gameObject();
    if (auto* bullet = o->GetComponentInParent<BulletCode>(); bullet && Attaches(bullet->data)) {
        // The three carriers are tried in order, and a bullet that attaches no element falls
        // through to the next test. An attacking area is checked against all idle cores, not just
        // this one. The bird counts as Pyro whatever its record says.
        React(bullet->data.Source.Get(), Mainbehavier::elementtransform(bullet->data.selfelement));
    } else if (auto* area = o->GetComponentInParent<attackarea>(); area && area->attacking) {
        ReactOverlapping(area->smallcircle.Get(), &area->data);
    } else if (auto* bird = o->GetComponentInParent<火鸟>(); bird && bird->data.selfElementattach) {
        React(bird->data.Source.Get(), Element::火);
    }
}
