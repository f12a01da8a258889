/*
 * Spawns Amber's decoy and arrow rain at the body's position when her clip events fire. Each
 * method gives up before creating anything if the body or its template is missing. Otherwise it
 * copies the template and at once writes the hero's facing, and the tag or damage, into the copy.
 */
#include "game/team/older/amber.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/summons.h"

namespace {
constexpr float kRainKnockback = 0.1f;
}

SKY_DEFINE_METHODS(Amber, Ranger_Controller, SKY_METHOD(Amber, ThrowBunny), SKY_METHOD(Amber, ArrowCascade))

void Amber::RemapRefs(sky::RefRemap& remap) {
    Ranger_Controller::RemapRefs(remap);
    remap(baronbunny, ArrowsinAir);
}

// The decoy carries the hero's tag, so foes that look for heroes find it.
void Amber::ThrowBunny() {
    玩家主要代码* body = Body();
    sky::SceneObject* source = baronbunny.Get();
    if (!body || !source) return;
    sky::SceneObject* decoy = sky::Instantiate(*source, body->transform()->position());
    if (auto* summon = decoy->GetComponent<Summons>()) summon->direction = body->direction;
    // Equal speeds give a 45 degree launch: a direction of -1 yields {-5, 5}.
    if (auto* rb = decoy->GetComponent<sky::RigidBody2D>()) rb->SetVelocity({body->direction * kThrowSpeed, kThrowSpeed});
    decoy->SetTag(gameObject()->tag());
}

void Amber::ArrowCascade() {
    玩家主要代码* body = Body();
    sky::SceneObject* source = ArrowsinAir.Get();
    if (!body || !source) return;
    sky::SceneObject* rain = sky::Instantiate(*source, body->transform()->position());
    auto* flight = rain->GetComponent<射弹移动轨迹>();
    if (!flight) return;
    // ATKpercent is in hundredths, so 200 ATK at 150 percent passes 300.
    flight->setattribute(body->ATK() * body->ATKpercent / 100, body->Enemy, gameObject()->name(), gameObject());
    flight->setstatus(kRainTag, 0, kRainKnockback, body->direction, body->currentElement);
    flight->direction = {body->direction, 0};
}
