/*
 * Ties a particle effect to a creature and, when it holds for a burn, runs it through hold,
 * release and fade. Bind supplies the owner and the container; each unpaused frame then ages the
 * effect, moves the container and checks for the release. After Release the emitters stop, and the
 * container is destroyed once the fade time has passed.
 */
#include "game/combat/element/element_reaction_particle_fx.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

void ElementReactionParticleFx::RemapRefs(sky::RefRemap& remap) {
    remap(owner, container);
    for (auto& p : particles) remap(p);
}

void ElementReactionParticleFx::CreationStep() {
    particles.clear();
    for (sky::ParticleSystem* p : gameObject()->GetComponentsInChildren<sky::ParticleSystem>(true))
        particles.push_back(p);
}

void ElementReactionParticleFx::Bind(Mainbehavier* actor, sky::Transform* root) {
    owner = actor;
    // Remembers that there was an owner, so that one destroyed later reads as the end of the burn
    // and not as an unbound preview.
    m_bound = actor != nullptr;
    container = root ? root->gameObject() : nullptr;
    if (followTarget && actor && root) root->SetPosition(FollowPosition(*actor));
}

sky::Vec3 ElementReactionParticleFx::FollowPosition(Mainbehavier& m) const {
    sky::Collider2D* c = m.gameObject()->GetComponent<sky::Collider2D>();
    sky::Vec3 base = c && c->enabled() ? c->bounds().center : m.transform()->position();
    return base + followOffset;
}

void ElementReactionParticleFx::Release() {
    if (m_released) return;
    m_released = true;
    for (auto& r : particles)
        if (sky::ParticleSystem* p = r.Get()) p->Stop(true, sky::ParticleSystem::StopBehavior::StopEmitting);
}

// Unbound, the hold simply lasts previewDuration. Bound, it ends with the burn, or when the
// creature dies, is deactivated or is gone.
bool ElementReactionParticleFx::BurnIsOver() const {
    Mainbehavier* m = owner.Get();
    if (!m_bound) return age >= previewDuration;
    return !m || m->health <= 0 || m->isdead || !m->gameObject()->activeInHierarchy() ||
           !m->Elements().State.Burning();
}

void ElementReactionParticleFx::FrameStep() {
    bool nowPaused = gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked();
    // Acts only when the pause state changes, so the systems are not told to pause or play again
    // on every frame.
    if (nowPaused != paused) {
        paused = nowPaused;
        for (auto& r : particles)
            if (sky::ParticleSystem* p = r.Get()) {
                if (paused)
                    p->Pause(true);
                else if (!m_released)
                    p->Play(true);
            }
    }
    if (paused) return;
    float dt = sky::Time::DeltaTime();
    age += dt;
    sky::SceneObject* root = container.Get();
    if (followTarget && owner && root) root->transform()->SetPosition(FollowPosition(*owner.Get()));
    // The fade starts on the frame after the release, so a burn's effect lasts
    // its hold plus the whole fade.
    if (!m_released) {
        if (holdWhileBurning && BurnIsOver()) Release();
        return;
    }
    releaseAge += dt;
    // Destroying the container takes this object with it; without one, only this object goes.
    if (releaseAge >= fadeOutDuration) sky::Destroy(root ? root : gameObject());
}
