// The wind dragon's animator controller. Every clip keys the head's place, the
// pivot's turn (the side stance turns it by 90 degrees so the beam keeps
// leaving along its local -y), the head's sprite and the tint, so whichever
// state plays last leaves the dragon whole. The attacks are entered from
// their stance's idle loop on the trigger "attack" with "attacktype", the
// ambush from "Hide"; each returns to its idle at its end.
#include <memory>
#include <string>
#include <vector>

#include "content/enemies/dozezi_art.h"
#include "content/enemies/dozezi_prefabs.h"
#include "content/prefabs/enemy_builder.h"
#include "engine/anim/animation_clip.h"
#include "game/enemies/dozezi/dozezi.h"

namespace content {
namespace {

// These names serve as clip names, animator states and transition targets alike, so they are
// shared constants.
constexpr const char* kFly = "Fly";
constexpr const char* kSideFly = "SideFly";

struct Pose {
    float time;
    sky::SpritePtr sprite;
};

// Plans fills this by position, so a new or moved field shifts the values of every row there;
// alpha stays last because most rows leave it out.
struct ClipPlan {
    const char* state;
    float length;
    bool loop;
    // Picks the head's place, sprite and turn in MakeClip, and in DozeziController the idle loop
    // that an attack returns to.
    bool sideStance;
    std::vector<Pose> poses;
    std::vector<std::pair<float, const char*>> events;
    float alpha = 1;
};

// One key at time 0, with no second key to move towards, so the value stands for the whole clip.
sky::ClipCurve Constant(const char* path, sky::CurveProperty property, float value) {
    sky::ClipCurve c;
    c.path = path;
    c.property = property;
    c.keys = {{0, value}};
    return c;
}

sky::ClipCurve SpriteAt(const char* path, const sky::SpritePtr& sprite) {
    sky::ClipCurve c;
    c.path = path;
    c.property = sky::CurveProperty::Sprite;
    c.sprites = {{0, sprite}};
    return c;
}

// Turns one plan into a clip: the body's sprite changes come from the plan's poses, while the
// head's curves follow from the stance alone.
sky::AnimationClipPtr MakeClip(const ClipPlan& plan, const DozeziLook& art) {
    auto clip = std::make_shared<sky::AnimationClip>(std::string("Dozezi.") + plan.state, plan.length);
    clip->loop = plan.loop;
    sky::ClipCurve poses;
    poses.property = sky::CurveProperty::Sprite;
    for (const Pose& p : plan.poses) poses.sprites.push_back({p.time, p.sprite});
    clip->AddCurve(poses);
    using P = sky::CurveProperty;
    // The offsets put the head on the neck painted in the body sprite. At 16 pixels per unit the
    // side head lies 46.4 right of and 6.4 above the middle (88, 32), so near (134, 38), where the
    // neck ends at (132, 38). Moving the neck in the art means changing these too.
    clip->AddCurve(Constant("Head", P::PositionX, plan.sideStance ? 2.9f : 0));
    clip->AddCurve(Constant("Head", P::PositionY, plan.sideStance ? 0.4f : 1.7f));
    // Turned by 90 degrees, the pivot's local -y points along +x, the way the side pose faces.
    clip->AddCurve(Constant("Head/Pivot", P::RotationZ, plan.sideStance ? 90.0f : 0));
    clip->AddCurve(SpriteAt("Head", plan.sideStance ? art.headSide : art.headFront));
    clip->AddCurve(Constant("", P::ColorA, plan.alpha));
    // The head is a sprite of its own, so it needs the same alpha as the body or it would stay
    // solid while the dragon hides.
    clip->AddCurve(Constant("Head", P::ColorA, plan.alpha));
    for (const auto& [time, function] : plan.events) clip->AddEvent(Event(time, function));
    return clip;
}

// The order of the rows is the order of the animator states, and DozeziController picks its
// default by index, so Fly must stay second. Every attack ends on the first sprite of the idle it
// returns to, which avoids a jump. Start and stop events come in pairs inside the clip: Attack1
// opens at 1.0 and closes at 1.5 of its 2.5 seconds.
std::vector<ClipPlan> Plans(const DozeziLook& a) {
    return {
        {Dozezi::kHideState, 1.0f, true, false, {{0, a.frontFolded}}, {}, 0.3f},
        {kFly, 0.8f, true, false, {{0, a.front}, {0.4f, a.frontRaised}}, {}},
        {kSideFly, 0.8f, true, true, {{0, a.sideBody}, {0.4f, a.sideRush}}, {}},
        {"Attack1", 2.5f, false, false, {{0, a.frontRaised}, {1.0f, a.frontFolded}, {1.5f, a.front}},
         {{1.0f, "StartAttacking"}, {1.5f, "StopAttacking"}}},
        {"Attack2", 5.0f, false, false, {{0, a.frontRaised}, {1.2f, a.frontScream}, {4.3f, a.front}},
         {{0, "caluc"}, {1.3f, "enablelaser"}, {4.2f, "disablelaser"}}},
        {"Attack3", 2.0f, false, false, {{0, a.frontRaised}, {0.8f, a.frontScream}, {1.6f, a.front}},
         {{0.8f, "scream"}}},
        {"Attack4", 3.0f, false, false,
         {{0, a.front}, {0.6f, a.frontRaised}, {0.8f, a.frontScream}, {1.1f, a.frontRaised}, {1.3f, a.frontScream},
          {1.6f, a.frontRaised}, {1.8f, a.frontScream}, {2.3f, a.front}},
         {{0.8f, "SummonWindBullet"}, {1.3f, "SummonWindBullet"}, {1.8f, "SummonWindBullet"}}},
        {"Attack5", 3.0f, false, false, {{0, a.frontFolded}, {0.5f, a.frontScream}, {1.0f, a.frontRaised},
                                         {2.0f, a.front}},
         {{0.5f, "StartAttacking"}, {1.0f, "StopAttacking"}, {2.6f, "animStop"}}},
        {"SideAttack1", 5.0f, false, true, {{0, a.sideBody}}, {{0.6f, "enablelaser"}, {4.0f, "disablelaser"}}},
        {"SideAttack2", 3.0f, false, true, {{0, a.sideBody}, {0.8f, a.sideRush}, {2.7f, a.sideBody}},
         {{1.0f, "StartAttacking"}, {2.6f, "StopAttacking"}}},
    };
}

// An attacktype of 0 means the trigger alone is enough, as for a change of stance. With 3, the
// trigger must be set and the parameter must equal 3.
sky::AnimatorTransition To(const char* state, const char* trigger, int attacktype = 0) {
    sky::AnimatorTransition t;
    t.destination = state;
    t.conditions.push_back({trigger, sky::ConditionMode::If, 0});
    if (attacktype > 0)
        t.conditions.push_back(
            {Dozezi::kAttackTypeParameter, sky::ConditionMode::Equals, static_cast<float>(attacktype)});
    return t;
}

sky::AnimatorTransition AtEnd(const char* state) {
    sky::AnimatorTransition t;
    t.destination = state;
    t.hasExitTime = true;
    // The exit time is a fraction of the clip, so the same 1.0 suits the 2.5 seconds of Attack1
    // and the 5 of Attack2.
    t.exitTime = 1.0f;
    return t;
}

}  // namespace

sky::AnimatorControllerPtr DozeziController() {
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = "Dozezi";
    c->AddLayer("Base Layer");
    c->AddParameter(Dozezi::kAttackTrigger, sky::AnimatorParameterType::Trigger);
    c->AddParameter(Dozezi::kFrontTrigger, sky::AnimatorParameterType::Trigger);
    c->AddParameter(Dozezi::kSideTrigger, sky::AnimatorParameterType::Trigger);
    c->AddParameter(Dozezi::kAttackTypeParameter, sky::AnimatorParameterType::Int);
    for (const ClipPlan& plan : Plans(DozeziArt())) {
        sky::AnimatorState& s = c->AddState(0, plan.state, MakeClip(plan, DozeziArt()), plan.loop);
        // A std::string, so the comparisons below are by text and not by pointer.
        const std::string name = plan.state;
        // From hiding, only attack type 5 has a way out; the other types find no transition here.
        if (name == Dozezi::kHideState) {
            s.transitions.push_back(To("Attack5", Dozezi::kAttackTrigger, 5));
        } else if (name == kFly) {
            s.transitions.push_back(To(kSideFly, Dozezi::kSideTrigger));
            const char* attacks[] = {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5"};
            // Type i leads to attacks[i - 1], so type 1 plays Attack1. The side stance maps types
            // 1 and 2 to its own two attacks.
            for (int i = 1; i <= 5; ++i) s.transitions.push_back(To(attacks[i - 1], Dozezi::kAttackTrigger, i));
        } else if (name == kSideFly) {
            s.transitions.push_back(To(kFly, Dozezi::kFrontTrigger));
            s.transitions.push_back(To("SideAttack1", Dozezi::kAttackTrigger, 1));
            s.transitions.push_back(To("SideAttack2", Dozezi::kAttackTrigger, 2));
        } else {
            s.transitions.push_back(AtEnd(plan.sideStance ? kSideFly : kFly));
        }
    }
    c->layers[0].defaultState = 1;  // "Fly"
    // Comes after the loop because transitions name states that are added later: Hide already
    // points to Attack5.
    c->Finalize();
    return c;
}

}  // namespace content
