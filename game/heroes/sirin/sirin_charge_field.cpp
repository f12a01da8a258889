// SirinChargeField: spawning on the ground, the reveal material, drawing the
// field and its needles, the progress and the smoothstep fold.
#include "game/heroes/sirin/sirin_charge_field.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/sirin/sirin_shaders.h"

// Places a charge marker on the ground below a target and animates it by a shader value and two
// needle sprites. Spawn builds the object with its three renderers, then SetProgress turns a
// charge of 0 to 1 into a revealed half width. Close only starts a fold, which FrameStep carries
// on by scaled copies of the last width until the object destroys itself. Opening and closing both
// go through Draw, which does all the placing, and once the fold has begun SetProgress no longer
// has an effect.
void SirinChargeField::RemapRefs(sky::RefRemap& remap) { remap(center, left, right); }

SirinChargeField* SirinChargeField::Spawn(sky::Vec3 target, const sky::SpritePtr& fieldSprite,
                                          const sky::SpritePtr& needleSprite, float halfWidth, float heightScale) {
    // The ray starts 1 above the target and runs 30 down, so ground up to 29 below the target is
    // found. With no hit the field stays at the target's own height.
    const sky::Vec2 from{target.x, target.y + kGroundProbeHeight};
    const sky::RaycastHit2D hit = sky::Physics2D::Raycast(
        from, {0, -1}, kGroundProbeLength, sky::QueryFilter::Layers(sky::Layers::Mask({"Ground", "Building"})));
    const float y = hit ? hit.point.y : target.y;
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    o->transform()->SetPosition({target.x, y, target.z});
    auto* field = o->AddComponent<SirinChargeField>();
    field->halfWidth = halfWidth;
    field->heightScale = heightScale;
    field->center = field->CreateSprite("领域提示", fieldSprite, 1);
    field->MakeRevealMaterial(fieldSprite);
    field->left = field->CreateSprite("左针", needleSprite, 2);
    field->right = field->CreateSprite("右针", needleSprite, 2);
    if (sky::SpriteRenderer* r = field->right.Get()) r->flipX = true;
    // Draw reads the renderers and the material, so it comes last. At width 0 the field sprite is
    // disabled while the needles already stand at the full half width.
    field->Draw(0, halfWidth);
    return field;
}

sky::SpriteRenderer* SirinChargeField::CreateSprite(const std::string& label, const sky::SpritePtr& sprite, int order) {
    sky::SceneObject* child = sky::SceneObject::Create(label, transform());
    auto* r = child->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

// The program gets the sprite's own span of the atlas, so a packed sprite
// widens from its own centre.
void SirinChargeField::MakeRevealMaterial(const sky::SpritePtr& fieldSprite) {
    sirin_shaders::Register();
    sky::ShaderPtr shader = sky::Shader::Find(sirin_shaders::kChargeReveal);
    sky::SpriteRenderer* r = center.Get();
    // Without a shader the material stays null and Draw skips the reveal, so the whole sprite
    // shows as soon as the width is above 0.
    if (!shader || !r || !fieldSprite) return;
    // The limits start crossed so that the first vertex replaces them. A sprite spanning 0.25 to
    // 0.5 gives a centre of 0.375 and a half width of 0.125.
    float umax = 0, umin = 1;
    for (const sky::Vec2& uv : fieldSprite->uv()) {
        umax = std::max(umax, uv.x);
        umin = std::min(umin, uv.x);
    }
    revealMaterial = sky::Material::Create(shader, "SirinChargeReveal");
    revealMaterial->SetFloat("_CenterX", (umax + umin) * 0.5f);
    revealMaterial->SetFloat("_HalfWidth", std::max((umax - umin) * 0.5f, 0.0001f));
    revealMaterial->SetFloat("_Reveal", 0);
    r->SetSharedMaterial(revealMaterial);
}

void SirinChargeField::Draw(float indicatorHalfWidth, float needleDistance) {
    if (sky::SpriteRenderer* c = center.Get()) {
        if (c->enabled() != (indicatorHalfWidth > 0)) c->SetEnabled(indicatorHalfWidth > 0);
        if (revealMaterial)
            revealMaterial->SetFloat("_Reveal", std::clamp(indicatorHalfWidth / std::max(halfWidth, 1e-4f), 0.0f, 1.0f));
        if (const sky::SpritePtr& s = c->sprite()) {
            const sky::Bounds b = s->bounds();
            // The sprite is stretched to span the full field whatever its own size: a half width
            // of 3 and a sprite 4 wide give 6 / 4 = 1.5. The charge changes only the reveal, not
            // this scale.
            const float sx = 2 * halfWidth / std::max(2 * b.extents.x, 1e-4f);
            c->transform()->SetLocalScale({sx, heightScale, 1});
            // Cancels the sprite's own centre offset sideways and lifts its bottom edge to the
            // object's origin, which lies on the ground.
            c->transform()->SetLocalPosition({sx * -b.center.x, heightScale * -(b.center.y - b.extents.y), 0});
        }
    }
    const float h = heightScale * 0.85f;
    for (sky::SpriteRenderer* needle : {left.Get(), right.Get()}) {
        if (!needle || !needle->sprite()) continue;
        const sky::Bounds n = needle->sprite()->bounds();
        // Both needles use the same sprite, but the right one is flipped, so its centre offset
        // counts with the opposite sign. Each needle's centre thus lands exactly needleDistance
        // from the middle.
        const float x = needle == left.Get() ? -needleDistance - n.center.x * h : n.center.x * h + needleDistance;
        needle->transform()->SetLocalScale({h, h, 1});
        needle->transform()->SetLocalPosition({x, h * -(n.center.y - n.extents.y), 0});
    }
}

void SirinChargeField::SetProgress(float progress) {
    if (IsClosing()) return;
    width = std::clamp(progress, 0.0f, 1.0f) * halfWidth;
    Draw(width, halfWidth);
}

void SirinChargeField::Close() {
    if (IsClosing()) return;
    // Zero is what makes IsClosing true. A second Close returns above and cannot restart the fold.
    closingTime = 0;
    widthBeforeClose = width;
}

void SirinChargeField::FrameStep() {
    if (!IsClosing()) return;
    closingTime += sky::Time::DeltaTime();
    const float t = std::clamp(closingTime / kCloseSeconds, 0.0f, 1.0f);
    // k falls from 1 to 0: halfway, at 0.1 s, it is 1 - (0.75 - 0.25) = 0.5, so a width of 1.5 is
    // drawn as 0.75. At t = 1 it is exactly 0, which ends the object below.
    const float k = 1 - (3 * t * t - 2 * t * t * t);
    Draw(widthBeforeClose * k, halfWidth * k);
    if (k <= 0) sky::Destroy(gameObject());
}

void SirinChargeField::DestroyedStep() { revealMaterial.reset(); }
