/*
 * Runs a hero with a three-strike skill, a fire bird and a blade that glows while it burns. The
 * frame step handles input and counts down the flame time, while the physics step handles facing,
 * walking, parrying and the glow. StartSkill fills flametime, TickFlame turns it into the fire
 * element, and BladeGlows reads that element to light the blade. Input modes need Commanded, but
 * the timers and the glow run without it.
 */
#include "game/team/older/new_behaviour_script.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light2d.h"
#include "engine/ui/graphic.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr const char* kAbilityCount = "abilitycount";
}

// PlaySoundEffect is registered as PlaySound, so a lookup by name has to use the shorter one.
SKY_DEFINE_METHODS(NewBehaviourScript, 玩家主要代码, SKY_METHOD(NewBehaviourScript, releasfirebird),
                   SKY_METHOD(NewBehaviourScript, Floating),
                   ::sky::MakeMethod<NewBehaviourScript>("PlaySound", &NewBehaviourScript::PlaySoundEffect))

void NewBehaviourScript::RemapRefs(sky::RefRemap& remap) {
    玩家主要代码::RemapRefs(remap);
    remap(flame, firebird);
}

void NewBehaviourScript::FirstFrameStep() {
    flametime = 0;
    // The settings below come after the base step so that they have the last word over it.
    玩家主要代码::FirstFrameStep();
    defaultsound = false;
    // A hero arriving in the air keeps falling until the body lands it:
    // cleared there, the landing never came and the fall pose stayed for good.
    if (BodyTouchesFloor()) jumping = false;
    abilitycount = 1;
    selfhitmode = hitmode::z重击;
    EnableEverything();
}

// Its modes answer only the player's own hero under control.
bool NewBehaviourScript::Commanded() const { return ai && team == Team::Player && iscontrolable; }

void NewBehaviourScript::FrameStep() {
    玩家主要代码::FrameStep();
    if (Commanded()) {
        movement();
        JumpMode();
        JumpAttackMode();
        AttackMode();
        SkillMode();
        AbilityMode();
    }
    // Outside the Commanded check, so the flame burns down even when the hero is not being
    // controlled.
    TickFlame();
    TickPlunge();
}

void NewBehaviourScript::PhysicsStep() {
    // Repeated in every physics step of a parry: the pose is forced and all actions are disabled
    // before the body's own step runs.
    if (parrying) {
        if (sky::Animator* a = Animator()) {
            a->Play(kParryState);
            a->SetBool(kFalling, false);
            a->SetBool(kJumpAttacking, false);
        }
        DisableEverything();
    }
    玩家主要代码::PhysicsStep();
    if (Commanded()) {
        FaceDirection();
        WalkMode();
    }
    animcontroller();
}

void NewBehaviourScript::TickFlame() {
    if (flametime <= 0) return;
    flametime -= sky::Time::DeltaTime();
    currentElement = Element::火;
    // Only the tick that uses up the time clears the element, and a weapon enchantment keeps it.
    if (flametime <= 0 && !weaponenchant) currentElement = Element::无;
}

void NewBehaviourScript::AbilityMode() {
    if (!PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Skill) || !abilityable || abilitycooldownnow > 0) return;
    FaceDirection();
    DisableEverything();
    usingskill();
    if (sky::Animator* a = Animator()) a->SetTrigger(kAbilityTrigger);
    // Holds only until StartAbility replaces it with 0 or 0.5.
    abilitycooldownnow = 1;
    StartAbility();
}

// Strikes one and two leave the skill ready at once; the third, or one in
// the air, ends the string with half the cool-down.
void NewBehaviourScript::StartAbility() {
    TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Skill);
    isInvincible = true;
    // Every strike refills toughness to its maximum.
    toughness = toughnessmax;
    if (sky::Animator* a = Animator()) a->SetInteger(kAbilityCount, abilitycount);
    ++abilitycount;
    // The counter has already moved on: the third strike turns 3 into 4 and passes the limit. A
    // first strike in the air makes it 2 and ends the string through the floor test instead.
    if (abilitycount > kStrikes || !BodyTouchesFloor()) {
        PlaySound(DeterminSound(Audio::Type::heavyattack));
        abilitycount = 1;
        abilitycooldownnow = 0.5f;
    } else {
        PlaySound(DeterminSound(Audio::Type::ability));
        abilitycooldownnow = 0;
    }
    if (sky::Image* button = abilitycdimage.Get()) button->SetFillAmount(1);
}

void NewBehaviourScript::StartSkill() {
    玩家主要代码::StartSkill();
    // Refills the time instead of adding to it, so a second ultimate never stacks flame time.
    flametime = kFlameSeconds;
}

// The blade burns through the skill clips, from the ultimate's eighth frame,
// and whenever the hero's element is fire.
bool NewBehaviourScript::BladeGlows() const {
    if (currentElement == Element::火) return true;
    const sky::Animator* a = anim.Get();
    if (!a) return false;
    const auto clips = a->GetCurrentAnimatorClipInfo(0);
    // Between clips there is nothing to judge by, so the blade stays dark unless the element is
    // fire.
    if (clips.empty() || !clips.front().clip) return false;
    const sky::AnimationClip& clip = *clips.front().clip;
    const std::string& name = clip.name();
    if (name.find(kSkillClipMark) != std::string::npos) return true;
    if (name.find(kUltimateClipMark) == std::string::npos) return false;
    const int count = clip.frameCount();
    // Guards the modulo below against a division by zero.
    if (count <= 0) return false;
    const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // normalizedTime counts whole loops, hence the modulo. A clip of 2 seconds at 30 frames a
    // second has 60 frames, so 1.25 gives 75, which wraps to frame 15.
    const int frame = static_cast<int>(std::floor(t * clip.length() * clip.frameRate())) % count;
    return frame >= kUltimateGlowFrame;
}

// The flame object and the lights on the attack points follow one decision, so they switch
// together.
void NewBehaviourScript::animcontroller() {
    const bool glow = BladeGlows();
    if (sky::SceneObject* f = flame.Get()) f->SetActive(glow);
    for (const auto& point : attackanim)
        if (sky::SceneObject* p = point.Get())
            if (auto* light = p->GetComponent<sky::Light2D>()) light->intensity = glow ? kGlowIntensity : 0;
}

// The cut to the percentage lasts until the next clip keys its own.
void NewBehaviourScript::releasfirebird() {
    // Comes before the template check, so the cut applies even when no bird is made. It multiplies
    // the current value, so two calls within one clip cut it twice.
    ATKpercent *= kFireBirdShare;
    sky::SceneObject* source = firebird.Get();
    if (!source) return;
    const sky::Vec3 p = transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*source, {p.x, p.y - 1, p.z}, transform()->rotation());
    if (!copy) return;
    if (auto* bird = copy->GetComponent<火鸟>()) {
        // Uses the percentage already cut above.
        bird->damage = ATK() * ATKpercent / 100;
        bird->data.Source = this;
    }
    sky::Vec3 s = copy->transform()->localScale();
    // Only x is taken from the hero, so a mirrored hero gives a mirrored bird while the template
    // keeps its other two scales.
    s.x = transform()->localScale().x;
    copy->transform()->SetLocalScale(s);
}

// Grants invincibility and nothing more; position, velocity and gravity stay as they are.
void NewBehaviourScript::Floating() { isInvincible = true; }
