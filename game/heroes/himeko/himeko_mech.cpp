// 姬子启行: the transformation into the mech and back, the mech camera, the
// enhancement missiles, the end skill (three sweeping lasers with their
// rifts, the joint explosion, the camera effects and the ink fallback of the
// impact flash).
#include <algorithm>
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/fx_manager.h"
#include "game/heroes/himeko/himeko.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/heroes/himeko/himeko_sweep_laser.h"
#include "game/render/attack_sense.h"
#include "game/render/cameramain.h"
#include "game/render/combat_impact_flash.h"
#include "game/render/fx.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kMechCameraZoomOut = 2;
constexpr float kMissileLead = 0.12f, kMissileGap = 0.06f;
constexpr float kEffectSeconds = 3;
constexpr float kRiftDamage = 2.2f, kRiftWidth = 2.4f;
constexpr float kSweepDamage = 0.6f, kQuickSweepSeconds = 0.13f;
constexpr float kEndSkillCameraEffect = 6, kEndSkillShake = 3;
constexpr float kLaserTimes[3] = {0.31f, 0.5f, 0.56f};
// Unit vectors, so slanted sweeps are as long as the vertical one.
constexpr sky::Vec2 kDownRight{0.78631836f, -0.6178216f}, kDownLeft{-0.78631836f, -0.6178216f};

sky::Vec2 PlanarOf(const sky::Transform& t) {
    const sky::Vec3 p = t.position();
    return {p.x, p.y};
}
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
bool Alive(const Mainbehavier* m) { return m && m->health > 0; }
}  // namespace

// --- transformation ---

void 姬子启行::UpdateTransform() {
    if (!AnimaEnd(1)) return;
    // This state plays two clips. The end of the first completes the transformation, which sets
    // transformed and starts the second; the end of the second leads to idle.
    if (transformed)
        ReturnToIdle();
    else
        CompleteTransformation();
}

// Saves the body's values before changing them, for RestoreFromMech to put back. It must run once
// per transformation: a second run would save the mech's values, such as the doubled speed, as the
// normal ones.
void 姬子启行::CompleteTransformation() {
    Controlable* body = Body();
    enhancementPoints = MaxEnhancementPoints;
    healthBeforeTransformation = body->health;
    canParryBeforeTransformation = body->canParry;
    restrictionBeforeTransformation = body->restriction;
    // RestoreFromMech removes the buff by the same owner, name and stat, so these must agree in
    // both places.
    body->Buffs().Apply(this, kMechDefenseBuff, CreatureBuffStat::IncomingDamageMultiplier, MechDamageTakenMultiplier,
                        -1);
    body->canParry = false;
    body->restriction = restrictionBeforeTransformation + MechKnockbackResistanceBonus;
    transformed = true;
    PlayFromStart(kTransformed);
    normalSpeed = body->speed;
    body->speed = 2 * body->speed;
    mechAttackCount = 0;
    ++tally.transformations;
}

void 姬子启行::EnableMechCamera() {
    Cameramain* cam = Cameramain::instance.Get();
    if (mechCameraActive || !cam || cam->Flist.empty()) return;
    // The pushed size is remembered because DisableMechCamera removes it by value: with 5 in
    // front, 7 is pushed and later 7 is removed.
    mechCameraSize = cam->Flist.front() + kMechCameraZoomOut;
    cam->PushFrontSize(mechCameraSize);
    mechCameraActive = true;
}

void 姬子启行::DisableMechCamera() {
    Cameramain* cam = Cameramain::instance.Get();
    // Without a camera the flag stays set, so a later call can still remove the size.
    if (!mechCameraActive || !cam) return;
    cam->RemoveFirstSize(mechCameraSize);
    mechCameraActive = false;
}

// Each count fires a pair, with the muzzle read anew for each missile. A count of 3 fires at about
// 0.12, 0.18 and 0.24 s; a count of 0 only waits.
sky::Routine 姬子启行::FireEnhancementMissiles(int count) {
    co_await sky::Wait::Seconds(kMissileLead);
    for (int i = 0; i < count; ++i) {
        PlayEffect("发射", MuzzlePosition());
        // The missiles carry no damage; their hits still go through the hit pipeline with fire.
        ShootHomingBullet(MuzzleOffset(), 0);
        ShootHomingBullet(MuzzleOffset(), 0);
        co_await sky::Wait::Seconds(kMissileGap);
    }
}

// --- the end skill ---

void 姬子启行::EnterEndSkill() {
    Controlable* body = Body();
    // Rifts left from an earlier end skill are removed without exploding. Clearing the flag and
    // the mask lets all three lasers fire and the new rifts explode again.
    ClearEndSkillRifts();
    endSkillRiftsExploded = false;
    endSkillLaserMask = 0;
    body->isInvincible = true;
    mechComboIndex = 0;
    PlayFromStart(kEndSkill);
    StartRoutine(PlayEndSkillChargeEffectNextFrame());
    FaceTarget(body->FindClosestTarget());
    // The hero hangs still during the clip; EndTransformation gives gravity back.
    SetGravityScale(0);
    SetVelocity({0, 0});
}

void 姬子启行::UpdateEndSkill() {
    Controlable* body = Body();
    if (!body->CurrentTarget)
        body->FindClosestTarget();
    else
        FaceTarget(body->CurrentTarget.Get());
    const sky::Animator* a = animator.Get();
    // Before the animator reaches this clip, the normalized time belongs to another one and could
    // fire lasers too early.
    if (!a || !InAnimatorState(kEndSkill)) return;
    const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // A long frame can pass several marks: a jump from 0.45 to 0.6 fires patterns 1 and 2
    // together. The mask in FireEndSkillLaser keeps later frames from repeating them.
    for (int pattern = 0; pattern < 3; ++pattern)
        if (t >= kLaserTimes[pattern]) FireEndSkillLaser(pattern);
    if (t >= 1 && !a->IsInTransition(0)) EndTransformation();
}

sky::Routine 姬子启行::PlayEndSkillChargeEffectNextFrame() {
    co_await sky::Wait::Frame();
    FXManager* spawner = FXManager::instance.Get();
    sky::SceneObject* effect = Effects.size() > 1 ? Effects[1].Get() : nullptr;
    // The end skill may have been left during the wait, so the state is tested again.
    if (currentState != State::EndTransform || !spawner || !effect) co_return;
    sky::SceneObject* copy = nullptr;
    if (FX* fx = effect->GetComponent<FX>()) {
        // An effect with an FX component goes through the manager; a plain one is copied and
        // removed here after 3 s.
        copy = spawner->PlayFX(fx, MuzzlePosition());
    } else if ((copy = sky::Instantiate(*effect, MuzzlePosition()))) {
        sky::Destroy(copy, kEffectSeconds);
    }
    if (copy) copy->transform()->SetParent(transform(), true);
}

// Pattern 0 looks for a living target in range when the current one will not do.
Mainbehavier* 姬子启行::EndSkillTarget(int pattern) const {
    Controlable* body = Body();
    sky::SceneObject* current = body->CurrentTarget.Get();
    Mainbehavier* t = current ? current->GetComponent<Mainbehavier>() : nullptr;
    // Patterns 1 and 2 take the current target as it is, even dead or null; FireEndSkillLaser then
    // aims ahead of the hero.
    if (pattern != 0 || (Alive(t) && body->IsWithinTargetTrackingRange(current))) return t;
    std::vector<sky::SceneObject*> foes = sky::FindAllWithTag(body->Enemy);
    body->CompareDistance(foes);
    // The first living foe in range wins, so the order CompareDistance leaves decides the choice.
    for (sky::SceneObject* o : foes) {
        if (!body->IsWithinTargetTrackingRange(o)) continue;
        if (Mainbehavier* m = o->GetComponent<Mainbehavier>(); Alive(m)) return m;
    }
    return nullptr;
}

void 姬子启行::FireEndSkillLaser(int pattern) {
    sky::SceneObject* laserPrefab = EndSkillLaserPrefab.Get();
    sky::SceneObject* riftPrefab = EndSkillRiftPrefab.Get();
    Controlable* body = Body();
    // Returning before the mask bit is set leaves this laser due for a later call.
    if (!laserPrefab || !riftPrefab || !body) return;
    const int p = std::clamp(pattern, 0, 2);
    // One bit per pattern: once 0 and 1 have fired the mask is 3, and only pattern 2 can still
    // pass.
    if (endSkillLaserMask & (1 << p)) return;
    endSkillLaserMask |= 1 << p;
    PlayEffect("蓄力", MuzzlePosition());
    Mainbehavier* target = EndSkillTarget(p);
    const sky::Vec2 hero = PlanarOf(*transform());
    static constexpr std::array<sky::Vec2, 3> kDirections{sky::Vec2{0, 1}, kDownRight, kDownLeft};
    sky::Vec2 centre;
    // Without a living target the sweep is centred 8 units ahead of the hero. Either way pattern 2
    // passes 1 unit higher than pattern 1.
    if (!Alive(target))
        centre = hero + sky::Vec2{Facing() * 8, p == 2 ? 3.0f : 2.0f};
    else if (p == 0)
        centre = HimekoSweepLaser::TargetCenter(*target);
    else
        centre = PlanarOf(*target->transform()) + sky::Vec2{0, p == 2 ? 1.0f : 0.0f};
    // Half the sweep: a length of 18 gives 9, so pattern 0 runs from 9 below the centre to 9
    // above. The floor of 0.1 keeps the two ends apart when the length is zero or negative.
    const float h = std::max(EndSkillLaserSweepLength, 0.1f) * 0.5f;
    const sky::Vec2 d = kDirections[static_cast<size_t>(p)];
    const sky::Vec2 from = centre - d * h, to = centre + d * h;
    // The rift is made before the laser because the sweep is handed it, or null if the copy has no
    // HimekoRift.
    sky::SceneObject* riftCopy = sky::Instantiate(*riftPrefab, sky::Vec3{});
    HimekoRift* rift = riftCopy ? riftCopy->GetComponent<HimekoRift>() : nullptr;
    if (rift) {
        rift->Configure(body, from, to, kRiftDamage, kRiftWidth);
        endSkillRifts.push_back(rift);
    }
    sky::SceneObject* laserCopy = sky::Instantiate(*laserPrefab, sky::Vec3{});
    if (auto* sweep = laserCopy ? laserCopy->GetComponent<HimekoSweepLaser>() : nullptr) {
        // Only pattern 0 uses the adjustable duration and passes its living target on; the other
        // two sweep in 0.13 s with a null target.
        sky::Transform* origin = Attackpivot ? Attackpivot.Get() : transform();
        sweep->Configure(body, origin, from, to, rift, p == 0 ? FirstEndSkillLaserSweepDuration : kQuickSweepSeconds,
                         kSweepDamage, p == 0, p == 0 && Alive(target) ? target : nullptr);
    }
    ++tally.endSkillLasers;
}

void 姬子启行::ClearEndSkillRifts() {
    for (const auto& r : endSkillRifts)
        if (HimekoRift* rift = r.Get()) sky::Destroy(rift->gameObject());
    endSkillRifts.clear();
}

void 姬子启行::EndTransformation() {
    // Lasers still due are fired now, so an end skill cut short does not lose them; the mask skips
    // those already out.
    if (currentState == State::EndTransform)
        for (int pattern = 0; pattern < 3; ++pattern) FireEndSkillLaser(pattern);
    mechComboIndex = 0;
    ult_energy = 0;
    ChangeUltEnergy(0);
    finishAfterEnhancedAttack = false;
    DisableMechCamera();
    // Clears transformed before the change to Idle, so entering idle finds the hero in normal
    // form.
    RestoreFromMech();
    ResetGravity();
    ChangeState(State::Idle);  // leaving the end skill explodes the rifts
    gamemanager* gm = gamemanager::instance.Get();
    // If another hero has become the player meanwhile, this one leaves the field as soon as the
    // mech ends.
    if (gm && gm->player && gm->player.Get() != gameObject()) setactivefalse();
}

// Health lost in the mech comes back: never below its value at the transformation.
void 姬子启行::RestoreFromMech() {
    Controlable* body = Body();
    body->Buffs().Remove(this, kMechDefenseBuff, CreatureBuffStat::IncomingDamageMultiplier);
    body->canParry = canParryBeforeTransformation;
    body->restriction = restrictionBeforeTransformation;
    // With 800 health at the transformation, ending at 300 gives 800 back, while ending at 900
    // keeps 900, up to MaxHealth.
    body->health = std::clamp(std::max(body->health, healthBeforeTransformation), 0.0f, body->MaxHealth);
    transformed = false;
    mechAttackCount = 0;
    // A normalSpeed of 0 means no speed was saved, so the body's speed is left alone.
    if (normalSpeed > 0) body->speed = normalSpeed;
}

void 姬子启行::ExplodeEndSkillRifts() {
    // The rifts explode once per end skill; EnterEndSkill clears the flag.
    if (endSkillRiftsExploded) return;
    endSkillRiftsExploded = true;
    if (AttackSense* sense = AttackSense::Instance())
        sense->PlayRecoveringSlowMotion(EndSkillExplosionTimeScale, EndSkillExplosionTimeRecoverDuration);
    // Rifts already gone are skipped, so the impact is the mean of the live ones: centres (2, 0),
    // (4, 0) and (6, 3) give (4, 1).
    std::vector<HimekoRift*> live;
    sky::Vec2 sum;
    for (const auto& r : endSkillRifts)
        if (HimekoRift* rift = r.Get()) {
            live.push_back(rift);
            sum += rift->Center();
        }
    sky::Vec3 impact;
    const sky::SceneObject* target = Body() ? Body()->CurrentTarget.Get() : nullptr;
    if (!live.empty()) {
        impact = sum / static_cast<float>(live.size());
    } else if (target) {
        impact = target->transform()->position();
    } else {
        impact = PlanarOf(*transform()) + sky::Vec2{Facing() * 8, 2};
    }
    impact.z = 0;
    TriggerEndSkillCameraEffects(impact);
    for (HimekoRift* rift : live) rift->Explode();
    tally.riftsExploded += static_cast<int>(live.size());
    // The list is emptied without destroying anything, so a later ClearEndSkillRifts does not cut
    // the explosions off.
    endSkillRifts.clear();
}

void 姬子启行::TriggerEndSkillCameraEffects(sky::Vec3 impactPosition) {
    if (Controlable* body = Body()) {
        // The body's own level is replaced for this one call and put back, so later effects keep
        // theirs.
        const float saved = body->cameraeffect;
        body->cameraeffect = kEndSkillCameraEffect;
        body->CameraEffect();
        body->cameraeffect = saved;
        body->camerashake(kEndSkillShake);
    }
    // An earlier flash is stopped and its values zeroed first, or two routines would write the
    // same shader globals.
    if (endSkillFlashRoutine.IsSet()) StopRoutine(endSkillFlashRoutine);
    endSkillFlashRoutine = {};
    CleanupEndSkillFlash();
    sky::SceneObject* tagged = sky::FindWithTag("Camera");
    sky::Camera* camera = tagged ? tagged->GetComponent<sky::Camera>() : nullptr;
    if (!camera) camera = sky::Camera::main();
    // The ink routine runs only when the impact flash reports that it did not play.
    if (CombatImpactFlash::Play(camera, impactPosition)) {
        tally.impactPath = "flash";
        return;
    }
    tally.impactPath = "ink";
    endSkillFlashRoutine = StartRoutine(EndSkillMangaImpact(impactPosition));
}

// Real time throughout, so the slow motion of the explosion does not stretch it.
sky::Routine 姬子启行::EndSkillMangaImpact(sky::Vec3 impactPosition) {
    sky::Vec2 centre{0.5f, 0.5f};
    sky::SceneObject* tagged = sky::FindWithTag("Camera");
    if (const sky::Camera* camera = tagged ? tagged->GetComponent<sky::Camera>() : nullptr) {
        const sky::Vec3 v = camera->WorldToViewportPoint(impactPosition);
        // A point behind the camera leaves the effect at the middle of the screen, as does a
        // missing tagged camera. A point off the edge is moved to it: x of 1.3 becomes 1.
        if (v.z > 0) centre = {Clamp01(v.x), Clamp01(v.y)};
    }
    sky::Shader::SetGlobalVector(MangaImpactCenter, {centre.x, centre.y, 0, 0});
    sky::Shader::SetGlobalFloat(MangaImpactThreshold, EndSkillMangaThreshold);
    // Each wait lets a frame pass with the values just set: one black frame, the ink at full
    // strength for the hold, one white frame, then the fade.
    sky::Shader::SetGlobalFloat(MangaImpactBlackFrame, 1);
    co_await sky::Wait::Frame();
    sky::Shader::SetGlobalFloat(MangaImpactBlackFrame, 0);
    sky::Shader::SetGlobalFloat(MangaImpactStrength, 1);
    sky::Shader::SetGlobalFloat(MangaImpactInkStrength, EndSkillMangaInkStrength);
    sky::Shader::SetGlobalFloat(MangaImpactRadialBlur, EndSkillMangaRadialBlur);
    float elapsed = 0;
    while (elapsed < EndSkillMangaHoldDuration) {
        elapsed += sky::Time::UnscaledDeltaTime();
        co_await sky::Wait::Frame();
    }
    sky::Shader::SetGlobalFloat(MangaImpactWhiteFrame, 1);
    co_await sky::Wait::Frame();
    sky::Shader::SetGlobalFloat(MangaImpactWhiteFrame, 0);
    elapsed = 0;
    while (elapsed < EndSkillMangaFadeDuration) {
        elapsed += sky::Time::UnscaledDeltaTime();
        // 0.03 s into a fade of 0.12 s gives 0.75, and the three values shrink together. A fade of
        // 0 s skips the loop, so nothing is divided by zero.
        const float k = 1 - Clamp01(elapsed / EndSkillMangaFadeDuration);
        sky::Shader::SetGlobalFloat(MangaImpactStrength, k);
        sky::Shader::SetGlobalFloat(MangaImpactInkStrength, k * EndSkillMangaInkStrength);
        sky::Shader::SetGlobalFloat(MangaImpactRadialBlur, k * EndSkillMangaRadialBlur);
        co_await sky::Wait::Frame();
    }
    CleanupEndSkillFlash();
    endSkillFlashRoutine = {};
}

// Also called from outside the routine, whenever a flash may have been cut off. The threshold and
// the centre are left as they are, since EndSkillMangaImpact sets both at its start.
void 姬子启行::CleanupEndSkillFlash() {
    for (const int id : {MangaImpactStrength, MangaImpactInkStrength, MangaImpactRadialBlur, MangaImpactBlackFrame,
                         MangaImpactWhiteFrame})
        sky::Shader::SetGlobalFloat(id, 0);
}
