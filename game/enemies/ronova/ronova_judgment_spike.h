#pragma once
// A residual ground spike of the Ronova judgment: a combatant only so that
// hero attacks can hit it. It rises at a set age, then stands as a solid
// obstacle until it has taken its hits, and shatters. It draws nothing
// itself: the judgment stage holds it as a child and paints it from these
// properties. None of the combatant base's set-up, gauge, stagger, forces,
// health bar or death runs for it.
#include <string>

#include "engine/core/event.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class BoxCollider2D;
class Transform;
}  // namespace sky

class RonovaJudgmentSpike : public Mainbehavier {
    SKY_COMPONENT(RonovaJudgmentSpike)

public:
    static constexpr const char* kObjectName = "dav残留地刺";
    static constexpr float kHitFlash = 0.12f;

    float Width() const { return m_width; }
    void SetWidth(float v) { m_width = v; }
    float Height() const { return m_height; }
    void SetHeight(float v) { m_height = v; }
    float GroundY() const { return m_groundY; }
    void SetGroundY(float v) { m_groundY = v; }
    float RiseAt() const { return m_riseAt; }
    void SetRiseAt(float v) { m_riseAt = v; }
    float Age() const { return m_age; }
    void SetAge(float v) { m_age = v; }
    float HitFlash() const { return m_hitFlash; }
    void SetHitFlash(float v) { m_hitFlash = v; }
    float BrokenAge() const { return m_brokenAge; }
    void SetBrokenAge(float v) { m_brokenAge = v; }
    bool Lean() const { return m_lean; }
    void SetLean(bool v) { m_lean = v; }
    int HitsTaken() const { return m_hitsTaken; }
    void SetHitsTaken(int v) { m_hitsTaken = v; }
    bool Suppressed() const { return m_suppressed; }
    void SetSuppressed(bool v) { m_suppressed = v; }
    bool Risen() const { return m_age >= m_riseAt; }
    bool Broken() const { return m_brokenAge >= 0; }

    sky::Ref<sky::BoxCollider2D> solid;
    sky::Event<RonovaJudgmentSpike*> Shattered;
    sky::Ref<sky::Transform> avoid;
    float avoidClearance = 1.5f;

    static RonovaJudgmentSpike* Create(sky::Transform* parent, float x, float groundY, float width, float height,
                                       float riseAt, int hits, const std::string& targetTag, bool lean);

    // The base's steps it replaces, in the base's slot order.
    void FirstFrameStep() override {}
    void CreationStep() override {}
    using Mainbehavier::gethit;
    void gethit(const Attackdata& hiterstatus) override;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    void PhysicsStep() override {}
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Advance(float deltaTime);
    void TakeHit();
    void Shatter();

private:
    void Suppress();

    float m_width = 0, m_height = 0, m_groundY = 0, m_riseAt = 0;
    float m_age = 0, m_hitFlash = 0, m_brokenAge = -1;
    bool m_lean = false;
    int m_hitsTaken = 0;
    bool m_suppressed = false;
};
