// 知更鸟: the birds, the skill camera, the animation check, the ground contact
// and the named effects at the pivot.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/cameras/virtual_camera.h"
#include "game/render/cameramain.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summon_effect.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kGroundNormalY = 0.5f;
constexpr float kLandingSpeed = 0.5f;
constexpr float kZoomTolerance = 1e-4f;

sky::SpriteRenderer* RendererOf(const sky::SceneObject& o) { return o.GetComponentInChildren<sky::SpriteRenderer>(true); }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

// --- birds ---

bool 知更鸟::AllBirdsAlive() const {
    for (const auto& slot : summonedBirds) {
        const RobinSummonedBird* bird = slot.Get();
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
    if (!repeat && stateInitialized && (currentState == State::SpecialAttack || currentState == State::Skill)) {
        if (currentState == State::Skill) StopPerformance();
        return;
    }
    Controlable* body = maincode.Get();
    if (body->energy < skillEnergyCost || !SummonBird(FirstFreeBirdSlot())) {
        summonHeld = false;
        return;
    }
    ChangeEnergy(-skillEnergyCost);
    AddAtmosphere(atmosphereOnEntry / static_cast<float>(kBirdSlots));
    summonHeld = body->IsAbility();
    summonRepeatRemaining = std::max(summonRepeatInterval, summonAnimationDuration);
    if (skillRequested) skillRequested();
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
    summonRepeatRemaining -= sky::Time::DeltaTime();
    if (summonRepeatRemaining <= 0) UseBirdSkill(true);
}

bool 知更鸟::SummonBird(int slot) {
    sky::SceneObject* birdTemplate = slot >= 0 && slot < static_cast<int>(birdTemplates.size())
                                         ? birdTemplates[static_cast<size_t>(slot)].Get()
                                         : nullptr;
    if (!birdTemplate) {
        sky::Log::Warning("知更鸟未配置鸟" + std::to_string(slot + 1) + "预制体。", gameObject());
        return false;
    }
    const sky::Vec3 offset = slot < static_cast<int>(birdFollowOffsets.size())
                                 ? birdFollowOffsets[static_cast<size_t>(slot)]
                                 : sky::Vec3{(static_cast<float>(slot) - 1) * 2, 1, 0};
    const sky::Vec3 at = transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*birdTemplate, {at.x + offset.x * Facing(), at.y + offset.y, at.z + offset.z});
    auto* bird = copy ? copy->GetComponent<RobinSummonedBird>() : nullptr;
    if (!bird) return false;
    auto& entry = summonedBirds[static_cast<size_t>(slot)];
    if (RobinSummonedBird* old = entry.Get()) sky::Destroy(old->gameObject());
    Controlable* body = maincode.Get();
    bird->health = bird->MaxHealth = 0.5f * body->MaxHealth;
    copy->SetName(gameObject()->name() + "_鸟" + std::to_string(slot + 1));
    entry = bird;
    bird->Follow(body, offset);
    ++tally.birdsSummoned;
    RobinSummonEffect::Play(copy->transform()->position(), RendererOf(*copy), 1, false, nullptr);
    return true;
}

void 知更鸟::PlayBirdGatherFeedback() {
    summonHeld = false;
    for (auto& slot : summonedBirds)
        if (RobinSummonedBird* bird = slot.Get(); bird && bird->health > 0) bird->PerformCoordinatedAction();
    RobinSummonEffect::Play(transform()->position(), RendererOf(*gameObject()), 1.5f, false, nullptr);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->BeatPulse();
    PlaySkillCamera(skillCameraZoom);
}

void 知更鸟::PlaySkillCamera(float zoom) {
    Cameramain* camera = Cameramain::instance.Get();
    if (!IsSelected() || !camera || !camera->cm || camera->Flist.empty()) return;
    const float size = std::max(camera->Flist[0] / std::max(zoom, 1.0f), 0.01f);
    const bool ultimate = std::fabs(zoom - ultimateCameraZoom) <= kZoomTolerance;
    camera->HoldSize(size, ultimate ? ultimateCameraHoldDuration : skillCameraHoldDuration, 0.12f);
}

// --- animation ---

bool 知更鸟::IsAirAnimation(const std::string& name) const {
    return name == jumpAnimation || name == airborneIdleAnimation || name == airborneMoveAnimation;
}

void 知更鸟::EnsureAnimation(bool restart) {
    sky::Animator* a = animator.Get();
    if (!a || !a->enabled() || !a->gameObject()->activeInHierarchy() || !a->HasController() ||
        desiredAnimation.empty())
        return;
    const std::string full =
        desiredAnimation.find('.') != std::string::npos ? desiredAnimation : "Base Layer." + desiredAnimation;
    const int id = sky::StringToHash(full);
    if (!a->HasState(0, id)) {
        if (full != lastMissingAnimation) {
            sky::Log::Warning("知更鸟 Animator 中找不到状态：" + full, gameObject());
            lastMissingAnimation = full;
        }
        return;
    }
    lastMissingAnimation.clear();
    const sky::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(0);
    const bool showing = current.fullPathHash == id || current.shortNameHash == id ||
                         (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).fullPathHash == id);
    if (IsAirAnimation(desiredAnimation)) {
        if (showing) return;
        if (currentState != State::Dash && airAnimationTransitionDuration > 0 && current.fullPathHash != 0) {
            a->CrossFadeInFixedTime(id, airAnimationTransitionDuration, 0);
            return;
        }
    }
    if (!restart && showing) return;
    a->Play(id, 0, 0);
}

// --- ground ---

void 知更鸟::RefreshGroundContact() {
    Controlable* body = maincode.Get();
    sky::RigidBody2D* rb = Rigidbody();
    const float centreY = rb->worldCenterOfMass().y;
    for (const auto& ref : bodyColliders) {
        const sky::Collider2D* c = ref.Get();
        if (!c || !c->enabled() || c->isTrigger()) continue;
        const int n = c->GetContacts(std::span<sky::ContactPoint2D>(groundContacts));
        for (int i = 0; i < n; ++i) {
            const sky::ContactPoint2D& p = groundContacts[static_cast<size_t>(i)];
            if (p.normal.y <= kGroundNormalY || p.point.y >= centreY) continue;
            body->OnGround = rb->velocity().y <= kLandingSpeed;
            return;
        }
    }
    body->OnGround = false;
}

// --- named effects ---

void 知更鸟::RebuildEffectLookup() {
    effectLookup.clear();
    for (size_t i = 0; i < effectDictionary.size(); ++i) {
        const std::string key = Trimmed(effectDictionary[i].key);
        if (key.empty()) continue;
        if (!effectLookup.emplace(key, i).second)
            sky::Log::Warning("知更鸟特效 Key 重复，保留第一项：" + key, gameObject());
    }
    effectLookupDirty = false;
}

sky::Transform* 知更鸟::FindEffectPivot() {
    if (!effectPivot) effectPivot = transform()->FindDeep(kPivotName);
    return effectPivot.Get();
}

void 知更鸟::PlayEffectAtEpivot(std::string key) { SpawnEffectAtEpivot(key); }

sky::SceneObject* 知更鸟::SpawnEffectAtEpivot(const std::string& key) {
    const std::string trimmed = Trimmed(key);
    if (!sky::Time::IsPlaying() || gamemanager::IsGameplayPaused() || trimmed.empty()) return nullptr;
    if (effectLookupDirty) RebuildEffectLookup();
    const auto found = effectLookup.find(trimmed);
    const EffectEntry* entry = found != effectLookup.end() ? &effectDictionary[found->second] : nullptr;
    if (!entry || !entry->effectTemplate) {
        sky::Log::Warning("知更鸟特效未配置预制体：" + key, gameObject());
        return nullptr;
    }
    sky::Transform* pivot = FindEffectPivot();
    if (!pivot) {
        sky::Log::Warning("知更鸟缺少 Epivot，请在 Inspector 绑定 Effect Pivot。", gameObject());
        return nullptr;
    }
    sky::SceneObject* copy = sky::Instantiate(*entry->effectTemplate.Get(), pivot->position(), pivot->rotation());
    if (!copy) return nullptr;
    if (entry->followPivot) copy->transform()->SetParent(pivot, true);
    copy->SetActive(true);
    for (sky::ParticleSystem* ps : copy->GetComponentsInChildren<sky::ParticleSystem>()) {
        if (!entry->overrideParticleColor) continue;
        ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->Clear(false);
        ps->main.startColor = entry->particleColor;
        ps->Play(false);
    }
    if (entry->lifetime > 0) sky::Destroy(copy, entry->lifetime);
    return copy;
}
