// The Ronova boss's animator controller. Casts of their own clip carry the
// events AnimationRelease at the wind-up, AnimationRecovery when the active
// time is over and AnimationFinish at the end; the standing casts and every
// phase-two cast play event-free clips and run on the brain's timing. The
// moves the boss has no clip for are never cast.
#include <memory>
#include <string>
#include <vector>

#include "content/enemies/ronova_art.h"
#include "content/enemies/ronova_prefabs.h"
#include "content/prefabs/enemy_builder.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "game/enemies/ronova/ronova_boss.h"

namespace content {
namespace {

using Skill = RonovaBoss::Skill;

sky::AnimationClipPtr MakeClip(const std::string& name, float length, bool loop, std::vector<sky::SpriteKey> poses) {
    auto clip = std::make_shared<sky::AnimationClip>(name, length);
    clip->loop = loop;
    sky::ClipCurve curve;
    curve.property = sky::CurveProperty::Sprite;
    curve.sprites = std::move(poses);
    clip->AddCurve(curve);
    return clip;
}

// A cast clip of its own with the three events at the move's timings.
sky::AnimationClipPtr CastClip(const RonovaBoss& tuning, const RonovaBoss::Move& move) {
    const float w = move.windup, d = tuning.ActiveDuration(&move), r = move.recovery;
    const RonovaLook& a = RonovaArt();
    auto clip = MakeClip(move.StateName(), w + d + r, false, {{0, a.cast}, {w + d, a.idle[0]}});
    clip->AddEvent(Event(w, "AnimationRelease"));
    clip->AddEvent(Event(w + d, "AnimationRecovery"));
    clip->AddEvent(Event(w + d + r, "AnimationFinish"));
    return clip;
}

}  // namespace

// The skill clips, keyed by skill, for the moves this boss casts.
std::vector<std::pair<Skill, sky::AnimationClipPtr>> RonovaSkillClips() {
    const RonovaBoss tuning;
    const RonovaLook& a = RonovaArt();
    auto standing = MakeClip(tuning.standingCastClip, 2.6f, false, {{0, a.cast}, {2.2f, a.standIdle}});
    std::vector<std::pair<Skill, sky::AnimationClipPtr>> clips;
    for (const RonovaBoss::Move& m : tuning.moves) {
        switch (m.skill) {
            case Skill::R01Crystal:
            case Skill::R03Cross:
            case Skill::R11SwordStorm:
                clips.push_back({m.skill, standing});
                break;
            case Skill::R02Feathers:
            case Skill::R05Domain:
            case Skill::R06Sphere:
            case Skill::R07Judgment:
            case Skill::R09Pillar:
            case Skill::R12Orb:
            case Skill::R08Birds:
            case Skill::R09Dash:
            case Skill::R10Teleport:
            case Skill::R13Crows:
            case Skill::R14GiantCrow:
                clips.push_back({m.skill, CastClip(tuning, m)});
                break;
            default:
                break;
        }
    }
    return clips;
}

// The tornado's one looping spin.
sky::AnimatorControllerPtr RonovaTornadoController() {
    auto clip = std::make_shared<sky::AnimationClip>("Ronova_TornadoSpin", 0.5f);
    clip->loop = true;
    clip->AddSpriteFrames("", RonovaTornadoFrames(), 12);
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = "RonovaTornado";
    c->AddLayer("Base Layer");
    c->AddState(0, "Spin", clip, true);
    c->Finalize();
    return c;
}

sky::AnimatorControllerPtr RonovaController() {
    const RonovaLook& a = RonovaArt();
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = kRonovaController;
    c->AddLayer("Base Layer");
    // The first state, "Idle", is the layer's default.
    c->AddState(0, RonovaBoss::kIdleState, MakeClip("Ronova_Idle", 0.8f, true, {{0, a.idle[0]}, {0.4f, a.idle[1]}}),
                true);
    c->AddState(0, RonovaBoss::StaggerState, MakeClip("Ronova_Stagger", 0.6f, true, {{0, a.stagger}}), true);
    const std::vector<std::pair<Skill, sky::AnimationClipPtr>> clips = RonovaSkillClips();
    for (int s = 0; s <= static_cast<int>(Skill::R14GiantCrow); ++s) {
        const Skill skill = static_cast<Skill>(s);
        if (skill == Skill::R04Wheels) continue;
        sky::AnimationClipPtr clip;
        for (const auto& [k, c2] : clips)
            if (k == skill) clip = c2;
        // States without a clip of their own still exist: a move without a clip is never cast.
        if (!clip) clip = MakeClip(std::string("Ronova_") + EnumName(skill), 1, false, {{0, a.cast}});
        c->AddState(0, EnumName(skill), clip, false);
    }
    const RonovaBoss tuning;
    c->AddState(0, tuning.phaseTwoIdleState,
                MakeClip("Ronova_Phase2Idle", 0.8f, true, {{0, a.phaseTwoIdle[0]}, {0.4f, a.phaseTwoIdle[1]}}), true);
    c->AddState(0, tuning.phaseTwoCastState,
                MakeClip(tuning.phaseTwoCastState, 2.6f, false, {{0, a.phaseTwoCast}, {2.2f, a.phaseTwoIdle[0]}}),
                false);
    c->AddState(0, tuning.introStandState, MakeClip("Ronova_R01StandIdle", 0.8f, true, {{0, a.standIdle}}), true);
    c->AddState(0, tuning.introSitState,
                MakeClip("Ronova_SitDownTransition", tuning.introSitTime, false, {{0, a.standIdle}, {0.2f, a.sit}}),
                false);
    c->Finalize();
    return c;
}

}  // namespace content
