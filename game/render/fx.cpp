/*
 * Runs several kinds of effect from one component, picked by _type: FirstFrameStep prepares the
 * kind, then FrameStep adds to its age in frame and hands over to the kind's own step. A coin
 * steers with velocity as the wanted speed and velocitspeed as the actual one, towards target,
 * which it finds by tag. The lock-on marker instead follows Tposition, which setTarget derives
 * from the object it is given.
 */
#include "game/render/fx.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Moves by the full step even when less is left, so the result can pass the desired value and come
// back: 5.0 towards 5.2 by 0.5 gives 5.5, then 5.0.
float Approach(float current, float desired, float step) {
    return desired > current ? current + step : current - step;
}
}  // namespace

int FX::WaveDistanceId() {
    static const int id = sky::Shader::PropertyToID("_WaveDistanceFromCenter");
    return id;
}

int FX::SizeId() {
    static const int id = sky::Shader::PropertyToID("_Size");
    return id;
}

void FX::setTarget(sky::SceneObject* t) {
    Target = t;
    Mainbehavier* body = t ? t->GetComponent<Mainbehavier>() : nullptr;
    sky::SceneObject* main = body ? body->MainBody.Get() : nullptr;
    // The main body's transform is preferred, then the object's own; a null target clears the
    // position to follow.
    Tposition = main ? main->transform() : (t ? t->transform() : nullptr);
}

// The direction is in radians, and moveSpeed is the distance per call, as no frame time enters
// here.
void FX::moveto(float moveSpeed, float direction) {
    transform()->Translate({moveSpeed * std::cos(direction), moveSpeed * std::sin(direction), 0});
}

void FX::FirstFrameStep() {
    switch (_type) {
        case Type::coin: {
            target = sky::FindWithTag("Player");
            angle = static_cast<float>(sky::Random::RangeInclusive(0, 359));
            arc = angle * kDegToRad;
            // The two axes draw their factors separately, so coins scatter in speed and direction.
            // With speed 10 and angle 60, x falls between 1.5 and 5 and y between about 2.6 and
            // 8.7. This replaces a velocity set earlier through setforce.
            velocity = {std::cos(arc) * speed * sky::Random::Range(0.3f, 1.0f),
                        std::sin(arc) * speed * sky::Random::Range(0.3f, 1.0f)};
            velocitspeed = velocity;
            break;
        }
        case Type::ShockWave:
            if (auto* r = gameObject()->GetComponent<sky::SpriteRenderer>()) _material = r->material();
            if (_material) _material->SetFloat(WaveDistanceId(), 0);
            _shockWaveStrength = 0.03f;
            break;
        case Type::Following:
            // The spawner gave the offset from the owner as the position.
            if (Owner) transform()->SetParent(Owner->transform(), false);
            break;
        default:
            break;
    }
}

void FX::FrameStep() {
    float dt = sky::Time::DeltaTime();
    frame += dt;
    switch (_type) {
        case Type::coin: coin(); break;
        case Type::lockUI: lockUI(); break;
        case Type::ShockWave: ShockWave(); break;
        case Type::WarmUpFX:
            // The return matters: the position below is read through Owner.
            if (!Owner) {
                sky::Destroy(gameObject());
                return;
            }
            transform()->SetPosition(Owner->transform()->position());
            break;
        case Type::Burst:
            frame += dt;  // a burst ages twice as fast: it ends after half a second
            if (frame >= 1) sky::Destroy(gameObject());
            break;
        case Type::Following:
            if (!Owner) sky::Destroy(gameObject());
            break;
    }
}

void FX::coin() {
    float dt = sky::Time::DeltaTime();
    // The pull grows with age: 41 units per second squared at 0.1 s, 50 at 1 s.
    float step = (frame * 10 + 40) * dt;
    velocitspeed = {Approach(velocitspeed.x, velocity.x, step), Approach(velocitspeed.y, velocity.y, step)};
    transform()->Translate({velocitspeed.x * dt, velocitspeed.y * dt, 0});
    sky::SceneObject* dest = target.Get();
    // For the first 0.1 s the coin keeps its scatter direction. After that the wanted velocity is
    // aimed anew each frame, and velocitspeed bends towards it from the next frame on.
    if (frame >= 0.1f && dest) {
        sky::Vec3 d = dest->transform()->position() - transform()->position();
        arc = std::atan2(d.y, d.x);
        angle = arc / kDegToRad;
        velocity = {speed * std::cos(arc), speed * std::sin(arc)};
    }
    if (frame >= 1 && dest) {
        sky::Vec3 d = dest->transform()->position() - transform()->position();
        // The reach includes one frame's travel, so a fast coin doesn't skip past the player:
        // speed 10 at 0.02 s a frame gives 0.7 units. Before the age of 1 s a coin can't be
        // collected, however close it is.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < speed * dt + 0.5f) sky::Destroy(gameObject());
    }
}

void FX::lockUI() {
    if (sky::Transform* t = Tposition.Get()) {
        transform()->SetPosition(t->position());
        transform()->SetLocalScale(t->localScale() * 0.5f);
    }
    // The marker is deactivated, not destroyed, so the same object can be shown again.
    if (!Owner || !Owner->activeInHierarchy()) gameObject()->SetActive(false);
}

// The ring widens at one unit a second for 0.35 s, then fades within 0.03 s.
void FX::ShockWave() {
    float dt = sky::Time::DeltaTime();
    _shockWaveTime += dt;
    if (_shockWaveTime >= 0.35f) {
        // The strength doubles as the fade's clock, since it loses one per second: from 0.03 at
        // 0.02 s a frame it goes to 0.01, then to -0.01, which ends the effect.
        _shockWaveStrength -= dt;
        if (_material) _material->SetFloat(SizeId(), _shockWaveStrength);
        if (_shockWaveStrength <= 0) {
            sky::Destroy(gameObject());
            return;
        }
    }
    if (_material) _material->SetFloat(WaveDistanceId(), _shockWaveTime);
}
