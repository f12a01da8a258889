// 知更鸟: the birds, the skill camera, the animation check, the ground contact
// and the named effects at the pivot.
#include <algorithm>
#include <span>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_kit_common.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summon_effect.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"

namespace {
// Summons the birds and keeps their slots, and passes the kit's own fields to the shared steps for
// camera, clips, ground and effects. A summon comes from a press or, while the skill is held, from
// TickSummoning's countdown; both go through UseBirdSkill, which pays only after SummonBird has
// filled a slot. The bird that completes the set triggers the gather feedback and ends the
// repeating. The performance reads the same slots to decide whether the dance may start.
sky::SpriteRenderer* RendererOf(const sky::SceneObject& o) { return o.GetComponentInChildren<sky::SpriteRenderer>(true); }
}  // namespace

// --- birds ---

bool 知更鸟::AllBirdsAlive() const {
    for (const auto& slot : summonedBirds) {
        const RobinSummonedBird* bird = slot.Get();
        // A bird without health counts as missing even while its object still exists;
        // FirstFreeBirdSlot applies the same test, so such a slot can be refilled.
        if (!bird || bird->health <= 0) return false;
    }
    return true;
}

int 知更鸟::FirstFreeBirdSlot() const {
    for (int i = 0; i < kBirdSlots; ++i) {
        const RobinSummonedBird* bird = summonedBirds[static_cast<size_t>(i)].Get();
        if (!bird || bird->health <= 0) return i;
    }
    return -1;
}

void 知更鸟::UseBirdSkill() { UseBirdSkill(false); }

void 知更鸟::UseBirdSkill(bool repeat) {
    if (!InputAllowed()) return;
    if (AllBirdsAlive()) {
        summonHeld = false;
        return;
    }
    // A fresh press during a summon is ignored and during the dance ends it; only the held repeat
    // may summon again from within SpecialAttack.
    if (!repeat && stateInitialized && (currentState == State::SpecialAttack || currentState == State::Skill)) {
        if (currentState == State::Skill) StopPerformance();
        return;
    }
    Controlable* body = maincode.Get();
    // Energy is tested first, so no bird appears that cannot be paid for, and a failed summon
    // costs nothing.
    if (body->energy < skillEnergyCost || !SummonBird(FirstFreeBirdSlot())) {
        summonHeld = false;
        return;
    }
    ChangeEnergy(-skillEnergyCost);
    // Each bird brings its share of the entry amount: 60 over three slots gives 20.
    AddAtmosphere(atmosphereOnEntry / static_cast<float>(kBirdSlots));
    summonHeld = body->IsAbility();
    // Never shorter than the clip, so a repeat does not cut off the summon before it.
    summonRepeatRemaining = std::max(summonRepeatInterval, summonAnimationDuration);
    if (skillRequested) skillRequested();
    // ChangeState does nothing for the state already running, so a repeat restarts timer,
    // invulnerability and clip by hand.
    if (stateInitialized && currentState == State::SpecialAttack) {
        timer = 0;
        SetSkillCastInvulnerability(true);
        Play(summonAnimation);
    } else {
        ChangeState(State::SpecialAttack);
    }
    if (AllBirdsAlive()) PlayBirdGatherFeedback();
    TeamCombatContext::ReportAbilityUsed(body, TeamCombatContext::AbilityKind::Skill);
}

void 知更鸟::TickSummoning() {
    const Controlable* body = maincode.Get();
    const bool summonState = currentState == State::Idle || currentState == State::Walk ||
                             currentState == State::Skill || currentState == State::SpecialAttack;
    if (!summonHeld || !body->IsAbility() || !InputAllowed() || IsAirbornePerformance() || !summonState) return;
    // The wait runs only while every condition above holds; time spent paused or in another state
    // does not count.
    summonRepeatRemaining -= sky::Time::DeltaTime();
    if (summonRepeatRemaining <= 0) UseBirdSkill(true);
}

bool 知更鸟::SummonBird(int slot) {
    sky::SceneObject* birdTemplate = slot >= 0 && slot < static_cast<int>(birdTemplates.size())
                                         ? birdTemplates[static_cast<size_t>(slot)].Get()
                                         : nullptr;
    // This also catches slot -1, the answer when no slot is free.
    if (!birdTemplate) {
        sky::Log::Warning("知更鸟未配置鸟" + std::to_string(slot + 1) + "预制体。", gameObject());
        return false;
    }
    // Slots without a configured offset stand in a row one unit up: slots 0, 1 and 2 get x -2, 0
    // and 2.
    const sky::Vec3 offset = slot < static_cast<int>(birdFollowOffsets.size())
                                 ? birdFollowOffsets[static_cast<size_t>(slot)]
                                 : sky::Vec3{(static_cast<float>(slot) - 1) * 2, 1, 0};
    const sky::Vec3 at = transform()->position();
    // The offset is mirrored by the facing: -2 puts the bird two units left when she faces right
    // and two units right when she faces left.
    sky::SceneObject* copy = sky::Instantiate(*birdTemplate, {at.x + offset.x * Facing(), at.y + offset.y, at.z + offset.z});
    auto* bird = copy ? copy->GetComponent<RobinSummonedBird>() : nullptr;
    if (!bird) return false;
    auto& entry = summonedBirds[static_cast<size_t>(slot)];
    // The old bird goes only once its replacement exists, so a failed summon leaves the slot as it
    // was.
    if (RobinSummonedBird* old = entry.Get()) sky::Destroy(old->gameObject());
    Controlable* body = maincode.Get();
    // Half of the hero's maximum at the time of the summon: 1000 gives a bird 500.
    bird->health = bird->MaxHealth = 0.5f * body->MaxHealth;
    copy->SetName(gameObject()->name() + "_鸟" + std::to_string(slot + 1));
    entry = bird;
    bird->Follow(body, offset);
    ++tally.birdsSummoned;
    RobinSummonEffect::Play(copy->transform()->position(), RendererOf(*copy), 1, false, nullptr);
    return true;
}

void 知更鸟::PlayBirdGatherFeedback() {
    // With the set complete a held button must not go on summoning.
    summonHeld = false;
    for (auto& slot : summonedBirds)
        if (RobinSummonedBird* bird = slot.Get(); bird && bird->health > 0) bird->PerformCoordinatedAction();
    RobinSummonEffect::Play(transform()->position(), RendererOf(*gameObject()), 1.5f, false, nullptr);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->BeatPulse();
    PlaySkillCamera(skillCameraZoom);
}

void 知更鸟::PlaySkillCamera(float zoom) {
    // The hold time is chosen by the zoom value alone, so if both zooms are configured alike,
    // skill casts get the ultimate's hold too.
    const bool ultimate = RobinKitCommon::SameZoom(zoom, ultimateCameraZoom);
    RobinKitCommon::HoldCastZoom(IsSelected(), zoom, ultimate ? ultimateCameraHoldDuration : skillCameraHoldDuration);
}

// --- animation ---

bool 知更鸟::IsAirAnimation(const std::string& name) const {
    return name == jumpAnimation || name == airborneIdleAnimation || name == airborneMoveAnimation;
}

void 知更鸟::EnsureAnimation(bool restart) {
    int id = 0;
    // A false answer also covers a missing animator, so this return has to come before the
    // dereference below.
    if (!RobinKitCommon::ResolveAnimatorState(animator.Get(), desiredAnimation, lastMissingAnimation, gameObject(), id))
        return;
    // The dash gets no cross-fade, so its clip shows at once.
    const float crossFade = currentState != State::Dash ? airAnimationTransitionDuration : 0.0f;
    RobinKitCommon::ShowAnimatorState(*animator.Get(), id, IsAirAnimation(desiredAnimation), crossFade, restart);
}

// --- ground ---

void 知更鸟::RefreshGroundContact() {
    // Needs both a body and a rigid body; the caller has to make sure of them.
    maincode.Get()->OnGround =
        RobinKitCommon::TouchesGround(bodyColliders, std::span<sky::ContactPoint2D>(groundContacts), *Rigidbody());
}

// --- named effects ---

void 知更鸟::PlayEffectAtEpivot(std::string key) { SpawnEffectAtEpivot(key); }

sky::SceneObject* 知更鸟::SpawnEffectAtEpivot(const std::string& key) {
    // The table borrows the kit's fields by reference, so a rebuilt lookup and a pivot found by
    // name stay for the next call.
    return RobinKitCommon::SpawnNamedEffect(key, {effectDictionary, effectLookup, effectLookupDirty, effectPivot},
                                            *gameObject());
}
