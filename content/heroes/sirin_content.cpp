/*
 * Assembles the hero from her body description, kit, effect templates, sounds, HUD gauge and the
 * screen canvas of her ultimate, and registers it all under fixed names. RegisterSirinContent is
 * the entry point; it sets up links, fonts, resources and effect templates before the two hero
 * templates. Both heroes go through AddSirinKit, which builds child objects on the hero, adds the
 * kit and fills its fields. The second hero differs in having its animator controller removed and
 * a drawn frame sheet supplied instead. Effect sprites are shared through SirinEffects.
 */
#include "content/heroes/sirin_content.h"

#include <map>
#include <memory>
#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/sirin_art.h"
#include "content/heroes/sirin_frame_camera.h"
#include "content/heroes/sirin_mirror_art.h"
#include "content/heroes/sirin_moves.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "content/ui/hud_box.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/bitmap_font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_frame_anim.h"
#include "game/heroes/sirin/sirin_links.h"
#include "game/heroes/sirin/sirin_pixel_fx.h"
#include "game/heroes/sirin/sirin_trace_bullet.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kEntityLayer = "Entity";
// The radius serves both the collider and the bullet component. The second hit is a time in
// seconds within the one-second Bloom clip.
constexpr float kTraceRadius = 2, kTraceSecondHit = 0.5f;
constexpr int kUltCanvasOrder = 9;  // below the HUD

// Returns the new renderer so that a caller can pass it on, as the trace hole does for its frame
// player.
sky::SpriteRenderer* Look(sky::SceneObject& o, const sky::SpritePtr& sprite, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(kEntityLayer);
    r->sortingOrder = order;
    return r;
}

// The hole plays its frames, holds and fades, then goes.
void BuildTraceHole(sky::SceneObject& root) {
    root.SetName(kSirinTraceHoleTemplate);
    const SirinEffectArt& art = SirinEffects();
    root.transform()->SetLocalScale({2, 2, 2});
    auto* fx = root.AddComponent<SirinPixelFx>();
    // The renderer already shows the first frame, so the hole is visible before the player takes
    // its first step.
    fx->spriteRenderer = Look(root, art.traceHole.front(), 30);
    fx->frames = art.traceHole;
    fx->fadeOut = true;
}

// Its own clip shows the bloom and calls the second pulse half way.
void BuildTrace(sky::SceneObject& root) {
    root.SetName(kSirinTraceTemplate);
    const SirinEffectArt& art = SirinEffects();
    Look(root, art.trace.front(), 36);
    root.transform()->SetLocalScale({1.6f, 1.6f, 1});
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    // The object is scaled by 1.6, so the local radius is 2 / 1.6 = 1.25 and comes out as 2 in the
    // world. Change the scale and this divisor together.
    circle->SetRadius(kTraceRadius / 1.6f);
    circle->SetIsTrigger(true);
    // Kinematic keeps gravity and impulses from moving it, while the trigger circle can still
    // detect overlaps.
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* bullet = root.AddComponent<SirinTraceBullet>();
    bullet->radius = kTraceRadius;
    auto clip = std::make_shared<sky::AnimationClip>("SirinTrace.Bloom", 1.0f);
    clip->AddSpriteFrames("", art.trace, 8);
    sky::AnimationEvent second;
    second.time = kTraceSecondHit;
    // The clip finds its target by this string, so renaming the method means changing it here as
    // well.
    second.functionName = "HitTraceSecondFrame";
    clip->AddEvent(second);
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->name = kSirinTraceTemplate;
    // The layer has to exist before AddState can refer to it by index 0, and the controller is
    // finished before the animator receives it.
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Bloom", clip, false);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
}

// The HUD widget: a dark track with the fill over it; it waits, hidden, on the hero.
sky::SceneObject* AddStarGauge(sky::SceneObject& hero) {
    // Builds the widget as a child of this hero and returns its object. Only the root is switched
    // off, so turning that one object on shows both track and fill.
    const SirinEffectArt& art = SirinEffects();
    sky::RectTransform* widget = HudPixelBox(西琳::kStarGaugeName, hero.transform(), {0.5f, 0}, {60, 6}, {-10, 40});
    widget->gameObject()->SetActive(false);
    // Created before the fill, because later siblings are drawn on top.
    sky::RectTransform* track = HudPixelBox("Track", widget->transform(), {0, 0}, {60, 6}, {0, 0});
    auto* back = track->gameObject()->AddComponent<sky::Image>();
    back->sprite = art.gaugeTrack;
    // Lets pointer input pass through to whatever lies behind the gauge; the fill does the same.
    back->raycastTarget = false;
    sky::RectTransform* fill = HudPixelBox("Fill", widget->transform(), {0, 0}, {60, 6}, {0, 0});
    auto* image = fill->gameObject()->AddComponent<sky::Image>();
    image->sprite = art.gaugeFill;
    // In this mode the fill amount decides how much of the 60-wide bar shows, so 0.5 would show
    // half of it. It starts at 0, an empty gauge.
    image->type = sky::ImageType::Filled;
    image->fillMethod = sky::FillMethod::Horizontal;
    image->raycastTarget = false;
    image->SetFillAmount(0);
    return widget->gameObject();
}

std::vector<sky::AudioClipPtr> SirinSounds() {
    std::vector<sky::AudioClipPtr> s(kSirinSoundCount);
    s[0] = HurtVoiceSounds().front();
    s[kSirinSwingSound] = NormalSwingSounds().front();
    s[kSirinHeavySound] = HeavySwingSounds().front();
    s[kSirinSkillSound] = PlaceholderTone("西琳.Skill", sky::Waveform::Triangle, 520, 880, 0.25f, 8);
    s[kSirinUltSound] = PlaceholderTone("西琳.Ult", sky::Waveform::Triangle, 220, 660, 0.6f, 3);
    // Makes sure no slot from 5 on stays null, and gives each its own pitch: slot 5 starts at 500,
    // slot 6 at 540. It must run before the cues below, or it would overwrite them.
    for (int i = 5; i < kSirinSoundCount; ++i)
        s[static_cast<size_t>(i)] = PlaceholderTone("西琳.Tone" + std::to_string(i), sky::Waveform::Sine,
                                                    300 + 40.0f * static_cast<float>(i), 260, 0.12f, 20, 0.35f);
    s[西琳::kChargeLoopSound] = PlaceholderTone("西琳.ChargeLoop", sky::Waveform::Sine, 180, 200, 0.8f, 0.5f, 0.3f);
    s[西琳::kChargeRustleSound] = PlaceholderTone("西琳.ChargeRustle", sky::Waveform::Noise, 900, 900, 0.8f, 0.5f, 0.12f);
    s[西琳::kFirstCueSound] = PlaceholderTone("西琳.FirstCue", sky::Waveform::Square, 660, 990, 0.18f, 10, 0.3f);
    s[西琳::kSecondCueSound] = PlaceholderTone("西琳.SecondCue", sky::Waveform::Square, 990, 1480, 0.25f, 8, 0.3f);
    s[西琳::kShatterSound] = PlaceholderTone("西琳.Shatter", sky::Waveform::Noise, 2400, 600, 0.7f, 4, 0.5f);
    return s;
}

void AddMirrorFragments(sky::SceneObject& hero) {
    const SirinEffectArt& art = SirinEffects();
    // Two children named Left and Right, mirrored at 1.1 to each side of the hero and level with
    // each other.
    for (const auto& [name, x] : {std::pair{"Left", -1.1f}, std::pair{"Right", 1.1f}}) {
        sky::SceneObject* piece = sky::SceneObject::Create(name, hero.transform());
        piece->transform()->SetLocalPosition({x, 0.6f, 0});
        Look(*piece, art.fragment, 2);
    }
}

// The portal of the ultimate: a small swirl that turns until it is removed.
void BuildPortal(sky::SceneObject& root) {
    root.SetName(kSirinPortalTemplate);
    Look(root, SirinMirrorArtwork().portal, 3);
    root.transform()->SetLocalScale({1.4f, 1.4f, 1});
}

// The body's copy "西琳贴图" that the foreground shows (never drawn in the
// world: the body itself is).
void AddUltBodyCopy(sky::SceneObject& hero) {
    // The name must equal the entry in overlayPaths in SirinBody, which refers to this child by
    // path.
    sky::SceneObject* copy = sky::SceneObject::Create("西琳贴图", hero.transform());
    auto* look = copy->AddComponent<sky::SpriteRenderer>();
    look->SetSortingLayerName(kEntityLayer);
    // Keeps the copy's sprite up to date as a source without showing a second body over the real
    // one.
    look->forceRenderingOff = true;
    copy->AddComponent<sky::SpriteResolver>()->SetCategoryAndLabel(kHeroSkinCategory, "Stand");
}

// Creates the child objects and side components before the kit, so they are already in place
// whenever the kit first looks for them. The hero must come with a Controlable, which is used
// unchecked.
void AddSirinKit(sky::SceneObject& hero) {
    const SirinEffectArt& art = SirinEffects();
    auto* body = hero.GetComponent<Controlable>();
    body->Info = sky::Resources::Load<HeroInfo>(kSirinInfoPath);
    sky::SceneObject::Create("Epivot", hero.transform())->transform()->SetLocalPosition({0.9f, 0.4f, 0});
    AddMirrorFragments(hero);
    AddUltBodyCopy(hero);
    // Fetches the portal template by name, so that template has to be registered before a hero is
    // built.
    AddSirinUltPresentation(hero);
    hero.AddComponent<HeroSwingTuning>();
    hero.AddComponent<西琳帧动画>();  // stays idle: the animator has a controller
    hero.AddComponent<SirinFrameCamera>();
    auto* kit = hero.AddComponent<西琳>();
    kit->traceBlackHolePrefab = sky::Templates::Get(kSirinTraceHoleTemplate);
    kit->traceEffectPrefab = sky::Templates::Get(kSirinTraceTemplate);
    kit->chargeWavePrefab = sky::Templates::Get(kRobinSoundWaveTemplate);  // launched as her pyro charge wave
    // Unlike the prefab fields above, this is not a registered template but the hidden gauge that
    // already hangs on this very hero.
    kit->starGaugePrefab = AddStarGauge(hero);
    kit->chargeFieldSprite = art.chargeField;
    kit->chargeNeedleSprite = art.chargeNeedle;
    kit->hitSparkFrames = art.hitSpark;
    kit->impactFrames = art.impact;
    kit->blastFrames = art.blast;
    kit->downStabFrames = art.downStab;
    kit->magicCircleFrames = art.magicCircle;
    kit->SoundEffects = SirinSounds();
    // Entry 0 is the same template as traceBlackHolePrefab, so a change to the hole shows up
    // through both.
    kit->Effects = {sky::Templates::Get(kSirinTraceHoleTemplate)};
}

// Shared by both variants: the normal hero uses it as it stands, the frame variant changes only
// the name and the kit callback.
HeroBodyDesc SirinBody() {
    HeroBodyDesc desc;
    desc.name = kSirinTemplate;
    desc.element = Mainbehavier::Element::火;
    desc.maxHealth = 1100;
    desc.baseATK = 105;
    desc.speed = 11;
    desc.look = SirinLook();
    desc.sortingLayer = kEntityLayer;
    desc.hitVolumes = {{{1.3f, 0}, 1.3f}, {{0, 0.5f}, 9}};  // forward, then the domain around her
    desc.states = SirinStates();
    desc.overlayPaths = {"西琳贴图"};
    desc.addKit = AddSirinKit;
    return desc;
}

// The frame-mode variant: the same hero whose frame animator plays the sheet.
void BuildFramesVariant(sky::SceneObject& root) {
    // Starting from the full description keeps health, attack, speed, states and hit volumes equal
    // in both variants.
    HeroBodyDesc desc = SirinBody();
    desc.name = kSirinFramesTemplate;
    desc.addKit = [](sky::SceneObject& hero) {
        // Has to happen before AddSirinKit: the frame animation component added there stays idle
        // when the animator has a controller.
        hero.GetComponent<sky::Animator>()->SetController(nullptr);
        AddSirinKit(hero);
        // Valid only after AddSirinKit, which is what adds this component.
        auto* frames = hero.GetComponent<西琳帧动画>();
        std::vector<HeroPose> poses;
        // This call also fills poses, one entry per frame, and the sheet is drawn from that list
        // on the next line. Swapping the two lines would draw an empty sheet.
        frames->actions = SirinFrameActions(poses);
        frames->sprites = DrawSirinSheet(poses);
    };
    BuildHeroBody(root, desc);
}

std::shared_ptr<HeroInfo> SirinInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kSirinTemplate;
    info->Id = kSirinTemplate;
    info->hero = kSirinTemplate;
    info->sprite = SirinEffects().portrait;
    info->energyBarSpriteIndex = 0;
    // These texts repeat numbers such as the 3000 energy and 1500% damage as plain words. They do
    // not follow the kit, so keep both in step by hand.
    info->skills = {
        {"普攻", "星焰连击", nullptr,
         "四段连击积攒星能，第三、四段标记并点燃敌人。长按普攻消耗星能蓄力，满蓄力释放两道火焰冲击波。"},
        {"技能", "追迹 · 交汇", nullptr, "连击与蓄力后短暂开启武器联携：追迹引爆标记，交汇重击并回复生命。"},
        {"大招", "镜界", nullptr, "积满 3000 点大招能量，展开镜界，对整个领域造成 1500% 火焰伤害并消耗点燃层数。"},
    };
    info->levelEffects = {
        {1, 100, "大招的领域伤害改为点燃伤害。"},
        {2, 150, "首次登场获得 1200 点大招能量；蓄力脉冲额外造成生命流失。"},
        {3, 200, "自身火焰伤害倍率提升至 1.2。"},
        {4, 300, "登场的火焰增伤提升至 60%。"},
        {5, 400, "队长火焰加成提升至 30%，点燃加成提升至 23%。"},
        {6, 600, "蓄力重击对带有点燃层数的敌人伤害大幅提升。"},
    };
    return info;
}

// Digits in a 3 x 5 pixel face, for the stack counts.
sky::FontPtr StackDigits() {
    // Each glyph is five rows of three cells, listed from top to bottom, with # for a lit pixel.
    const std::map<char32_t, sky::BitmapFont::Rows> digits = {
        {U'0', {"###", "#.#", "#.#", "#.#", "###"}}, {U'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {U'2', {"###", "..#", "###", "#..", "###"}}, {U'3', {"###", "..#", ".##", "..#", "###"}},
        {U'4', {"#.#", "#.#", "###", "..#", "..#"}}, {U'5', {"###", "#..", "###", "..#", "###"}},
        {U'6', {"###", "#..", "###", "#.#", "###"}}, {U'7', {"###", "..#", ".#.", ".#.", ".#."}},
        {U'8', {"###", "#.#", "###", "#.#", "###"}}, {U'9', {"###", "#.#", "###", "..#", "###"}},
    };
    auto font = std::make_shared<sky::BitmapFont>(西琳::kStackFont, 5, digits);
    // The face holds the ten digits and nothing else; other characters are left to the default
    // font.
    font->fallback = sky::Fonts::Default();
    return font;
}

}  // namespace

// Beside the kit: the screen-space canvas "必杀演出画布" with the object
// "魔镜", and the presentation with its drawn art.
SirinUltPresentation* AddSirinUltPresentation(sky::SceneObject& hero) {
    // The canvas hangs under the hero, so it is created and destroyed along with her, although it
    // is laid out on the screen and not in the world.
    sky::SceneObject* canvasObject = sky::SceneObject::Create("必杀演出画布", hero.transform());
    canvasObject->AddComponent<sky::RectTransform>();
    auto* canvas = canvasObject->AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::ScreenSpaceOverlay);
    canvas->sortingOrder = kUltCanvasOrder;
    sky::SceneObject* mirrorObject = sky::SceneObject::Create("魔镜", canvasObject->transform());
    auto* rect = mirrorObject->AddComponent<sky::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the mirror over the whole canvas at
    // any resolution.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    const SirinMirrorArt& art = SirinMirrorArtwork();
    // The component sits on the hero beside the kit, not on the canvas, so the kit can find it on
    // its own object.
    auto* presentation = hero.AddComponent<SirinUltPresentation>();
    presentation->mirror = art.frame;
    presentation->portalPrefab = sky::Templates::Get(kSirinPortalTemplate);
    presentation->crackSprite = art.cracks;
    presentation->shardUV = art.shardUV;
    presentation->slashFrames = art.slash;
    return presentation;
}

void RegisterSirinContent() {
    // Makes repeated calls harmless. The flag is set before the work starts, so a call arriving
    // during registration returns at once too.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSirinLinks();
    RegisterRobinProjectileContent();  // the sound wave her charge launches
    // The font is built right here, whereas the badge below is given as a function and painted
    // when it is asked for.
    sky::Fonts::Register(西琳::kStackFont, StackDigits());
    sky::Resources::Register<sky::Sprite>(西琳::kStackBadgeSprite, [] { return SirinEffects().stackBadge; });
    sky::Resources::Register<HeroInfo>(kSirinInfoPath, SirinInfo, kSirinTemplate);
    sky::Templates::Register(kSirinTraceHoleTemplate, BuildTraceHole);
    sky::Templates::Register(kSirinTraceTemplate, BuildTrace);
    sky::Templates::Register(kSirinPortalTemplate, BuildPortal);
    // Comes after the trace hole, trace and portal templates, because the kit callback looks all
    // three up by name.
    RegisterHeroTemplate(SirinBody());
    // Registered through its own builder, which calls BuildHeroBody itself. It has a separate
    // template name but loads the same roster entry as the normal hero.
    sky::Templates::Register(kSirinFramesTemplate, BuildFramesVariant);
}

}  // namespace content
