#include "game/robin/robin_kit_common.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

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
