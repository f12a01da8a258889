/*
 * Turns the drawn art into game objects: four effect templates, the playable hero and the hero's
 * info entry. Registration hands over builder functions. The hero's description names a kit
 * callback, which fetches the effect templates by name, swaps in the skins, fills the sounds and
 * hangs two overlay sprites and a light on the body. Shared name constants tie these steps
 * together, so the effects are registered first and the overlay children carry exactly the names
 * listed in the description.
 */
#include "content/heroes/diluc_content.h"

#include <memory>
#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/diluc_art.h"
#include "content/heroes/diluc_moves.h"
#include "content/heroes/hero_body.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/heroes/diluc/diluc.h"
#include "game/render/fx.h"
#include "game/render/miliastra_swing_audio.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kEntityLayer = "Entity";
// Above the hero's overlays, which use orders 2 and 3 in the same sorting layer, so effects cover
// the figure.
constexpr int kEffectOrder = 5;
constexpr float kFirebirdSafetySeconds = 6;
constexpr float kBladeSafetySeconds = 3;
constexpr const char* kSlashChild = "Slash";
constexpr const char* kFlameChild = "Flame";

sky::SpriteRenderer* EffectSprite(sky::SceneObject& o, const sky::SpritePtr& sprite, int order = kEffectOrder) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(kEntityLayer);
    r->sortingOrder = order;
    return r;
}

void BuildFirebird(sky::SceneObject& root) {
    root.SetName(kDilucFirebirdTemplate);
    EffectSprite(root, DrawDilucEffectArt().firebird);
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1.2f);
    // A trigger reports overlaps without pushing anything, and the kinematic body below is not
    // moved by gravity or collisions, so the bird's path is left to its scripts.
    circle->SetIsTrigger(true);
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    root.AddComponent<火鸟>();
    root.AddComponent<ProjectileLifetime>()->seconds = kFirebirdSafetySeconds;
}

void BuildFlameBlade(sky::SceneObject& root) {
    root.SetName(kDilucFlameBladeTemplate);
    EffectSprite(root, DrawDilucEffectArt().flameBlade);
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.4f);
    circle->SetIsTrigger(true);
    // This body is not made kinematic like the firebird's, so gravity has to be switched off to
    // keep the blade from sinking in flight.
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* flight = root.AddComponent<射弹移动轨迹>();
    // The flight script gets the very collider added above, so a change of radius here reaches
    // both.
    flight->smallcircle = circle;
    flight->hitnum = 2;
    root.AddComponent<ProjectileLifetime>()->seconds = kBladeSafetySeconds;
}

// A ring of flame that swells over its short life; its material takes the
// element colour.
void BuildBurst(sky::SceneObject& root) {
    root.SetName(kDilucBurstTemplate);
    const DilucArt art = DrawDilucEffectArt();
    auto* look = EffectSprite(root, art.burst, kEffectOrder + 2);
    // Has a material of its own, so recolouring it for an element does not tint other sprites
    // drawn with the same shader.
    look->SetSharedMaterial(sky::Material::Create(sky::shaders::kPixelSprite, "Diluc.BurstLook"));
    look->color = {1, 0.8f, 0.5f, 0.9f};
    auto clip = std::make_shared<sky::AnimationClip>("Diluc.Burst", 0.4f);
    // The small spark ring comes first and the large ring second, which makes the swelling. Two
    // frames at 5 a second fill the clip's 0.4 seconds.
    clip->AddSpriteFrames("", {art.spark, art.burst}, 5);
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->name = "Diluc.Burst";
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Burst", clip, false);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
}

void BuildSpark(sky::SceneObject& root) {
    root.SetName(kDilucSparkTemplate);
    EffectSprite(root, DrawDilucEffectArt().spark, kEffectOrder + 3);
    root.AddComponent<FX>()->_type = FX::Type::Burst;
}

// A layer drawn over the figure that shows the body's labels frame for frame.
sky::SceneObject* Overlay(sky::SceneObject& hero, const char* name, const sky::SpriteLibraryAssetPtr& library,
                          int order) {
    // The child's name matters: `DilucBody` lists the same constants as overlay paths, and a
    // renamed child would no longer match them.
    sky::SceneObject* o = sky::SceneObject::Create(name, hero.transform());
    auto* look = o->AddComponent<sky::SpriteRenderer>();
    look->SetSortingLayerName(kEntityLayer);
    look->sortingOrder = order;
    o->AddComponent<sky::SpriteLibrary>()->SetSpriteLibraryAsset(library);
    // Starts on "Idle", a label present in both overlay libraries because all layers are drawn
    // from one stance list.
    o->AddComponent<sky::SpriteResolver>()->SetCategoryAndLabel(kHeroSkinCategory, "Idle");
    return o;
}

// The slash arcs take the element colour and carry the blade's light; the
// burning blade shows while the infusion lasts.
void AddBladeLayers(sky::SceneObject& hero, Controlable& body, 迪卢克& kit, const DilucArt& art) {
    sky::SceneObject* slash = Overlay(hero, kSlashChild, art.slash, 2);
    slash->GetComponent<sky::SpriteRenderer>()->SetSharedMaterial(
        sky::Material::Create(sky::shaders::kPixelSprite, "Diluc.Slash"));
    // The light hangs under the slash object, so it moves with it and goes dark when that object
    // is deactivated.
    sky::SceneObject* glow = sky::SceneObject::Create("BladeLight", slash->transform());
    glow->transform()->SetLocalPosition({0.9f, 0.2f, 0});
    auto* light = glow->AddComponent<sky::Light2D>();
    light->color = {1, 0.45f, 0.15f, 1};
    // Starts unlit; colour and radii are set up here so that raising the intensity is enough to
    // make it shine.
    light->intensity = 0;
    light->pointLightInnerRadius = 0.5f;
    light->pointLightOuterRadius = 3.5f;
    body.attackanim = {slash};
    sky::SceneObject* flame = Overlay(hero, kFlameChild, art.flame, 3);
    // Hidden from the start, as the blade does not burn yet. The kit gets the pointer so that it
    // can switch the object on.
    flame->SetActive(false);
    kit.flame = flame;
}

// Runs on a hero whose `Controlable` is already in place: `body` is used without a null test,
// while a missing sprite library is tolerated.
void AddDilucKit(sky::SceneObject& hero) {
    const DilucArt art = DrawDilucArt();
    auto* body = hero.GetComponent<Controlable>();
    body->Info = sky::Resources::Load<HeroInfo>(kDilucInfoPath);
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.body);
    hero.AddComponent<HeroSwingTuning>();
    auto* swing = hero.AddComponent<MiliastraSwingAudio>();
    // Both lists take the heavy sounds, so even ordinary swings sound like a broad claymore.
    swing->normalSwings = HeavySwingSounds();
    swing->heavySwings = HeavySwingSounds();
    auto* kit = hero.AddComponent<迪卢克>();
    kit->Normal = art.body;
    // The templates are looked up by name when the kit is built, which is why
    // `RegisterDilucContent` registers the effects ahead of the hero.
    kit->firebird = sky::Templates::Get(kDilucFirebirdTemplate);
    kit->flameBladePrefab = sky::Templates::Get(kDilucFlameBladeTemplate);
    kit->flameBladeSprite = art.flameBlade;
    kit->fourthAttackEffectPrefab = sky::Templates::Get(kDilucBurstTemplate);
    kit->parryEffectPrefab = sky::Templates::Get(kDilucSparkTemplate);
    kit->fireInfusionSkillIcon = art.skillIcon;
    // Must come before the indexed writes below; the count has to exceed 7 because the voice loop
    // fills slots 1 to 7.
    kit->SoundEffects.resize(kDilucSoundCount);
    const auto voices = HurtVoiceSounds(), hits = HitSounds(), swings = NormalSwingSounds();
    kit->SoundEffects[kDilucParrySound] = hits.back();
    // Wraps around when there are fewer than eight voices: with three, slots 1, 2 and 3 take
    // voices 1, 2 and 0. The list must not be empty, or the remainder would divide by zero; `back`
    // and `front` need filled lists too.
    for (int i = 1; i <= 7; ++i) kit->SoundEffects[static_cast<size_t>(i)] = voices[static_cast<size_t>(i) % voices.size()];
    kit->SoundEffects[kDilucSwingSound] = swings.front();
    AddBladeLayers(hero, *body, *kit, art);
}

HeroBodyDesc DilucBody() {
    HeroBodyDesc desc;
    desc.name = kDilucTemplate;
    desc.element = Mainbehavier::Element::火;
    desc.maxHealth = 1200;
    desc.baseATK = 115;
    desc.speed = 12;
    desc.sortingLayer = kEntityLayer;
    desc.hitVolumes = {{{1.4f, 0.2f}, 1.3f}, {{2.7f, 0.2f}, 1.0f}};
    desc.states = DilucStates();
    // Same constants as the children made in `AddBladeLayers`; a new overlay has to be added in
    // both places.
    desc.overlayPaths = {kSlashChild, kFlameChild};
    desc.addKit = AddDilucKit;
    return desc;
}

std::shared_ptr<HeroInfo> DilucInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kDilucTemplate;
    // Name, id and hero all hold the template name, so the entry leads straight to the template to
    // spawn.
    info->Id = kDilucTemplate;
    info->hero = kDilucTemplate;
    // Draws a set of its own for the portrait, so the info can be built without any hero object
    // existing.
    info->sprite = DrawDilucArt().portrait;
    info->energyBarSpriteIndex = 0;
    // Display text only. Costs and durations quoted in it, such as 20 energy or 3 seconds, are
    // plain characters here, so a change of balance in the kit must be repeated by hand.
    info->skills = {
        {"普攻", "淬炼之剑", nullptr,
         "四段重剑斩击，第四段命中后腾空；按住上方向起手挑斩。空中普攻为三段空中连斩，按住下方向则下落重劈。长按普攻持续挥砍，消耗火焰附魔或技能能量。"},
        {"技能", "逆焰之刃", nullptr,
         "消耗 20 点能量挥出三段火焰斩的第一段，并为大剑附上 3 秒火焰；附魔期间后两段不耗能量。空中释放时向下突进并附魔。"},
        {"大招", "黎明", nullptr,
         "积满 3000 点大招能量：斩出火焰，放出火鸟，并为大剑附上 12 秒火焰。完美闪避与招架后可接反击。"},
    };
    info->levelEffects = {
        {1, 100, "持续挥砍消耗的技能能量减半。"},
        {2, 150, "技能命中获得 5 层逆火，持续挥砍时每次挥击消耗一层放出火焰剑气。"},
        {3, 200, "普攻命中积攒余烬，第四段、技能第三段、下落与反击终结时放出前后两道剑气。"},
        {4, 300, "技能每段命中提升 15% 火元素伤害，持续 6 秒，可无限叠加。"},
        {5, 400, "大招附魔延长至 15 秒，大招伤害提升 10%，火鸟命中回复生命。"},
        {6, 600, "持续挥砍每轮积攒一层炎锋，满 3 层结束挥砍时放出短促的黎明与火鸟。"},
    };
    return info;
}

}  // namespace

void RegisterDilucContent() {
    // Passes the function itself, not its result; the path is the one `AddDilucKit` loads the info
    // from.
    sky::Resources::Register<HeroInfo>(kDilucInfoPath, DilucInfo, kDilucTemplate);
    sky::Templates::Register(kDilucFirebirdTemplate, BuildFirebird);
    sky::Templates::Register(kDilucFlameBladeTemplate, BuildFlameBlade);
    sky::Templates::Register(kDilucBurstTemplate, BuildBurst);
    sky::Templates::Register(kDilucSparkTemplate, BuildSpark);
    // Comes last because the hero's kit refers to the four effect templates above.
    RegisterHeroTemplate(DilucBody());
}

}  // namespace content
