// Particle systems: playback state, emission and the per-particle simulation.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {

namespace {

// Each call advances the generator, so for a given seed the number and order of calls decide the
// outcome.
float Rand01(RandomGenerator& g) { return static_cast<float>(g.NextDouble()); }

}  // namespace

ParticleSystem::ParticleSystem() {
    if (Engine* e = Engine::TryCurrent()) e->Module<ParticlesModule>();
}

// Starts this system alone; Play would by contrast go through ForTree.
void ParticleSystem::CreationStep() {
    if (main.playOnAwake) DoPlay();
}

// A fixed seed applies at every start from rest; an automatic one is drawn once
// from the game's random source, so seeded runs repeat.
void ParticleSystem::Reseed(bool fromRest) {
    // A randomSeed of 0 counts as automatic, even with useAutoRandomSeed off.
    if (!useAutoRandomSeed && randomSeed != 0) {
        if (fromRest || !m_seeded) m_rng.Seed(randomSeed);
    } else if (!m_seeded) {
        m_rng.Seed(static_cast<uint64_t>(Random::Source().NextU32()));
    }
    m_seeded = true;
}

// Drops living particles as well as rewinding the clock, which DoPlay does not do. Each burst gets
// its own counter of cycles fired.
void ParticleSystem::Restart() {
    m_particles.clear();
    m_trails.clear();
    m_time = 0;
    m_emitAccumulator = 0;
    m_delayLeft = std::max(main.startDelay, 0.0f);
    m_burstsDone.assign(emission.bursts.size(), 0);
}

void ParticleSystem::DoPlay() {
    // Resuming only lifts the pause; time, seed and accumulators carry on where they were.
    if (m_paused) {
        m_paused = false;
        return;
    }
    // Skipped while already emitting, so a second Play does not rewind the cycle.
    if (!m_emitting) {
        // If older particles are still alive this is not a start from rest, and a fixed seed
        // continues its sequence instead of repeating it.
        Reseed(m_particles.empty());
        m_time = 0;
        m_emitAccumulator = 0;
        m_delayLeft = std::max(main.startDelay, 0.0f);
        m_burstsDone.assign(emission.bursts.size(), 0);
    }
    // Has to be read before m_playing is set on the next line.
    const bool fresh = !m_playing && m_particles.empty();
    m_playing = true;
    m_emitting = true;
    if (fresh && main.prewarm && main.loop) {
        // Fixed sub-steps, as Simulate takes them.
        float left = std::max(main.duration, 0.0f);
        // Runs one full duration in advance, so a looping system appears already filled. A start
        // delay uses up part of that time.
        while (left > 0) {
            const float dt = std::min(left, 1.0f / 30.0f);
            Advance(dt);
            left -= dt;
        }
    }
}

// A stopped system cannot be paused, so a later Play still starts it properly.
void ParticleSystem::DoPause() {
    if (m_playing) m_paused = true;
}
// Living particles finish their lives: m_playing stays set until Advance finds the list empty, and
// lifting the pause lets Step reach them.
void ParticleSystem::DoStopEmit() {
    m_emitting = false;
    m_paused = false;
    if (m_particles.empty()) m_playing = false;
}
void ParticleSystem::DoStopClear() {
    DoStopEmit();
    DoClear();
    // DoStopEmit leaves m_playing set if particles existed, so it is cleared here after they are
    // gone.
    m_playing = false;
}
// Trails match particles by index, so the two lists are emptied together. Playback state is
// untouched.
void ParticleSystem::DoClear() {
    m_particles.clear();
    m_trails.clear();
}

// Without a game object there is no tree to walk, and only this system is handled.
void ParticleSystem::ForTree(bool withChildren, void (ParticleSystem::*fn)()) {
    if (!withChildren || !gameObject()) {
        (this->*fn)();
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) (ps->*fn)();
}

void ParticleSystem::Play(bool withChildren) { ForTree(withChildren, &ParticleSystem::DoPlay); }
void ParticleSystem::Pause(bool withChildren) { ForTree(withChildren, &ParticleSystem::DoPause); }
void ParticleSystem::Clear(bool withChildren) { ForTree(withChildren, &ParticleSystem::DoClear); }
void ParticleSystem::Stop(bool withChildren, StopBehavior how) {
    ForTree(withChildren, how == StopBehavior::StopEmitting ? &ParticleSystem::DoStopEmit : &ParticleSystem::DoStopClear);
}

// Advances by t directly, without the simulationSpeed factor that Step applies. With restart false
// it continues from the current state.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    std::vector<ParticleSystem*> systems = {this};
    if (withChildren && gameObject()) systems = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* ps : systems) {
        if (restart) {
            ps->Reseed(true);
            ps->Restart();
            ps->m_playing = ps->m_emitting = true;
        }
        // Fixed sub-steps keep long simulations stable.
        float left = std::max(t, 0.0f);
        // A t of 0.05 is taken as one step of 1/30 and one of about 0.0167.
        while (left > 0) {
            const float dt = std::min(left, 1.0f / 30.0f);
            ps->Advance(dt);
            left -= dt;
        }
        // Leaves the system frozen at the simulated moment; Step skips it until Play lifts the
        // pause.
        ps->m_paused = true;
    }
}

// Works on a stopped system too. Setting m_playing lets Step advance the new particles, while
// m_emitting is left alone so the rate and bursts do not start.
void ParticleSystem::Emit(int count) {
    Reseed(false);
    for (int i = 0; i < count; ++i) EmitOne();
    if (count > 0) m_playing = true;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_particles;
    return static_cast<int>(out.size());
}

// Replaces the particles, cut to maxParticles and without dead ones. Trails are carried over by
// matching randomSeed, so callers may reorder or remove particles but should leave that field
// alone to keep trails.
void ParticleSystem::SetParticles(const std::vector<Particle>& in, KeepTrails keep) {
    std::vector<Particle> old = std::move(m_particles);
    std::vector<std::vector<TrailPoint>> oldTrails = std::move(m_trails);
    m_particles = in;
    if (static_cast<int>(m_particles.size()) > main.maxParticles) m_particles.resize(static_cast<size_t>(std::max(0, main.maxParticles)));
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Restores one trail per particle, empty until a match is found.
    m_trails.assign(m_particles.size(), {});
    if (keep == KeepTrails::No) return;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        // Usually the same order: try the same index before searching.
        size_t j = i < old.size() && old[i].randomSeed == m_particles[i].randomSeed ? i : old.size();
        if (j == old.size())
            for (size_t k = 0; k < old.size(); ++k)
                if (old[k].randomSeed == m_particles[i].randomSeed) {
                    j = k;
                    break;
                }
        // The old trail list can be shorter than the particle list, since EmitOne grows it only
        // while trails are enabled.
        if (j < oldTrails.size()) m_trails[i] = std::move(oldTrails[j]);
    }
}

void ParticleSystem::EmitByDistance() {
    Transform* tr = transform();
    if (!tr || !emission.enabled) return;
    const Vec3 here = tr->position();
    // The first call only records the position, as there is no distance to measure yet.
    if (m_hasLastPosition) {
        const float rate = std::max(0.0f, emission.rateOverDistance.Evaluate(0, Rand01(m_rng)));
        m_distanceAccumulator += Vec3::Distance(here, m_lastPosition) * rate;
        // A jump across the world (a teleport, a broken position) emits at most
        // a full system, not one particle per unit of the jump.
        if (!(m_distanceAccumulator < static_cast<float>(main.maxParticles))) {
            // The negated test above is also true for NaN, so a broken position is replaced by a
            // finite count and the loop below ends.
            m_distanceAccumulator = static_cast<float>(std::max(main.maxParticles, 0));
        }
        // Whole particles are emitted and the fraction is kept: at rate 10, a move of 0.25 adds
        // 2.5, which emits two and carries 0.5.
        while (m_distanceAccumulator >= 1) {
            EmitOne();
            m_distanceAccumulator -= 1;
        }
    }
    m_lastPosition = here;
    m_hasLastPosition = true;
}

std::vector<ParticleSystem*> ParticleSystem::FindAll(SceneObject& obj) {
    return obj.GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Step(float delta, float unscaledDelta) {
    if (!m_playing || m_paused) return;
    // A negative speed counts as 0, and Advance then does nothing.
    Advance((main.useUnscaledTime ? unscaledDelta : delta) * std::max(main.simulationSpeed, 0.0f));
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    // Existing particles are advanced before emission, so one born in this step is first advanced
    // in the next.
    AdvanceParticles(dt);
    if (m_emitting) AdvanceEmission(dt);
    // Tested again because AdvanceEmission clears m_emitting at the end of a cycle that does not
    // loop.
    if (m_emitting) EmitByDistance();
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::AdvanceEmission(float dt) {
    if (m_delayLeft > 0) {  // the start delay holds the first cycle only
        m_delayLeft -= dt;
        if (m_delayLeft > 0) return;
        // Only the time beyond the delay counts: with 0.1 left and a dt of 0.25, emission advances
        // by 0.15.
        dt = -m_delayLeft;
        m_delayLeft = 0;
    }
    // The lower bound keeps the division below valid for a zero duration.
    const float duration = std::max(main.duration, 1e-3f);
    m_time += dt;
    if (emission.enabled) {
        const float cycleT = std::clamp(m_time / duration, 0.0f, 1.0f);
        // The fraction carries over between steps. At rate 20 and dt 1/30 the first step reaches
        // 0.667 and emits nothing; the second reaches 1.333, emits one and keeps 0.333.
        m_emitAccumulator += std::max(0.0f, emission.rateOverTime.Evaluate(cycleT, Rand01(m_rng))) * dt;
        while (m_emitAccumulator >= 1) {
            EmitOne();
            m_emitAccumulator -= 1;
        }
        // Bursts may be added or removed during play; new ones start with no cycles fired.
        m_burstsDone.resize(emission.bursts.size(), 0);
        for (size_t i = 0; i < emission.bursts.size(); ++i) {
            const Burst& b = emission.bursts[i];
            // Catches up on every cycle that is due, so a long step loses none. Time 0.5, interval
            // 0.25 and 3 cycles fire at 0.5, 0.75 and 1.0. A cycle count below 1 still fires once.
            while (m_burstsDone[i] < std::max(b.cycles, 1) &&
                   b.time + static_cast<float>(m_burstsDone[i]) * std::max(b.interval, 1e-4f) <= m_time) {
                for (int k = 0; k < b.count; ++k) EmitOne();
                ++m_burstsDone[i];
            }
        }
    }
    // Checked after the bursts, so one timed at the very end fires before the counters are reset.
    if (m_time >= duration) {
        if (main.loop) {
            // Subtracting keeps the overshoot: with duration 1, a time of 1.02 becomes 0.02.
            m_time -= duration;
            m_burstsDone.assign(emission.bursts.size(), 0);
        } else {
            m_time = duration;
            m_emitting = false;
        }
    }
}

void ParticleSystem::EmitOne() {
    // A full system drops the request silently; callers still subtract it from their accumulators.
    if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
    const float t = main.duration > 0 ? std::clamp(m_time / main.duration, 0.0f, 1.0f) : 0;
    Particle p;
    // Draws come in a fixed order, and each setting below takes one even when it is constant, so
    // changing a setting's mode does not shift the draws of the others.
    p.randomSeed = m_rng.NextU32();
    Vec3 dir{0, 0, 1};
    Vec3 local = shape.enabled ? ShapePoint(m_rng, dir) : Vec3{};
    // The minimum keeps a new particle from starting dead.
    p.startLifetime = p.remainingLifetime = std::max(main.startLifetime.Evaluate(t, Rand01(m_rng)), 1e-4f);
    const float speed = main.startSpeed.Evaluate(t, Rand01(m_rng));
    p.startSize = main.startSize.Evaluate(t, Rand01(m_rng));
    p.rotation = main.startRotation.Evaluate(t, Rand01(m_rng));
    p.startColor = main.startColor.Evaluate(t, Rand01(m_rng));
    p.velocity = dir * speed;
    Transform* tr = transform();
    if (main.simulationSpace == SimulationSpace::World && tr) {
        if (shape.shapeType == ShapeType::SpriteRenderer) {
            p.position = local;  // already world
        } else {
            p.position = tr->TransformPoint(local);
            p.velocity = tr->TransformDirection(p.velocity);
        }
    } else {
        // The sprite shape delivers world points, so they are brought back to local space here;
        // other shapes are local already.
        p.position = shape.shapeType == ShapeType::SpriteRenderer && tr ? tr->InverseTransformPoint(local) : local;
    }
    m_particles.push_back(p);
    // Keeps the trail index in step with the particle just added.
    if (trails.enabled) m_trails.resize(m_particles.size());
}

}  // namespace sky
