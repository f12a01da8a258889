/*
 * Leaves a shard beside the reaction's position and hands its shield to whichever eligible
 * creature touches it first. Spawn builds the object and fills in its element, amount and side;
 * after that the frame step ages it and the trigger callback tries to collect it. Both stand still
 * while gameplay is paused or a panel locks input.
 */
#include "game/combat/element/element_crystal_pickup.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/element/element_reaction_visual.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/team_combat_context.h"

namespace {
bool Frozen() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
}  // namespace

ElementCrystalPickup* ElementCrystalPickup::Spawn(sky::Vec3 position, Mainbehavier* source, Element element,
                                                  float shieldAmount) {
    if (!source) return nullptr;
    sky::SceneObject* go = sky::SceneObject::Create(kObjectName);
    go->transform()->SetPosition(position + sky::Vec3{0.45f, 0.2f, 0});
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* shard = go->AddComponent<ElementCrystalPickup>();
    shard->element = element;
    shard->amount = shieldAmount;
    // The tag is copied, not the source, so the shard still knows its side after the source is
    // gone.
    shard->collectorTag = source->gameObject()->tag();
    ElementReactionVisual::MakeRenderer(*go, Mainbehavier::getcolorcode(element));
    auto* body = go->AddComponent<sky::RigidBody2D>();
    body->SetBodyType(sky::BodyType::Kinematic);
    body->SetGravityScale(0);
    auto* coll = go->AddComponent<sky::CircleCollider2D>();
    coll->SetRadius(0.8f);
    coll->SetIsTrigger(true);
    return shard;
}

void ElementCrystalPickup::FrameStep() {
    if (Frozen()) return;
    time += sky::Time::DeltaTime();
    if (time >= kLifetime) sky::Destroy(gameObject());
}

// Tested on every contact report, so a creature already standing inside when a pause ends can
// still collect.
void ElementCrystalPickup::TriggerStayed(sky::Collider2D& other) {
    if (consumed || Frozen()) return;
    auto* m = other.gameObject()->GetComponentInParent<Mainbehavier>();
    if (!m || m->health <= 0 || m->isdead || m->gameObject()->tag() != collectorTag) return;
    // Summoned birds are tagged like their summoner but must not collect shards.
    if (TeamCombatContext::IsSummonedBird && TeamCombatContext::IsSummonedBird(*m)) return;
    // Set before the shield is given, so a further contact with this shard returns early and
    // cannot grant a second one.
    consumed = true;
    m->AddCrystallizeShield(amount, element, kShieldDuration);
    ElementReactionVisual::Play(transform()->position(), Mainbehavier::getcolorcode(element), 0.5f);
    sky::Destroy(gameObject());
}
