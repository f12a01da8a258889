#pragma once
// The general moving projectile: its flight, hits and end are chosen by the
// tag text given with setstatus.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class Animator;
class RigidBody2D;
}  // namespace sky

class 射弹移动轨迹 : public BulletCode {
    SKY_COMPONENT(射弹移动轨迹)

public:
    static constexpr float kFlightLifetime = 5;
    static constexpr float kMeteorRadius = 30;
    static constexpr int kMeteorBudget = 200;
    static constexpr int kChargeHiddenSteps = 15;
    static constexpr float kChargeTopSpeed = 70;
    static constexpr const char* kDestroyTrigger = "Destroy";

    float speed = 0, gravity = 0, Attackcd = 1, counttime = 0, frame = 0;
    sky::Ref<sky::SceneObject> target;
    sky::Vec2 targetposition;
    sky::Ref<sky::Animator> anim;
    bool isactive = false, throughwall = false;
    float angle = 0, x = 0, y = 0;
    sky::Color color;  // the element colour
    Mainbehavier::Element CurrentElement = Mainbehavier::Element::无;
    std::string groundImpactFxName;
    sky::Ref<sky::Transform> homingTarget;
    float homingTurnRate = 0;
    sky::Quat rotation;
    std::vector<sky::Ref<sky::SceneObject>> clone;  // [0] the volley's arrow
    sky::Ref<sky::RigidBody2D> rb;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override { BulletCode::FrameStep(); }
    void PhysicsStep() override;
    void startparticle() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void setstatus(const std::string& t, float s, float strenght2, float direction2, Mainbehavier::Element e);
    void setstatus(const std::string& t, float s, float direction2, Mainbehavier::Element e);
    void setstatus(const std::string& t, float s, float direction2);
    void setstatus(const std::string& t, float s, float strenght2, float direction2, Mainbehavier::Element e,
                   int hn);
    void FaceAtAngle(float _angle);
    void facetotarget(sky::SceneObject* target1);
    void SetHomingTarget(sky::Transform* newTarget, float turnRate);
    void Reset();
    void normal();
    void UpdateHomingDirection();

    bool MeteorStarted() const { return m_meteorStarted; }

protected:
    void SetVelocityAlongAngle();

private:
    void AmberArrowStep();
    void SpawnVolleyArrow();
    void ChargeWindStep();
    void MeteorStep();
    void StartMeteor();
    sky::Routine MeteorRoutine();
    bool TouchesGround() const;
    void EndOnImpact();

    bool m_meteorStarted = false;
    // The copy's own gravity scale when it was made; a different one at the
    // first frame was given by the spawner and is kept.
    std::optional<float> m_gravityAtCreation;
};
