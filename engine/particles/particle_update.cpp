// Particle shapes, the per-particle update, drawing and the module.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/render_module.h"

namespace sky {

namespace {

// Moves and draws the particles a system holds, and picks start points and directions from the
// shape. Animate steps the systems, AdvanceParticles ages, moves and removes particles, and Draw
// turns those left into quads and trails. They share m_particles and m_trails, matched by index,
// so removing a particle must remove its trail too. Random choices that hold for a life are not
// stored but recomputed from the particle's seed and a salt per purpose, which lets update and
// drawing agree. Positions stay in simulation space until drawing or bounds() converts them to
// world space.
constexpr float kGravity = -9.81f;

// A fixed random value per particle and purpose, so "random between two" stays put over a life.
float ParticleRandom(uint32_t seed, uint32_t salt) {
    // Salts 1 to 3 serve velocity, 4 rotation, 5 trail lifetime, 6 colour, 7 size, 8 the sheet
    // frame and 9 the trail ratio. A new purpose needs its own number, or its value would be tied
    // to an existing one. The unsigned products wrap on overflow, which is well defined.
    uint32_t h = seed * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
    // included.
    return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

// Smooth one-dimensional noise in -1..1: each whole x has a hashed value, and points between are
// blended. The same x and salt give the same result, so nothing is kept between frames.
float Noise1(float x, uint32_t salt) {
    const float f = std::floor(x);
    const float t = x - f;
    // The cast goes through int because converting a negative float straight to unsigned is
    // undefined.
    const float a = ParticleRandom(static_cast<uint32_t>(static_cast<int>(f)), salt) * 2 - 1;
    const float b = ParticleRandom(static_cast<uint32_t>(static_cast<int>(f) + 1), salt) * 2 - 1;
    // The smoothstep weight has zero slope at both ends, so the noise does not kink at whole
    // numbers. At x = 2.5 the weight is 0.25 * 2 = 0.5, halfway between the values at 2 and 3.
    return a + (b - a) * (t * t * (3 - 2 * t));
}

float R(RandomGenerator& g) { return static_cast<float>(g.NextDouble()); }

// A soft round dot, the look of a particle without a texture.
const std::shared_ptr<Texture>& Dot() {
    // Built on the first call and kept for the rest of the program, so the raw pointer
    // ChooseTexture returns stays valid.
    static const std::shared_ptr<Texture> dot = [] {
        auto t = Texture::Create(8, 8, "Particle Dot");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const float dx = (x + 0.5f - 4) / 4, dy = (y + 0.5f - 4) / 4;
                // Falls from 1 at the centre to 0 at distance 1. Doubling it below keeps the inner
                // half opaque and fades the outer half: a distance of 0.75 gives 0.25, so alpha
                // 0.5.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t->SetPixel(x, y, {1, 1, 1, std::min(1.0f, a * 2)});
            }
        return t;
    }();
    return dot;
}

}  // namespace

// Returns a start point and writes its direction to dir. Every draw comes from rng in a fixed
// order, so adding, removing or reordering one changes what a given seed produces.
Vec3 ParticleSystem::ShapePoint(RandomGenerator& rng, Vec3& dir) {
    const float thick = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
    const float arc = std::clamp(shape.arc, 0.0f, 360.0f) * kDeg2Rad;
    // The square root spreads points evenly over a full disc instead of crowding the centre.
    // Thickness 0 puts them all on the edge; radius 2, thickness 0.5 and a draw of 0.25 give 2 *
    // (1 - 0.5 * 0.5) = 1.5. The draw is spent for every shape, even those that ignore rr.
    const float rr = shape.radius * (1 - thick * (1 - std::sqrt(R(rng))));
    Vec3 p;
    switch (shape.shapeType) {
        case ShapeType::Box:
            // The braces guarantee left-to-right evaluation, so x, y and z take their draws in
            // that order.
            p = {(R(rng) - 0.5f) * shape.scale.x, (R(rng) - 0.5f) * shape.scale.y, (R(rng) - 0.5f) * shape.scale.z};
            dir = {0, 0, 1};
            break;
        case ShapeType::Circle: {
            const float a = R(rng) * arc;
            dir = {std::cos(a), std::sin(a), 0};
            p = dir * rr;
            break;
        }
        case ShapeType::Cone: {
            const float a = R(rng) * arc;
            const Vec3 radial{std::cos(a), std::sin(a), 0};
            p = radial * rr;
            // The tilt grows with distance from the axis: with angle 25, a point at half the
            // radius leaves at 12.5 degrees and one at the centre goes straight along z. A zero
            // radius uses the full angle, which also avoids dividing by zero.
            const float spread = std::clamp(shape.angle, 0.0f, 90.0f) * kDeg2Rad * (shape.radius > 0 ? rr / shape.radius : 1);
            dir = Vec3{radial.x * std::sin(spread), radial.y * std::sin(spread), std::cos(spread)}.Normalized();
            break;
        }
        case ShapeType::Sphere:
        case ShapeType::Hemisphere: {
            Vec3 d{R(rng) * 2 - 1, R(rng) * 2 - 1, R(rng) * 2 - 1};
            // A vector this short has no usable direction to normalise, so z is taken instead.
            if (d.SqrLength() < 1e-6f) d = {0, 0, 1};
            d = d.Normalized();
            if (shape.shapeType == ShapeType::Hemisphere) d.z = std::abs(d.z);
            dir = d;
            p = d * rr;
            break;
        }
        case ShapeType::SpriteRenderer: {
            // A point inside the renderer's world bounds, moving out from its centre.
            const Renderer* r = shape.spriteRenderer.Get();
            // Without a renderer the box has no extent and sits at the system's position, so the
            // particle starts there and moves up.
            const Bounds b = r ? r->bounds() : Bounds{transform() ? transform()->position() : Vec3{}, {}};
            const Vec3 off{(R(rng) * 2 - 1) * b.extents.x, (R(rng) * 2 - 1) * b.extents.y, 0};
            dir = off.SqrLength() > 1e-8f ? off.Normalized() : Vec3{0, 1, 0};
            // Leaves before the shape's rotation and position are applied; the other shapes return
            // a point relative to the system instead.
            return b.center + off;  // world space
        }
    }
    // Rotation comes before the offset, so shape.position is not turned by shape.rotation.
    const Quat q = Quat::Euler(shape.rotation);
    dir = q * dir;
    return q * p + shape.position;
}

void ParticleSystem::AdvanceParticles(float dt) {
    Transform* tr = transform();
    const bool world = main.simulationSpace == SimulationSpace::World;
    Vec3 gravity{0, kGravity * main.gravityModifier, 0};
    // Local particles store velocity in the system's frame, so gravity is turned into it and still
    // pulls down in the world when the object is rotated.
    if (!world && tr) gravity = tr->InverseTransformDirection(gravity);
    for (size_t i = 0; i < m_particles.size(); ++i) {
        Particle& p = m_particles[i];
        p.remainingLifetime -= dt;
        // The last step can take the age past the lifetime; the clamp keeps curves within 0..1
        // until the particle is removed below.
        const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
        p.velocity += gravity * dt;
        // Added to the movement of this step only and never to p.velocity, so the curve gives the
        // current speed and does not accumulate as gravity does.
        Vec3 extra;
        if (velocityOverLifetime.enabled) {
            extra = {velocityOverLifetime.x.Evaluate(t, ParticleRandom(p.randomSeed, 1)),
                     velocityOverLifetime.y.Evaluate(t, ParticleRandom(p.randomSeed, 2)),
                     velocityOverLifetime.z.Evaluate(t, ParticleRandom(p.randomSeed, 3))};
            const bool vWorld = velocityOverLifetime.space == SimulationSpace::World;
            // Converts only when the module's space differs from the simulation's; otherwise the
            // vector is already in the right frame.
            if (tr && vWorld != world) extra = vWorld ? tr->InverseTransformDirection(extra) : tr->TransformDirection(extra);
        }
        if (noise.enabled) {
            // The noise follows the particle's age, not its place: at frequency 0.5 it passes two
            // noise values per second. The seed serves as salt so particles wander apart, and the
            // changed seed makes y independent of x.
            const float x = p.age() * noise.frequency * 4 + noise.scrollSpeed * m_time;
            extra += Vec3{Noise1(x, p.randomSeed), Noise1(x, p.randomSeed ^ 0xABCDu), 0} * noise.strength;
        }
        p.position += (p.velocity + extra) * dt;
        // Overwrites the stored spin, so the last value stays in force if the module is switched
        // off during a life.
        if (rotationOverLifetime.enabled) p.angularVelocity = rotationOverLifetime.z.Evaluate(t, ParticleRandom(p.randomSeed, 4));
        p.rotation += p.angularVelocity * dt;
        if (trails.enabled && i < m_trails.size()) {
            auto& tp = m_trails[i];
            for (TrailPoint& q : tp) q.age += dt;
            // DrawTrails repeats this expression with the same salt. Both must change together, or
            // points would vanish before or after their fade ends. The small minimum keeps its
            // division valid.
            const float life = std::max(trails.lifetime.Evaluate(t, ParticleRandom(p.randomSeed, 5)), 1e-3f);
            std::erase_if(tp, [&](const TrailPoint& q) { return q.age > life; });
            // Points run from oldest to newest, so back() is the latest. At 5 units per second and
            // 60 steps a second a particle moves 0.083 a step, so a spacing of 0.2 adds a point
            // every third step.
            if (tp.empty() || Vec3::Distance(tp.back().position, p.position) >= trails.minVertexDistance) tp.push_back({p.position, 0});
        }
    }
    // Runs backwards so an erase does not shift entries still to be visited. Erasing in place, not
    // swapping with the last, keeps the drawing order.
    for (size_t i = m_particles.size(); i-- > 0;)
        if (m_particles[i].remainingLifetime <= 0) {
            m_particles.erase(m_particles.begin() + static_cast<ptrdiff_t>(i));
            if (i < m_trails.size()) m_trails.erase(m_trails.begin() + static_cast<ptrdiff_t>(i));
        }
}

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return Renderer::bounds();
    const bool world = main.simulationSpace == SimulationSpace::World;
    auto pos = [&](const Particle& p) { return world || !transform() ? p.position : transform()->TransformPoint(p.position); };
    Bounds b{pos(m_particles[0]), {}};
    float size = 0;
    for (const Particle& p : m_particles) b.Encapsulate(pos(p)), size = std::max(size, std::abs(p.startSize));
    // Grows the box of centres by the whole largest start size, since a unit quad turned 45
    // degrees reaches 0.71 from its centre.
    b.extents = b.extents + Vec3{size, size, 0};
    return b;
}

const TextureBase* ParticleSystem::ChooseTexture() const {
    if (texture) return texture.get();
    const Material& m = *sharedMaterial();
    if (m.GetTexture("_MainTex") || m.GetTexture("_BaseMap")) return nullptr;  // the painter finds it
    return Dot().get();
}

// The texture-sheet frame of a particle: a sprite of the list, or a tile of the grid.
Rect ParticleSystem::SheetFrame(const Particle& p, float t, const Sprite*& sprite) const {
    const auto& sheet = textureSheetAnimation;
    sprite = nullptr;
    if (!sheet.enabled) return {0, 0, 1, 1};
    // At least one frame, because the clamp below needs an upper limit that is not under 0.
    const int frames = sheet.sprites.empty() ? std::max(1, sheet.numTilesX * sheet.numTilesY) : static_cast<int>(sheet.sprites.size());
    // Restarts the animation for each cycle: with two cycles, t = 0.75 gives 0.5, which on a
    // linear curve over four frames is frame 2.
    const float ft = std::fmod(t * static_cast<float>(std::max(sheet.cycleCount, 1)), 1.0f);
    const int frame = std::clamp(static_cast<int>(sheet.frameOverTime.Evaluate(ft, ParticleRandom(p.randomSeed, 8)) * frames), 0, frames - 1);
    if (!sheet.sprites.empty()) {
        sprite = sheet.sprites[static_cast<size_t>(frame)].get();
        // An empty entry in the list leaves sprite null, so Draw falls back to the system's own
        // texture.
        if (!sprite) return {0, 0, 1, 1};
        const float tw = static_cast<float>(sprite->texture()->width()), th = static_cast<float>(sprite->texture()->height());
        return {sprite->rect().x / tw, sprite->rect().y / th, sprite->rect().width / tw, sprite->rect().height / th};
    }
    const int tx = std::max(sheet.numTilesX, 1), ty = std::max(sheet.numTilesY, 1);
    // Rows are counted from the bottom in texture space. In a 4 by 2 grid frame 5 is column 1, row
    // 2 - 1 - 1 = 0, the second tile of the lower row.
    const int col = frame % tx, row = ty - 1 - frame / tx;  // frames run from the top-left tile
    return {static_cast<float>(col) / tx, static_cast<float>(row) / ty, 1.0f / tx, 1.0f / ty};
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (m_particles.empty()) return;
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec3 scale = transform()->lossyScale();
    // World particles ignore the object's scale; local ones take the larger of x and y, so quads
    // stay square under uneven scale.
    const float sizeScale = world ? 1.0f : std::max(std::abs(scale.x), std::abs(scale.y));
    DrawState s = BaseState(ctx);
    s.texture = ChooseTexture();
    const TextureBase* base = s.texture;
    std::vector<DrawVertex> v;
    std::vector<uint32_t> idx;
    v.reserve(m_particles.size() * 4);
    idx.reserve(m_particles.size() * 6);
    // Vertices and indices are cleared together because the indices count from the start of v.
    auto flush = [&] {
        if (!idx.empty()) ctx.painter.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), s);
        v.clear(), idx.clear();
    };
    for (const Particle& p : m_particles) {
        const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
        Color c = p.startColor;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(t, ParticleRandom(p.randomSeed, 6));
        float size = p.startSize * sizeScale;
        if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(t, ParticleRandom(p.randomSeed, 7));
        const Sprite* sprite = nullptr;
        const Rect uv = SheetFrame(p, t, sprite);
        const TextureBase* tex = sprite ? sprite->texture().get() : base;
        // The flush must come before the change, as it draws with s and the gathered quads belong
        // to the old texture. Textures A, A, B, A make three draws, which keeps the particles in
        // order.
        if (tex != s.texture) flush(), s.texture = tex;  // one draw per run of the same texture
        const Vec3 centre = world ? p.position : m.MultiplyPoint(p.position);
        if (renderMode == RenderMode::Stretch)
            AppendStretched(centre, world ? p.velocity : m.MultiplyVector(p.velocity), size, uv, c, v, idx);
        else
            AppendQuad(centre, size, p.rotation, uv, c, v, idx);
    }
    flush();
    if (trails.enabled) DrawTrails(ctx);
}

// A billboard: positive rotation turns clockwise on screen.
void ParticleSystem::AppendQuad(const Vec3& centre, float size, float rotationDeg, const Rect& uv, const Color& c,
                                std::vector<DrawVertex>& v, std::vector<uint32_t>& idx) {
    const float a = rotationDeg * kDeg2Rad, h = size * 0.5f;
    const float cs = std::cos(a) * h, sn = std::sin(a) * h;
    // At 90 degrees ax points down and ay points right, so the top-right corner moves to the
    // bottom right.
    const Vec3 ax{cs, -sn, 0}, ay{sn, cs, 0};
    const uint32_t base = static_cast<uint32_t>(v.size());
    v.push_back({centre - ax - ay, {uv.x, uv.y, 0, 0}, c});
    v.push_back({centre + ax - ay, {uv.xMax(), uv.y, 0, 0}, c});
    v.push_back({centre + ax + ay, {uv.xMax(), uv.yMax(), 0, 0}, c});
    v.push_back({centre - ax + ay, {uv.x, uv.yMax(), 0, 0}, c});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A quad whose length runs along the motion, its head at the particle; the
// texture's v runs from tail to head.
void ParticleSystem::AppendStretched(const Vec3& centre, const Vec3& velocity, float size, const Rect& uv, const Color& c,
                                     std::vector<DrawVertex>& v, std::vector<uint32_t>& idx) const {
    const Vec2 vel{velocity.x, velocity.y};
    const float speed = vel.Length();
    // A particle at rest in x and y has no heading, so it points up instead of dividing by zero.
    const Vec2 dir = speed > 1e-5f ? vel / speed : Vec2{0, 1};
    // Size 0.5, lengthScale 2, speed 4 and velocityScale 0.1 give 1 + 0.4 = 1.4. The width stays
    // at size.
    const float length = size * lengthScale + speed * velocityScale;
    const Vec3 along{dir.x * length, dir.y * length, 0}, side{-dir.y * size * 0.5f, dir.x * size * 0.5f, 0};
    const uint32_t base = static_cast<uint32_t>(v.size());
    v.push_back({centre - along + side, {uv.x, uv.y, 0, 0}, c});
    v.push_back({centre - along - side, {uv.xMax(), uv.y, 0, 0}, c});
    v.push_back({centre - side, {uv.xMax(), uv.yMax(), 0, 0}, c});
    v.push_back({centre + side, {uv.x, uv.yMax(), 0, 0}, c});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ParticleSystem::DrawTrails(DrawContext& ctx) {
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Mat4& m = transform()->localToWorldMatrix();
    DrawState s = BaseState(ctx);
    s.texture = Texture::White().get();
    if (trailMaterial) {
        s.material = trailMaterial.get();
        s.block = nullptr;
    }
    for (size_t i = 0; i < m_trails.size() && i < m_particles.size(); ++i) {
        // The ratio is applied only here, while points are recorded for every particle. The choice
        // hangs on the seed, so a particle keeps or lacks its trail for life.
        if (ParticleRandom(m_particles[i].randomSeed, 9) >= trails.ratio) continue;
        const auto& tp = m_trails[i];
        if (tp.size() < 2) continue;
        std::vector<Vec2> pts;
        std::vector<float> widths;
        std::vector<Color> colors;
        const Particle& p = m_particles[i];
        const float life = std::max(trails.lifetime.Evaluate(p.normalizedAge(), ParticleRandom(p.randomSeed, 5)), 1e-3f);
        // Goes from newest to oldest, so u rises from the head to the tail: with a life of 2, a
        // point aged 0.5 is at 0.25.
        for (auto it = tp.rbegin(); it != tp.rend(); ++it) {
            const Vec3 w = world ? it->position : m.MultiplyPoint(it->position);
            pts.push_back({w.x, w.y});
            const float u = std::clamp(it->age / life, 0.0f, 1.0f);
            // The fixed 0.5 replaces the particle's random value, so a width between two values
            // does not differ from trail to trail.
            widths.push_back(trails.widthOverTrail.Evaluate(u, 0.5f) * (trails.sizeAffectsWidth ? p.startSize : 1.0f));
            Color c = trails.colorOverTrail.Evaluate(u, 0.5f) * trails.colorOverLifetime.Evaluate(p.normalizedAge(), 0.5f);
            if (trails.inheritParticleColor) c = c * p.startColor;
            colors.push_back(c);
        }
        std::vector<DrawVertex> v;
        std::vector<uint32_t> idx;
        BuildStrip(pts, widths, colors, false, 0, v, idx);
        ctx.painter.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), s);
    }
}

void ParticlesModule::Animate(float delta, float unscaledDelta) {
    Engine& e = Engine::Current();
    RenderModule* rm = e.FindModule<RenderModule>();
    if (!rm) return;
    // Systems are found through the render module's list, so one that is not listed there is not
    // stepped.
    for (Renderer* r : rm->renderers()) {
        auto* ps = dynamic_cast<ParticleSystem*>(r);
        if (!ps || !ps->isActiveAndEnabled() || ps->gameObject()->IsTemplate()) continue;
        e.Guard(ps, "particles", [&] { ps->Step(delta, unscaledDelta); });
    }
}

}  // namespace sky
