// duz: the Mie's rain of flying swords, the fan of magic blades, the
// ultimate's rings of hovering swords, and the end of the transformation: the
// afterimages, the move onto the target, the display swords that spread out
// and settle around the upper body, and the last strike.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/heroes/duz/character_afterimage_pool.h"
#include "game/heroes/duz/duz.h"
#include "game/team/controlable.h"

namespace {
// Spawns and moves the hero's swords through coroutines, each with a member handle so that a new
// start replaces the old run. The ultimate's swords are kept in one list from hovering until they
// are released or cleared. The display swords have their own list: they spread out, then gather
// round the upper body and become its children, and both phases share a single handle because they
// move the same objects. The move onto the target runs beside this and gives up once the
// EndTransform state or its target is gone.
constexpr float kTwoPi = 6.28318531f;
constexpr float kRainSlope = 0.18f;
constexpr float kBladeInnerFraction = 0.15f;
constexpr int kMaximumRings = 3;
constexpr float kDisplaySwordTurn = -90;  // the sword sprite lies along x; display swords point down

// A vector too short to divide by becomes straight down, the natural direction for a falling
// sword.
sky::Vec2 Normalized(sky::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length < 0.00001f ? sky::Vec2{0, -1} : v / length;
}
float SmoothStep01(float t) {
    // The last frame usually overshoots the duration; clamping makes it land exactly on 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
sky::Quat ViewTurn(float degrees) { return sky::Quat::AngleAxis(degrees, {0, 0, 1}); }
}  // namespace

// --- the rains ---

void duz::Skill2() {
    // A second call replaces a rain still running, and the swords it had left are not dropped.
    if (dropSwordRainCoroutine.IsSet()) StopRoutine(dropSwordRainCoroutine);
    dropSwordRainCoroutine = StartRoutine(DropSwordRainRoutine());
}

sky::Routine duz::DropSwordRainRoutine() {
    int count = std::max(dropSwordCount, 1);
    float width = dropSwordRainWidth;
    // The flag is read once, before the first sword, so a rain under way keeps its size when
    // ExitAttack clears the flag.
    if (enhancedMieActive) {
        // Halves go to the even neighbour: 10 × 1.5 = 15 swords over 12 units.
        const float scaled = static_cast<float>(dropSwordCount) * std::max(enhancedMieSwordCountMultiplier, 1.0f);
        count = std::max(static_cast<int>(std::nearbyint(scaled)), 1);
        width *= std::max(enhancedMieWidthMultiplier, 1.0f);
    }
    for (int i = 0; i < count; ++i) {
        const float x = sky::Random::Range(-width / 2, width / 2);
        // A slope of 0.18 leans the path about 10 degrees from straight down, to either side.
        const float slope = sky::Random::Range(-kRainSlope, kRainSlope);
        if (ShootSword(Normalized({slope, -1}), {x, dropSwordRainHeight}, 0)) ++tally.rainSwords;
        // The lower limit keeps a zero or negative interval from dropping the whole rain at once.
        co_await sky::Wait::Seconds(std::max(dropSwordInterval, 0.01f));
    }
    dropSwordRainCoroutine = {};
}

void duz::StartTransformBladeRain() {
    if (!isTransformed || isClone || !blade) return;
    if (transformBladeRainCoroutine.IsSet()) StopRoutine(transformBladeRainCoroutine);
    transformBladeRainCoroutine = StartRoutine(TransformBladeRainRoutine());
}

sky::Routine duz::TransformBladeRainRoutine() {
    const int count = std::max(transformBladeCount, 1);
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;  // left first
        const float half = std::max(transformBladeRainWidth, 0.0f) / 2;
        // Keeps the middle clear: with a width of 10, half is 5 and blades start between 0.75 and
        // 5 units out on their side.
        const float x = side * sky::Random::Range(kBladeInnerFraction * half, half);
        // The slope takes the sign of the side, so blades lean away from the centre. The lower
        // limit of 0.1 also stands in for a smaller spread setting.
        const float slope = sky::Random::Range(0.1f, std::max(transformBladeDownwardSpread, 0.1f));
        Blade(Normalized({side * slope, -1}), 1, 1, {x, transformBladeRainHeight});
        ++tally.rainSwords;
        co_await sky::Wait::Seconds(std::max(transformBladeInterval, 0.01f));
    }
    transformBladeRainCoroutine = {};
}

// --- the ultimate's rings ---

void duz::SpawnUltTransformSwordRing() {
    // Adds one row per call, up to three, and only while the ultimate's own transformation is
    // running.
    if (!transformedByUlt || currentState != State::Transform || ultTransformRingIndex >= kMaximumRings) return;
    sky::SceneObject* source = bladeScript.size() > 1 ? bladeScript[1].Get() : nullptr;
    if (!source) return;
    const int ring = ultTransformRingIndex++;
    // Rows without a configured radius fall back to 2, 4 and 6 units; a negative setting counts as
    // 0.
    const float radius = ring < static_cast<int>(ultTransformRingRadii.size())
                             ? std::max(ultTransformRingRadii[static_cast<size_t>(ring)], 0.0f)
                             : static_cast<float>(ring + 1) * 2;
    const float w = radius * std::max(ultTransformRingWidthMultiplier, 0.0f);
    const int n = std::max(ultTransformSwordsPerRing, 1);
    const sky::Vec3 here = transform()->position();
    for (int i = 0; i < n; ++i) {
        sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{here.x, here.y, 0}, sky::Quat::Identity());
        auto* sword = copy ? copy->GetComponent<飞剑射弹>() : nullptr;
        if (!sword) {
            // A copy without the sword component could neither hover nor be released later, so it
            // is removed at once.
            if (copy) sky::Destroy(copy);
            continue;
        }
        ArmProjectile(*copy, ProjectileDamage(ultTransformSwordDamagePercent));
        ConfigureSwordTrail(*copy);
        // If the maximum is set below the minimum, the range shrinks to the minimum instead of
        // running backwards; the frequency does the same.
        const float amplitude = sky::Random::Range(
            ultTransformSwordHoverAmplitudeMin, std::max(ultTransformSwordHoverAmplitudeMin, ultTransformSwordHoverAmplitudeMax));
        const float frequency = sky::Random::Range(
            ultTransformSwordHoverFrequencyMin, std::max(ultTransformSwordHoverFrequencyMin, ultTransformSwordHoverFrequencyMax));
        // A random phase keeps the swords of a row from bobbing in step.
        const float phase = sky::Random::Range(0.0f, kTwoPi);
        // Runs from 0 to 1 along the row, so the swords hang in a level line. With w 4 and five
        // swords the offsets are -4, -2, 0, 2 and 4; a single sword takes the middle, which also
        // avoids dividing by zero.
        const float f = n >= 2 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        sword->HoverAt({here.x - w + 2 * w * f, here.y + ultTransformRingHeightStep * static_cast<float>(ring)},
                       ultTransformSwordSpreadDuration, amplitude, frequency, phase);
        ultTransformSwords.emplace_back(copy);
        ++tally.ringSwords;
    }
}

void duz::ReleaseUltTransformSwords() {
    for (size_t i = ultTransformSwords.size(); i-- > 0;)
        if (sky::SceneObject* copy = ultTransformSwords[i].Get())
            if (auto* sword = copy->GetComponent<飞剑射弹>())
                sword->FallDown(ultTransformSwordFallSpeed,
                                sky::Random::Range(0.0f, std::max(ultTransformSwordFallRandomDelay, 0.0f)));
    // Once released, the swords are no longer tracked, so a later ClearUltTransformSwords does not
    // destroy them in mid fall.
    ultTransformSwords.clear();
}

// Destroys the swords that still hover; references whose sword is already gone are skipped.
void duz::ClearUltTransformSwords() {
    for (auto& sword : ultTransformSwords)
        if (sword) sky::Destroy(sword.Get());
    ultTransformSwords.clear();
}

// --- the move onto the target ---

void duz::StartTransformEndAfterimages() {
    // An existing pool is reused but configured again on each start, so changed settings take
    // effect.
    CharacterAfterimagePool* pool = afterimagePool.Get();
    if (!pool) pool = gameObject()->GetOrAddComponent<CharacterAfterimagePool>();
    afterimagePool = pool;
    pool->Configure(transform(), Cloneprefab.Get(), transformEndAfterimagePoolSize, transformEndAfterimageInterval,
                    transformEndAfterimageLifetime, transformEndAfterimageColor);
    pool->StartEmitting();
}

int duz::AfterimagesEmitted() const {
    const CharacterAfterimagePool* pool = afterimagePool.Get();
    return pool ? pool->emittedCount : 0;
}

void duz::FaceTransformEndTarget() {
    sky::SceneObject* target = transformEndTarget.Get();
    Controlable* body = Body();
    if (!target || !body) return;
    const float dx = target->transform()->position().x - transform()->position().x;
    // The small dead zone stops the hero from flipping back and forth once he stands on the
    // target's x.
    if (std::fabs(dx) > 0.01f) body->FacetoDirection(dx);
}

void duz::StartMoveToTransformEndTarget() {
    if (transformEndTargetMoveCoroutine.IsSet()) StopRoutine(transformEndTargetMoveCoroutine);
    transformEndTargetMoveCoroutine = StartRoutine(MoveToTransformEndTarget());
}

sky::Routine duz::MoveToTransformEndTarget() {
    Controlable* body = Body();
    sky::RigidBody2D* rb = body ? body->rb.Get() : nullptr;
    if (!transformEndTarget || !rb) {
        transformEndTargetMoveCoroutine = {};
        co_return;
    }
    const sky::Vec2 from = rb->position();
    const float duration = std::max(transformEndTargetMoveDuration, 0.01f);
    float elapsed = 0;
    // Must hold before destination or the body is used, since both are dereferenced without a
    // further check. It is asked again after every frame because the target, the body or the state
    // may have gone meanwhile.
    auto stillMoving = [this] {
        return endingTransformation && currentState == State::EndTransform && transformEndTarget && Body() &&
               Body()->rb;
    };
    auto destination = [this] {
        sky::Transform* target = transformEndTarget->transform();
        return GetApproachDestination(target, target->position().x);
    };
    while (stillMoving() && elapsed < duration) {
        FaceTransformEndTarget();
        // Scaled time, unlike the parry approach, so this move slows down together with the game.
        elapsed += sky::Time::DeltaTime();
        const float s = SmoothStep01(elapsed / duration);
        sky::RigidBody2D* body2 = Body()->rb.Get();
        // The target's position is read anew each frame while the start stays fixed, so the path
        // bends after a moving target and still arrives on time.
        body2->SetPosition(KeepApproachAboveGround(from + (destination() - from) * s));
        body2->SetVelocity({0, 0});
        co_await sky::Wait::Frame();
    }
    // The loop also ends when the move is called off, so the final placement needs its own check.
    if (stillMoving()) {
        FaceTransformEndTarget();
        sky::RigidBody2D* body2 = Body()->rb.Get();
        body2->SetPosition(destination());
        body2->SetVelocity({0, 0});
    }
    transformEndTargetMoveCoroutine = {};
}

// --- the display swords ---

void duz::SpreadTransformEndSwords() {
    // Removes an earlier set first, which also stops the routine that was moving it.
    DeleteTransformEndSwords();
    sky::SceneObject* source = transformEndSwordPrefab.Get();
    if (!source && bladeScript.size() > 1) source = bladeScript[1].Get();
    if (!source) return;
    const int count = transformEndSwordCount < 2 ? 1 : transformEndSwordCount;
    const float low = std::max(transformEndSwordMinHorizontalSpread, 0.0f);
    // Raising the upper limit to the lower one keeps the random range in order.
    const float high = std::max(transformEndSwordMaxHorizontalSpread, low);
    const float v = std::max(transformEndSwordVerticalSpread, 0.0f);
    const sky::Vec3 here = transform()->position();
    std::vector<sky::Vec3> destinations;
    for (int i = 0; i < count; ++i) {
        sky::SceneObject* copy = sky::Instantiate(*source, here, ViewTurn(kDisplaySwordTurn));
        // A failed copy is left out of both lists, so sword i and destination i still belong
        // together.
        if (!copy) continue;
        PrepareTransformEndDisplaySword(*copy);
        transformEndDisplaySwords.emplace_back(copy);
        const float d = sky::Random::Range(low, high);
        // Even swords go left and odd ones right. With the hero at x 10 and spreads from 1 to 3,
        // the first ends between 7 and 9, the second between 11 and 13.
        destinations.push_back({i % 2 == 1 ? here.x + d : here.x - d, here.y + sky::Random::Range(-v, v), here.z});
    }
    transformEndSwordSpreadCoroutine = StartRoutine(SpreadTransformEndSwordsRoutine(here, std::move(destinations)));
}

// A display sword neither flies nor hits: the kit's routines move it.
void duz::PrepareTransformEndDisplaySword(sky::SceneObject& sword) {
    for (飞剑射弹* flight : sword.GetComponentsInChildren<飞剑射弹>(true)) flight->SetEnabled(false);
}

sky::Routine duz::SpreadTransformEndSwordsRoutine(sky::Vec3 origin, std::vector<sky::Vec3> destinations) {
    const float duration = std::max(transformEndSwordSpreadDuration, 0.01f);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += sky::Time::DeltaTime();
        const float s = SmoothStep01(elapsed / duration);
        const size_t n = std::min(transformEndDisplaySwords.size(), destinations.size());
        for (size_t i = 0; i < n; ++i) {
            sky::SceneObject* sword = transformEndDisplaySwords[i].Get();
            // A sword that already has a parent follows that parent and is left alone.
            if (sword && !sword->transform()->parent())
                sword->transform()->SetPosition(origin + (destinations[i] - origin) * s);
        }
        co_await sky::Wait::Frame();
    }
    transformEndSwordSpreadCoroutine = {};
}

sky::Transform* duz::FindTransformEndUpperBody() {
    sky::Transform* found = nullptr;
    gameObject()->VisitTree([&](sky::SceneObject* o) {
        // Keeps the first match if the walk still visits other objects after it.
        if (found) return false;
        if (o != gameObject() && o->name() == kUpperBodyChild) found = o->transform();
        return found == nullptr;
    });
    return found;
}

void duz::FollowTransformEndSwordsToUpperBody() {
    sky::Transform* upper = FindTransformEndUpperBody();
    if (!upper) upper = transform();
    // The spread would go on pulling the same swords towards their old places, so it ends before
    // the attach routine takes over the handle.
    if (transformEndSwordSpreadCoroutine.IsSet()) StopRoutine(transformEndSwordSpreadCoroutine);
    transformEndSwordSpreadCoroutine = {};
    // Dead references go before counting, so the remaining swords are spaced evenly with no gap.
    std::erase_if(transformEndDisplaySwords, [](const sky::Ref<sky::SceneObject>& s) { return !s; });
    const size_t n = transformEndDisplaySwords.size();
    std::vector<sky::Vec3> locals;
    for (size_t i = 0; i < n; ++i) {
        // Spaces the swords evenly on an ellipse: four of them sit at 0, 90, 180 and 270 degrees,
        // that is right, top, left and bottom in the upper body's own space.
        const float a = n == 1 ? 0.0f : kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        locals.push_back({std::cos(a) * std::max(transformEndSwordUpperBodyRadiusX, 0.0f),
                          std::sin(a) * std::max(transformEndSwordUpperBodyRadiusY, 0.0f), 0});
    }
    transformEndSwordSpreadCoroutine = StartRoutine(AttachTransformEndSwordsToUpperBodyRoutine(upper, std::move(locals)));
}

sky::Routine duz::AttachTransformEndSwordsToUpperBodyRoutine(sky::Ref<sky::Transform> upperBody,
                                                            std::vector<sky::Vec3> upperBodyLocalPositions) {
    if (!upperBody) {
        transformEndSwordSpreadCoroutine = {};
        co_return;
    }
    std::vector<sky::Vec3> starts;
    std::vector<sky::Quat> turns;
    for (auto& s : transformEndDisplaySwords) {
        // A missing sword still gets an entry, since starts, turns and swords are all read by the
        // same index.
        starts.push_back(s ? s->transform()->position() : sky::Vec3{});
        turns.push_back(s ? s->transform()->rotation() : sky::Quat::Identity());
    }
    const size_t n = std::min(transformEndDisplaySwords.size(), upperBodyLocalPositions.size());
    const float duration = std::max(transformEndSwordAttachDuration, 0.01f);
    float elapsed = 0;
    while (upperBody && elapsed < duration) {
        elapsed += sky::Time::DeltaTime();
        const float s = SmoothStep01(elapsed / duration);
        // The goal turn and the points below are taken from the upper body each frame, so the
        // swords close in on it while it moves.
        const sky::Quat goal = upperBody->rotation() * ViewTurn(kDisplaySwordTurn);
        for (size_t i = 0; i < n; ++i) {
            sky::SceneObject* sword = transformEndDisplaySwords[i].Get();
            if (!sword) continue;
            const sky::Vec3 point = upperBody->TransformPoint(upperBodyLocalPositions[i]);
            sword->transform()->SetPosition(starts[i] + (point - starts[i]) * s);
            sword->transform()->SetRotation(sky::Quat::Slerp(turns[i], goal, s));
        }
        co_await sky::Wait::Frame();
    }
    if (upperBody) {
        for (size_t i = 0; i < n; ++i) {
            sky::SceneObject* sword = transformEndDisplaySwords[i].Get();
            if (!sword) continue;
            // Parenting has to come first, since the local position and rotation are measured
            // against the new parent. From then on the swords follow the body without a routine.
            sword->transform()->SetParent(upperBody.Get(), false);
            sword->transform()->SetLocalPosition(upperBodyLocalPositions[i]);
            sword->transform()->SetLocalRotation(ViewTurn(kDisplaySwordTurn));
        }
    }
    transformEndSwordSpreadCoroutine = {};
}

void duz::DeleteTransformEndSwords() {
    // Stopped before the list is cleared: the attach routine counts the swords once and then reads
    // them by index, which would run past the end of an emptied list.
    if (transformEndSwordSpreadCoroutine.IsSet()) StopRoutine(transformEndSwordSpreadCoroutine);
    transformEndSwordSpreadCoroutine = {};
    for (auto& sword : transformEndDisplaySwords)
        if (sword) sky::Destroy(sword.Get());
    transformEndDisplaySwords.clear();
}

// --- the last strike ---

void duz::SpawnTransformEndBladeAtTarget() {
    sky::SceneObject* target = transformEndTarget.Get();
    // The chosen target may have died during the move, so the nearest one takes its place; with
    // none left, the blast falls on the hero's own spot.
    if (!target)
        if (Controlable* body = Body()) target = body->FindClosestTarget();
    const sky::Vec3 at = target ? target->transform()->position() : transform()->position();
    ShootAOE({at.x, at.y});
    ApplyTransformFinisherBonusDamage({at.x, at.y});
}

// Upgrade 6 adds a second blast on the same point with its own damage percentage; a negative
// setting counts as 0.
void duz::ApplyTransformFinisherBonusDamage(sky::Vec2 position) {
    Controlable* body = Body();
    if (!body || !body->HasUpgrade(6)) return;
    ShootAOE(position, std::max(upgradeFinisherDamagePercent, 0.0f), Mainbehavier::Element::无);
}
