/*
 * Registers everything the hero is made of: roster info, shot and effect templates, and the hero
 * template itself. RegisterHimekoContent is the entry, and each template registration pairs a name
 * with a builder that dresses the object it is handed. The pieces find each other by those names:
 * the rift looks up the burst and blast, and the hero's kit looks up shots, effects, sweep and
 * rift, so each name is registered before the pieces that use it. HimekoBody describes the body
 * and passes on AddHimekoKit, which relies on components that body already has.
 */
#include "content/heroes/himeko_content.h"

#include <memory>
#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/gunner_templates.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/himeko_art.h"
#include "content/heroes/himeko_moves.h"
#include "content/ui/hud_box.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/heroes/himeko/himeko.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/heroes/himeko/himeko_sweep_laser.h"
#include "game/heroes/himeko/himiko_drown.h"
#include "game/heroes/himeko/homing_bullet.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kEntityLayer = "Entity";
// Matches the drawn pose: the flash of Attack1 is centred 17 texels right and 1 up from the
// sprite's middle, about (1.06, 0.06) units.
constexpr sky::Vec3 kMuzzle{1.0f, 0.1f, 0};

void BuildHoming(sky::SceneObject& root) {
    root.SetName(kHimekoHomingTemplate);
    // Draws the full effect set to take one sprite from it.
    GunnerShotLook(root, DrawHimekoEffectArt().missile);
    GunnerTriggerCircle(root, 0.2f);
    auto* bullet = root.AddComponent<HomingBullet>();
    bullet->particle_name = "冲击";
    bullet->hitnum = 1;
    bullet->bulletGround = sky::Layers::Mask({"Ground"});
}

void BuildDrone(sky::SceneObject& root) {
    root.SetName(kHimekoDroneTemplate);
    GunnerShotLook(root, DrawHimekoEffectArt().drone, kGunnerShotOrder + 1);
    root.AddComponent<HimikoDrown>();
}

void BuildSweep(sky::SceneObject& root) {
    root.SetName(kHimekoSweepTemplate);
    // The line renderer goes on first, so it is already there when the laser component is added.
    root.AddComponent<sky::LineRenderer>();
    root.AddComponent<HimekoSweepLaser>();
}

// A flash of fire that swells and fades.
void BuildFading(sky::SceneObject& root, const char* name, const sky::SpritePtr& sprite, float seconds, float grow) {
    root.SetName(name);
    GunnerShotLook(root, sprite, kGunnerShotOrder + 2);
    auto clip = std::make_shared<sky::AnimationClip>(std::string(name) + ".Swell", seconds);
    // Both axes scale from 0.6 to grow over the clip while alpha runs from 1 to 0. A grow below
    // 0.6 turns the swell into a shrink, which is what the charge template gets by passing 0.2.
    for (sky::CurveProperty p : {sky::CurveProperty::ScaleX, sky::CurveProperty::ScaleY})
        clip->AddCurve(sky::ClipCurve{"", p, {{0, 0.6f}, {seconds, grow}}, {}, {}, false});
    clip->AddCurve(sky::ClipCurve{"", sky::CurveProperty::ColorA, {{0, 1}, {seconds, 0}}, {}, {}, false});
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->name = name;
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Swell", clip, false);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
}

void BuildRift(sky::SceneObject& root) {
    root.SetName(kHimekoRiftTemplate);
    const HimekoArt art = DrawHimekoEffectArt();
    auto* rift = root.AddComponent<HimekoRift>();
    rift->riftTexture = art.rift;
    rift->explosionTexture = art.blast;
    rift->explosionParticlePrefab = sky::Templates::Get(kHimekoBurstTemplate);
    rift->compositeExplosionPrefab = sky::Templates::Get(kHimekoBlastTemplate);
}

// The HUD widget: a frame, a caption, the charge slider (child 2) and the icon
// (child 3); the kit shows only the last two. It waits, hidden, on the hero.
sky::SceneObject* AddCooldownWidget(sky::SceneObject& hero, const HimekoArt& art) {
    sky::RectTransform* widget = HudPixelBox(姬子启行::kWidgetName, hero.transform(), {0, 0}, {52, 8}, {34, 22});
    // Hidden before its children are added. The object returned at the end is this one, still
    // parented to the hero, and the kit takes it as its prefab.
    widget->gameObject()->SetActive(false);
    HudPixelBox("Frame", widget->transform(), {0, 0}, {52, 8}, {0, 0})
        ->gameObject()
        ->AddComponent<sky::Image>()
        ->color = {0.1f, 0.1f, 0.14f, 0.8f};
    // An empty box that holds child slot 1. Removing it, or adding a box ahead of the slider,
    // would move the slider and icon off slots 2 and 3.
    HudPixelBox("Caption", widget->transform(), {0, 0}, {20, 8}, {0, 0});
    sky::RectTransform* track = HudPixelBox("Slider", widget->transform(), {0, 0.5f}, {40, 4}, {10, 0});
    track->gameObject()->AddComponent<sky::Image>()->color = {0.2f, 0.16f, 0.18f, 1};
    sky::RectTransform* fill = HudPixelBox("Fill", track->transform(), {0, 0}, {0, 0}, {0, 0});
    // Anchors stretched from corner to corner make the fill cover the track. It hangs under the
    // track, so it takes no child slot of the widget.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->gameObject()->AddComponent<sky::Image>()->color = {1, 0.45f, 0.2f, 1};
    auto* slider = track->gameObject()->AddComponent<sky::Slider>();
    slider->fillRect = fill;
    sky::RectTransform* icon = HudPixelBox("Icon", widget->transform(), {0, 0.5f}, {8, 8}, {0, 0});
    auto* image = icon->gameObject()->AddComponent<sky::Image>();
    image->sprite = art.icon;
    image->raycastTarget = false;
    return widget->gameObject();
}

void AddHimekoKit(sky::SceneObject& hero) {
    // One art set serves the library, the first sprite, the kit and the widget icon, so they all
    // hold the same sprites.
    const HimekoArt art = DrawHimekoArt();
    // Required on the hero before this runs, unlike the sprite library and renderer below, which
    // are skipped when absent.
    auto* body = hero.GetComponent<Controlable>();
    body->Info = sky::Resources::Load<HeroInfo>(kHimekoInfoPath);
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.body);
    if (auto* renderer = hero.GetComponent<sky::SpriteRenderer>())
        renderer->SetSprite(art.body->GetSprite(kHeroSkinCategory, "Idle"));
    hero.AddComponent<HeroSwingTuning>();
    sky::SceneObject* muzzle = sky::SceneObject::Create("Attackpivot", hero.transform());
    muzzle->transform()->SetLocalPosition(kMuzzle);
    sky::SceneObject* widget = AddCooldownWidget(hero, art);
    auto* kit = hero.AddComponent<姬子启行>();
    kit->Normal = art.body;
    kit->Attackpivot = muzzle->transform();
    kit->SkillCooldownUIPrefab = widget;
    kit->EndSkillLaserPrefab = sky::Templates::Get(kHimekoSweepTemplate);
    kit->EndSkillRiftPrefab = sky::Templates::Get(kHimekoRiftTemplate);
    // The lists carry no labels, so keep the positions: bullet 0, homing 1, beam 2 and drone 3
    // here, burst 0 and charge 1 in Effects.
    kit->bullets = {sky::Templates::Get(kHimekoBulletTemplate), sky::Templates::Get(kHimekoHomingTemplate),
                    sky::Templates::Get(kHimekoLaserTemplate), sky::Templates::Get(kHimekoDroneTemplate)};
    kit->Effects = {sky::Templates::Get(kHimekoBurstTemplate), sky::Templates::Get(kHimekoChargeTemplate)};
    // Sized first, because the writes below go to slots by index and need all four to exist.
    kit->SoundEffects.resize(kHimekoSoundCount);
    kit->SoundEffects[kHimekoVoiceSound] = HurtVoiceSounds().front();
    kit->SoundEffects[kHimekoShotSound] =
        PlaceholderTone("姬子启行.Shot", sky::Waveform::Square, 880, 320, 0.07f, 30, 0.35f);
    // The skill and mech sounds are the two ends of one list; if it held a single sound, both
    // slots would get it.
    kit->SoundEffects[kHimekoSkillSound] = HeavySwingSounds().front();
    kit->SoundEffects[kHimekoMechSound] = HeavySwingSounds().back();
}

HeroBodyDesc HimekoBody() {
    HeroBodyDesc desc;
    desc.name = kHimekoTemplate;
    desc.element = Mainbehavier::Element::火;
    desc.maxHealth = 1000;
    desc.baseATK = 110;
    desc.speed = 11;
    desc.sortingLayer = kEntityLayer;
    desc.hitVolumes = {{{1.6f, 0.2f}, 1.4f}, {{3.0f, 0.2f}, 1.0f}};  // the mech's fists
    desc.states = HimekoStates();
    desc.addKit = AddHimekoKit;
    return desc;
}

std::shared_ptr<HeroInfo> HimekoInfo() {
    auto info = std::make_shared<HeroInfo>();
    // The same key in all three fields ties the roster entry to the hero template.
    info->name = kHimekoTemplate;
    info->Id = kHimekoTemplate;
    info->hero = kHimekoTemplate;
    info->sprite = DrawHimekoEffectArt().portrait;
    info->energyBarSpriteIndex = 3;
    // Plain text: the 10 seconds, the two charges and the 120 points are typed here and not read
    // from the kit, so a change to those numbers there has to be repeated here.
    info->skills = {
        {"普攻", "双发火弹", nullptr, "两段连射火焰子弹。长按普攻消耗一层支援，召唤两架无人机交叉掠过扫射。"},
        {"技能", "追踪弹幕", nullptr, "发射两枚追踪弹与一道光束，获得 10 秒攻击提升，并回复两层支援。"},
        {"大招", "机甲启行", nullptr,
         "积满 120 点大招能量化身机甲：六次近战重击、消耗强化点的追踪导弹，最后以三道扫射激光撕开火焰裂隙，一同引爆。"},
    };
    info->levelEffects = {
        {1, 100, "普攻子弹的冲击更强。"},
        {2, 150, "技能的追踪弹更快锁定目标。"},
        {3, 200, "登场时的支援攻击多一发子弹。"},
        {4, 300, "机甲形态下受到的伤害进一步降低。"},
        {5, 400, "强化导弹的齐射更密集。"},
        {6, 600, "终结技的火焰裂隙爆炸范围更大。"},
    };
    return info;
}

}  // namespace

void RegisterHimekoContent() {
    sky::Resources::Register<HeroInfo>(kHimekoInfoPath, HimekoInfo, kHimekoTemplate);
    sky::Templates::Register(kHimekoBulletTemplate, [](sky::SceneObject& root) {
        BuildGunnerBullet(root, kHimekoBulletTemplate, DrawHimekoEffectArt().bullet);
    });
    sky::Templates::Register(kHimekoHomingTemplate, BuildHoming);
    sky::Templates::Register(kHimekoLaserTemplate, [](sky::SceneObject& root) {
        BuildGunnerLaser(root, kHimekoLaserTemplate, DrawHimekoEffectArt().beam, {1, 0.8f, 0.6f, 0.9f});
    });
    sky::Templates::Register(kHimekoDroneTemplate, BuildDrone);
    sky::Templates::Register(kHimekoSweepTemplate, BuildSweep);
    sky::Templates::Register(kHimekoBurstTemplate, [](sky::SceneObject& root) {
        BuildFading(root, kHimekoBurstTemplate, DrawHimekoEffectArt().burst, 0.5f, 2.2f);
    });
    sky::Templates::Register(kHimekoBlastTemplate, [](sky::SceneObject& root) {
        BuildFading(root, kHimekoBlastTemplate, DrawHimekoEffectArt().spark, 0.8f, 4);
    });
    sky::Templates::Register(kHimekoChargeTemplate, [](sky::SceneObject& root) {
        // The same spark as the blast, but slower and ending at 0.2, so it gathers inwards instead
        // of bursting.
        BuildFading(root, kHimekoChargeTemplate, DrawHimekoEffectArt().spark, 1.2f, 0.2f);
    });
    sky::Templates::Register(kHimekoRiftTemplate, BuildRift);
    RegisterHeroTemplate(HimekoBody());
}

}  // namespace content
