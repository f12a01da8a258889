#include "game/robin/robin_kit_common.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/shared_dodge_charges.h"

namespace {
constexpr float kZoomTolerance = 1e-4f;
constexpr float kZoomTransition = 0.12f;
constexpr float kSmallestZoomedSize = 0.01f;
}  // namespace

// --- named effects ---

std::string RobinKitCommon::TrimmedKey(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void RobinKitCommon::RebuildLookup(std::unordered_map<std::string, size_t>& lookup,
                                   const std::vector<std::string>& keys, const sky::SceneObject* owner) {
    lookup.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = TrimmedKey(keys[i]);
        if (key.empty()) continue;
        if (!lookup.emplace(key, i).second) sky::Log::Warning("知更鸟特效 Key 重复，保留第一项：" + key, owner);
    }
}

sky::SceneObject* RobinKitCommon::SpawnNamedEffect(const std::string& key, EffectTable table,
                                                   sky::SceneObject& owner) {
    const std::string trimmed = TrimmedKey(key);
    if (!sky::Time::IsPlaying() || gamemanager::IsGameplayPaused() || trimmed.empty()) return nullptr;
    if (table.lookupDirty) {
        std::vector<std::string> keys;
        keys.reserve(table.dictionary.size());
        for (const EffectEntry& e : table.dictionary) keys.push_back(e.key);
        RebuildLookup(table.lookup, keys, &owner);
        table.lookupDirty = false;
    }
    const auto found = table.lookup.find(trimmed);
    const EffectEntry* entry = found != table.lookup.end() ? &table.dictionary[found->second] : nullptr;
    if (!entry || !entry->effectTemplate) {
        sky::Log::Warning("知更鸟特效未配置预制体：" + key, &owner);
        return nullptr;
    }
    if (!table.pivot) table.pivot = owner.transform()->FindDeep(kPivotName);
    sky::Transform* pivot = table.pivot.Get();
    if (!pivot) {
        sky::Log::Warning("知更鸟缺少 Epivot，请在 Inspector 绑定 Effect Pivot。", &owner);
        return nullptr;
    }
    return SpawnAtPivot(*entry->effectTemplate.Get(), *pivot, entry->followPivot, entry->overrideParticleColor,
                        entry->particleColor, entry->lifetime);
}

sky::SceneObject* RobinKitCommon::SpawnAtPivot(sky::SceneObject& effectTemplate, sky::Transform& pivot,
                                               bool followPivot, bool overrideParticleColor,
                                               sky::Color particleColor, float lifetime) {
    sky::SceneObject* copy = sky::Instantiate(effectTemplate, pivot.position(), pivot.rotation());
    if (!copy) return nullptr;
    if (followPivot) copy->transform()->SetParent(&pivot, true);
    copy->SetActive(true);
    for (sky::ParticleSystem* ps : copy->GetComponentsInChildren<sky::ParticleSystem>()) {
        if (!overrideParticleColor) continue;
        ps->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->Clear(false);
        ps->main.startColor = particleColor;
        ps->Play(false);
    }
    if (lifetime > 0) sky::Destroy(copy, lifetime);
    return copy;
}

// --- ground ---

bool RobinKitCommon::TouchesGround(const std::vector<sky::Ref<sky::Collider2D>>& colliders,
                                   std::span<sky::ContactPoint2D> contacts, const sky::RigidBody2D& rb) {
    const float centreY = rb.worldCenterOfMass().y;
    for (const auto& ref : colliders) {
        const sky::Collider2D* c = ref.Get();
        if (!c || !c->enabled() || c->isTrigger()) continue;
        const int n = c->GetContacts(contacts);
        for (int i = 0; i < n; ++i) {
            const sky::ContactPoint2D& p = contacts[static_cast<size_t>(i)];
            if (p.normal.y <= kGroundNormalY || p.point.y >= centreY) continue;
            return rb.velocity().y <= kLandingSpeed;
        }
    }
    return false;
}

// --- the animation check ---

bool RobinKitCommon::ResolveAnimatorState(const sky::Animator* a, const std::string& desired,
                                          std::string& lastMissing, const sky::SceneObject* owner, int& stateHash) {
    if (!a || !a->enabled() || !a->gameObject()->activeInHierarchy() || !a->HasController() || desired.empty())
        return false;
    const std::string full = desired.find('.') != std::string::npos ? desired : "Base Layer." + desired;
    stateHash = sky::StringToHash(full);
    if (!a->HasState(0, stateHash)) {
        if (full != lastMissing) {
            sky::Log::Warning("知更鸟 Animator 中找不到状态：" + full, owner);
            lastMissing = full;
        }
        return false;
    }
    lastMissing.clear();
    return true;
}

void RobinKitCommon::ShowAnimatorState(sky::Animator& a, int stateHash, bool airAnimation, float airCrossFade,
                                       bool restart) {
    const sky::AnimatorStateInfo current = a.GetCurrentAnimatorStateInfo(0);
    const bool showing = current.fullPathHash == stateHash || current.shortNameHash == stateHash ||
                         (a.IsInTransition(0) && a.GetNextAnimatorStateInfo(0).fullPathHash == stateHash);
    if (airAnimation) {
        if (showing) return;
        if (airCrossFade > 0 && current.fullPathHash != 0) {
            a.CrossFadeInFixedTime(stateHash, airCrossFade, 0);
            return;
        }
    }
    if (!restart && showing) return;
    a.Play(stateHash, 0, 0);
}

// --- the switch dodge and the cast zoom ---

void RobinKitCommon::StartSwitchDodge(角色基础代码& kit, bool selected, bool hasRigidbody, bool alreadyDashing) {
    Controlable* body = kit.maincode.Get();
    if (!selected || !body || !hasRigidbody || body->health <= 0) return;
    RobinSwitchDodge::ReleaseLegacyParryLock(body);
    if (alreadyDashing) return;
    if (SharedDodgeCharges::TryConsume(kit.gameObject()))
        kit.ChangeState(角色基础代码::State::Dash);
    else
        kit.ReturnToIdle();
}

void RobinKitCommon::HoldCastZoom(bool selected, float zoom, float hold) {
    Cameramain* camera = Cameramain::instance.Get();
    if (!selected || !camera || !camera->cm || camera->Flist.empty()) return;
    const float size = std::max(camera->Flist[0] / std::max(zoom, 1.0f), kSmallestZoomedSize);
    camera->HoldSize(size, hold, kZoomTransition);
}

bool RobinKitCommon::SameZoom(float a, float b) { return std::fabs(a - b) <= kZoomTolerance; }
