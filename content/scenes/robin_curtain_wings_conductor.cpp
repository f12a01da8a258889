/*
 * Runs a looping clock and fires each cue on the frame in which the clock passes its time. A frame
 * advances the clock, cues the curtain, then the concerto and wings, poses the wing sprite from
 * the wings' own elapsed time, and wraps the clock last. The panel lock goes through a single
 * flag, so each acquire is matched by one release. A report writer added at creation reads the
 * state out until the conductor is destroyed.
 */
#include "content/scenes/robin_curtain_wings_conductor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/scenes/robin_origin_stand_in.h"
#include "engine/core/mathf.h"
#include "engine/core/run_report.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_curtain.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/robin/robin_skill_wings.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace content {

void RobinCurtainWingsConductor::CreationStep() {
    // The writer looks the conductor up through the Ref on each call, so it writes nothing once
    // the conductor is gone.
    const sky::Ref<RobinCurtainWingsConductor> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinCurtainWingsConductor* c = self.Get()) c->WriteReport();
    });
}

void RobinCurtainWingsConductor::DisabledStep() { HoldLock(false); }

// After a disable the flag is already down, so this second release does nothing.
void RobinCurtainWingsConductor::DestroyedStep() {
    HoldLock(false);
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
}

void RobinCurtainWingsConductor::HoldLock(bool hold) {
    // Only a change of state gets through; repeated calls with the same value leave the lock
    // alone.
    if (hold == m_lockHeld) return;
    m_lockHeld = hold;
    if (hold) GameplayPanelInputLock::Acquire();
    else GameplayPanelInputLock::Release();
}

void RobinCurtainWingsConductor::FrameStep() {
    // Cues compare the clock before and after the step: going from 0.49 to 0.51 passes 0.5 and
    // fires once. A cue time must be above 0 and at most cycleSeconds, or it is never passed.
    const float before = clock;
    clock += sky::Time::DeltaTime();
    RunCurtain(before);
    RunShow(before);
    OpenWingSprite();
    if (Crossed(lockReleaseAt, before)) HoldLock(false);
    // Subtracting keeps the overshoot, so 12.01 carries on from 0.01 and the cycles don't drift.
    // It comes after the cues, which still need the unwrapped clock.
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
    // The lock is taken only when there is a curtain to open. It outlasts the closing cue at 8.5
    // and is given back at 9 by FrameStep.
    if (Crossed(lockedOpenAt, before)) {
        HoldLock(true);
        c->Open();
    }
    if (Crossed(lockedCloseAt, before)) c->Close();
}

// The concerto's floor is the stand-in's stage floor, as the kit gives it.
void RobinCurtainWingsConductor::RunShow(float before) {
    RobinOriginStandIn* singer = performer.Get();
    if (RobinPixelConcerto* show = concerto.Get(); show && singer) {
        if (Crossed(showAt, before)) {
            singer->performing = true;
            show->Begin(singer, introSeconds, singer->StageGroundPosition());
        }
        // Begin was given the same introSeconds, so the unfolding at 1 + 2.5 = 3.5 s falls where
        // the announced intro ends.
        if (Crossed(showAt + introSeconds, before)) show->Unfold(singer->StageGroundPosition());
        if (Crossed(concertoEndAt, before)) {
            singer->performing = false;
            show->End();
        }
    }
    if (RobinSkillWings* w = wings.Get()) {
        if (Crossed(showAt, before)) w->Play();
        if (Crossed(hoverAt, before)) w->PlayHoverFeathers();
    }
}

// The hand-drawn wings stand in as one sprite: spreading until they are fully
// open, held, then folding away as the hand light fades.
void RobinCurtainWingsConductor::OpenWingSprite() const {
    sky::SpriteRenderer* sprite = wingSprite.Get();
    const RobinSkillWings* w = wings.Get();
    if (!sprite || !w) return;
    const float open = w->FullyOpenDuration(), folded = open + w->holdDuration + w->closeDuration;
    // Hover feathers also count as playing, so feathersOnly keeps the sprite hidden for them.
    const bool shown = w->playing && !w->feathersOnly && w->elapsed < folded;
    sprite->SetEnabled(shown);
    if (!shown) return;
    const float spread = sky::Mathf::SmoothStep(w->elapsed / open);
    // The fold starts at open + hold and is complete at `folded`. Width is the product of spread
    // and fold, floored at 0.05 so the scale never reaches zero.
    const float fold = 1 - sky::Mathf::SmoothStep((w->elapsed - open - w->holdDuration) / w->closeDuration);
    // A little smaller and dimmer than the light, so the rays and the glow read over it.
    sprite->transform()->SetLocalScale({0.75f * std::max(spread * fold, 0.05f), 0.75f, 1});
    sprite->color = {0.86f, 0.78f, 0.96f, 0.6f * fold};
}

// "robinCurtainWings": {"lockHeld", "cycles", "curtain": {"progress", "alpha", "visible"},
// "wings": {"playing", "feathersEmitted"}, "concerto": {"active", "blooming", "ending", "halos"}}.
void RobinCurtainWingsConductor::WriteReport() const {
    // A part that is gone is left out of the report instead of being written with empty values.
    sky::RunReport::Json out{{"lockHeld", m_lockHeld}, {"cycles", cycles}};
    if (const RobinCurtain* c = curtain.Get())
        out["curtain"] = {{"progress", c->Progress()}, {"alpha", c->Alpha()}, {"visible", c->IsVisible()}};
    if (const RobinSkillWings* w = wings.Get()) out["wings"] = {{"playing", w->playing}, {"feathersEmitted", w->feathersEmitted}};
    if (const RobinPixelConcerto* show = concerto.Get())
        out["concerto"] = {{"active", show->active}, {"blooming", show->blooming}, {"ending", show->ending},
                           {"halos", show->allyVisuals.size()}};
    sky::RunReport::Set("robinCurtainWings", out);
}

}  // namespace content
