// 白厄: the transformation and its end, the enemy freeze while it plays, the
// camera entry it keeps on the size list, its effects and the parry finisher.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/attackdata.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"

// --- camera size list ------------------------------------------------------------------

Cameramain* 白厄::Camera() const { return Cameramain::instance.Get(); }

float 白厄::FrontSize() const {
    Cameramain* cam = Camera();
    return cam && !cam->Flist.empty() ? cam->Flist.front() : 0;
}

void 白厄::PushSize(float size) {
    if (Cameramain* cam = Camera()) cam->PushFrontSize(size);
}

// Takes off whatever is in front, so a push and its removal have to nest like a stack. Sizes that
// can be buried under later ones need the counting used by ReleaseTransformationCamera.
void 白厄::RemoveFrontSize() {
    if (Cameramain* cam = Camera(); cam && !cam->Flist.empty()) cam->Flist.erase(cam->Flist.begin());
}

void 白厄::SetFrontSize(float size) {
    Cameramain* cam = Camera();
    if (!cam) return;
    if (cam->Flist.empty())
        cam->Flist.push_back(size);
    else
        cam->Flist.front() = size;
}

// A zoom worked out from an empty size list would shut the lens; skip it.
void 白厄::ZoomTo(float size) {
    if (Cameramain* cam = Camera(); cam && size > 0) cam->SetSize(size);
}

void 白厄::AddCameraSize(float size) { PushSize(size); }

void 白厄::ChangeCameraSize(float size) {
    if (size != 0)
        SetFrontSize(size);
    else
        RemoveFrontSize();
}

void 白厄::BeginTransformationCamera(float size) {
    // An entry left from an earlier transformation goes first, since there is one set of fields to
    // remember it by.
    ReleaseTransformationCamera();
    Cameramain* cam = Camera();
    if (!cam) return;
    transformationCamera = cam;
    transformationCameraBaseCount = static_cast<int>(cam->Flist.size());
    cam->PushFrontSize(size);
    transformationCameraActive = true;
}

// Sizes pushed in front of the entry since move it back; counting from the end
// finds it again.
void 白厄::ReleaseTransformationCamera() {
    if (Cameramain* cam = transformationCamera.Get(); cam && transformationCameraActive) {
        // With 2 entries at the start, the own one and 2 pushed later, the list holds 5 and the
        // index is 5 - 2 - 1 = 2. If other removals have left just 2, the index is -1 and nothing
        // is erased.
        int index = static_cast<int>(cam->Flist.size()) - transformationCameraBaseCount - 1;
        if (index >= 0 && index < static_cast<int>(cam->Flist.size()))
            cam->Flist.erase(cam->Flist.begin() + index);
    }
    transformationCameraActive = false;
    transformationCamera = nullptr;
}

// --- the enemy freeze -------------------------------------------------------------------

void 白厄::PauseEnemiesForTransformation() {
    // Undoes an unfinished freeze first; recording again while enemies are held would save their
    // disabled state as the one to restore.
    RestoreEnemiesAfterTransformation();
    for (sky::SceneObject* enemy : sky::FindAllWithTag("enemy")) {
        if (enemy == gameObject()) continue;
        for (sky::Behaviour* b : enemy->GetComponents<sky::Behaviour>()) {
            if (sky::IsKind<sky::Collider2D>(b)) continue;
            // The old value is saved before switching off, so a behaviour that was already
            // disabled stays disabled after the freeze.
            transformationBehaviours.emplace(sky::Ref<sky::Behaviour>(b), b->enabled());
            b->SetEnabled(false);
        }
        if (auto* rb = enemy->GetComponent<sky::RigidBody2D>()) {
            transformationBodies.emplace(sky::Ref<sky::RigidBody2D>(rb), rb->simulated());
            rb->SetSimulated(false);
        }
    }
}

// Skips enemies destroyed in the meantime, whose references give null, and empties both records,
// so another call changes nothing.
void 白厄::RestoreEnemiesAfterTransformation() {
    for (auto& [body, simulated] : transformationBodies)
        if (sky::RigidBody2D* rb = body.Get()) rb->SetSimulated(simulated);
    for (auto& [behaviour, enabled] : transformationBehaviours)
        if (sky::Behaviour* b = behaviour.Get()) b->SetEnabled(enabled);
    transformationBodies.clear();
    transformationBehaviours.clear();
}

// --- effects and the finisher --------------------------------------------------------------

void 白厄::ClearTransformationEffects() {
    for (const char* path : TransformationEffectPaths) {
        sky::Transform* found = transform()->Find(path);
        if (!found) continue;
        for (sky::ParticleSystem* ps :
             found->gameObject()->GetComponentsInChildren<sky::ParticleSystem>(true)) {
            ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
            ps->Clear(false);
        }
        found->gameObject()->SetActive(false);
    }
}

void 白厄::ApplyUltParryFinisherDamage() {
    Controlable* body = Body();
    // Lets the finisher through once per transformation; EnterTransform opens it again. The flag
    // is set and the parries are used up even when there is no foe to hit.
    if (!body || ultParryFinisherApplied) return;
    ultParryFinisherApplied = true;
    sky::SceneObject* foeObject = body->FindClosestTarget();
    Mainbehavier* foe = foeObject ? foeObject->GetComponent<Mainbehavier>() : nullptr;
    int parries = ultParryCount;
    ultParryCount = 0;
    if (!foe) return;
    // One hit per parry, not one large hit: 3 parries call gethit three times, each with
    // ultParryDamageMultiplier times baseATK.
    for (int n = 0; n < parries; ++n) {
        Attackdata hit;
        hit.setdata(ultParryDamageMultiplier * body->baseATK, 1, 1, body->direction, false,
                    Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无,
                    Mainbehavier::AttackType::Normal);
        hit.setFrom(body);
        foe->gethit(hit);
    }
}

// --- Transform and EndTransform ----------------------------------------------------------------

// A benched hero whose transformation runs out leaves the field's camera alone:
// its size list belongs to the hero on the field.
void 白厄::TransformationTail(float size, const char* state) {
    Controlable* body = Body();
    if (IsCurrentPlayer()) {
        BeginTransformationCamera(size);
        ZoomTo(FrontSize() + 0.05f);
    }
    FaceInput();
    body->isInvincible = true;
    Restart(state);
    body->health = body->MaxHealth;
    // The two combos differ in length: a step such as 4 from the normal form has no case in the
    // transformed one, so the count starts over.
    attacktype = 0;
}

void 白厄::EnterTransform() {
    Controlable* body = Body();
    ultParryFinisherApplied = false;
    destructionSpentThisTransform = 0;
    ultParryCount = 0;
    PauseEnemiesForTransformation();
    SetGravity(0);
    SetVelocity({0, 0});
    body->CurrentTarget = nullptr;
    TransformationTail(1.5f, kTransform);
}

// The first clip end turns the hero into its transformed form and plays its
// entrance; the second hands over to idle.
void 白厄::FrameTransform() {
    Controlable* body = Body();
    if (timer > 0.4f && timer < 1.5f) {
        // Closes a tenth of the gap to 3 each frame: 1.5, 1.65, 1.785. The flag keeps a hero
        // without a camera entry from resizing another's.
        if (transformationCameraActive) SetFrontSize(FrontSize() + (3 - FrontSize()) / 10);
        body->camerashake(0.3f);
    }
    if (!ClipEnded()) return;
    // The flag doubles as the phase marker: false at the first clip end, true at the second.
    if (!transformed) {
        transformed = true;
        SwitchCustume();
        Restart(kGodEntrance);
        return;
    }
    ChangeState(State::Idle);
}

void 白厄::ExitTransform() {
    RestoreEnemiesAfterTransformation();
    ulttimer = kTransformSeconds;
    ResetGravity();
    Body()->isInvincible = false;
    ReleaseTransformationCamera();
    // Set directly and not through ChangeEnergy, so the leftover energy is not counted in
    // destructionSpentThisTransform. The call below then adds 6 under the maximum of the new form
    // and refreshes the skill button.
    Body()->energy = 0;
    ChangeEnergy(6);
}

void 白厄::EnterEndTransform() {
    Controlable* body = Body();
    SetGravity(0);
    SetVelocity({0, 0});
    body->CurrentTarget = nullptr;
    body->moveupword(3);
    TransformationTail(1, kEndTransform);
}

void 白厄::FrameEndTransform() {
    Controlable* body = Body();
    if (timer >= 0 && timer <= 4 && transformed && transformationCameraActive)
        SetFrontSize(FrontSize() + 2 * sky::Time::DeltaTime());
    if (!ClipEnded()) return;
    if (transformed) {
        // The first clip end strikes, changes form and starts the closing clip; the push of -3
        // takes back the 3 from EnterEndTransform.
        ApplyUltParryFinisherDamage();
        ReleaseTransformationCamera();
        transformed = false;
        SwitchCustume();
        Restart(kEndTransform2);
        body->moveupword(-3);
        return;
    }
    ChangeState(State::Idle);
}

void 白厄::ExitEndTransform() {
    ClearTransformationEffects();
    // Covers a state left before the first clip ended; after a full run the entry is already gone
    // and this does nothing.
    ReleaseTransformationCamera();
    ResetGravity();
    Body()->isInvincible = false;
    Body()->energy = 0;
    ChangeEnergy(6);
}
