/*
 * Turns a reaction's name into a scene object: it picks a template, builds a root at the chosen
 * place, hangs a copy beneath it and lets Bind settle what ends it. Position and scale sit on the
 * root while the copy stays at its origin, so an effect that follows a creature can move the root
 * without losing the library's scale. No state is kept between calls; manager and library are
 * looked up anew.
 */
#include "game/combat/element/element_reaction_fx.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_freeze_fx.h"
#include "game/combat/element/element_reaction_fx_player.h"
#include "game/combat/element/element_reaction_particle_fx.h"
#include "game/combat/element/element_reaction_visual.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/team/gamemanager.h"

namespace {
using Entry = ElementReactionFxLibrary::Entry;

// The actor's own manager wins. The tag search serves a missing actor or one without a manager,
// and may itself end in none.
gamemanager* ManagerFor(Mainbehavier* actor) {
    if (actor && actor->Gamemanager) return actor->Gamemanager.Get();
    sky::SceneObject* gc = sky::FindWithTag("GameController");
    return gc ? gc->GetComponent<gamemanager>() : nullptr;
}

// Index 0 doubles as "no template", so only slots 1 and 2 are ever read. With a list of two, "超载"
// finds slot 1 while "扩散" gets none.
sky::SceneObject* FallbackTemplate(const std::string& reaction, gamemanager* gm) {
    if (!gm) return nullptr;
    size_t index = reaction == "超载" ? 1 : reaction == "扩散" ? 2 : 0;
    if (index == 0 || gm->ElementReaction.size() <= index) return nullptr;
    return gm->ElementReaction[index].Get();
}
}  // namespace

ElementReactionFxLibrary* ElementReactionFx::Library(gamemanager* gm) {
    if (gm && gm->reactionEffectLibrary) return gm->reactionEffectLibrary.get();
    return sky::Resources::Load<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath).get();
}

sky::SceneObject* ElementReactionFx::Play(const std::string& reaction, sky::Vec3 position,
                                          Mainbehavier::Element element, Mainbehavier* actor) {
    gamemanager* gm = ManagerFor(actor);
    ElementReactionFxLibrary* library = Library(gm);
    const Entry* entry = library ? library->Find(reaction) : nullptr;
    sky::SceneObject* tmpl = entry ? entry->effect.Get() : FallbackTemplate(reaction, gm);
    if (!tmpl) {
        // The flash stands in only when the library has no entry; an entry with an empty effect
        // shows nothing.
        if (!entry) ElementReactionVisual::Play(position, Mainbehavier::getcolorcode(element), 1.0f);
        return nullptr;
    }
    sky::SceneObject* root = sky::SceneObject::Create("元素反应：" + reaction);
    // The ground search comes before the offset, so the offset counts from the floor found. In the
    // reverse order the search would overwrite the offset's height.
    if (entry && entry->snapToGround && actor) position = GroundUnder(*entry, position, *actor, gm);
    if (entry) position = position + entry->offset;
    root->transform()->SetPosition(position);
    float scale = entry ? std::max(0.01f, entry->scale) : 1.0f;
    root->transform()->SetLocalScale({scale, scale, scale});
    sky::SceneObject* copy = sky::Instantiate(*tmpl, root->transform(), false);
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(sky::Quat::Identity());
    Disarm(*copy);
    if (reaction == "扩散" || (entry && entry->tintWithElement)) Tint(*copy, Mainbehavier::getcolorcode(element));
    Bind(*copy, *root, actor, entry ? std::max(0.1f, entry->lifetime) : kFallbackLifetime);
    return root;
}

sky::Vec3 ElementReactionFx::GroundUnder(const Entry& entry, sky::Vec3 position, Mainbehavier& actor,
                                         gamemanager* gm) {
    sky::Collider2D* coll = actor.coll.Get();
    float startY = coll && coll->enabled() ? coll->bounds().min().y
                                           : actor.transform()->position().y + actor.pivotadjust;
    uint32_t mask = actor.ground | actor.building;
    if (!mask && gm && gm->colliders.size() > 2) mask = gm->colliders[2];
    position.y = startY;
    if (!mask) return position;
    float length = std::max(0.1f, entry.groundSearchDistance) + 0.15f;
    sky::RaycastHit2D hit = sky::Physics2D::Raycast({position.x, startY + 0.15f}, {0, -1}, length,
                                                    sky::QueryFilter::Layers(mask));
    if (hit) position.y = hit.point.y;
    return position;
}

// Neither the fallback templates nor the flash serve here: without an entry that has a persistent
// template there is no effect. The copy gets no root and no timer, so it stays until the target or
// the caller ends it.
sky::SceneObject* ElementReactionFx::AttachPersistent(const std::string& reaction, sky::Transform& target) {
    ElementReactionFxLibrary* library = Library(ManagerFor(nullptr));
    const Entry* entry = library ? library->Find(reaction) : nullptr;
    sky::SceneObject* tmpl = entry ? entry->persistent.Get() : nullptr;
    if (!tmpl) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*tmpl, &target, false);
    // The entry's scale never drops below 0.01, here as in Play: a zero would
    // leave the core wearing a look of no size.
    copy->transform()->SetLocalScale(copy->transform()->localScale() * std::max(0.01f, entry->scale));
    for (sky::Collider2D* c : copy->GetComponentsInChildren<sky::Collider2D>(true)) c->SetEnabled(false);
    return copy;
}

sky::SceneObject* ElementReactionFx::PlayElectroLink(Mainbehavier* owner, Mainbehavier* target) {
    if (!owner || !target || owner == target) return nullptr;
    sky::SceneObject* root = Play("感电", owner->transform()->position(), Mainbehavier::Element::雷, owner);
    if (root) 电磁::Link(*root, *owner->gameObject(), *target->gameObject());
    return root;
}

// Particles are bound before the ice is looked for, because the ice returns early and an effect
// with both needs both bound. A timed end is set only when nothing else ends the root; on a held
// burn it would cut the effect off while the creature still burns.
void ElementReactionFx::Bind(sky::SceneObject& copy, sky::SceneObject& root, Mainbehavier* actor, float lifetime) {
    auto* particles = copy.GetComponentInChildren<ElementReactionParticleFx>(true);
    if (particles) particles->Bind(actor, root.transform());
    // The ice and a burn's effect end themselves.
    if (auto* ice = copy.GetComponentInChildren<ElementFreezeFx>(true)) {
        ice->Bind(actor, root.transform());
        return;
    }
    if (!particles || !particles->holdWhileBurning) sky::Destroy(&root, lifetime);
}

// Ice decides alone when present. An effect with neither ice nor particles answers false for its
// whole life.
bool ElementReactionFx::IsReleased(sky::SceneObject& effect) {
    if (auto* ice = effect.GetComponentInChildren<ElementFreezeFx>(true)) return ice->IsReleased();
    auto* particles = effect.GetComponentInChildren<ElementReactionParticleFx>(true);
    return particles && particles->IsReleased();
}

void ElementReactionFx::Disarm(sky::SceneObject& copy) {
    // Inactive children are included, or a part switched on later would come up with its collider
    // still enabled.
    for (BulletCode* b : copy.GetComponentsInChildren<BulletCode>(true)) b->MakeVisualOnly();
    for (sky::Collider2D* c : copy.GetComponentsInChildren<sky::Collider2D>(true)) c->SetEnabled(false);
}

void ElementReactionFx::Tint(sky::SceneObject& copy, sky::Color color) {
    for (sky::SpriteRenderer* r : copy.GetComponentsInChildren<sky::SpriteRenderer>(true))
        r->color = sky::Color(color.r, color.g, color.b, r->color.a);
    // A player rewrites its sprites' colours each time it animates, so colouring the renderers
    // alone would be lost on its next step.
    for (ElementReactionFxPlayer* p : copy.GetComponentsInChildren<ElementReactionFxPlayer>(true))
        p->SetElementTint(color);
}
