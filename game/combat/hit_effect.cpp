/*
 * Animates one pooled damage number by hand. The pool calls InitializePool once, then
 * ResetForReuse and Show for a new number, and Tick advances it until its age passes the limit and
 * it goes back. The defaults cached on first use are what later resets restore, so they must be
 * read before anything changes the scale or colour.
 */
#include "game/combat/hit_effect.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/world_text.h"
#include "game/combat/number_pool.h"

namespace {
constexpr float kPopGrowEnd = 0.1f;     // seconds of growth
constexpr float kPopShrinkEnd = 0.16f;  // then shrinking until this age
constexpr float kPopGrowRate = 1.15f;   // scale units per second
constexpr float kPopShrinkRate = 1.25f;
// Must stay half of kSpeedLoss, or the path in Tick would depend on the frame rate.
constexpr float kGravityHalf = 7.5f;  // half the fall acceleration
constexpr float kSpeedLoss = 15;

// Length of [a, b] that lies inside [lo, hi].
float OverlapLength(float a, float b, float lo, float hi) { return std::max(0.0f, std::min(b, hi) - std::max(a, lo)); }
}  // namespace

void 受击特效::InitializePool(NumberPool* pool) {
    CacheDefaults();
    owner = pool;
}

void 受击特效::CacheDefaults() {
    // A second read would take a scale already changed by Pop or Show as the new base size.
    if (initialized) return;
    initialized = true;
    size = transform()->localScale();
    rotation = transform()->localRotation();
    label = gameObject()->GetComponent<sky::WorldText>();
    originalColor = label ? label->color : sky::Color::White();
    // The pool drives the motion; an animator would fight it.
    if (auto* animator = gameObject()->GetComponent<sky::Animator>()) animator->SetEnabled(false);
}

void 受击特效::ResetForReuse() {
    CacheDefaults();
    transform()->SetLocalScale(size);
    transform()->SetLocalRotation(rotation);
    Key = 0;
    speed = kRiseSpeed;
    lifetime = kDefaultLifetime;
    // The sideways drift is drawn here and not in Show, so a number shown again without a reset
    // keeps its old drift.
    xveloctiy = sky::Random::Range(-3.0f, 3.0f);
    if (sky::WorldText* t = label.Get()) {
        t->text.clear();
        t->color = originalColor;
    }
}

void 受击特效::Show(sky::Vec3 position, const std::string& text, sky::Color color, float duration, float scale) {
    CacheDefaults();
    transform()->SetPosition(position);
    // Summon shifts the number by a random offset and resets its scale, so it must come after
    // SetPosition and before the scaling below.
    Summon(duration);
    transform()->SetLocalScale({size.x * scale, size.y * scale, size.z});
    if (sky::WorldText* t = label.Get()) {
        t->text = text;
        t->color = color;
    }
}

void 受击特效::Summon(float t) {
    transform()->SetLocalScale(size);
    Key = 0;
    speed = kRiseSpeed;
    lifetime = std::max(0.0f, t);
    const float dx = sky::Random::Range(-0.5f, 0.5f);
    const float dy = sky::Random::Range(0.5f, 2.0f);
    transform()->Translate({dx, dy, 0});
}

void 受击特效::Pop(float from, float dt) {
    const float to = from + dt;
    // Only the part of the step inside each phase counts, so a long frame gives the same pop as
    // several short ones. From age 0.08 to 0.13, growth is 0.02 x 1.15 = 0.023 and shrinkage 0.03
    // x 1.25 = 0.0375. The whole pop ends 0.04 above the starting scale.
    const float grow = OverlapLength(from, to, 0, kPopGrowEnd) * kPopGrowRate;
    const float shrink = OverlapLength(from, to, kPopGrowEnd, kPopShrinkEnd) * kPopShrinkRate;
    if (grow == 0 && shrink == 0) return;
    sky::Vec3 s = transform()->localScale();
    s.x += grow - shrink;
    s.y += grow - shrink;
    transform()->SetLocalScale(s);
}

void 受击特效::Tick(float deltaTime) {
    if (deltaTime <= 0) return;
    Pop(Key, deltaTime);
    // Uses the speed from before this step, less the half-acceleration term, which is exact for a
    // constant fall. From speed 5 the top comes after 5 / 15 = 0.33 seconds.
    transform()->Translate({xveloctiy * deltaTime, speed * deltaTime - kGravityHalf * deltaTime * deltaTime, 0});
    speed -= kSpeedLoss * deltaTime;
    Key += deltaTime;
    // The default lifetime of 6 gives 0.7 seconds on screen; a lifetime of 0 still gives 0.1.
    if (Key >= 0.1f * lifetime + 0.1f) ReturnToPoor();
}

void 受击特效::ReturnToPoor() {
    if (NumberPool* pool = owner.Get())
        pool->ReturnPool(gameObject());
    else
        gameObject()->SetActive(false);
}
