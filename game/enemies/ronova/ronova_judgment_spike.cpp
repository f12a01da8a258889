/*
 * Runs the life of one spike on an age that FrameStep advances: waiting, risen, then broken.
 * Advance is the only place that turns the collider on, and it also cancels a spike that would
 * rise under the avoided target. Both hit entry points lead to TakeHit, which counts hits only
 * while the spike stands and calls Shatter on the last one. A broken age below zero means
 * unbroken, and the other methods test that state before acting.
 */
#include "game/enemies/ronova/ronova_judgment_spike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace {
constexpr const char* kUntagged = "Untagged";
}

RonovaJudgmentSpike* RonovaJudgmentSpike::Create(sky::Transform* parent, float x, float groundY, float width,
                                                 float height, float riseAt, int hits, const std::string& targetTag,
                                                 bool lean) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    // The object stays inactive until its values and collider are in place, so it is not live half
    // built.
    o->SetActive(false);
    if (parent) o->transform()->SetParent(parent, false);
    o->transform()->SetPosition({x, groundY, 0});
    if (!targetTag.empty()) o->SetTag(targetTag);
    // Building is preferred and Ground is the fallback; if neither layer exists the object keeps
    // the layer it has.
    int layer = sky::Layers::NameToLayer("Building");
    if (layer < 0) layer = sky::Layers::NameToLayer("Ground");
    if (layer >= 0) o->SetLayer(layer);
    auto* spike = o->AddComponent<RonovaJudgmentSpike>();
    spike->m_lean = lean;
    spike->m_width = width;
    spike->m_height = height;
    spike->m_groundY = groundY;
    spike->m_riseAt = riseAt;
    // At least one hit is needed, even when hits is zero or negative. Health counts hits, not
    // damage.
    spike->health = spike->MaxHealth = static_cast<float>(std::max(hits, 1));
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    // The box is narrower than the spike and leaves out its tip. For a height of 5 it is 4 tall
    // and centred at 2, so it starts at the base and ends at 4.
    box->SetSize({width * 0.55f, height * 0.8f});
    box->SetOffset({0, height * 0.4f});
    box->SetEnabled(false);
    spike->solid = box;
    o->SetActive(true);
    return spike;
}

void RonovaJudgmentSpike::FrameStep() { Advance(sky::Time::DeltaTime()); }

void RonovaJudgmentSpike::Advance(float dt) {
    const float prev = m_age;
    m_age += dt;
    const sky::Transform* target = avoid.Get();
    // True only in the step that crosses the rise age, for example from 1.98 to 2.01 with a rise
    // at 2. A target that walks up later does not cancel the spike. A width of 2 with the default
    // clearance cancels within 2.5 units.
    if (prev < m_riseAt && m_riseAt <= m_age && !Broken() && target &&
        std::fabs(target->position().x - transform()->position().x) < m_width / 2 + avoidClearance)
        Suppress();
    m_hitFlash = std::max(m_hitFlash - dt, 0.0f);
    if (Broken()) m_brokenAge += dt;
    // Set again every step from the current state, which also keeps the box off after Suppress.
    if (sky::BoxCollider2D* box = solid.Get()) box->SetEnabled(Risen() && !Broken());
}

// Past the stage's 0.7 s break picture at once, so the spike is never seen.
void RonovaJudgmentSpike::Suppress() {
    m_suppressed = true;
    m_brokenAge = 1;
    health = 0;
    gameObject()->SetTag(kUntagged);
}

void RonovaJudgmentSpike::gethit(const Attackdata&) { TakeHit(); }

// The damage and the other arguments are ignored: a hit costs one point whatever its strength.
void RonovaJudgmentSpike::gethit2(float, float, float, Element, hitmode, float, bool, const Attackdata*) {
    TakeHit();
}

void RonovaJudgmentSpike::TakeHit() {
    // Hits before the rise or after the break are dropped and do not count in m_hitsTaken.
    if (!Risen() || Broken()) return;
    ++m_hitsTaken;
    health = std::max(health - 1, 0.0f);
    m_hitFlash = kHitFlash;
    if (health <= 0) Shatter();
}

void RonovaJudgmentSpike::Shatter() {
    if (Broken()) return;
    // The broken state is set before the event is raised, so listeners see a broken spike and a
    // nested call returns at once. Health is cleared too because Shatter can be called directly,
    // with hits still left.
    m_brokenAge = 0;
    health = 0;
    if (sky::BoxCollider2D* box = solid.Get()) box->SetEnabled(false);
    gameObject()->SetTag(kUntagged);
    Shattered.Raise(this);
}

void RonovaJudgmentSpike::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(solid, avoid);
}
