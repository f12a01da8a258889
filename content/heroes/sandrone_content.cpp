/*
 * Registers everything needed to spawn the hero by name: the roster entry, four templates for what
 * she fires or throws, and the hero template itself. The hero's description carries AddSandroneKit
 * as a callback, which draws the skin, adds the kit and connects it to the four templates by name.
 * Those templates are therefore registered before the hero. The animator states come from
 * SandroneStates, and their frame names must exist as labels in the skin.
 */
#include "content/heroes/sandrone_content.h"

#include <memory>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/gunner_templates.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/sandrone_art.h"
#include "content/heroes/sandrone_moves.h"
#include "engine/anim/sprite_library.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/heroes/himeko/drown.h"
#include "game/heroes/sandrone/sandrone.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kEntityLayer = "Entity";

void BuildSword(sky::SceneObject& root) {
    root.SetName(kSandroneSwordTemplate);
    GunnerShotLook(root, DrawSandroneEffectArt().sword);
    auto* box = root.AddComponent<sky::BoxCollider2D>();
    box->SetSize({1.4f, 0.3f});
    // As a trigger the box reports overlaps without pushing anything away.
    box->SetIsTrigger(true);
    auto* sword = root.AddComponent<飞剑射弹>();
    sword->bulletGround = sky::Layers::Mask({"Ground"});
    sword->groundImpactFxName = "冲击";
}

// A drone never hits by contact: it has no collider, the kit fires from it.
void BuildDrone(sky::SceneObject& root) {
    root.SetName(kSandroneDroneTemplate);
    // One above the shots' sorting order, so a drone is drawn over the bullets it fires.
    GunnerShotLook(root, DrawSandroneEffectArt().drone, kGunnerShotOrder + 1);
    root.AddComponent<Drown>();
}

// Expects a body that already has its Controlable, which is used without a check. The sprite
// library and renderer are optional and skipped when absent.
void AddSandroneKit(sky::SceneObject& hero) {
    // Drawn once per call; the library component and the kit's Normal then hold the same asset.
    const SandroneArt art = DrawSandroneArt();
    auto* body = hero.GetComponent<Controlable>();
    body->Info = sky::Resources::Load<HeroInfo>(kSandroneInfoPath);
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.body);
    // Gives the renderer a picture before any clip has set one.
    if (auto* renderer = hero.GetComponent<sky::SpriteRenderer>())
        renderer->SetSprite(art.body->GetSprite(kHeroSkinCategory, "Idle"));
    hero.AddComponent<HeroSwingTuning>();
    auto* kit = hero.AddComponent<桑多涅>();
    kit->Normal = art.body;
    // Positions count here: 0 is the bullet, 1 the sword, 2 the drone, 3 the laser. Add new
    // templates at the end so these keep their places.
    kit->bladeScript = {sky::Templates::Get(kSandroneBulletTemplate), sky::Templates::Get(kSandroneSwordTemplate),
                        sky::Templates::Get(kSandroneDroneTemplate), sky::Templates::Get(kSandroneLaserTemplate)};
    // Must come before the indexed writes below, which do not grow the list. Six entries cover
    // slots 0 to 5.
    kit->SoundEffects.resize(kSandroneSoundCount);
    kit->SoundEffects[kSandroneVoiceSound] = HurtVoiceSounds().front();
    kit->SoundEffects[kSandroneSwingSound] = NormalSwingSounds().front();
    kit->SoundEffects[kSandroneSwordSound] = HeavySwingSounds().front();
    kit->SoundEffects[kSandroneSkillSound] =
        PlaceholderTone("桑多涅.Skill", sky::Waveform::Triangle, 420, 980, 0.35f, 6, 0.4f);
    kit->SoundEffects[kSandroneUltSound] = HeavySwingSounds().back();
    // The Special_Attack clip plays this slot four times in its half second, at 0, 0.125, 0.25 and
    // 0.375; the overheated clip has no such events.
    kit->SoundEffects[kSandroneGatlingSound] =
        PlaceholderTone("桑多涅.Gatling", sky::Waveform::Square, 1400, 600, 0.05f, 40, 0.25f);
}

HeroBodyDesc SandroneBody() {
    HeroBodyDesc desc;
    desc.name = kSandroneTemplate;
    desc.element = Mainbehavier::Element::冰;
    desc.maxHealth = 1000;
    desc.baseATK = 105;
    desc.speed = 11;
    desc.sortingLayer = kEntityLayer;
    desc.states = SandroneStates();
    // Only stored here. The function fetches templates by name, so they have to be registered by
    // the time it runs.
    desc.addKit = AddSandroneKit;
    return desc;
}

// Name, Id and hero all carry the template name, which ties the roster entry to the hero it
// describes.
std::shared_ptr<HeroInfo> SandroneInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kSandroneTemplate;
    info->Id = kSandroneTemplate;
    info->hero = kSandroneTemplate;
    info->sprite = DrawSandroneEffectArt().portrait;
    info->energyBarSpriteIndex = 2;
    // The figures in these texts and in the level effects are plain words, not read from the kit.
    // A balance change has to be made in both places.
    info->skills = {
        {"普攻", "冰晶机枪", nullptr,
         "三段近战连击，第二段掷出一柄长剑落在最近的敌人头顶。长按普攻架起冰霜机枪扫射，持续射击会积累热量，满 100 点过热 6 秒，射速降低。"},
        {"技能", "齿轮飞行", nullptr, "升空飞行 5 秒并放出两架无人机袭击最近的敌人；机枪热量立刻清空。"},
        {"大招", "无人机编队", nullptr,
         "消耗 3000 点大招能量，召集七架无人机飞到目标上空齐射，最后发射两道冰霜激光。离场时若正在射击或飞行，会留在原地继续扫射 15 米内的敌人，直到过热。"},
    };
    info->levelEffects = {
        {1, 100, "机枪每秒积累的热量由 30 降为 21。"},
        {2, 150, "机枪射击期间每次命中叠加一层发条，每层提高 3% 伤害，最多 10 层，持续 6 秒。"},
        {3, 200, "技能冷却由 4 秒缩短为 3 秒，放出的无人机增至四架。"},
        {4, 300, "过热时射速提高到每 0.12 秒一发，每发伤害提高到 30% 攻击力。"},
        {5, 400, "大招期间子弹与激光伤害提高 15%，无人机增至十架，命中时最多两次回复 5% 生命。"},
        {6, 600, "离场扫射过热时改为永恒发条循环：每次加入一架无人机，第三次时全部发射激光后离场。"},
    };
    return info;
}

}  // namespace

void RegisterSandroneContent() {
    sky::Resources::Register<HeroInfo>(kSandroneInfoPath, SandroneInfo, kSandroneTemplate);
    // The lambda fits the shared gunner builder to the one-argument form a template needs, and
    // paints the sprite when the template is built, not at registration.
    sky::Templates::Register(kSandroneBulletTemplate, [](sky::SceneObject& root) {
        BuildGunnerBullet(root, kSandroneBulletTemplate, DrawSandroneEffectArt().bullet);
    });
    sky::Templates::Register(kSandroneSwordTemplate, BuildSword);
    sky::Templates::Register(kSandroneDroneTemplate, BuildDrone);
    sky::Templates::Register(kSandroneLaserTemplate, [](sky::SceneObject& root) {
        BuildGunnerLaser(root, kSandroneLaserTemplate, DrawSandroneEffectArt().beam, {0.7f, 0.95f, 1, 0.9f});
    });
    // Registered last, once all four names that AddSandroneKit looks up exist.
    RegisterHeroTemplate(SandroneBody());
}

}  // namespace content
