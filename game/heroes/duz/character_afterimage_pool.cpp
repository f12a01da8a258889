/*
 * Leaves a trail of still, tinted copies behind a character by cycling clones between a waiting
 * queue and a showing list. Configure has to run first, since emission does nothing without a
 * template and a source animator; StartEmitting then shows one copy at once and FrameStep adds
 * more on a timer. Each emission takes an entry, places and poses it, and moves it to the showing
 * list, where its remaining time runs down until it is hidden and queued again. Disabling the
 * component only hides the copies, while destroying it removes the two root objects that hold
 * them.
 */
#include "game/heroes/duz/character_afterimage_pool.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_skin.h"

void CharacterAfterimagePool::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(sourceRoot, sourceAnimator, sourceSpriteLibrary);
    // A copied character makes its own pool: the roots and copies stay with the original.
    poolRoot = stagingRoot = nullptr;
    available.clear();
    active.clear();
    emitting = false;
}

void CharacterAfterimagePool::Configure(sky::Transform* source, sky::SceneObject* characterTemplate, int poolSize,
                                        float interval, float lifetime, sky::Color color) {
    sourceRoot = source ? source : transform();
    clonePrefab = characterTemplate;
    sky::SceneObject* sourceObject = sourceRoot->gameObject();
    sourceAnimator = sourceObject->GetComponent<sky::Animator>();
    sourceSpriteLibrary = sourceObject->GetComponent<sky::SpriteLibrary>();
    // Lower limits keep the pool usable: a size of 0 becomes 1, and an interval of 0 becomes 0.01
    // seconds.
    maximumPoolSize = std::max(poolSize, 1);
    emitInterval = std::max(interval, 0.01f);
    ghostLifetime = std::max(lifetime, 0.02f);
    tint = color;
    EnsurePoolRoot();
    if (!clonePrefab) return;
    // Configuring again keeps the copies already made and only tops the pool up.
    while (static_cast<int>(available.size() + active.size()) < maximumPoolSize) {
        AfterimageEntry entry;
        // A failed creation would fail again on the next pass, so the loop must stop here or it
        // would never end.
        if (!CreateEntry(entry)) break;
        available.push_back(std::move(entry));
    }
}

void CharacterAfterimagePool::StartEmitting() {
    emitting = true;
    // The first copy appears immediately, so the timer starts with a whole interval to go before
    // the second.
    emitTimer = emitInterval;
    EmitNow();
}

void CharacterAfterimagePool::StopEmitting(bool clearActive) {
    emitting = false;
    if (clearActive) ReleaseAll();
}

void CharacterAfterimagePool::EnsurePoolRoot() {
    // Configuring again keeps the existing roots, and with them the copies already parented there.
    if (poolRoot) return;
    const std::string& base = gameObject()->name();
    sky::SceneObject* pool = sky::SceneObject::Create(base + kPoolSuffix);
    pool->SetLayer(kAfterimageLayer);
    sky::SceneObject* staging = sky::SceneObject::Create(base + kStagingSuffix);
    staging->SetLayer(kAfterimageLayer);
    // Switched off before anything is instantiated under it; CreateEntry depends on that.
    staging->SetActive(false);
    poolRoot = pool->transform();
    stagingRoot = staging->transform();
}

bool CharacterAfterimagePool::CreateEntry(AfterimageEntry& entry) {
    sky::SceneObject* source = clonePrefab.Get();
    if (!source || !stagingRoot || !poolRoot) return false;
    // Made under the inactive staging root, so none of its components starts.
    sky::SceneObject* clone = sky::Instantiate(*source, stagingRoot.Get());
    clone->SetName(kCloneName);
    // The copy must be inactive itself before it moves to the active pool root, or the move would
    // wake it up.
    clone->SetActive(false);
    SanitizeClone(*clone);
    clone->transform()->SetParent(poolRoot.Get(), false);
    entry.root = clone;
    entry.animator = clone->GetComponent<sky::Animator>();
    entry.spriteLibrary = clone->GetComponent<sky::SpriteLibrary>();
    // The three lists share one index per renderer. Colours and orders are stored as they were in
    // the template, so a reused copy is tinted from the original values and does not darken or
    // sink further with every use.
    for (sky::SpriteRenderer* r : clone->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        entry.renderers.emplace_back(r);
        entry.baseColors.push_back(r->color);
        entry.baseSortingOrders.push_back(r->sortingOrder);
    }
    return true;
}

// The copy keeps only what its pose needs: no contacts, no sounds, no
// particles and no scripts, so a copy of a full hero stays inert.
void CharacterAfterimagePool::SanitizeClone(sky::SceneObject& clone) {
    clone.VisitTree([](sky::SceneObject* o) {
        o->SetLayer(kAfterimageLayer);
        o->SetTag("Untagged");
        return true;
    });
    for (sky::Collider2D* c : clone.GetComponentsInChildren<sky::Collider2D>(true)) c->SetEnabled(false);
    for (sky::RigidBody2D* rb : clone.GetComponentsInChildren<sky::RigidBody2D>(true)) rb->SetSimulated(false);
    for (sky::AudioSource* a : clone.GetComponentsInChildren<sky::AudioSource>(true)) a->SetEnabled(false);
    for (sky::ParticleSystem* ps : clone.GetComponentsInChildren<sky::ParticleSystem>(true)) {
        ps->main.playOnAwake = false;  // stays stopped when the copy shows
        ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    // Scripts are switched off except those that deform or choose sprites. SpriteSkin is matched
    // by exact type, so a class derived from it is disabled unless it is also one of the other two
    // kinds.
    for (sky::Behaviour* b : clone.GetComponentsInChildren<sky::Behaviour>(true)) {
        const bool keep = typeid(*b) == typeid(sky::SpriteSkin) || sky::IsKind<sky::SpriteLibrary>(b) ||
                          sky::IsKind<sky::SpriteResolver>(b);
        if (!keep) b->SetEnabled(false);
    }
}

bool CharacterAfterimagePool::Acquire(AfterimageEntry& entry) {
    if (!available.empty()) {
        entry = std::move(available.front());
        available.pop_front();
        return true;
    }
    // With nothing waiting and nothing showing the pool holds no entry at all, so one is made on
    // demand. Otherwise the front of active is taken, which is the oldest because new copies are
    // appended at the back.
    if (active.empty()) return CreateEntry(entry);
    entry = std::move(active.front());  // the oldest showing copy, recycled mid-life
    active.erase(active.begin());
    return true;
}

void CharacterAfterimagePool::EmitNow() {
    sky::Transform* source = sourceRoot.Get();
    if (!source || !clonePrefab || !sourceAnimator) return;
    AfterimageEntry entry;
    // An entry whose object is gone is dropped here and does not return to the queue.
    if (!Acquire(entry) || !entry.root) return;
    entry.remaining = ghostLifetime;
    sky::Transform* t = entry.root->transform();
    t->SetPositionAndRotation(source->position(), source->rotation());
    // The copy hangs under the pool root and not under the character's parents, so it needs the
    // source's accumulated world scale.
    t->SetLocalScale(source->lossyScale());
    if (entry.spriteLibrary && sourceSpriteLibrary)
        entry.spriteLibrary->SetSpriteLibraryAsset(sourceSpriteLibrary->spriteLibraryAsset());
    if (!entry.animator) {
        entry.root->SetActive(false);
        available.push_back(std::move(entry));
        return;
    }
    entry.root->SetActive(true);
    PoseFromSource(entry);
    for (size_t i = 0; i < entry.renderers.size(); ++i) {
        sky::SpriteRenderer* r = entry.renderers[i].Get();
        if (!r) continue;
        r->color = entry.baseColors[i] * tint;
        r->sortingOrder = entry.baseSortingOrders[i] - 1;  // just behind the character
    }
    ++emittedCount;
    active.push_back(std::move(entry));
}

// One zero-step evaluation in the source's state and time, then frozen.
void CharacterAfterimagePool::PoseFromSource(AfterimageEntry& entry) {
    sky::Animator* anim = entry.animator.Get();
    const sky::Animator* from = sourceAnimator.Get();
    anim->SetEnabled(true);
    anim->speed = 1;
    // A state hash has meaning only within its controller, so the source's current controller is
    // assigned before Play.
    anim->SetController(from->runtimeAnimatorController());
    const sky::AnimatorStateInfo info = from->GetCurrentAnimatorStateInfo(0);
    float time = info.normalizedTime;
    // Looping clips count past 1, so only the fraction is kept: 2.75 becomes 0.75. A clip that
    // does not loop is clamped instead, and 1.4 shows its last pose.
    if (info.loop) time -= std::floor(time);
    time = std::clamp(time, 0.0f, 1.0f);
    anim->Play(info.fullPathHash, 0, time);
    anim->Update(0);
    anim->speed = 0;
    anim->SetEnabled(false);
}

void CharacterAfterimagePool::FrameStep() {
    const float dt = sky::Time::DeltaTime();
    if (emitting) {
        emitTimer -= dt;
        if (emitTimer <= 0) {
            // Adding the interval keeps the overshoot: with 0.01 left, a frame of 0.03 and an
            // interval of 0.045, the timer goes to -0.02 and then 0.025. One frame emits at most
            // one copy here, and after a long frame the following ones catch up.
            emitTimer += emitInterval;
            EmitNow();
        }
    }
    // Runs backwards because ReleaseAt erases from the list. A copy emitted this frame is aged by
    // this frame's time as well.
    for (size_t i = active.size(); i-- > 0;) {
        active[i].remaining -= dt;
        if (active[i].remaining <= 0) ReleaseAt(i);
    }
}

void CharacterAfterimagePool::ReleaseAt(size_t index) {
    if (index >= active.size()) return;
    // Moved out before the erase, which shifts the later entries down into this slot.
    AfterimageEntry entry = std::move(active[index]);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    if (sky::Animator* anim = entry.animator.Get()) {
        anim->speed = 0;
        anim->SetEnabled(false);
    }
    if (sky::SceneObject* root = entry.root.Get()) root->SetActive(false);
    available.push_back(std::move(entry));
}

void CharacterAfterimagePool::ReleaseAll() {
    for (size_t i = active.size(); i-- > 0;) ReleaseAt(i);
}

void CharacterAfterimagePool::DisabledStep() {
    // Emission does not resume by itself when the component is enabled again; StartEmitting has to
    // be called.
    emitting = false;
    ReleaseAll();
}

void CharacterAfterimagePool::DestroyedStep() {
    // The roots are separate objects, not children of the character, so they must be destroyed
    // explicitly along with the copies under them.
    for (sky::Transform* root : {poolRoot.Get(), stagingRoot.Get()})
        if (root) sky::Destroy(root->gameObject());
    poolRoot = stagingRoot = nullptr;
    available.clear();
    active.clear();
}
