/*
 * Registers the sword hero: her roster entry, the templates for her blast, flying sword, blade,
 * display sword and widget, and the hero body. DuzBody describes that body and names AddDuzKit as
 * the step that adds the duz component and fills it with art, sounds, effects and the other
 * templates. Those are fetched by name, so RegisterDuzContent lists them ahead of the hero. Each
 * builder draws its own art set, while the sword trails and both streams share one light material.
 */
#include "content/heroes/duz_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/duz_art.h"
#include "content/heroes/duz_moves.h"
#include "content/heroes/hero_body.h"
#include "content/ui/hud_box.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/heroes/duz/duz.h"
#include "game/heroes/duz/sword_qi_effect.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kEntityLayer = "Entity";
constexpr int kEffectOrder = 5;          // swords, blades and effects draw over the hero
constexpr float kBlastSeconds = 0.6f;    // the blast stays this long, hitting every 0.25 s
// An upper limit on the blade's life, so that one that meets nothing still goes away.
constexpr float kBladeSafetySeconds = 4;
constexpr int kPipCount = 6;

// Shared by every sword trail and stream of the hero: fading one fades them all.
const sky::MaterialPtr& SwordLightMaterial() {
    // A static local is built on the first call and then kept, so every caller receives the same
    // material.
    static const sky::MaterialPtr material = [] {
        // A tinted shader: the colour, and the streams' fading alpha, reach the strips.
        auto m = sky::Material::Create(sky::shaders::kUnlitParticle, "duz.SwordLight");
        m->SetColor("_Color", {0.7f, 0.9f, 1, 0.8f});
        return m;
    }();
    return material;
}

// Returns the renderer so that callers can tint it; the blast, for one, lowers its alpha to 0.85.
sky::SpriteRenderer* EffectSprite(sky::SceneObject& o, const sky::SpritePtr& sprite, int order = kEffectOrder) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(kEntityLayer);
    r->sortingOrder = order;
    return r;
}

// As a trigger the circle reports overlaps without pushing anything. The caller gets the pointer
// because the projectile component needs this very collider.
sky::CircleCollider2D* TriggerCircle(sky::SceneObject& o, float radius) {
    auto* c = o.AddComponent<sky::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    return c;
}

void BuildBlast(sky::SceneObject& root) {
    root.SetName(kDuzBlastTemplate);
    EffectSprite(root, DrawDuzArt().blast)->color = {1, 1, 1, 0.85f};
    auto* circle = TriggerCircle(root, 1.6f);
    // Zero gravity scale keeps the blast from falling.
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* blast = root.AddComponent<射弹移动轨迹>();
    blast->smallcircle = circle;
    blast->Attackcd = 0.25f;
    root.AddComponent<ProjectileLifetime>()->seconds = kBlastSeconds;
}

void BuildSword(sky::SceneObject& root) {
    root.SetName(kDuzSwordTemplate);
    EffectSprite(root, DrawDuzArt().sword);
    auto* box = root.AddComponent<sky::BoxCollider2D>();
    box->SetSize({0.9f, 0.25f});
    box->SetIsTrigger(true);
    // Turns the layer index into a mask with a single bit: index 3, for instance, would give 8.
    root.AddComponent<飞剑射弹>()->bulletGround = 1u << kHeroGroundLayer;
}

// The display sword of the transformation's end: a sword and nothing that hits.
void BuildDisplaySword(sky::SceneObject& root) {
    root.SetName(kDuzDisplaySwordTemplate);
    // One step above the other effects, so it stays visible when they overlap.
    EffectSprite(root, DrawDuzArt().displaySword, kEffectOrder + 1);
}

void BuildBlade(sky::SceneObject& root) {
    root.SetName(kDuzBladeTemplate);
    EffectSprite(root, DrawDuzArt().blade);
    auto* circle = TriggerCircle(root, 0.4f);
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* flight = root.AddComponent<射弹移动轨迹>();
    flight->smallcircle = circle;
    flight->hitnum = 2;
    root.AddComponent<ProjectileLifetime>()->seconds = kBladeSafetySeconds;
}

// A sword-flow stream, right- or left-facing: swords of light flying off the
// sword path with trails.
sky::SceneObject* BuildStream(sky::Transform* parent, const char* name, float angle, const DuzArt& art) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    ps->texture = art.streamSword->texture();
    // The stream's own tinted material: its property block's "_Color" fades the swords.
    ps->SetSharedMaterial(sky::Material::Create(sky::shaders::kUnlitParticle, std::string(name) + ".Swords"));
    ps->SetSortingLayerName(kEntityLayer);
    ps->sortingOrder = kEffectOrder + 1;
    auto* stream = o->AddComponent<叶瞬光剑气特效>();
    stream->travelAngle = angle;
    stream->trailMaterial = SwordLightMaterial();
    stream->ps = ps;
    // Goes last, once the angle, trail material and particle system are set.
    stream->ApplySettings();
    return o;
}

// A small effect the clips play: a ring of sword light that fades with its copy.
sky::SceneObject* BuildSlashFx(sky::Transform* parent, const char* name, const sky::SpritePtr& sprite, sky::Vec2 at,
                               float scale) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    // The offset is local to the shelf under the hero, so it is measured from her and not from the
    // world.
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    o->transform()->SetLocalScale({scale, scale, 1});
    EffectSprite(*o, sprite, kEffectOrder + 2)->color = {1, 1, 1, 0.8f};
    return o;
}

// The effects are kept as inactive children of the hero, copied when played.
void AddEffects(sky::SceneObject& hero, duz& kit, const DuzArt& art) {
    // Groups all effects under one child, so that a single switch at the end can hide them
    // together.
    sky::SceneObject* shelf = sky::SceneObject::Create("Effects", hero.transform());
    const struct {
        const char* name;
        const sky::SpritePtr* sprite;
        sky::Vec2 at;
        float scale;
    } rings[] = {{"Cut", &art.slash, {1.2f, 0.2f}, 0.9f},     {"Throw", &art.slash, {1.4f, 0.6f}, 0.7f},
                 {"Impact", &art.blast, {0.8f, -0.8f}, 1.0f}, {"FenShui3", &art.blast, {0, 0}, 1.6f},
                 {"Lunge", &art.slash, {1.6f, 0}, 1.2f},      {"ParrySpark", &art.slash, {0.6f, 0.4f}, 0.6f},
                 {"Rising", &art.slash, {0.8f, 1.2f}, 1.0f}};
    kit.Effects.clear();
    // The push order fixes the indices: Cut is 0, Rising is 6, and the right and left streams
    // follow as 7 and 8. Inserting a ring in the middle shifts everything after it.
    for (const auto& r : rings) kit.Effects.push_back(BuildSlashFx(shelf->transform(), r.name, *r.sprite, r.at, r.scale));
    kit.Effects.push_back(BuildStream(shelf->transform(), "SwordFlowRight", 0, art));
    kit.Effects.push_back(BuildStream(shelf->transform(), "SwordFlowLeft", 180, art));
    // Only the shelf is switched off, after all effects are built; their own active flags are left
    // alone.
    shelf->SetActive(false);
}

// The widget: child 0 a frame, child 1 the six pips, child 2 the transform-energy slider.
void BuildWidget(sky::SceneObject& root) {
    root.SetName(kDuzWidgetTemplate);
    auto* rect = root.AddComponent<sky::RectTransform>();
    // Anchors and pivot all sit at the bottom left, so the position below is the gap from the
    // parent's corner to the widget's own corner.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({86, 22});
    rect->SetAnchoredPosition({8, 24});
    auto* frame = HudBox("Frame", root.transform(), {0, 0}, {86, 22}, {0, 0})->gameObject()->AddComponent<sky::Image>();
    frame->color = {0.05f, 0.07f, 0.12f, 0.75f};
    // None of the widget's images takes raycasts, so it does not catch clicks meant for what lies
    // beneath.
    frame->raycastTarget = false;
    sky::RectTransform* pips = HudBox("Pips", root.transform(), {0, 1}, {84, 12}, {1, -1});
    const DuzArt art = DrawDuzArt();
    for (int i = 0; i < kPipCount; ++i) {
        // Pips are 11 wide and 14 apart, which leaves a gap of 3. The sixth spans 72 to 83 and
        // still fits the 84 wide row; a seventh would not.
        auto* pip = HudBox("Pip" + std::to_string(i), pips->transform(), {0, 0.5f}, {11, 11}, {2.0f + 14.0f * i, 0})
                        ->gameObject()
                        ->AddComponent<sky::Image>();
        pip->sprite = art.pipEmpty;
        pip->raycastTarget = false;
    }
    sky::RectTransform* bar = HudBox("Slider", root.transform(), {0, 0}, {80, 4}, {3, 3});
    auto* back = bar->gameObject()->AddComponent<sky::Image>();
    back->color = {0.1f, 0.12f, 0.2f, 1};
    back->raycastTarget = false;
    sky::RectTransform* fill = HudBox("Fill", bar->transform(), {0, 0}, {80, 4}, {0, 0});
    // Stretches the fill over the whole bar. The zero offsets below replace the fixed size given
    // to HudBox, so the fill follows its anchors alone.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({0, 0});
    fill->SetOffsetMax({0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<sky::Image>();
    fillImage->color = {0.45f, 0.85f, 1, 1};
    fillImage->raycastTarget = false;
    auto* slider = bar->gameObject()->AddComponent<sky::Slider>();
    slider->fillRect = fill;
    // Sets the empty starting value without raising a change event.
    slider->SetValueWithoutNotify(0);
}

// Fits the kit onto a hero body that already exists. The roster info and the sprite library are
// filled in only if the body has the matching component. The templates used here are looked up by
// name, so they must be registered by the time this runs.
void AddDuzKit(sky::SceneObject& hero) {
    const DuzArt art = DrawDuzArt();
    if (auto* body = hero.GetComponent<Controlable>()) body->Info = sky::Resources::Load<HeroInfo>(kDuzInfoPath);
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.normal);
    // Two empty children that only mark positions relative to the hero, under the names that duz
    // declares.
    sky::SceneObject::Create(duz::kSwordPathChild, hero.transform())->transform()->SetLocalPosition({1, 1, 0});
    sky::SceneObject::Create(duz::kUpperBodyChild, hero.transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    hero.AddComponent<HeroSwingTuning>();
    auto* kit = hero.AddComponent<duz>();
    kit->Normal = art.normal;
    kit->Transformation = art.transformed;
    kit->ResourcePrefab = sky::Templates::Get(kDuzWidgetTemplate);
    kit->Resource1 = art.pipFull;
    kit->Resource2 = art.pipEmpty;
    // The clone is the template itself; the kit keeps it unremapped, so copies
    // made from a live hero are fresh heroes too.
    kit->Cloneprefab = &hero;
    // Order matters, as the list is read by index: the blast is 0 and the flying sword is 1.
    kit->bladeScript = {sky::Templates::Get(kDuzBlastTemplate), sky::Templates::Get(kDuzSwordTemplate)};
    kit->blade = sky::Templates::Get(kDuzBladeTemplate);
    kit->transformEndSwordPrefab = sky::Templates::Get(kDuzDisplaySwordTemplate);
    // The first phase of the ultimate closes in to 0.7 of the resting size.
    kit->ult1FinalCameraMultiplier = 0.7f;
    kit->bladesprite = art.blade;
    kit->swordTrailMaterial = SwordLightMaterial();
    // The list must have its full size before the indexed writes below; a slot that is not written
    // keeps its default value.
    kit->SoundEffects.resize(kDuzSoundCount);
    kit->SoundEffects[kDuzSwingSound] = NormalSwingSounds().front();
    kit->SoundEffects[kDuzHeavySound] = HeavySwingSounds().front();
    kit->SoundEffects[kDuzHitSound] = HitSounds().front();
    // Takes the last hit sound where the hit itself takes the first, so the two differ once the
    // set holds more than one. front and back both need a set that is not empty.
    kit->SoundEffects[kDuzParrySound] = HitSounds().back();
    AddEffects(hero, *kit, art);
}

HeroBodyDesc DuzBody() {
    HeroBodyDesc desc;
    desc.name = kDuzTemplate;
    desc.element = Mainbehavier::Element::无;
    desc.maxHealth = 1000;
    desc.baseATK = 105;
    desc.speed = 13;
    desc.sortingLayer = kEntityLayer;
    // Coat, trim, blade and hair, the same values as the kNormal palette of the drawn figure. The
    // transformed look below repeats kMingxin in the same way, so recolouring the hero means
    // editing both places.
    desc.look = {{48, 62, 110, 255}, {220, 225, 240, 255}, {190, 235, 255, 255}, {30, 30, 44, 255}};
    desc.transformedLook = {{235, 235, 245, 255}, {110, 200, 255, 255}, {255, 250, 200, 255}, {200, 225, 255, 255}};
    desc.hitVolumes = {{{1.2f, 0}, 1.2f}, {{2.4f, 0}, 0.9f}};
    desc.states = DuzStates();
    for (HeroStateDesc& state : desc.states) state.frames = {state.name};  // each state shows its own drawn pose
    // Only stored here; the kit is added when the body is built.
    desc.addKit = AddDuzKit;
    return desc;
}

std::shared_ptr<HeroInfo> DuzInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kDuzTemplate;
    info->Id = kDuzTemplate;
    info->hero = kDuzTemplate;
    // Draws a complete art set and keeps just the idle sprite.
    info->sprite = DrawDuzArt().portrait;
    info->energyBarSpriteIndex = 0;
    // These texts are shown to the player and repeat rule numbers by hand, such as 40 energy for
    // one pip or 20 seconds of the form. Nothing links them to the kit, so a change of balance has
    // to be written here as well.
    info->skills = {
        {"普攻", "叶瞬光剑式", nullptr,
         "三段斩击、上挑与下劈；第二段放出剑气流，第三段召唤身后飞剑齐射，上挑时飞剑自地面涌出。每段积攒剑势能量，满 40 获得一格剑势。"},
        {"技能", "瞬光分影", nullptr,
         "能量 30 以上：三段冲刺后隐身，五道分身环绕抛出飞剑，最后现身斩出剑气爆发，获得一格剑势。能量不足时化为反击架势，受击时于敌人处爆发并后撤。"},
        {"大招", "明心", nullptr,
         "消耗 3000 点大招能量进入明心形态并升起三环悬浮飞剑；再次按下释放三段终结技。剑势满六格时长按普攻亦可变身，形态持续 20 秒。"},
    };
    info->levelEffects = {
        {1, 100, "上场时剑势全满。"},
        {2, 150, "贯志上限提升至 6 层，每消耗一格剑势获得等量贯志。"},
        {3, 200, "变身结束时恢复 20% 最大生命。"},
        {4, 300, "招架成功与技能闪避各获得一层贯志。"},
        {5, 400, "每消耗一格剑势发射一道追踪飞刃。"},
        {6, 600, "获得明灯愿力：上场 +2，变身 +1，满 3 层时以明灯终结技收尾。"},
    };
    return info;
}

}  // namespace

void RegisterDuzContent() {
    // Passes the function itself, not its result, so the roster entry is made by whoever calls it.
    sky::Resources::Register<HeroInfo>(kDuzInfoPath, DuzInfo, kDuzTemplate);
    sky::Templates::Register(kDuzBlastTemplate, BuildBlast);
    sky::Templates::Register(kDuzSwordTemplate, BuildSword);
    sky::Templates::Register(kDuzBladeTemplate, BuildBlade);
    sky::Templates::Register(kDuzDisplaySwordTemplate, BuildDisplaySword);
    sky::Templates::Register(kDuzWidgetTemplate, BuildWidget);
    // Comes last, so that every name AddDuzKit asks for is already known, whenever the hero gets
    // built.
    RegisterHeroTemplate(DuzBody());
}

}  // namespace content
