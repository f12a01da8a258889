/*
 * Freezes objects by switching off physics, scripts and lights, stopping animators and pausing
 * particles, and gives the earlier state back on disposal. Several pauses may overlap: shared
 * tables keep one recorded value and a hold count per component, while each pause keeps its own
 * sets of what it holds. Hold fills both, and Dispose walks the sets and releases each entry once.
 * The caster's own hierarchy is left running.
 */
#include "game/robin/creature_intro_pause.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/light2d.h"
#include "game/combat/mainbehavier.h"

namespace {

// One table per kind of component, because each kind records a different value: enabled,
// simulated, speed or playing. Keys are references and not raw pointers, so Release can tell
// whether the component still exists.
struct Tables {
    std::unordered_map<sky::Ref<sky::Component>, CreatureIntroPause::State<bool>> behaviours;
    std::unordered_map<sky::Ref<sky::RigidBody2D>, CreatureIntroPause::State<bool>> bodies;
    std::unordered_map<sky::Ref<sky::Animator>, CreatureIntroPause::State<float>> animators;
    std::unordered_map<sky::Ref<sky::ParticleSystem>, CreatureIntroPause::State<bool>> particles;
};

Tables& Shared() {
    static Tables tables;
    return tables;
}

// Takes the component into the table: its value recorded by the first live hold.
template <class Map, class K, class V>
void Take(Map& table, const K& key, V current) {
    auto [it, fresh] = table.try_emplace(key);
    // Only the first hold sees the untouched value; a second one would record the frozen state.
    // For an enabled script held twice, the record stays true and the count goes to 2. The first
    // release leaves it off at 1, and the second reaches 0 and enables it again.
    if (fresh) it->second.value = current;
    ++it->second.count;
}

// One hold lets go; the last gives the recorded value back to a component that
// still exists. Returns nothing to restore unless this was the last.
template <class Map, class K, class Restore>
void Release(Map& table, const K& key, Restore restore) {
    auto it = table.find(key);
    if (it == table.end()) return;
    if (--it->second.count > 0) return;
    const auto value = it->second.value;
    // The entry goes before the restore runs, so a hold taken from within the restore starts a new
    // record. The value is copied out first because erasing invalidates the iterator.
    table.erase(it);
    if (auto* component = key.Get()) restore(*component, value);
}

}  // namespace

// Scan mode: the scene's tagged enemies are held now, and further calls to Refresh add those that
// appear later.
CreatureIntroPause::CreatureIntroPause(Mainbehavier* caster) : m_caster(caster), m_hasCaster(caster != nullptr) {
    m_scanScene = true;
    Refresh();
}

// Holds just the listed objects. m_scanScene is not turned on here, so Refresh is meant for the
// other constructor.
CreatureIntroPause::CreatureIntroPause(Mainbehavier* caster, const std::vector<sky::SceneObject*>& targets)
    : m_caster(caster), m_hasCaster(caster != nullptr) {
    for (sky::SceneObject* target : targets) Hold(target);
}

CreatureIntroPause::~CreatureIntroPause() { Dispose(); }

// Drops the records without restoring anything. A pause disposed afterwards finds no entries and
// leaves its components as they are.
void CreatureIntroPause::ClearTables() {
    Tables& t = Shared();
    t.behaviours.clear();
    t.bodies.clear();
    t.animators.clear();
    t.particles.clear();
}

int CreatureIntroPause::HeldCount(const sky::Component* component) {
    const Tables& t = Shared();
    // The table keys wrap non-const pointers; the cast serves the lookup only and nothing is
    // modified.
    sky::Component* c = const_cast<sky::Component*>(component);
    // An animator that Hold froze is not in this table, so the search goes on to the table for its
    // kind.
    if (auto it = t.behaviours.find(sky::Ref<sky::Component>(c)); it != t.behaviours.end()) return it->second.count;
    if (auto* b = dynamic_cast<sky::RigidBody2D*>(c))
        if (auto it = t.bodies.find(b); it != t.bodies.end()) return it->second.count;
    if (auto* a = dynamic_cast<sky::Animator*>(c))
        if (auto it = t.animators.find(a); it != t.animators.end()) return it->second.count;
    if (auto* p = dynamic_cast<sky::ParticleSystem*>(c))
        if (auto it = t.particles.find(p); it != t.particles.end()) return it->second.count;
    return 0;
}

void CreatureIntroPause::Refresh() {
    // The sets skip what this pause already holds, so repeated calls do not raise any count. A
    // script that other code switches back on during the pause is not switched off again.
    if (m_disposed || !m_scanScene) return;
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
        if (o->activeInHierarchy()) Hold(o);
}

// A caster that was set and is gone no longer protects anything.
bool CreatureIntroPause::IsCasterObject(const sky::SceneObject* object) const {
    const Mainbehavier* caster = m_caster.Get();
    if (!caster || !object) return false;
    const sky::Transform* own = caster->transform();
    // Walking up the parents protects the caster and everything below it. An ancestor of the
    // caster is not protected as a target, which is why each component is checked again while
    // holding.
    for (const sky::Transform* t = object->transform(); t; t = t->parent())
        if (t == own) return true;
    return false;
}

bool CreatureIntroPause::IsCaster(const sky::Component* component) const {
    return component && IsCasterObject(component->gameObject());
}

void CreatureIntroPause::Hold(sky::SceneObject* target) {
    if (!target || m_disposed || IsCasterObject(target)) return;
    HoldBodies(*target);
    HoldBehaviours(*target);
    HoldParticles(*target);
}

void CreatureIntroPause::HoldBodies(sky::SceneObject& target) {
    for (sky::RigidBody2D* body : target.GetComponentsInChildren<sky::RigidBody2D>(true)) {
        // The insert fails for a body this pause already holds. Without that test the count would
        // rise twice but fall once, and the body would never be simulated again.
        if (IsCaster(body) || !m_heldBodies.insert(body).second) continue;
        // The value must be recorded before the body is switched off, or the restore would bring
        // back false.
        Take(Shared().bodies, sky::Ref<sky::RigidBody2D>(body), body->simulated());
        body->SetSimulated(false);
    }
}

// Animators stop where they are; scripts, audio sources and lights switch
// off. Colliders, renderers and particle systems are no behaviours here.
void CreatureIntroPause::HoldBehaviours(sky::SceneObject& target) {
    // Lights are collected separately and join the behaviours under their common base type, so one
    // loop handles both.
    std::vector<sky::Component*> held;
    for (sky::Behaviour* b : target.GetComponentsInChildren<sky::Behaviour>(true)) held.push_back(b);
    for (sky::Light2D* l : target.GetComponentsInChildren<sky::Light2D>(true)) held.push_back(l);
    for (sky::Component* c : held) {
        if (IsCaster(c)) continue;
        // Animators are picked out first because they stop through their speed and stay enabled.
        // Their recorded speed comes back on release, so one running at 1.5 returns to 1.5.
        if (auto* animator = dynamic_cast<sky::Animator*>(c)) {
            if (!m_heldAnimators.insert(animator).second) continue;
            Take(Shared().animators, sky::Ref<sky::Animator>(animator), animator->speed);
            animator->speed = 0;
            continue;
        }
        if (!m_heldBehaviours.insert(c).second) continue;
        Take(Shared().behaviours, sky::Ref<sky::Component>(c), c->enabled());
        c->SetEnabled(false);
    }
}

void CreatureIntroPause::HoldParticles(sky::SceneObject& target) {
    for (sky::ParticleSystem* p : target.GetComponentsInChildren<sky::ParticleSystem>(true)) {
        if (IsCaster(p) || !m_heldParticles.insert(p).second) continue;
        // Systems that are not playing are recorded too, with false, so the release knows not to
        // start them.
        Take(Shared().particles, sky::Ref<sky::ParticleSystem>(p), p->isPlaying());
        if (p->isPlaying()) p->Pause(false);
    }
}

void CreatureIntroPause::Dispose() {
    if (m_disposed) return;
    // Set before anything is released, so a second call, such as the destructor's after an
    // explicit Dispose, does nothing and Hold takes no new targets.
    m_disposed = true;
    Tables& t = Shared();
    for (const auto& body : m_heldBodies)
        Release(t.bodies, body, [](sky::RigidBody2D& b, bool simulated) { b.SetSimulated(simulated); });
    for (const auto& animator : m_heldAnimators)
        Release(t.animators, animator, [](sky::Animator& a, float speed) { a.speed = speed; });
    for (const auto& behaviour : m_heldBehaviours)
        Release(t.behaviours, behaviour, [](sky::Component& c, bool enabled) { c.SetEnabled(enabled); });
    for (const auto& particle : m_heldParticles)
        Release(t.particles, particle, [](sky::ParticleSystem& p, bool playing) {
            // Only a system that was playing at its first hold is started again.
            if (playing) p.Play(false);
        });
    m_heldBodies.clear();
    m_heldAnimators.clear();
    m_heldBehaviours.clear();
    m_heldParticles.clear();
}
