// RonovaBoss: R07Judgment, the giant eye's judgment of phase two: the glide
// to its centre, the camera shot and the lift, the pillar lanes with their
// safe gap, the judgment stage, the random and near spikes with the
// residual spikes they leave, and the pillar and flash cues.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "game/render/cameramain.h"

namespace {
using Shape = RonovaEffect::Shape;
constexpr const char* kJudgmentAnchorName = "巨眼裁决镜头锚点";
// Random placement gives up after this many draws, so a crowded or broken floor yields fewer lanes
// or spikes instead of an endless loop.
constexpr int kLaneTries = 80, kSpikeTries = 30, kNearSpikeTries = 15;

// Only the effect's object is switched off. The hazard itself is neither cancelled nor retired, so
// it keeps its timing and damage while the stage supplies the picture.
void HideHazardPicture(RonovaHazard* h) {
    if (!h) return;
    if (RonovaEffect* fx = h->Effect()) fx->gameObject()->SetActive(false);
}
}  // namespace

// The order matters. judgmentX has to be known before the lanes, which are laid out around it, and
// PrepareJudgmentLanes fills judgmentCenter and judgmentHalf, which the stage receives afterwards.
void RonovaBoss::PrepareJudgment(const Move& move, float warning) {
    // m is the distance kept from the arena's ends, at most 18. With a half width of 25 the boss
    // may stand up to 7 either side of home.x; with 18 or less both clamp bounds meet at home.x
    // and it goes to the middle.
    const float m = std::min(arenaHalfWidth, 18.0f);
    judgmentX = phaseOpening == PhaseOpening::Judgment
                    ? ArenaCenterGround().x
                    : std::clamp(lockedGround.x, home.x - arenaHalfWidth + m, home.x + arenaHalfWidth - m);
    PushJudgmentCamera();
    const std::vector<sky::Vec2> lanes = PrepareJudgmentLanes(move, warning);
    // TickJudgment and JudgmentCues count upwards from these values, so a cast that skipped the
    // reset would inherit the previous one's progress and drop its spikes and cues.
    judgmentCue = 0;
    judgmentSpikesSpawned = judgmentNearSpawned = 0;
    judgmentSpikeXs.clear();
    const RonovaJudgmentStage::Timeline timeline{move.windup, judgmentOpen, judgmentCharge,
                                                 judgmentPillar, judgmentFlash, judgmentRestore};
    judgmentStage = RonovaJudgmentStage::Create(FindBattleCamera(), groundY, judgmentCenter, judgmentHalf, lanes,
                                                timeline, judgmentPixelsPerUnit, CastId(), judgmentCameraSize,
                                                judgmentCameraDrop);
}

// The shot frames the boss from below with the judgment's size; without the
// camera controller the lift is read off the battle camera.
void RonovaBoss::PushJudgmentCamera() {
    // This lift stands when there is neither a camera controller nor an orthographic battle
    // camera. It is also the lower bound of both formulas below.
    judgmentLift = 1.8f;
    if (Cameramain* cam = Cameramain::instance.Get()) {
        cam->setTarget(transform());
        judgmentCameraTargetPushed = true;
        // The size is pushed once however often this runs, and the pushed value is remembered
        // because ReleaseJudgmentCamera looks it up in the list by equality.
        if (!judgmentCameraSizePushed) {
            cam->PushFrontSize(judgmentCameraSize);
            judgmentPushedSize = judgmentCameraSize;
            judgmentCameraSizePushed = true;
        }
        // The anchor is a child of the boss and is kept between casts. Only its offset is set
        // again, so it hangs below the body by the drop share of the camera size and moves along
        // with it.
        if (!judgmentCameraAnchor.Get()) {
            sky::SceneObject* anchor = sky::SceneObject::Create(kJudgmentAnchorName);
            anchor->transform()->SetParent(transform(), false);
            judgmentCameraAnchor = anchor->transform();
        }
        judgmentCameraAnchor->SetLocalPosition({0, -judgmentCameraSize * judgmentCameraDrop, 0});
        // hoverHeight is subtracted because Hover adds the lift on top of it. A size of 10, a drop
        // of 0.4 and a hover height of 3 give 10 * 1.2 - 3 = 9.
        judgmentLift = std::clamp(judgmentCameraSize * (1.6f - judgmentCameraDrop) - hoverHeight, 1.8f, 30.0f);
    } else if (const sky::Camera* camera = FindBattleCamera(); camera && camera->orthographic) {
        const float y = camera->transform()->position().y;
        // The aim is a point 0.42 of the orthographic size above the camera's centre, expressed as
        // a rise over the normal hover. A camera at height 5 with size 10, ground at 0 and hover
        // height 3 gives 5 + 4.2 - 3 = 6.2.
        judgmentLift = std::clamp(y + 0.42f * camera->orthographicSize - (groundY + hoverHeight), 1.8f, 12.0f);
    }
}

// The ray starts 5 above the locked ground and is 25 long, so floor as far as 20 below that ground
// still counts.
bool RonovaBoss::JudgmentFloorUnder(float x) const {
    return static_cast<bool>(sky::Physics2D::Raycast({x, lockedGround.y + 5}, {0, -1}, 25,
                                                     sky::QueryFilter::Layers(floorMask)));
}

// The lanes keep clear of a safe gap and of each other; each gets its pillar
// and, when its base is wider, two base hazards. The stage draws them all.
std::vector<sky::Vec2> RonovaBoss::PrepareJudgmentLanes(const Move& move, float warning) {
    // A lane is never wider than 2.6, and the gap is at least 0.6 of a lane even when
    // judgmentSafeWidth is set smaller.
    const float w = std::min(move.range, 2.6f), safe = std::max(judgmentSafeWidth, 0.6f * w);
    const sky::Camera* camera = FindBattleCamera();
    // h is half the width of the judgment shot. The field spans both arena and shot, less one unit
    // at each end, so lanes can also fall in view beyond the arena.
    const float h = (camera ? camera->aspect() : 16.0f / 9.0f) * judgmentCameraSize;
    float left = std::min(home.x - arenaHalfWidth, judgmentX - h) + 1;
    float right = std::max(home.x + arenaHalfWidth, judgmentX + h) - 1;
    if (const sky::SceneObject* target = Enemy()->Target.Get()) {
        const float tx = target->transform()->position().x;
        // A target outside that span stretches the field to 3 units past it, so standing far off
        // does not put it beyond the lanes and spikes.
        left = std::min(left, tx - 3);
        right = std::max(right, tx + 3);
    }
    // Both are taken after the widening, because TickJudgment scatters its spikes over the same
    // field later in the cast.
    judgmentCenter = (left + right) / 2;
    judgmentHalf = (right - left) / 2;
    judgmentSafeCenter = sky::Random::Range(left + safe / 2, right - safe / 2);
    // f is the full width at the pillar's foot. With w = 2 and a base factor of 1.5, f is 3 and
    // the spacing is max(5.2, 3.6) = 5.2 between lane centres.
    const float f = w * judgmentPillarBaseWidth, spacing = std::max(2.6f * w, f + 0.6f);
    // The hazards take durations divided by clipSpeed, while JudgmentCues compares the undivided
    // lengths with the cast's own clock. An opening and charge of 2 together at clipSpeed 2 add 1
    // to the warning.
    const float wait = warning + (judgmentOpen + judgmentCharge) / clipSpeed, last = judgmentPillar / clipSpeed;
    const float pulse = judgmentPillarTickInterval / clipSpeed, side = (f - w) / 2;
    std::vector<sky::Vec2> lanes;
    // There is one lane fewer than move.count, but at least one: a count of 5 gives 4, and a count
    // of 0 or 1 gives 1.
    for (int lane = 0; lane < std::max(move.count - 1, 1); ++lane) {
        for (int attempt = 0; attempt < kLaneTries; ++attempt) {
            const float x = sky::Random::Range(left + w / 2, right - w / 2);
            // Half of gap plus base is the distance at which the foot just touches the gap's edge,
            // so no pillar base reaches into it.
            if (!JudgmentFloorUnder(x) || std::fabs(x - judgmentSafeCenter) < (safe + f) / 2) continue;
            if (std::any_of(lanes.begin(), lanes.end(), [&](sky::Vec2 l) { return std::fabs(l.x - x) < spacing; }))
                continue;
            lanes.push_back({x, f});
            HideHazardPicture(Hazard(Shape::JudgmentBeam, GroundCenter(x, move.height), {w, move.height}, {},
                                     wait, last, judgmentPillarTickDamage, pulse));
            // The side hazards cover only what the foot has beyond the shaft. With w = 2 and f =
            // 3, side is 0.5 and the centres lie 1.25 out, covering 1 to 1.5 on each side, edge to
            // edge with the shaft.
            if (side > 0.05f)
                for (const float s : {-1.0f, 1.0f})
                    HideHazardPicture(Hazard(Shape::JudgmentBeam,
                                             GroundCenter(x + s * (w + side) / 2, judgmentPillarBaseHeight),
                                             {side, judgmentPillarBaseHeight}, {}, wait, last,
                                             judgmentPillarTickDamage, pulse));
            break;
        }
    }
    return lanes;
}

void RonovaBoss::TickJudgment() {
    RonovaJudgmentStage* stage = judgmentStage.Get();
    if (!stage || !hasCurrent) return;
    stage->Tick(elapsed, Position2());
    // t is negative during the windup, which holds back spikes and cues until it has ended.
    const float t = elapsed - current.windup;
    const int n = std::max(judgmentSpikeCount, 0);
    // Spikes are spread evenly from 12% to 88% of judgmentOpen; five of them come at 12, 31, 50,
    // 69 and 88%. The loop catches up when a long frame passes several of these times, and n < 2
    // avoids dividing by zero.
    while (judgmentSpikesSpawned < n &&
           t >= judgmentOpen * (0.12f + (n < 2 ? 0 : 0.76f * static_cast<float>(judgmentSpikesSpawned) /
                                                          static_cast<float>(n - 1)))) {
        // The count rises before the placement is tried, so a spike that finds no spot is dropped
        // and not tried again next frame.
        ++judgmentSpikesSpawned;
        for (int attempt = 0; attempt < kSpikeTries; ++attempt) {
            const float u = sky::Random::Range(1.4f, 2.4f);
            const float x = sky::Random::Range(judgmentCenter - judgmentHalf + u / 2, judgmentCenter + judgmentHalf - u / 2);
            if (SpawnJudgmentSpike(x, u)) break;
        }
    }
    const sky::SceneObject* target = Enemy()->Target.Get();
    const int m = std::max(judgmentNearSpikeCount, 0);
    // These run from 20% to 92% of the opening around the target's position at that moment.
    // Without a target the count stands still, and the overdue ones come together once there is
    // one.
    while (target && judgmentNearSpawned < m &&
           t >= judgmentOpen * (0.2f + (m < 2 ? 0 : 0.72f * static_cast<float>(judgmentNearSpawned) /
                                                         static_cast<float>(m - 1)))) {
        ++judgmentNearSpawned;
        const float tx = target->transform()->position().x;
        for (int attempt = 0; attempt < kNearSpikeTries; ++attempt) {
            const float u = sky::Random::Range(1.4f, 2.4f);
            if (SpawnJudgmentSpike(tx + sky::Random::Range(-judgmentNearSpikeRange, judgmentNearSpikeRange), u)) break;
        }
    }
    JudgmentCues(t);
}

void RonovaBoss::JudgmentCues(float t) {
    // judgmentCue lets each cue play once. The second test is separate from the first, so a frame
    // long enough to pass both moments plays both, in order.
    if (judgmentCue < 1 && t >= judgmentOpen + judgmentCharge) {
        judgmentCue = 1;
        PlayEffectSound(judgmentPillarSound ? judgmentPillarSound : eyeReleaseSound, 1);
        Shake(0.22f, 0.18f);
    }
    if (judgmentCue < 2 && t >= judgmentOpen + judgmentCharge + judgmentPillar) {
        judgmentCue = 2;
        PlayEffectSound(judgmentFlashSound ? judgmentFlashSound : eyeReleaseSound, 0.9f);
        Shake(0.3f, 0.24f);
    }
}

// True means the striking crystal was placed, even if no residual spike follows it. The callers
// stop drawing positions on true, so false is kept for a missing floor or a spot too close to
// another spike.
bool RonovaBoss::SpawnJudgmentSpike(float x, float w) {
    if (!JudgmentFloorUnder(x)) return false;
    // Positions stay listed for the whole cast, so earlier crystals keep their room as well. The
    // distance depends on the new spike's width: 2 wide needs 1.8 to every earlier centre.
    for (const float other : judgmentSpikeXs)
        if (std::fabs(other - x) < 0.75f * w + 0.3f) return false;
    judgmentSpikeXs.push_back(x);
    const float height = sky::Random::Range(3.5f, 6.5f);
    const float floorY = GroundAt({x, lockedGround.y}).y;
    // The centre is raised by half the effect's height so that its foot stands on the floor. A
    // height of 5 with a factor of 1.2 gives a crystal 6 tall, centred 3 up.
    Hazard(Shape::Crystal, {x, floorY + height * judgmentSpikeEffectHeight / 2},
           {judgmentSpikeEffectWidth * w, height * judgmentSpikeEffectHeight}, {}, judgmentSpikeWarning / clipSpeed,
           0.35f / clipSpeed, judgmentSpikeDamage, 0);
    PlayEffectSound(crystalRiseSound, 0.55f);
    const sky::SceneObject* target = Enemy()->Target.Get();
    // From here on only the residual spike is in question. It is left out where it would stand on
    // or close beside the target.
    if (target && std::fabs(target->transform()->position().x - x) < w / 2 + judgmentResidualClearance) return true;
    // The crystal may strike inside the gap, but nothing stays standing there. The gap counts as
    // at least 1 wide for this test.
    if (std::fabs(x - judgmentSafeCenter) < (std::max(judgmentSafeWidth, 1.0f) + w) / 2) return true;
    RonovaJudgmentStage* stage = judgmentStage.Get();
    if (!stage) return true;
    // The residual spike is timed 0.2 after the crystal's warning ends and has three quarters of
    // its height, so it follows the strike.
    RonovaJudgmentSpike* spike =
        RonovaJudgmentSpike::Create(stage->transform(), x, floorY, w, 0.75f * height,
                                    judgmentSpikeWarning / clipSpeed + 0.2f, judgmentSpikeHits, gameObject()->tag(),
                                    sky::Random::Range(0, 2) == 0);
    spike->avoid = target ? target->transform() : nullptr;
    spike->avoidClearance = judgmentResidualClearance;
    spike->Shattered.Connect(this, [this](RonovaJudgmentSpike*) { PlayEffectSound(spikeBreakSound, 0.8f); });
    stage->AddSpike(spike);
    return true;
}

void RonovaBoss::DisposeJudgmentStage() {
    if (RonovaJudgmentStage* stage = judgmentStage.Get()) sky::Destroy(stage->gameObject());
    judgmentStage = nullptr;
}

// Only what the judgment shot pushed is taken back, so an interruption never
// takes the intro shot's focus.
void RonovaBoss::ReleaseJudgmentCamera() {
    // The boss is removed only while it still heads the target list; if another target has come
    // first, the list is left alone.
    Cameramain* cam = Cameramain::instance.Get();
    if (cam && judgmentCameraTargetPushed && !cam->Tlist.empty() && cam->Tlist.front().Get() == transform())
        cam->removeTarget();
    judgmentCameraTargetPushed = false;
    if (!judgmentCameraSizePushed) return;
    // The flag is cleared even when the camera controller is gone, so the next cast pushes its
    // size afresh. Of several equal sizes in the list only the first is erased.
    judgmentCameraSizePushed = false;
    if (!cam) return;
    auto size = std::find(cam->Flist.begin(), cam->Flist.end(), judgmentPushedSize);
    if (size != cam->Flist.end()) cam->Flist.erase(size);
}
