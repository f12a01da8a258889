#include "game/combat/element/element_reaction_fx.h"

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/element_reaction_visual.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/team/gamemanager.h"

namespace {
gamemanager* ManagerFor(Mainbehavier* actor) {
    if (actor && actor->Gamemanager) return actor->Gamemanager.Get();
    sky::SceneObject* gc = sky::FindWithTag("GameController");
    return gc ? gc->GetComponent<gamemanager>() : nullptr;
}

sky::SceneObject* FallbackTemplate(const std::string& reaction, gamemanager* gm) {
    if (!gm) return nullptr;
    size_t index = reaction == "超载" ? 1 : reaction == "扩散" ? 2 : 0;
    if (index == 0 || gm->ElementReaction.size() <= index) return nullptr;
    return gm->ElementReaction[index].Get();
}
}  // namespace

sky::SceneObject* ElementReactionFx::Play(const std::string& reaction, sky::Vec3 position,
                                          Mainbehavier::Element element, Mainbehavier* actor) {
    sky::SceneObject* tmpl = FallbackTemplate(reaction, ManagerFor(actor));
    if (!tmpl) {
        ElementReactionVisual::Play(position, Mainbehavier::getcolorcode(element), 1.0f);
        return nullptr;
    }
    sky::SceneObject* root = sky::SceneObject::Create("元素反应：" + reaction);
    root->transform()->SetPosition(position);
    sky::SceneObject* copy = sky::Instantiate(*tmpl, root->transform(), false);
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(sky::Quat::Identity());
    Disarm(*copy);
    if (reaction == "扩散") Tint(*copy, Mainbehavier::getcolorcode(element));
    sky::Destroy(root, kFallbackLifetime);
    return root;
}

sky::SceneObject* ElementReactionFx::AttachPersistent(const std::string&, sky::Transform&) { return nullptr; }

void ElementReactionFx::Disarm(sky::SceneObject& copy) {
    for (BulletCode* b : copy.GetComponentsInChildren<BulletCode>(true)) b->MakeVisualOnly();
    for (sky::Collider2D* c : copy.GetComponentsInChildren<sky::Collider2D>(true)) c->SetEnabled(false);
}

void ElementReactionFx::Tint(sky::SceneObject& copy, sky::Color color) {
    for (sky::SpriteRenderer* r : copy.GetComponentsInChildren<sky::SpriteRenderer>(true))
        r->color = sky::Color(color.r, color.g, color.b, r->color.a);
}
