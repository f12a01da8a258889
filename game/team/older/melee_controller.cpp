/*
 * Calls the body's modes in a fixed order and puts the hero's skill and ultimate variants in their
 * place. Every step does nothing until the body is found and its ai is on. Jumps run per frame,
 * while movement, attacks and abilities run per physics step. abilitycount numbers the strikes for
 * MutiAbility and is also handed to the guard stance.
 */
#include "game/team/older/melee_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/team/gamemanager.h"
#include "game/team/older/older_driver_steps.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_key_bindings.h"

void Melee_Controller::RemapRefs(sky::RefRemap& remap) { remap(maincode); }

void Melee_Controller::CreationStep() {
    abilitycount = 0;
    if (Body()) OlderDriverSteps::SetAbilityCount(Body(), 0);
}

void Melee_Controller::FirstFrameStep() {
    abilitycount = 0;
    scale = transform()->localScale().z;
    maincode = gameObject()->GetComponent<玩家主要代码>();
}

void Melee_Controller::FrameStep() {
    玩家主要代码* body = Body();
    if (!body || !body->ai) return;
    if (body->iscontrolable) body->JumpMode();
    // Runs without control too, unlike JumpMode.
    body->JumpAttackMode();
}

void Melee_Controller::PhysicsStep() {
    玩家主要代码* body = Body();
    if (!body || !body->ai) return;
    body->movement();
    if (!body->iscontrolable) return;
    OlderDriverSteps::FaceBody(*body, scale);
    body->AttackMode();
    switch (abilitytype) {
    case AbilityType::Muti: MutiAbility(); break;
    case AbilityType::Bounce: OlderDriverSteps::GuardStance(*body, abilitycount, count, true); break;
    case AbilityType::Normal: body->AbilityMode(); break;
    // This type starts no skill here.
    case AbilityType::Charge: break;
    }
    // The base SkillMode is empty, so a hero set to Special needs an override to have an ultimate.
    if (skilltype == SkillType::Special)
        SkillMode();
    else
        body->SkillMode();
    body->WalkMode();
}

// Each strike but the last leaves the skill ready; the strike past the last
// starts the cool-down.
void Melee_Controller::MutiAbility() {
    玩家主要代码* body = Body();
    if (!body || !PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Skill)) return;
    if (!body->abilityable || body->abilitycooldownnow > 0) return;
    body->DisableEverything();
    body->resetattackcount();
    body->usingskill();
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = false;
    // Sent before the increment, so the animator sees the number of the strike now starting.
    OlderDriverSteps::SetAbilityCount(body, abilitycount);
    if (sky::Animator* a = body->Animator()) a->SetTrigger(玩家主要代码::kAbilityTrigger);
    ++abilitycount;
    body->PlaySound(body->DeterminSound(Audio::Type::ability));
    // With a maximum of 3 and a start at 1, the third press raises the counter to 4, which wraps
    // it to 1, starts the cool-down and empties the button.
    const bool spent = abilitycount > MaxAbilitycount;
    if (spent) abilitycount = 1;
    body->abilitycooldownnow = spent ? 1.0f : 0.0f;
    if (sky::Image* button = body->abilitycdimage.Get()) button->SetFillAmount(spent ? 0.0f : 1.0f);
}

void Melee_Controller::ReboundAbility() {
    if (玩家主要代码* body = Body()) OlderDriverSteps::GuardStance(*body, abilitycount, count, true);
}
