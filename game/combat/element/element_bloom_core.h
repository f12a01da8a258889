#pragma once
// The dendro core Bloom leaves behind: it hops to the ground and bursts after
// a while; Pyro reaching it first makes a larger burst, Electro a homing seeker.
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"

class ElementBloomCore : public sky::Behaviour {
    SKY_COMPONENT(ElementBloomCore)

public:
    using Element = Mainbehavier::Element;
    static constexpr const char* kObjectName = "草原核";
    static constexpr const char* kSeekerName = "超绽放追踪弹";
    static constexpr int kMaxIdle = 5;
    static constexpr float kHopDuration = 0.65f, kHopHeight = 0.8f, kIdleLifetime = 6.0f;
    static constexpr float kSeekerLifetime = 3.0f, kSeekerSpeed = 22.0f, kArriveDistance = 0.3f;
    static constexpr float kReactRadius = 2.0f, kTargetRangeSq = 576.0f;
    static constexpr float kColliderRadius = 0.5f;

    // Every existing core, in creation order.
    static std::vector<sky::Ref<ElementBloomCore>> active;

    sky::Ref<Mainbehavier> creator, triggerSource, homingTarget;
    std::string enemyTag;
    float damage = 0;
    float time = 0;
    bool triggered = false, detonated = false;
    sky::Vec3 birthPosition, groundPosition;
    sky::Ref<sky::SpriteRenderer> visual;
    sky::Ref<sky::SceneObject> persistentVisual;

    void FrameStep() override;
    void DestroyedStep() override;
    void TriggerStayed(sky::Collider2D& other) override;

    static ElementBloomCore* Spawn(sky::Vec3 position, Mainbehavier* source, const std::string& victims,
                                   float amount);
    static void ReactNearby(sky::Vec3 center, Mainbehavier* source, Element element);
    // Every idle core the area touches reacts to the record's element.
    static void ReactOverlapping(const sky::Collider2D* area, const Attackdata* attack);
    static void ResetRegistry();
    void React(Mainbehavier* source, Element element);
    void Detonate(const std::string& reaction, float radius, bool selfDamage);
    Mainbehavier* FindTarget() const;
    bool IsIdle() const { return !triggered && !detonated; }
    static int IdleCount();

private:
    // Swaps in the library's persistent effect for the reaction, hiding the diamond.
    bool WearPersistent(const std::string& reaction);
    void StepIdle();
    void StepSeeker(float dt);
    static sky::Vec3 FindGround(sky::Vec3 position, Mainbehavier* source);
    std::array<sky::Collider2D*, 128> m_overlaps{};
    std::unordered_set<sky::Ref<Mainbehavier>> m_hit;
};
