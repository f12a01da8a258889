#pragma once
// A disposable hold that freezes other creatures while a hero performs an
// intro: their bodies leave the simulation, their animators stop, their
// behaviours and lights switch off and their particle systems pause; nothing
// on the caster's hierarchy and no collider is touched. Holds may overlap:
// each frozen component counts the live holds that took it, and only the last
// release gives it back the value it had before the first. A hold dropped
// without Dispose disposes itself, so a lost hold never leaves enemies frozen.
//
// The shared tables are keyed by component identity (a Ref keeps it after the
// component is gone, and ids are never reused) and live for the run.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"

class Mainbehavier;
namespace sky {
class Animator;
class Component;
class ParticleSystem;
class RigidBody2D;
class SceneObject;
}  // namespace sky

class CreatureIntroPause {
public:
    template <class T>
    struct State {
        T value{};      // before the first live hold took it
        int count = 0;  // live holds that took it
    };

    // Holds every active object tagged "enemy" now, and again at each Refresh.
    explicit CreatureIntroPause(Mainbehavier* caster);
    // Holds exactly these targets; Refresh does nothing.
    CreatureIntroPause(Mainbehavier* caster, const std::vector<sky::SceneObject*>& targets);
    ~CreatureIntroPause();
    CreatureIntroPause(const CreatureIntroPause&) = delete;
    CreatureIntroPause& operator=(const CreatureIntroPause&) = delete;

    void Refresh();
    void Hold(sky::SceneObject* target);
    bool IsCaster(const sky::Component* component) const;
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    // The shared tables; dropped when the platform shuts down.
    static void ClearTables();
    static int HeldCount(const sky::Component* component);

private:
    void HoldBodies(sky::SceneObject& target);
    void HoldBehaviours(sky::SceneObject& target);
    void HoldParticles(sky::SceneObject& target);
    bool IsCasterObject(const sky::SceneObject* object) const;

    std::unordered_set<sky::Ref<sky::RigidBody2D>> m_heldBodies;
    std::unordered_set<sky::Ref<sky::Animator>> m_heldAnimators;
    std::unordered_set<sky::Ref<sky::Component>> m_heldBehaviours;
    std::unordered_set<sky::Ref<sky::ParticleSystem>> m_heldParticles;
    sky::Ref<Mainbehavier> m_caster;
    bool m_hasCaster = false;
    bool m_scanScene = false;
    bool m_disposed = false;
};
