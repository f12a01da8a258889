/*
 * Gives the melee driver an ultimate of its own and a flame effect for its clip. SkillMode checks
 * the key, the body's readiness and the cool-down, then locks the body's other actions before it
 * starts the skill.
 */
#include "game/team/older/dehya.h"

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"
#include "game/team/gamemanager.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_key_bindings.h"

SKY_DEFINE_METHODS(Dehya, Melee_Controller, SKY_METHOD(Dehya, Praticle))

void Dehya::RemapRefs(sky::RefRemap& remap) {
    Melee_Controller::RemapRefs(remap);
    remap(flame);
}

void Dehya::FirstFrameStep() {
    Melee_Controller::FirstFrameStep();
    // Has to follow the base step, which resets the counter to 0; strikes are numbered from 1.
    abilitycount = 1;
    MaxAbilitycount = MaxAbilityCount;
}

void Dehya::SkillMode() {
    玩家主要代码* body = Body();
    if (!body || !PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Ultimate)) return;
    // A cool-down above 0 blocks the press, and the 1 written below closes this gate again.
    if (!body->abilityable || body->Skillcooldownnow > 0) return;
    body->PlaySound(body->DeterminSound(Audio::Type::skill));
    if (sky::Animator* a = body->Animator()) a->SetBool(玩家主要代码::kFalling, false);
    body->DisableEverything();
    body->isInvincible = true;
    body->DashAble = false;
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = false;
    body->resetattackcount();
    body->StartSkill();
    body->Skillcooldownnow = 1;
    if (sky::Image* button = body->cdimage.Get()) button->SetFillAmount(0);
}

void Dehya::Praticle() {
    if (sky::ParticleSystem* p = flame.Get()) p->Play();
}
