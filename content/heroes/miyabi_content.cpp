/*
 * Describes one hero as data and registers it by name: a body description with stats and animator
 * states, a kit step that wires up components, an info factory, and builders for the thrown blade
 * and the HUD widget. The kit step, AddMiyabi, does not build the blade or the widget itself; it
 * fetches both templates by name and stores them on the hero's components. RegisterMiyabiContent
 * therefore registers those two before the hero. The art in each of these pieces comes from the
 * shared set that DrawMiyabiArt returns.
 */
#include "content/heroes/miyabi_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/miyabi_art.h"
#include "content/heroes/miyabi_moves.h"
#include "content/ui/hud_box.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/xingjianya.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

using Kelm::Stancewright::Animations;
// The widget is laid out for exactly this count: pip offsets run 2, 17, 32 and so on to 77 in
// steps of 15, a pip is 13 wide, so neighbours sit 2 apart and 77 + 13 = 90 uses up the row. A
// larger count needs a wider row and root rect.
constexpr int kPipCount = 6;
constexpr float kBladeSafetySeconds = 3;

void BuildBlade(sky::SceneObject& root) {
    root.SetName(kMiyabiBladeTemplate);
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(DrawMiyabiArt().blade);
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 12;
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.45f);
    circle->SetIsTrigger(true);
    // With no gravity the blade keeps a level flight instead of dropping.
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* flight = root.AddComponent<射弹移动轨迹>();
    // The flight component gets the same trigger circle that was added above, so the collider has
    // to be created first.
    flight->smallcircle = circle;
    flight->hitnum = 3;
    flight->throughwall = true;
    root.AddComponent<ProjectileLifetime>()->seconds = kBladeSafetySeconds;
}

// The pip widget: its first child holds the six pips.
void BuildWidget(sky::SceneObject& root) {
    root.SetName(kMiyabiWidgetTemplate);
    auto* rect = root.AddComponent<sky::RectTransform>();
    // Over the field hero's health bar, bottom left.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(HudPx({90, 16}));
    rect->SetAnchoredPosition(HudPx({32, 18}));
    sky::RectTransform* row = HudPixelBox("Pips", root.transform(), {0.5f, 0.5f}, {90, 16}, {0, 0});
    const MiyabiArt& art = DrawMiyabiArt();
    for (int i = 0; i < kPipCount; ++i) {
        auto* pip = HudPixelBox("Pip" + std::to_string(i), row->transform(), {0, 0.5f}, {13, 13},
                                {2.0f + 15.0f * static_cast<float>(i), 0})
                        ->gameObject()
                        ->AddComponent<sky::Image>();
        pip->sprite = art.pipEmpty;
        pip->raycastTarget = false;
    }
}

std::vector<NewDictItem> NameTable() {
    return {{"ATTACK1", Animations::星见雅ATTACK1}, {"ATTACK2", Animations::星见雅ATTACK2},
            {"ATTACK3", Animations::星见雅ATTACK3}, {"ATTACK4", Animations::星见雅ATTACK4},
            {"ATTACK5", Animations::星见雅ATTACK5}, {"SA1", Animations::星见雅SAttack1},
            {"SAStamina", Animations::星见雅Stamina}, {"ULT", Animations::星见雅ULT},
            {"JA1", Animations::星见雅JA1},         {"ABILITY1", Animations::星见雅Ability},
            {"ABILITY2", Animations::星见雅Ability2}, {"JUMP", Animations::星见雅JUMP}};
}

std::vector<sky::AudioClipPtr> Sounds() {
    std::vector<sky::AudioClipPtr> s(kMiyabiSoundCount);
    const auto swings = NormalSwingSounds(), heavy = HeavySwingSounds(), hits = HitSounds();
    // Every slot first gets a swing sound, cycling through the list, so an index without a sound
    // of its own still plays something. The lines below then replace slots 1, 2, 3, 4, 8 and 13;
    // slot 0, the plain swing, keeps swings[0]. The swing list must not be empty, since its size
    // is the divisor. Positions matter because the PlaySound clip events pass these indices.
    for (int i = 0; i < kMiyabiSoundCount; ++i) s[static_cast<size_t>(i)] = swings[static_cast<size_t>(i) % swings.size()];
    s[kMiyabiHeavySound] = heavy.front();
    s[kMiyabiSkillSound] = PlaceholderTone("星见雅.Skill", sky::Waveform::Triangle, 900, 300, 0.3f, 6);
    s[kMiyabiUltSound] = PlaceholderTone("星见雅.Ult", sky::Waveform::Square, 220, 880, 0.6f, 3, 0.4f);
    s[4] = hits.front();
    s[kMiyabiVolleySound] = PlaceholderTone("星见雅.Volley", sky::Waveform::Noise, 1400, 500, 0.25f, 8);
    s[kMiyabiBladeSound] = PlaceholderTone("星见雅.Blade", sky::Waveform::Sine, 1200, 1800, 0.18f, 10);
    return s;
}

void AddMiyabi(sky::SceneObject& hero) {
    const MiyabiArt& art = DrawMiyabiArt();
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.skin);
    hero.AddComponent<HeroSwingTuning>();
    // Player must already be on the object when the kit step runs, because the pointer is used
    // without a check; the sprite library above is optional by contrast.
    auto* body = hero.GetComponent<Player>();
    body->Info = sky::Resources::Load<HeroInfo>(kMiyabiInfoPath);
    // Both Templates::Get calls in this function look up by name, so the widget and the blade have
    // to be registered before this runs.
    body->ResourcePrefab = sky::Templates::Get(kMiyabiWidgetTemplate);
    body->Resource1 = art.pipFull;
    body->Resource2 = art.pipEmpty;
    auto* miyabi = hero.AddComponent<星见雅>();
    miyabi->animationlist = NameTable();
    miyabi->blade = sky::Templates::Get(kMiyabiBladeTemplate);
    miyabi->bladesprite = art.blade;
    miyabi->SoundEffects = Sounds();
}

HeroBodyDesc MiyabiBody() {
    HeroBodyDesc desc;
    desc.name = kMiyabiTemplate;
    desc.body = HeroBodyKind::StateMachine;
    desc.element = Mainbehavier::Element::冰;
    desc.maxHealth = 1000;
    desc.baseATK = 110;
    desc.speed = 13;
    desc.look = {{34, 32, 48, 255}, {236, 236, 244, 255}, {214, 236, 255, 255}, {58, 44, 92, 255}};
    desc.hitVolumes = {{{1.3f, 0.2f}, 1.3f}, {{2.6f, 0.2f}, 1.0f}};
    desc.states = MiyabiStates();
    desc.addKit = AddMiyabi;
    return desc;
}

std::shared_ptr<HeroInfo> MiyabiInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kMiyabiTemplate;
    info->Id = kMiyabiTemplate;
    info->hero = kMiyabiTemplate;
    info->sprite = DrawMiyabiArt().portrait;
    info->energyBarSpriteIndex = 0;
    info->skills = {
        {"普攻", "霜刃五式", nullptr,
         "地面五段、空中四段连斩，第三段掷出飞刃。按住普攻消耗刃势蓄力，松开或刃势耗尽时释放，斩出霜刃。"},
        {"技能", "落霜", nullptr, "能量 30：上挑斩击并获得两格刃势，出招后再按一次接续第二斩。空中施放时突进至最近的敌人。"},
        {"大招", "寂灭", nullptr, "积满 3000 点大招能量：时间放缓两秒，连斩四次，获得三格刃势并恢复弹反值。"},
    };
    info->levelEffects = {
        {1, 100, "技能与其接续斩获得三格刃势。"},
        {2, 150, "第五段普攻获得一格刃势与 10 点能量。"},
        {3, 200, "蓄力斩的伤害随蓄力层数提升，每层 20%。"},
        {4, 300, "弹反成功获得一格刃势，下一次技能不消耗能量。"},
        {5, 400, "大招获得六格刃势，结束后 10 秒内伤害提升 25%。"},
        {6, 600, "蓄力时向前后掷出飞刃。"},
    };
    return info;
}

}  // namespace

// RegisterPlayerLinks sits ahead of the guard and runs on every call; everything after the guard
// runs once. The flag is set before the work, so a nested call would return at once instead of
// registering twice.
void RegisterMiyabiContent() {
    RegisterPlayerLinks();
    static bool registered = false;
    if (registered) return;
    registered = true;
    sky::Resources::Register<HeroInfo>(kMiyabiInfoPath, MiyabiInfo, kMiyabiTemplate);
    sky::Templates::Register(kMiyabiBladeTemplate, BuildBlade);
    sky::Templates::Register(kMiyabiWidgetTemplate, BuildWidget);
    RegisterHeroTemplate(MiyabiBody());
}

}  // namespace content
