/*
 * Drives a `玩家主要代码` on the same object from outside and fires its arrows. The body is looked up in
 * the first frame step; without one, the later steps and the shot do nothing. While the body's
 * `ai` flag is set, the frame step runs its jump and the physics step its other modes in a fixed
 * order. Shooting is called by name, copies the arrow template and fills it from the body's
 * attack, element and facing, with the flight angle from AimAngle.
 */
#include "game/team/older/ranger_controller.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/gamemanager.h"
#include "game/team/older/older_driver_steps.h"
#include "game/team/older/player_main_code.h"

SKY_DEFINE_METHODS(Ranger_Controller, sky::Behaviour, SKY_METHOD(Ranger_Controller, Shooting))

void Ranger_Controller::RemapRefs(sky::RefRemap& remap) { remap(maincode, Arrow); }

void Ranger_Controller::CreationStep() {
    abilitycount = 0;
    // The body may not be known yet, since FirstFrameStep is what looks it up.
    if (Body()) OlderDriverSteps::SetAbilityCount(Body(), 0);
}

void Ranger_Controller::FirstFrameStep() {
    // The z scale is read because facing mirrors only x, so z gives the size without a sign.
    scale = transform()->localScale().z;
    maincode = gameObject()->GetComponent<玩家主要代码>();
}

void Ranger_Controller::FrameStep() {
    if (玩家主要代码* body = Body(); body && body->ai) body->JumpMode();
}

void Ranger_Controller::PhysicsStep() {
    玩家主要代码* body = Body();
    if (!body || !body->ai) return;
    // Movement goes first because it reads the input and direction that the later modes use.
    // WalkMode goes last, so an attack or skill begun in this step has already turned walking off.
    body->movement();
    OlderDriverSteps::FaceBody(*body, scale);
    body->AttackMode();
    switch (abilitytype) {
    case AbilityType::Normal: body->AbilityMode(); break;
    case AbilityType::Bounce: OlderDriverSteps::GuardStance(*body, abilitycount, count, false); break;
    case AbilityType::Charge: break;
    }
    body->SkillMode();
    body->WalkMode();
}

float Ranger_Controller::AimAngle() const {
    玩家主要代码* body = Body();
    if (!body) return 0;
    if (sky::Input::GetKey(sky::KeyCode::J) || sky::Input::IsPhone() || sky::Input::IsConsole())
        return body->directionfacetotarget(body->FindClosestTarget());
    // The combatant's aim at a position is already one unit above it.
    gamemanager* gm = gamemanager::instance.Get();
    // Without a manager the body's own position stands in for the mouse.
    return body->directionfacetoPosition(gm ? gm->MousePosition : body->transform()->position());
}

void Ranger_Controller::Shooting() {
    玩家主要代码* body = Body();
    sky::SceneObject* source = Arrow.Get();
    if (!body || !source) return;
    sky::Vec3 at = body->transform()->position();
    // The arrow leaves from the first attack area if there is one, else from the body itself.
    if (!body->attackarea.empty())
        if (attackarea* first = body->attackarea.front().Get()) at = first->transform()->position();
    sky::SceneObject* copy = sky::Instantiate(*source, at);
    if (auto* arrow = copy->GetComponent<射弹移动轨迹>()) {
        arrow->setattribute(body->ATK() * body->ATKpercent / 100, body->Enemy, gameObject()->name(), body->gameObject());
        arrow->setstatus(kArrowTag, kArrowSpeed, kArrowKnockback, body->direction, body->currentElement);
        arrow->angle = AimAngle();
        arrow->FaceAtAngle(arrow->angle);
    }
    if (auto* look = copy->GetComponent<sky::SpriteRenderer>()) look->color = Mainbehavier::getcolorcode(body->currentElement);
}
