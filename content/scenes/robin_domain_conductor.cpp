/*
 * Switches a list of domains between a running phase and a rest, timed by one clock that restarts
 * at each switch. The first unfrozen frame begins them; later frames set their scale, strike beats
 * and end or restart them. Domains are held by Ref, and those that no longer exist are passed
 * over.
 */
#include "content/scenes/robin_domain_conductor.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_stage_domain.h"

namespace content {

void RobinDomainConductor::CreationStep() {
    const sky::Ref<RobinDomainConductor> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinDomainConductor* c = self.Get()) c->WriteReport();
    });
}

void RobinDomainConductor::DestroyedStep() {
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
}

void RobinDomainConductor::BeginAll() {
    for (const auto& ref : domains)
        if (知更鸟舞台领域* d = ref.Get()) d->Begin(nullptr, -1);
    m_running = true;
    clock = 0;
    // Counts starts, not finished cycles; zero therefore also tells FrameStep that nothing has
    // begun yet.
    ++cycles;
}

void RobinDomainConductor::FrameStep() {
    // Leaving before any time is added holds both the cycle clock and the beat clock.
    if (RobinEffectGate::IsFrozen()) return;
    if (cycles == 0) BeginAll();
    const float dt = sky::Time::DeltaTime();
    clock += dt;
    if (m_running) {
        const float scale = clock >= widenFrom && clock < widenTo ? concertoScale : 1.0f;
        beatClock += dt;
        const bool beat = beatClock >= beatSeconds;
        // Keeping the remainder holds the tempo: 0.540 leaves 0.004 towards the next beat. The
        // beat clock stands still during the rest and isn't reset by a new start.
        if (beat) beatClock -= beatSeconds;
        for (const auto& ref : domains)
            if (知更鸟舞台领域* d = ref.Get()) {
                // The setter is called only when the scale differs, so twice per cycle and not
                // every frame.
                if (d->concertoScale != scale) d->SetConcertoScale(scale);
                if (beat) d->BeatPulse();
            }
        if (clock >= cycleSeconds) {
            for (const auto& ref : domains)
                if (知更鸟舞台领域* d = ref.Get()) d->End();
            m_running = false;
            clock = 0;
        }
    } else if (clock >= restSeconds) {
        BeginAll();
    }
}

// "robinDomain": {"domains": [{"active", "pulses", "radius", "auraVisible"}],
// "cycles", "auraLines": the enabled aura line renderers}.
void RobinDomainConductor::WriteReport() const {
    nlohmann::json list = nlohmann::json::array();
    int lines = 0;
    for (const auto& ref : domains) {
        const 知更鸟舞台领域* d = ref.Get();
        // Missing domains get no entry, so a position in the list isn't a fixed identity.
        if (!d) continue;
        list.push_back({{"active", d->IsActive()}, {"pulses", d->pulses}, {"radius", d->Radius()}, {"auraVisible", d->auraVisible}});
        // Comparing rfind at position 0 is a prefix test: only enabled lines whose object name
        // starts this way are counted.
        for (const sky::LineRenderer* l : d->gameObject()->GetComponentsInChildren<sky::LineRenderer>())
            if (l->enabled() && l->gameObject()->name().rfind("轮廓流线", 0) == 0) ++lines;
    }
    sky::RunReport::Set("robinDomain", {{"domains", list}, {"cycles", cycles}, {"auraLines", lines}});
}

}  // namespace content
