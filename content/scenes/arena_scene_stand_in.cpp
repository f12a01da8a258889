// The stand-in hero: when no hero of the roster exists, the arena still
// plays with a plain swordsman that walks, jumps and strikes what is in
// front of it, driven by the same key bindings as every hero.
#include <cmath>

#include "content/scenes/arena_scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/render/simple_flash.h"
#include "game/team/player_key_bindings.h"

namespace content::arena {

namespace {

using Action = PlayerKeyBindings::Action;

// Turns key presses into motion and strikes each frame. Beyond its tuning values it keeps just the
// strike timer; health, facing, ground mask and foe tag are read from the Mainbehavier on the same
// object. A frame without that body, or without its rigid body, does nothing.
class ArenaStandIn final : public sky::Behaviour {
public:
    SKY_COMPONENT(ArenaStandIn)
    float walkSpeed = 7;
    float jumpSpeed = 20;
    float reach = 2.2f;
    float damagePercent = 120;
    float strikeInterval = 0.3f;

    void FirstFrameStep() override {
        if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->ShowHealthBar();
    }
    void FrameStep() override {
        auto* body = gameObject()->GetComponent<Mainbehavier>();
        sky::RigidBody2D* rb = body ? body->rb.Get() : nullptr;
        // A fallen hero stops taking input here; its velocity is left as it was.
        if (!body || !rb || body->health <= 0) return;
        float h = PlayerKeyBindings::GetHorizontal();
        // With no direction held the last facing stays, so a strike from standing still goes the
        // way the hero last walked.
        if (h != 0) body->direction = h > 0 ? 1.0f : -1.0f;
        if (auto* sr = gameObject()->GetComponent<sky::SpriteRenderer>()) sr->flipX = body->direction < 0;
        sky::Vec2 v = rb->velocity();
        // The horizontal speed is rewritten each frame, so Force has to be added here or the walk
        // speed would wipe it out. v.y keeps the body's own value, so a fall goes on undisturbed.
        v.x = h * walkSpeed + body->Force;
        const sky::Collider2D* feet = body->coll.Get();
        // The jump replaces the vertical speed instead of adding to it, so each one starts at
        // jumpSpeed.
        if (PlayerKeyBindings::GetKeyDown(Action::Jump) && feet && feet->IsTouchingLayers(body->ground)) v.y = jumpSpeed;
        rb->SetVelocity(v);
        m_sinceStrike += sky::Time::DeltaTime();
        // A press that comes too early is dropped, not queued. The timer starts at 1, above the
        // 0.3 interval, so the first press strikes at once.
        if (PlayerKeyBindings::GetKeyDown(Action::Attack) && m_sinceStrike >= strikeInterval) Strike(*body);
    }

private:
    // One hit on every foe within reach in front of the hero.
    void Strike(Mainbehavier& body) {
        m_sinceStrike = 0;
        sky::Vec3 at = transform()->position();
        for (sky::SceneObject* foe : sky::FindAllWithTag(body.Enemy)) {
            auto* target = foe->GetComponent<Mainbehavier>();
            sky::Vec3 d = foe->transform()->position() - at;
            if (!target || target->health <= 0 || std::fabs(d.y) > 1.5f || std::fabs(d.x) > reach) continue;
            // The product is positive in front of the hero. Facing left (-1), a foe at d.x = -2
            // gives 2 and is hit; one at 0.2 gives -0.2 and still counts as overlapping; one at 1
            // gives -1 and is skipped.
            if (d.x * body.direction < -0.3f) continue;
            Attackdata hit;
            // damagePercent scales the attack value: an ATK of 50 at 120 percent gives 60.
            hit.setdata(body.ATK() * damagePercent / 100, 4, 2, body.direction, false, Mainbehavier::hitmode::q轻击,
                        Mainbehavier::Element::无);
            hit.setFrom(&body);
            target->gethit(hit);
        }
    }
    float m_sinceStrike = 1;
};

// A blue swordsman facing right, feet at the bottom.
sky::SpritePtr StandInFigure() {
    return PixelSprite({"...yyyy.....", "..yyyyyy....", "..ssbsbs....", "..ssssss...w", "...bbbb...w.",
                        ".bbBBBBbb.w..", "bb.BBBB.bw...", "bb.BBBB.b....", "...BBBB......", "...kk.kk.....",
                        "...kk.kk.....", "..kkk.kkk...."},
                       {{'y', {250, 210, 90, 255}},
                        {'s', {250, 214, 180, 255}},
                        {'b', {60, 110, 220, 255}},
                        {'B', {40, 70, 160, 255}},
                        {'k', {40, 40, 56, 255}},
                        {'w', {220, 230, 255, 255}}},
                       {0.5f, 0.5f}, 6, "ArenaStandIn");
}

}  // namespace

sky::SceneObject* BuildStandInHero(sky::Vec3 at) {
    auto* o = sky::SceneObject::Create("替身");
    o->SetTag("Player");
    o->transform()->SetPosition(at);
    o->AddComponent<sky::SpriteRenderer>()->SetSprite(StandInFigure());
    o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    o->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    o->AddComponent<SimpleFlash>();
    auto* body = o->AddComponent<Mainbehavier>();
    body->team = Mainbehavier::Team::Player;
    // Strike looks up its foes by this tag.
    body->Enemy = "enemy";
    body->MaxHealth = 3000;
    body->height = 1.3f;
    body->hb1 = sky::Templates::Get("HealthBar");
    o->AddComponent<ArenaStandIn>();
    return o;
}

}  // namespace content::arena
