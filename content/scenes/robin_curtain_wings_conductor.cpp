#include "content/scenes/robin_curtain_wings_conductor.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_report.h"
#include "engine/core/time.h"
#include "game/robin/robin_curtain.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace content {

void RobinCurtainWingsConductor::CreationStep() {
    const sky::Ref<RobinCurtainWingsConductor> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinCurtainWingsConductor* c = self.Get()) c->WriteReport();
    });
}

void RobinCurtainWingsConductor::DisabledStep() { HoldLock(false); }

void RobinCurtainWingsConductor::DestroyedStep() {
    HoldLock(false);
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
}

void RobinCurtainWingsConductor::HoldLock(bool hold) {
    if (hold == m_lockHeld) return;
    m_lockHeld = hold;
    if (hold) GameplayPanelInputLock::Acquire();
    else GameplayPanelInputLock::Release();
}

void RobinCurtainWingsConductor::FrameStep() {
    const float before = clock;
    clock += sky::Time::DeltaTime();
    RunCurtain(before);
    if (Crossed(lockReleaseAt, before)) HoldLock(false);
    if (clock >= cycleSeconds) {
        clock -= cycleSeconds;
        ++cycles;
    }
}

void RobinCurtainWingsConductor::RunCurtain(float before) {
    RobinCurtain* c = curtain.Get();
    if (!c) return;
    if (Crossed(curtainOpenAt, before)) c->Open();
    if (Crossed(curtainCloseAt, before)) c->Close();
    if (Crossed(lockedOpenAt, before)) {
        HoldLock(true);
        c->Open();
    }
    if (Crossed(lockedCloseAt, before)) c->Close();
}

// "robinCurtainWings": {"curtain": {"progress", "alpha", "visible"}, "lockHeld", "cycles"}.
void RobinCurtainWingsConductor::WriteReport() const {
    sky::RunReport::Json out{{"lockHeld", m_lockHeld}, {"cycles", cycles}};
    if (const RobinCurtain* c = curtain.Get())
        out["curtain"] = {{"progress", c->Progress()}, {"alpha", c->Alpha()}, {"visible", c->IsVisible()}};
    sky::RunReport::Set("robinCurtainWings", out);
}

}  // namespace content
