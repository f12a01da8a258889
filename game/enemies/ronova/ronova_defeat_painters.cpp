// RonovaDefeatStage: the painters. Each one sets its layers from the
// cinematic's clock alone (E = elapsed, h = height, c = E - Impact, m = E -
// Breakthrough), so any moment can be drawn by setting the clock.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"
#include "game/enemies/ronova/ronova_phase_circle.h"

namespace {
constexpr sky::Vec3 kUp{0, 1, 0};
constexpr sky::Color kWhite{1, 1, 1, 1};

float PaintClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Expects u already clamped to 0..1; outside that range the cubic runs away.
float PaintSmooth(float u) { return u * u * (3 - 2 * u); }
// 1 for negative x, then down to 0 at x = 1.
float PaintFade(float x) { return 1 - PaintClamp01(x); }
float PaintFrac(float x) { return x - std::floor(x); }
sky::Color Mix(sky::Color a, sky::Color b, float t) { return a + (b - a) * t; }
}  // namespace

// Size is the wanted full width and height, so it is divided by the sprite's own size: a sprite
// with extents of 0.5 drawn at width 3 gets scale 3. This holds while the parents are unscaled.
// Angle is in degrees, and an alpha of 0.001 or less hides the layer without moving it.
void RonovaDefeatStage::Place(sky::SpriteRenderer* renderer, sky::Vec3 position, sky::Vec2 size, float angle,
                              sky::Color color) {
    if (!renderer) return;
    const sky::SpritePtr& sprite = renderer->sprite();
    const sky::Vec3 half = sprite ? sprite->bounds().extents : sky::Vec3{};
    // A blank sprite has no size to stretch: it stays hidden rather than scaled without end.
    const bool show = color.a > 0.001f && sprite && half.x > 0 && half.y > 0;
    renderer->SetEnabled(show);
    if (!show) return;
    sky::Transform* t = renderer->transform();
    t->SetPosition(position);
    t->SetEulerAngles({0, 0, angle});
    t->SetLocalScale({size.x / (2 * half.x), size.y / (2 * half.y), 1});
    renderer->color = color;
}

sky::Vec3 RonovaDefeatStage::CircleCenter() const {
    if (sky::Transform* root = circle ? circle->Root() : nullptr) return root->position();
    return sky;
}

void RonovaDefeatStage::DrawCircle() {
    const sky::Vec3 center = CircleCenter();
    // Negative until the discharge. PaintFade gives 1 for that, so the circle stays at full
    // strength until 1.16 s and is gone at 1.27 s; the burst flipbook hides itself for the same
    // negative time.
    const float age = elapsed - CircleDischarge;
    if (sky::Transform* root = circle ? circle->Root() : nullptr) {
        const float vis = PaintFade(age / 0.11f);
        root->gameObject()->SetActive(vis > 0);
        if (vis > 0)
            circle->Draw(sky::Time::UnscaledDeltaTime(), Mix(Violet, Pale, PaintClamp01((elapsed - 0.35f) / 0.81f)),
                         0.86f * vis);
    }
    const float w = 0.66f * height / 2.24f;
    circleBurst.Draw(1.45f * age, center, {w, 0.77f * w, 1}, 1);
    DrawCircleAscent(age, center);
}

void RonovaDefeatStage::DrawCircleAscent(float age, sky::Vec3 center) {
    // The ascent starts 0.035 s after the discharge and lasts 0.28 s.
    const float h = height, a = age - 0.035f, e = PaintClamp01(a / 0.28f);
    // Height climbed, gathering speed: about 0.26 h at e = 0.5 and 0.79 h at e = 1.
    const float f = e * 0.79f * h * (0.67f * e + 0.33f);
    if (sky::SpriteRenderer* r = ascendingLance.Get()) {
        const bool rising = a >= 0 && a < 0.28f;
        const float alpha = rising ? PaintFade((e - 0.58f) / 0.42f) : 0;
        r->SetEnabled(rising && alpha > 0.001f && r->sprite());
        if (ascentClipMaterial) ascentClipMaterial->SetFloat("_GroundY", center.y);
        r->transform()->SetPosition(center + kUp * f);
        r->color = WithAlpha(Mix(Pale, kWhite, PaintClamp01(1 - e)), alpha);
    }
    // The trail is no longer than the climb so far, and it is centred half its length below the
    // lance, so its lower end does not drop under the circle's centre.
    const float len = std::min(f, h * (0.27f + 0.11f * e));
    const float trail = a >= 0 ? 0.88f * PaintClamp01((a - 0.01f) / 0.075f) * PaintFade((a - 0.16f) / 0.18f) : 0;
    Place(ascentTrail.Get(), center + kUp * (f - len / 2), {0.115f * h, std::max(len, 0.01f)}, 180,
          WithAlpha(Pale, trail));
    // Holds 0.95 during the 0.035 s before the lance moves, then fades over 0.165 s.
    const float flashAlpha = age < 0 ? 0 : (a < 0 ? 0.95f : 0.95f * PaintFade(a / 0.165f));
    Place(ascentFlash.Get(), center + kUp * (0.025f * h), {0.25f * h, 0.12f * h}, 0, WithAlpha(Pale, flashAlpha));
    for (int i = 0; i < static_cast<int>(ascentSparks.size()); ++i) {
        // Each spark starts 0.012 s after the one before. Even indices fly left and odd ones
        // right, with higher indices reaching further out.
        const float k = a - 0.012f * i;
        const int n = i % 3;
        const float q = PaintClamp01(k / (0.2f + 0.037f * n));
        const float s = i % 2 == 0 ? -1.0f : 1.0f;
        const sky::Vec3 at{center.x + 0.16f * q * s * (i + 2), center.y + h * q * (0.11f + 0.033f * n), center.z};
        Place(ascentSparks[i].Get(), at, {0.07f + 0.034f * n, 0.7f - 0.54f * q}, -s * (4.0f * i + 11),
              WithAlpha(n == 0 ? Violet : Pale, k < 0 ? 0 : 1 - q));
    }
}

float RonovaDefeatStage::LancePenetration(float contact) {
    if (contact < 0) return 0;
    const float drive = PaintClamp01((contact - 2) / 0.105f);
    const float creep = 1 - PaintClamp01(contact / 2);
    return 0.175f * drive * drive + 0.065f * (1 - creep * creep * creep);
}

sky::Vec3 RonovaDefeatStage::LancePosition() const {
    // LanceStart plus 0.225 s is exactly Impact, so the fall ends as the depth starts to grow.
    // Changing one of the three alone breaks that join.
    const float u = PaintClamp01((elapsed - LanceStart) / 0.225f);
    const float depth = LancePenetration(elapsed - Impact) * height;
    const sky::Vec3 end = ground + sky::Vec3{0, -depth, 0};
    return launch + (end - launch) * std::min(u * u, 1.0f);
}

void RonovaDefeatStage::DrawStrike() {
    const float E = elapsed, h = height, c = E - Impact, m = E - Breakthrough;
    const sky::Vec3 P = CircleCenter();
    // The charge b would be full at Release, but a1 takes both lights away from the discharge on,
    // so they are gone at 1.27 s with b at about 0.65.
    const float b = PaintClamp01((E - 0.42f) / 1.3f), a1 = PaintFade((E - CircleDischarge) / 0.11f);
    const float s = 0.65f + 2.3f * b;
    Place(portalLight.Get(), P, {1.7f * s, 0.72f * s}, -11, WithAlpha(Pale, 0.91f * b * b * a1));
    Place(groundLight.Get(), ground + kUp * 0.12f, {5 - 3.7f * std::max(b, 0.0f), 0.65f}, 0,
          WithAlpha(Violet, 0.8f * b * b * a1));
    // Two short flashes share this layer: white for 0.068 s from Release and a faint pale one for
    // 0.055 s from Impact. Their windows do not overlap, so the second assignment does not cut the
    // first short.
    sky::Color flashColor = WithAlpha(kWhite, 0);
    if (E - Release >= 0 && E - Release < 0.068f) flashColor = WithAlpha(kWhite, 0.65f * PaintFade((E - Release) / 0.068f));
    if (c >= 0 && c < 0.055f) flashColor = WithAlpha(Pale, 0.12f * (1 - c / 0.055f));
    const sky::Camera* camera = view.Get();
    const float size = camera ? camera->orthographicSize : h / 2;
    const float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
    Place(flash.Get(), ViewPoint(0.5f, 0.5f), {2 * size * aspect, 2 * size}, 0, flashColor);
    const sky::Vec3 at = LancePosition();
    const float lanceAlpha = E >= LanceStart ? PaintFade((E - LanceFadeStart) / 0.52f) : 0;
    if (sky::SpriteRenderer* r = lance.Get()) {
        r->SetEnabled(lanceAlpha > 0.001f && r->sprite());
        r->transform()->SetPosition(at);
        r->color = WithAlpha(kWhite, lanceAlpha);
        if (lanceMaterial) lanceMaterial->SetFloat("_GroundY", ground.y);
    }
    const float tw = 0.3f * h / 1.44f;
    // The arcs restart every second while the lance is there; -1 hides them before that.
    lanceTailArcs.Draw(E >= LanceStart ? PaintFrac(E - LanceStart) : -1, at + kUp * (0.72f * h + 0.49f * tw),
                       {tw, tw, 1}, lanceAlpha);
    // The lance starts at 0.92 h, above the sky point at 0.59 h, so this difference is negative
    // early in the fall and needs the lower bound.
    const float len = std::max(sky.y - at.y, 0.1f);
    const float wakeAlpha = E < LanceStart ? 0 : (c < 0 ? 0.85f : 0.85f * PaintFade(c / 0.09f));
    Place(wake.Get(), at + kUp * (len / 2), {0.1f * h, len}, 0, WithAlpha(Pale, wakeAlpha));
    DrawPressureLight(c, m);
    DrawLines(E - Release, ground);
    if (c < 0) {
        groundDischarge.Draw(-1, ground, {1, 1, 1}, 0);
        return;
    }
    const float w2 = 0.72f * h / 3.44f;
    // While the ground resists, the discharge repeats every 0.84 s at 1.55 times speed. At the
    // breakthrough it starts again from its first frame and plays through once at 1.15 times
    // speed.
    const float dischargeTime = m < 0 ? 1.55f * std::fmod(c, 0.84f) : 1.15f * m;
    groundDischarge.Draw(dischargeTime, ground + kUp * (0.3f * w2), {w2, w2, 1}, m < 0 ? 0.8f : 1);
    for (const Particle& p : pressureDebris) DrawParticle(p, c, false);
    if (m < 0)
        DrawStrikeResistance(c);
    else
        DrawStrikeBreakthrough(m);
}

void RonovaDefeatStage::DrawStrikeResistance(float c) {
    const float L = PaintClamp01(c / 2);
    const float flicker = 0.75f + 0.25f * std::sin(c * (15 * L + 20));
    Place(aura.Get(), ground + kUp * 0.17f, {2.7f, 0.72f}, 0,
          WithAlpha(Pale, 0.26f * PaintFade(c / 0.065f) + (0.18f + 0.42f * L) * flicker));
    // Turned by 90 degrees, so the second size component runs along the ground. It grows from 1 to
    // 3, the length at which the breakthrough takes over.
    Place(fissure.Get(), ground + kUp * 0.08f, {0.28f, 1 + 2 * L}, 90, WithAlpha(Violet, 0.22f + 0.58f * L * flicker));
    DrawImpactSpikes(c, true);
}

void RonovaDefeatStage::DrawStrikeBreakthrough(float m) {
    // The boss vanishes at the moment the aura, held at 0.96 until then, begins to fade.
    if (m >= 0.04f) HideBossSprites();
    // The square root makes the shock spread fast at first: a quarter of the 0.46 s already gives
    // L = 0.5.
    const float L = std::sqrt(PaintClamp01(m / 0.46f)), h = height;
    Place(shock.Get(), ground + kUp * 0.12f, {(0.72f * L + 0.11f) * h, 0.22f + 0.58f * L}, 0,
          WithAlpha(Pale, 0.92f * (1 - L)));
    Place(aura.Get(), ground + kUp * 0.65f, {2.4f + 6 * L, 3.3f}, 0, WithAlpha(Pale, 0.96f * PaintFade((m - 0.04f) / 0.26f)));
    Place(fissure.Get(), ground + kUp * 0.13f, {0.46f, 3 + 5 * L}, 90,
          WithAlpha(Violet, 0.64f * PaintFade((m - 0.17f) / 0.95f)));
    DrawImpactSpikes(m, false);
    for (const Particle& p : dust) DrawParticle(p, m, true);
    for (const Particle& p : debris) DrawParticle(p, m, false);
}

void RonovaDefeatStage::HideBossSprites() {
    // Latched so that the child search and the disabling run once, not on each frame after the
    // breakthrough.
    if (hidden) return;
    hidden = true;
    if (RonovaBoss* b = boss.Get())
        for (sky::SpriteRenderer* r : b->gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true))
            r->SetEnabled(false);
}

void RonovaDefeatStage::DrawPressureLight(float contact, float broken) {
    sky::Light2D* light = pressureLight.Get();
    if (!light || contact < 0) return;
    light->transform()->SetPosition(ground + kUp * 0.3f);
    const float p = PaintClamp01(contact / 2);
    const float burst = broken >= 0 ? 2.6f * PaintFade(broken / 0.22f) : 0;
    const float flicker = std::sin((14 * p + 21) * contact);
    // The steady part climbs from 0.38 to 1.33 over the 2 s of pressure, with the flicker scaling
    // it between 0.76 and 1. The breakthrough adds up to 2.6 for 0.22 s. The leading factor dims
    // the whole sum to zero between 4.13 s and 4.81 s.
    light->intensity = (1 - PaintSmooth(PaintClamp01((elapsed - 4.13f) / 0.68f))) *
                       ((0.38f + 0.95f * p) * (0.88f + 0.12f * flicker) + burst);
}

void RonovaDefeatStage::DrawLines(float shot, sky::Vec3 center) {
    const float a = PaintClamp01(shot / 0.23f), alpha = shot < 0 ? 0 : 1 - a, h = height;
    for (int i = 0; i < static_cast<int>(speedLines.size()); ++i) {
        const float fi = static_cast<float>(i);
        // Steps of the golden angle spread the lines around the centre without clumping. The
        // jitter comes from sines of the index, not from a random source, so a line keeps its
        // direction and length offset from frame to frame.
        const float theta = 137.508f * fi + 9 * std::sin(18.1f * fi);
        const float e = 0.23f * std::fabs(std::sin(13.1f * fi));
        const float length = (1 - 0.6f * a) * (e + 0.1f) * h;
        // Half the length is added because Place centres the sprite: the inner end sits at (0.48 -
        // 0.34 a + e) h and moves inwards as the line shortens.
        const float distance = (0.48f - 0.34f * a + e) * h + length / 2;
        const float rad = theta * 3.14159265f / 180;
        const bool violet = i % 5 == 0;
        Place(speedLines[i].Get(), center + sky::Vec3{std::cos(rad), std::sin(rad), 0} * distance,
              {length, (violet ? 0.006f : 0.0023f) * h}, theta, WithAlpha(violet ? Violet : kWhite, alpha));
    }
}

void RonovaDefeatStage::DrawParticle(const Particle& particle, float hit, bool smoke) {
    sky::SpriteRenderer* r = particle.renderer.Get();
    const float t = hit - particle.delay;
    // Before its delay has passed a particle is left as it is, not hidden here.
    if (!r || t < 0) return;
    const float k = smoke ? PaintClamp01(t / 1.2f) : PaintClamp01(t / 0.78f);
    float x, y, size, width, lift, alpha;
    sky::Color color;
    if (smoke) {
        const float S = PaintSmooth(PaintClamp01(1.6f * t));
        // Drag: the sideways drift levels off at 0.45 times velocity.x.
        x = particle.velocity.x * (1 - std::exp(-2.8f * t)) * 0.45f;
        y = t * particle.velocity.y * (S + 0.2f * (1 - S));
        size = (0.55f + 1.38f * k) * particle.size;
        width = 1.45f * size;
        color = Mix(DarkDust, Dust, k);
        alpha = 0.76f * PaintClamp01(t / 0.08f) * (1 - k);
        lift = 0.4f;
    } else {
        x = particle.velocity.x * t;
        // With velocity.y at 4.5 a piece is back on the ground after 0.5 s.
        y = std::max(particle.velocity.y * t - 9 * t * t, 0.0f);  // they fall back and lie on the ground
        size = width = (1 - 0.48f * k) * particle.size;
        color = Mix(Pale, Violet, k);
        alpha = 0.98f * (1 - k);
        lift = 0.2f;
    }
    Place(r, ground + sky::Vec3{x, y, 0} + kUp * lift, {width, size}, t * particle.spin, WithAlpha(color, alpha));
    // Place has just decided whether the puff shows, so erosion is set for visible dust only. It
    // begins at k = 0.4 (0.48 s) and reaches 0.65 at k = 0.95 (1.14 s).
    if (smoke && r->enabled()) {
        dustProperties.SetFloat(Erosion, 0.65f * PaintClamp01((k - 0.4f) / 0.55f));
        r->SetPropertyBlock(dustProperties);
    }
}

void RonovaDefeatStage::DrawImpactSpikes(float hit, bool pressing) {
    const RonovaBoss* b = boss.Get();
    // The frame lookup below relies on exactly four frames; with another count all spikes stay
    // hidden.
    const bool drawn = b && b->DefeatImpactFrames().size() == 4;
    const float grow = 0.2f + 0.26f * std::min(std::max(hit, 0.0f) / 2, 1.0f);
    for (int i = 0; i < static_cast<int>(impactSpikes.size()); ++i) {
        sky::SpriteRenderer* r = impactSpikes[i].Get();
        if (!r) continue;
        // Signed place from the middle outwards: i = 0, 1, 2, 3, 4, 5, 6 gives 0, -1, 1, -2, 2,
        // -3, 3.
        const int g = i % 2 == 1 ? -((i + 1) / 2) : (i + 1) / 2;
        // Under pressure each spike loops every 1.04 s, shifted by 0.18 s per index, and tau runs
        // from -0.3 to 0.74, so it shows for about 0.42 s of each loop. At the breakthrough the
        // spikes play once, as a wave going outwards by 0.045 s per place.
        const float tau = pressing ? std::fmod(hit + 0.18f * i, 1.04f) - 0.3f : hit - 0.045f * std::abs(g);
        const int frame = static_cast<int>(std::floor(tau / 0.105f));
        const sky::SpritePtr sprite = drawn && frame >= 0 && frame <= 3 ? b->DefeatImpactFrames()[frame] : nullptr;
        const float alpha = PaintFade((tau - 0.34f) / 0.08f);
        r->SetEnabled(sprite && alpha > 0.001f);
        if (!r->enabled()) continue;
        const float base = i == 0 ? 0.21f : 0.13f + 0.018f * (i % 3);
        // Multiplying by pixelsPerUnit cancels the sprite's import scale: 27 of its pixels cover
        // height * base world units, whatever that setting is.
        const float scale = height * base * sprite->pixelsPerUnit() / 27 * (pressing ? grow : 1);
        const float mirror = g < 0 ? -1.0f : 1.0f;
        r->SetSprite(sprite);
        const sky::Bounds bounds = sprite->bounds();
        const sky::Vec3 foot = ground + sky::Vec3{0.096f * height * g, 0.04f, 0};
        r->transform()->SetEulerAngles({0, 0, 0});
        r->transform()->SetLocalScale({scale * mirror, scale, 1});
        // Puts the bottom centre of the sprite on the foot point wherever its pivot lies. The
        // centre offset is mirrored along with the scale, or flipped spikes would land beside
        // their place.
        r->transform()->SetPosition(foot - sky::Vec3{bounds.center.x * scale * mirror, bounds.min().y * scale, 0});
        r->color = WithAlpha(Mix(Pale, kWhite, PaintClamp01(tau / 0.13f)), alpha);
    }
}
