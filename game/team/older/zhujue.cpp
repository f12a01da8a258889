// ZhuJue: the chosen element, the sword blades and the blade material.
#include "game/team/older/zhujue.h"

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/older/player_main_code.h"

namespace {
constexpr const char* kBladeTag = "MagicBullet";
constexpr float kBladeSpeed = 80, kBladeKnockback = 10;
constexpr int kElementKinds = 8;  // 无 and the seven elements
constexpr float kColorValue = 0.6f;
}  // namespace

SKY_DEFINE_METHODS(ZhuJue, Melee_Controller, SKY_METHOD(ZhuJue, StartAttacking), SKY_METHOD(ZhuJue, KeeepAttacking),
                   SKY_METHOD(ZhuJue, Enchantment))

ZhuJue::ZhuJue() = default;
ZhuJue::~ZhuJue() = default;

void ZhuJue::RemapRefs(sky::RefRemap& remap) {
    Melee_Controller::RemapRefs(remap);
    remap(blade);
}

// Looks the body up on the same object when it is not yet known, so SetElementEnchantment and
// TryParryIncomingAttack can find it themselves.
bool ZhuJue::FindBody() {
    if (!maincode) maincode = gameObject()->GetComponent<玩家主要代码>();
    return maincode.Get() != nullptr;
}

void ZhuJue::FirstFrameStep() {
    Melee_Controller::FirstFrameStep();
    玩家主要代码* body = Body();
    if (!body) return;
    // The handler captures this, so DestroyedStep must disconnect it. Each attack of the body puts
    // the chosen element back before the hit areas are used by later code.
    m_attackToken = body->OnAttack.Connect(this, [this](Mainbehavier* actor) { ApplySelectedElement(actor); });
    m_subscribed = true;
    // Covers an element chosen before the subscription existed; with none chosen it does nothing.
    ApplySelectedElement(body);
}

void ZhuJue::DestroyedStep() {
    if (m_subscribed)
        if (玩家主要代码* body = Body()) body->OnAttack.Disconnect(m_attackToken);
    m_subscribed = false;
    bladeTintMaterial.reset();
}

// A pose cut short by disabling leaves the hero without control.
void ZhuJue::DisabledStep() {
    // Passing false still gives back the animator speed and ends the invincibility that the parry
    // set.
    if (IsParryRecovering()) FinishParryRecovery(false);
}

// The melee driver stands still during the pose, so input cannot start an attack from it.
void ZhuJue::FrameStep() {
    if (IsParryRecovering()) return;
    Melee_Controller::FrameStep();
}

// The first apply also covers the early return during the pose. The second puts the chosen element
// back after the driver and the blade timer have run, so it is what holds when the step ends.
void ZhuJue::PhysicsStep() {
    ApplySelectedElement(Body());
    if (IsParryRecovering()) {
        AdvanceParryRecovery();
        return;
    }
    Melee_Controller::PhysicsStep();
    TickSwordBlades();
    ApplySelectedElement(Body());
}

// While blades last, a hero without a chosen element flickers through them all.
void ZhuJue::TickSwordBlades() {
    玩家主要代码* body = Body();
    if (!body || swordbladetime <= 0) return;
    swordbladetime -= sky::Time::FixedDeltaTime();
    if (!hasSelectedElement) body->currentElement = Mainbehavier::getelement(sky::Random::Range(0, kElementKinds));
    // Runs after the random pick, so the last flicker does not stick: the element returns to 无
    // unless the weapon is enchanted. A chosen element sets weaponenchant and therefore stays.
    if (swordbladetime <= 0 && !body->weaponenchant) body->currentElement = Element::无;
}

// Accepts the values from 火 to 草 and refuses 无 or anything outside, changing nothing in that case.
// hasSelectedElement must be set before the apply, which returns at once without it.
bool ZhuJue::SetElementEnchantment(Element element) {
    const int e = static_cast<int>(element);
    if (e < static_cast<int>(Element::火) || e > static_cast<int>(Element::草)) return false;
    if (!FindBody()) return false;
    hasSelectedElement = true;
    selectedElement = element;
    ApplySelectedElement(Body());
    return true;
}

// Safe to repeat, and it is called on every physics step. weaponenchant keeps TickSwordBlades from
// resetting the element. An actor that is not the player body gets the element and the paint but
// no hit-area update.
void ZhuJue::ApplySelectedElement(Mainbehavier* actor) {
    if (!hasSelectedElement || !actor) return;
    actor->weaponenchant = true;
    actor->currentElement = selectedElement;
    if (auto* body = dynamic_cast<玩家主要代码*>(actor))
        for (auto& ref : body->attackarea)
            if (attackarea* area = ref.Get()) {
                // The hit area holds the element twice, in its attack data and in its own field;
                // both are written so they agree.
                area->data.selfelement = selectedElement;
                area->Aelement = selectedElement;
            }
    PaintBlades(*actor);
    // Written after PaintBlades, which compares it with the new element to see whether the colour
    // changed.
    lastBladeElement = static_cast<int>(selectedElement);
}

// With a glow material all blades share one instance, and a single write to its _Color tints them
// together. Without one, the actor's own blade colouring is used, and only when the element
// changed.
void ZhuJue::PaintBlades(Mainbehavier& actor) {
    const std::shared_ptr<sky::Material> glow = GetBladeTintMaterial();
    const sky::Color colour = Mainbehavier::getcolorcode(selectedElement);
    const bool changed = lastBladeElement != static_cast<int>(selectedElement);
    if (!glow && changed) actor.setBladeColor();
    for (const auto& ref : actor.attackanim) {
        sky::SceneObject* o = ref.Get();
        auto* r = o ? o->GetComponent<sky::SpriteRenderer>() : nullptr;
        if (!r) continue;
        if (glow) {
            // Assigned once per renderer, since this runs every step. The white renderer colour
            // leaves the tint to the material.
            if (r->sharedMaterial() != glow) {
                r->SetSharedMaterial(glow);
                r->color = {1, 1, 1, 1};
            }
            continue;
        }
        if (changed && r->material() && r->material()->HasProperty("_ColorValue"))
            r->material()->SetFloat("_ColorValue", kColorValue);
    }
    if (glow && !(glow->GetColor("_Color") == colour)) glow->SetColor("_Color", colour);
}

// Made once: a copy of the authored material, else a material of its own on
// the glow program, the unlit sprite program or the default one, in that order.
std::shared_ptr<sky::Material> ZhuJue::GetBladeTintMaterial() {
    // A failed search is not remembered, so a later call tries again.
    if (bladeTintMaterial) return bladeTintMaterial;
    if (sky::Resources::IsRegistered<sky::Material>(kBladeMaterialResource))
        if (auto authored = sky::Resources::Load<sky::Material>(kBladeMaterialResource)) {
            // The copy keeps the colour writes in PaintBlades away from the loaded asset, which
            // others may share.
            bladeTintMaterial = std::make_shared<sky::Material>(*authored);
            bladeTintMaterial->SetName(kBladeMaterialCopyName);
            return bladeTintMaterial;
        }
    for (const char* program : {kBladeShader, sky::shaders::kUnlitSprite, sky::shaders::kDefaultSprite})
        if (auto shader = sky::Shader::Find(program)) {
            bladeTintMaterial = sky::Material::Create(shader, kBladeMaterialRuntimeName);
            return bladeTintMaterial;
        }
    return nullptr;
}

void ZhuJue::StartAttacking() { AttackEffect(); }
void ZhuJue::KeeepAttacking() { AttackEffect(); }
// Restarts the time instead of adding to it: with 4 seconds left it becomes 10, not 14.
void ZhuJue::Enchantment() { swordbladetime = kBladeSeconds; }

// Spawns one blade per clip event while the enchantment lasts. Its damage is half the swing's: ATK
// 200 at ATKpercent 150 gives 200 * 75 / 100 = 150. The apply comes first because the projectile
// copies currentElement below.
void ZhuJue::AttackEffect() {
    玩家主要代码* body = Body();
    ApplySelectedElement(body);
    sky::SceneObject* source = blade.Get();
    if (!body || swordbladetime <= 0 || !source) return;
    sky::SceneObject* copy = sky::Instantiate(*source, body->transform()->position());
    auto* flight = copy->GetComponent<射弹移动轨迹>();
    auto* look = copy->GetComponent<sky::SpriteRenderer>();
    if (look && bladesprite) look->SetSprite(bladesprite);
    if (flight) {
        flight->setattribute(body->ATK() * (body->ATKpercent * 0.5f) / 100, "enemy", body->gameObject());
        flight->setstatus(kBladeTag, kBladeSpeed, kBladeKnockback, body->direction, body->currentElement);
        // The blade flies level in the facing direction; unlike the hit itself, no target is
        // looked up.
        flight->angle = body->direction > 0 ? 0.0f : 180.0f;
        flight->FaceAtAngle(flight->angle);
    }
    if (!look) return;
    if (std::shared_ptr<sky::Material> glow = GetBladeTintMaterial()) {
        // This is the same instance the hero's blades use, so a later change of element also
        // recolours projectiles still in flight.
        look->SetSharedMaterial(glow);
        look->color = {1, 1, 1, 1};
    } else {
        look->color = Mainbehavier::getcolorcode(body->currentElement);
    }
}
