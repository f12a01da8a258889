/*
 * A hero that runs its own modes, jumps in the frame step and the rest in the physics step, with a
 * skill that is held instead of tapped. AbilityMode starts the hold and keeps an animator flag up
 * while it lasts. Meanwhile animcontroller watches for the held clip, spawning blades and
 * gathering through the first attack area. The methods registered by name deal the blade hits, the
 * closing hit and the tornado. An element taken up during a hold is shared through `touchelement`
 * and `currentElement`, and the mark is cleared once the clip is over.
 */
#include "game/team/older/traveler.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/tornado.h"
#include "game/team/player_key_bindings.h"

namespace {
constexpr float kTornadoAhead = 1.5f, kTornadoBelow = 2;
constexpr float kBladeStrength = 0.1f;
}  // namespace

SKY_DEFINE_METHODS(Traveler, 玩家主要代码, SKY_METHOD(Traveler, WindSword), SKY_METHOD(Traveler, WindSwordrelease),
                   SKY_METHOD(Traveler, ReleaseTornado))

void Traveler::RemapRefs(sky::RefRemap& remap) {
    玩家主要代码::RemapRefs(remap);
    remap(windsword, tornado, tornado2);
}

void Traveler::FrameStep() {
    玩家主要代码::FrameStep();
    if (!ai) return;
    JumpMode();
    JumpAttackMode();
}

void Traveler::PhysicsStep() {
    玩家主要代码::PhysicsStep();
    if (ai) {
        movement();
        // Follows movement, which may have changed the direction in this same step.
        FaceDirection();
        AttackMode();
        SkillMode();
        AbilityMode();
        WalkMode();
    }
    // Runs without control as well, so the element taken up is still cleared if control is lost
    // during the hold.
    animcontroller();
}

// Held: the blades keep coming until the key is let go or two seconds pass.
void Traveler::AbilityMode() {
    const bool held = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Skill);
    sky::Animator* a = Animator();
    if (held && abilityable && abilitycooldownnow <= 0) {
        attackable = false;
        // A new hold may take up a new element, and its time in `abilityenergy` starts from 0.
        touchelement = false;
        abilityenergy = 0;
        resetattackcount();
        StartAbility();
        if (a) a->SetBool(kHeldParameter, true);
    }
    if (!a || !a->GetBool(kHeldParameter)) return;
    if (held && abilityenergy <= kMaxHoldSeconds)
        abilityenergy += sky::Time::FixedDeltaTime();
    else
        a->SetBool(kHeldParameter, false);
}

// Only the voice-less start: the cool-down begins with the release.
void Traveler::StartAbility() {
    // This turns `abilityable` off, which is what prevents a second start during the hold, as the
    // cool-down is still 0.
    usingskill();
    if (sky::Animator* a = Animator()) a->SetTrigger(kAbilityTrigger);
}

::attackarea* Traveler::FirstArea() const { return attackarea.empty() ? nullptr : attackarea.front().Get(); }

bool Traveler::HeldClipPlaying() const {
    const sky::Animator* a = anim.Get();
    if (!a) return false;
    const auto clips = a->GetCurrentAnimatorClipInfo(0);
    // Only the first clip of layer 0 is looked at, so the name has to match there.
    return !clips.empty() && clips.front().clip && clips.front().clip->name() == kHeldClip;
}

void Traveler::animcontroller() {
    ::attackarea* area = FirstArea();
    if (HeldClipPlaying()) {
        if (!area) return;
        SpawnBladeVisual(*area);
        area->gather(1, 1);
        // Leaves before the clearing below, so the element lasts for the whole clip.
        return;
    }
    if (!touchelement) return;
    if (area) area->Aelement = Element::无;
    touchelement = false;
}

void Traveler::SpawnBladeVisual(const ::attackarea& area) {
    sky::SceneObject* source = windsword.Get();
    if (!source) return;
    const auto angle = [] { return static_cast<float>(sky::Random::Range(0, 360)); };
    sky::SceneObject* blade =
        sky::Instantiate(*source, area.transform()->position(), sky::Quat::Euler(angle(), angle(), angle()));
    if (!blade) return;
    // The tint follows `currentElement`, so blades spawned after TakeUpElement has found an
    // element show its colour.
    const sky::Color tint = getcolorcode(currentElement);
    if (auto* r = blade->GetComponent<sky::SpriteRenderer>()) {
        r->color = tint;
        if (sky::Material* m = r->material().get()) m->SetColor("_Color", tint);
    }
}

// One element per use: from the hero's own aura when it carries one, else
// from the foes the blades touch.
void Traveler::TakeUpElement(::attackarea& area) {
    if (touchelement) return;
    if (Elist[0] == Element::无) {
        area.getelement();
        // Nothing was found, and `touchelement` stays false, so the next blade hit tries again.
        if (area.Aelement == Element::无) return;
        touchelement = true;
        currentElement = area.Aelement;
        return;
    }
    // The area gets the transformed element, while the hero takes on the aura's element unchanged.
    area.Aelement = elementtransform(Elist[0]);
    touchelement = true;
    currentElement = Elist[0];
}

void Traveler::WindSword() {
    ::attackarea* area = FirstArea();
    if (!area) return;
    // Comes before the strike so that the area already holds the element when it attacks. The hit
    // itself stays 风 whatever was taken up.
    TakeUpElement(*area);
    area->setDamageData(ATK() * ATKpercent / 100, kBladeStrength, strengthy, Element::风, selfhitmode,
                        AttackType::Spread);
    area->attack();
}

void Traveler::WindSwordrelease() {
    // The cool-down starts before the area is checked, so a hero without one still has to wait,
    // and the button's fill drops to empty with it.
    abilitycooldownnow = 1;
    if (sky::Image* button = abilitycdimage.Get()) button->SetFillAmount(0);
    abilityenergy = 0;
    ::attackarea* area = FirstArea();
    if (!area) return;
    area->setDamageData(ATK() * ATKpercent / 100, kReleaseKnockback, strengthy, Element::风, selfhitmode,
                        AttackType::Spread);
    area->attack();
}

void Traveler::ReleaseTornado() {
    sky::SceneObject* source = tornado.Get();
    if (!source) return;
    // A direction of 0 counts as facing right, so the tornado has a side to go to.
    const float facing = direction < 0 ? -1.0f : 1.0f;
    const sky::Vec3 p = transform()->position();
    // A hero at x 10, y 5 facing left gets the tornado at x 8.5, y 3.
    sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{p.x + facing * kTornadoAhead, p.y - kTornadoBelow, 0});
    tornado2 = copy;
    auto* spin = copy ? copy->GetComponent<::tornado>() : nullptr;
    // A template without the tornado component is still placed and kept in `tornado2`, only
    // without direction or damage.
    if (!spin) return;
    spin->direction = static_cast<int>(facing);
    spin->damage = ATK() * ATKpercent / 100;
    // Names this hero as the source of the tornado's damage.
    spin->data.Source = this;
    spin->data.ApplicationTag = kBurstTag;
}
