/*
 * Builds seven heroes of the older body kind, together with the projectiles, decoy, sprites, glow
 * shader and info assets they use. Each hero is a HeroBodyDesc whose addKit function first calls
 * OlderBody for the shared setup and then fills in its own driver or body class. Kits and builders
 * find other templates by name, so RegisterOlderHeroContent registers the shader and the infos,
 * then the templates, and the heroes last. Two kinds of hero exist: Dehya, ZhuJue and Amber add a
 * separate driver component beside the body, while the other four are themselves body classes
 * created through olderBody.
 */
#include "content/heroes/older_heroes.h"

#include <memory>
#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/effects/pixel_art.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/diluc_content.h"
#include "content/heroes/older_moves.h"
#include "content/heroes/traveler_content.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/stages/scriptable/character_data.h"
#include "game/stages/scriptable/item_data.h"
#include "game/team/older/amber.h"
#include "game/team/older/baron_bunny.h"
#include "game/team/older/dehya.h"
#include "game/team/older/keqing.h"
#include "game/team/older/leiqi.h"
#include "game/team/older/new_behaviour_script.h"
#include "game/team/older/traveler.h"
#include "game/team/older/venti.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/zhujue.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

using Element = Mainbehavier::Element;
// Lifetime of the arrow, the arrow rain and ZhuJue's blade. The explosion, the gust, the stiletto
// and the wind sword set their own values.
constexpr float kProjectileSafety = 3;
constexpr float kHeroStaggerSeconds = 0.6f;
// Dehya in red and gold with an orange blade, ZhuJue in blue with a pale
// glowing sword and fair hair, Amber in red with a brown bow.
const HeroLook kDehyaLook{{150, 60, 40, 255}, {240, 200, 120, 255}, {255, 150, 60, 255}, {60, 30, 20, 255}};
// Each look is used twice, by OlderDesc for the body in play and by Info for the portrait, so a
// colour changed here changes both together.
const HeroLook kZhuJueLook{{60, 70, 120, 255}, {230, 230, 240, 255}, {180, 230, 255, 255}, {235, 220, 160, 255}};
const HeroLook kKeQingLook{{110, 60, 160, 255}, {230, 210, 250, 255}, {200, 140, 255, 255}, {70, 40, 110, 255}};
const HeroLook kVentiLook{{50, 140, 90, 255}, {240, 240, 220, 255}, {120, 230, 180, 255}, {30, 40, 60, 255}};
const HeroLook kOlderTravelerLook{{60, 150, 140, 255}, {245, 235, 215, 255}, {170, 255, 225, 255}, {240, 210, 120, 255}};
const HeroLook kFireSwordLook{{120, 30, 30, 255}, {240, 215, 200, 255}, {255, 120, 40, 255}, {170, 40, 40, 255}};
const HeroLook kAmberLook{{200, 50, 50, 255}, {250, 230, 210, 255}, {150, 90, 40, 255}, {110, 60, 40, 255}};

// Every sprite built here goes on the Entity layer, and the order settles what covers what:
// overlays and the bunny use 11, arrows, blades, the stiletto and the gust 12, the wind sword 13
// and the explosion 14. A higher order is drawn over a lower one.
sky::SpriteRenderer* EntitySprite(sky::SceneObject& o, sky::SpritePtr sprite, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

// The static makes the sprite once, and later calls share it. Each string is a row of pixels whose
// letters are looked up in the palette, so the rows must keep equal lengths; the bright pixel at
// the right end is the tip and points along +x.
sky::SpritePtr ArrowSprite() {
    static sky::SpritePtr s = PixelSprite("OlderArrow.Look", {"w.......", ".wwwwwwh", "w......."},
                                          {{'w', {240, 230, 200, 255}}, {'h', {255, 255, 255, 255}}});
    return s;
}
// Shared by the thrown blade, by the glow laid over ZhuJue's sword and by the bladesprite handed
// to his driver, so editing these pixels changes all three.
sky::SpritePtr BladeSprite() {
    static sky::SpritePtr s = PixelSprite("ZhuJue.Blade", {"..hhhh..", ".hwwwwh.", "hwwwwwwh", ".hwwwwh.", "..hhhh.."},
                                          {{'w', {255, 255, 255, 255}}, {'h', {200, 230, 255, 200}}});
    return s;
}
sky::SpritePtr BunnySprite() {
    static sky::SpritePtr s = PixelSprite("BaronBunny.Look",
                                          {"r..r..", "r..r..", "rrrr..", "rwrwr.", "rrrrrr", ".rrrr.", ".b..b."},
                                          {{'r', {230, 60, 50, 255}}, {'w', {255, 255, 255, 255}}, {'b', {90, 40, 30, 255}}},
                                          {0.5f, 0.5f}, 8);
    return s;
}

// A trigger reports overlaps without pushing bodies apart. The collider is returned because the
// projectile component needs the pointer in smallcircle.
sky::CircleCollider2D* Trigger(sky::SceneObject& o, float radius) {
    auto* c = o.AddComponent<sky::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    return c;
}

void BuildArrow(sky::SceneObject& root) {
    root.SetName(kOlderArrowTemplate);
    EntitySprite(root, ArrowSprite(), 12);
    auto* circle = Trigger(root, 0.3f);
    // Gravity is switched off so that the shot does not sink on its way.
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* p = root.AddComponent<射弹移动轨迹>();
    p->hitnum = 2;
    p->smallcircle = circle;
    root.AddComponent<ProjectileLifetime>()->seconds = kProjectileSafety;
}

// The rain: it hangs above the nearest foe and lets arrows fall.
void BuildArrowRain(sky::SceneObject& root) {
    root.SetName(kOlderArrowRainTemplate);
    // The rain has no sprite, collider or rigid body of its own; what falls and hits are the
    // arrows listed in clone. The tag is the constant declared in Amber, so both sides stay in
    // agreement.
    auto* p = root.AddComponent<射弹移动轨迹>();
    p->tags = Amber::kRainTag;
    // Looked up when this builder runs, so the arrow template has to be registered by then.
    p->clone = {sky::Templates::Get(kOlderArrowTemplate)};
    root.AddComponent<ProjectileLifetime>()->seconds = kProjectileSafety;
}

// The anonymous namespace keeps this apart from Miyabi's builder of the same name. Unlike the
// arrow, this blade sets throughwall, and its hitnum is 3 instead of 2.
void BuildBlade(sky::SceneObject& root) {
    root.SetName(kZhuJueBladeTemplate);
    EntitySprite(root, BladeSprite(), 12);
    auto* circle = Trigger(root, 0.5f);
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* p = root.AddComponent<射弹移动轨迹>();
    p->hitnum = 3;
    p->smallcircle = circle;
    p->throughwall = true;
    root.AddComponent<ProjectileLifetime>()->seconds = kProjectileSafety;
}

// A short-lived blast that strikes each foe it touches once.
void BuildExplosion(sky::SceneObject& root) {
    root.SetName(kBunnyExplosionTemplate);
    EntitySprite(root, RingSprite("BunnyExplosion.Look", 48, 6, {255, 140, 40, 230}), 14);
    auto* circle = Trigger(root, 3);
    // A kinematic body ignores gravity and forces, so the blast stays where it was placed.
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* p = root.AddComponent<射弹移动轨迹>();
    p->tags = "持续攻击";
    // This is what limits the blast to one strike per foe: the wait of 10 before a repeat is far
    // longer than the 0.4 lifetime below, so the object is gone before a second strike could come
    // due. Lengthening the lifetime past the wait would break that.
    p->Attackcd = 10;
    p->smallcircle = circle;
    root.AddComponent<ProjectileLifetime>()->seconds = 0.4f;
}

sky::SpritePtr StilettoSprite() {
    static sky::SpritePtr s = PixelSprite("KeQing.Stiletto", {"v.......", "vwwwwwwh", "v......."},
                                          {{'v', {150, 90, 220, 255}}, {'w', {230, 210, 255, 255}}, {'h', {255, 255, 255, 255}}});
    return s;
}

void BuildStiletto(sky::SceneObject& root) {
    root.SetName(kStilettoTemplate);
    EntitySprite(root, StilettoSprite(), 12);
    auto* box = root.AddComponent<sky::BoxCollider2D>();
    box->SetSize({0.8f, 0.4f});
    box->SetIsTrigger(true);
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    // The stiletto is driven by its own leiqi component instead of the projectile component the
    // other shots use, which is why it has a box and no smallcircle.
    root.AddComponent<leiqi>()->hitnum = 3;
    // KeQing's skill text has a second press teleport her to the stiletto, so this lifetime also
    // bounds how long that press can have a target. It is longer than the 3 seconds of the
    // ordinary shots for the same reason.
    root.AddComponent<ProjectileLifetime>()->seconds = 8;
}

// A gust that strikes what it touches and is gone.
void BuildWind(sky::SceneObject& root) {
    root.SetName(kVentiWindTemplate);
    EntitySprite(root, RingSprite("VentiWind.Look", 40, 5, {120, 255, 193, 220}), 12);
    auto* circle = Trigger(root, 1.6f);
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* p = root.AddComponent<射弹移动轨迹>();
    p->hitnum = 5;
    p->smallcircle = circle;
    // The gust also disappears after half a second when it has touched nothing.
    root.AddComponent<ProjectileLifetime>()->seconds = 0.5f;
}

// Builds the decoy as a small creature with its own health, attack and team, so that foes can
// fight it. The pieces that make it explode are the BaronBunny component and the explosion
// template it holds.
void BuildBunny(sky::SceneObject& root) {
    root.SetName(kBaronBunnyTemplate);
    root.SetLayer(kHeroPlayerLayer);
    EntitySprite(root, BunnySprite(), 11);
    // This box is left solid, unlike the triggers of the projectiles, so the bunny can land and
    // stand on the ground.
    root.AddComponent<sky::BoxCollider2D>()->SetSize({0.7f, 0.8f});
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    // Without this the box could tip over when it lands or is pushed.
    rb->SetFreezeRotation(true);
    auto* body = root.AddComponent<Mainbehavier>();
    body->team = Mainbehavier::Team::Friend;
    body->Enemy = "enemy";
    // Both fields are set together so that the decoy starts at full health.
    body->MaxHealth = body->health = 300;
    body->baseATK = 260;
    body->CType = Mainbehavier::CreatureType::NoUI;
    auto* bunny = root.AddComponent<BaronBunny>();
    // Amber's skill text in RegisterInfos promises an explosion after five seconds; keep the two
    // in step.
    bunny->maxtime = 5;
    bunny->explosion = sky::Templates::Get(kBunnyExplosionTemplate);
}

// The glow program: the sprite's own alpha, lit in "_Color" times the
// renderer's tint and pushed past 1 by "_Intensity", so a blade reads as light
// over the figure.
void RegisterBladeGlow() {
    sky::ShaderProgram glow;
    glow.name = ZhuJue::kBladeShader;
    glow.properties = {"_Color", "_Intensity"};
    glow.blend = sky::BlendMode::Alpha;
    // Bind reads the material's properties once and returns the function that shades the single
    // fragments. The values are captured by copy because that function is used after bind has
    // returned.
    glow.bind = [](const sky::ShaderBinding& b) -> sky::FragmentFn {
        const sky::Color tint = b.props.GetColor(sky::Shader::PropertyToID("_Color"), sky::Color::White());
        // The fallback repeats the value the material sets below, so a blade looks the same
        // whether or not the property is present.
        const float boost = b.props.Has(sky::Shader::PropertyToID("_Intensity"))
                                ? b.props.Float(sky::Shader::PropertyToID("_Intensity"))
                                : 1.4f;
        const sky::TextureBase* tex = b.mainTexture;
        return [tint, boost, tex](const sky::Fragment& f, sky::Color& out) {
            const sky::Color texel = tex->Sample({f.uv.x, f.uv.y});
            // Nearly clear texels return false and leave the output unwritten, so the empty
            // corners of the sprite do not glow.
            if (texel.a <= 0.01f) return false;
            // The texel's own hue is dropped and only its brightness kept, so the colour comes
            // from the tint alone. A white texel with a white tint gives 1 * 1 * 1.4 = 1.4 per
            // channel, while a texel of 200, 230, 255 has a brightness of about 0.9 and ends near
            // 1.25.
            const float light = (texel.r + texel.g + texel.b) / 3;
            // Here b is the blue channel and hides the binding of the same name in the enclosing
            // lambda.
            const float r = tint.r * f.color.r, g = tint.g * f.color.g, b = tint.b * f.color.b;
            out = {r * light * boost, g * light * boost, b * light * boost, texel.a * f.color.a};
            return true;
        };
    };
    sky::Shader::Register(std::move(glow));
    // The material names the shader registered just above, so the shader goes first. It is reached
    // through its resource name, which ZhuJue declares.
    sky::Resources::Register<sky::Material>(ZhuJue::kBladeMaterialResource, [] {
        auto m = sky::Material::Create(ZhuJue::kBladeShader, ZhuJue::kBladeMaterialResource);
        m->SetColor("_Color", sky::Color::White());
        m->SetFloat("_Intensity", 1.4f);
        return m;
    });
}

// Sound names begin with the hero's name, which keeps the tones of two heroes apart. Attack takes
// the first swing sound and sword the last, so neither the swing list nor the heavy list may be
// empty.
std::vector<Audio> GeneralVoices(const std::string& hero) {
    const auto swings = NormalSwingSounds(), heavy = HeavySwingSounds();
    return {
        {hero + ".attack", swings.front(), 0.7f, 1, nullptr, Audio::Type::attack},
        {hero + ".sword", swings.back(), 0.7f, 1, nullptr, Audio::Type::sword},
        {hero + ".ability", PlaceholderTone(hero + ".Ability", sky::Waveform::Triangle, 700, 350, 0.25f, 6), 0.8f, 1,
         nullptr, Audio::Type::ability},
        {hero + ".skill", PlaceholderTone(hero + ".Skill", sky::Waveform::Square, 240, 900, 0.5f, 3, 0.4f), 0.8f, 1,
         nullptr, Audio::Type::skill},
        {hero + ".heavy", heavy.front(), 0.8f, 1, nullptr, Audio::Type::heavyattack},
    };
}

// What every older hero carries beside its body: its data, the swing
// numbers, the weapon, the cool-downs and the general voices.
玩家主要代码& OlderBody(sky::SceneObject& hero, const char* infoPath, float skillSeconds, float ultSeconds,
                    int combo) {
    hero.AddComponent<HeroSwingTuning>();
    // The lookup by base class also finds KeQing, Venti, Traveler and NewBehaviourScript, which
    // derive from it. The body has to be on the object already, since the pointer is used
    // unchecked.
    auto* body = hero.GetComponent<玩家主要代码>();
    body->Info = sky::Resources::Load<HeroInfo>(infoPath);
    body->abilitycooldown = skillSeconds;
    body->Skillcooldown = ultSeconds;
    body->MaxAttacknum = combo;
    // The body's toughness (8) lets a flurry of hits stagger it; a hero's
    // stagger is a short stumble, not an enemy's long daze.
    body->staggerDuration = kHeroStaggerSeconds;
    body->sounds = GeneralVoices(hero.name());
    body->cdata = std::make_shared<CharacterData>();
    body->cdata->Name = hero.name();
    // Reads the element from the body, so SelfElement must be set before the kit step runs.
    body->cdata->E = body->SelfElement;
    body->Weapon = std::make_shared<ItemData>();
    body->Weapon->ItemName = hero.name() + ".Weapon";
    body->Weapon->ATK = 20;
    // The weapon's attack of 20 is copied into the body by hand; a later change to Weapon->ATK
    // does not reach equipmentAttack by itself.
    body->equipmentAttack = body->Weapon->ATK;
    return *body;
}

// A child sprite drawn over the figure: the blade or the bow tip.
sky::SceneObject* Overlay(sky::SceneObject& hero, const char* name, sky::SpritePtr sprite, sky::Vec2 at) {
    // Being a child of the hero, the overlay moves with her or him, and the position is an offset
    // from the hero's own origin.
    sky::SceneObject* o = sky::SceneObject::Create(name, hero.transform());
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    EntitySprite(*o, std::move(sprite), 11);
    return o;
}

void AddDehya(sky::SceneObject& hero) {
    // The numbers are the skill cool-down, the ultimate cool-down and the length of the attack
    // chain: 6 seconds, 12 seconds and 3 swings. The other kits pass theirs in the same order.
    玩家主要代码& body = OlderBody(hero, kDehyaInfoPath, 6, 12, 3);
    auto* driver = hero.AddComponent<Dehya>();
    driver->abilitytype = Melee_Controller::AbilityType::Muti;
    driver->skilltype = Melee_Controller::SkillType::Special;
    // Matches the skill text, in which the cool-down starts after the third strike.
    driver->MaxAbilityCount = 3;
    (void)body;
}

void AddZhuJue(sky::SceneObject& hero) {
    玩家主要代码& body = OlderBody(hero, kZhuJueInfoPath, 5, 12, 4);
    sky::SceneObject* edge = Overlay(hero, "BladeGlow", BladeSprite(), {0.9f, 0.1f});
    // Stretches the round blade sprite to 1.6 times its length and half its height, so that it
    // lies along the sword as a thin streak.
    edge->transform()->SetLocalScale({1.6f, 0.5f, 1});
    // The body receives the overlay through this list; ZhuJue, Amber, Venti and the fire swordsman
    // each put a single object in it.
    body.attackanim = {edge};
    auto* driver = hero.AddComponent<ZhuJue>();
    driver->abilitytype = Melee_Controller::AbilityType::Bounce;
    driver->skilltype = Melee_Controller::SkillType::Normal;
    driver->blade = sky::Templates::Get(kZhuJueBladeTemplate);
    driver->bladesprite = BladeSprite();
}

void AddAmber(sky::SceneObject& hero) {
    玩家主要代码& body = OlderBody(hero, kAmberInfoPath, 5, 12, 3);
    auto bow = PixelSprite("Amber.Bow", {".bb.", "b..s", "b..s", "b..s", ".bb."},
                           {{'b', {150, 80, 40, 255}}, {'s', {240, 240, 220, 255}}});
    body.attackanim = {Overlay(hero, "BowTip", bow, {0.6f, 0.1f})};
    auto* driver = hero.AddComponent<Amber>();
    driver->abilitytype = Ranger_Controller::AbilityType::Normal;
    // Amber's three attacks use three templates: the plain arrow, the decoy and the rain. The rain
    // in turn holds the same arrow template, so a change to the arrow shows in both.
    driver->Arrow = sky::Templates::Get(kOlderArrowTemplate);
    driver->baronbunny = sky::Templates::Get(kBaronBunnyTemplate);
    driver->ArrowsinAir = sky::Templates::Get(kOlderArrowRainTemplate);
}

void AddKeQing(sky::SceneObject& hero) {
    OlderBody(hero, kKeQingInfoPath, 7, 12, 4);
    // KeQing is the body itself, added by the olderBody function in RegisterHeroes, so she is
    // fetched here and not added. A second AddComponent would give the hero two bodies.
    auto* keqing = hero.GetComponent<KeQing>();
    keqing->leiqi = sky::Templates::Get(kStilettoTemplate);
}

void AddVenti(sky::SceneObject& hero) {
    玩家主要代码& body = OlderBody(hero, kVentiInfoPath, 6, 15, 3);
    auto bow = PixelSprite("Venti.Bow", {".gg.", "g..s", "g..s", "g..s", ".gg."},
                           {{'g', {60, 120, 80, 255}}, {'s', {240, 240, 220, 255}}});
    body.attackanim = {Overlay(hero, "BowTip", bow, {0.6f, 0.1f})};
    auto* venti = hero.GetComponent<Venti>();
    venti->Arrow = sky::Templates::Get(kOlderArrowTemplate);
    venti->Wind = sky::Templates::Get(kVentiWindTemplate);
    // This template and the traveler's tornado and the firebird further down are not among those
    // RegisterOlderHeroContent registers; the other content that owns them has to be registered
    // before these kits run.
    venti->windhole = sky::Templates::Get("WindHole");
}

// One blade of the held skill: a visual only, gone a moment after (one is
// made every physics step of the held clip).
void BuildOlderWindSword(sky::SceneObject& root) {
    root.SetName(kOlderWindSwordTemplate);
    // The static matters here: one blade is made in every physics step of the held skill, and all
    // of them share this sprite.
    static sky::SpritePtr blade = PixelSprite("OlderWindSword.Look", {"......ww", "....wwh.", "..wwh...", "wwh....."},
                                              {{'w', {255, 255, 255, 230}}, {'h', {200, 255, 235, 160}}});
    EntitySprite(root, blade, 13);
    // The short life keeps the number of blades small. With a step of 0.02 seconds, for example,
    // about ten exist at once.
    root.AddComponent<ProjectileLifetime>()->seconds = 0.2f;
}

void AddOlderTraveler(sky::SceneObject& hero) {
    // The skill cool-down of 1 second is the shortest of the seven heroes.
    OlderBody(hero, kOlderTravelerInfoPath, 1, 14, 4);
    auto* traveler = hero.GetComponent<Traveler>();
    traveler->windsword = sky::Templates::Get(kOlderWindSwordTemplate);
    traveler->tornado = sky::Templates::Get(kTravelerTornadoTemplate);  // the kit hero's drawn tornado
}

// The blade carries the glow's light and the fire over it; both are dark
// until the blade burns.
void AddFireSword(sky::SceneObject& hero) {
    玩家主要代码& body = OlderBody(hero, kFireSwordInfoPath, 4, 15, 3);
    auto blade = PixelSprite("FireSword.Blade", {"......oo", "...oooy.", "oooyy..."},
                             {{'o', {220, 90, 40, 255}}, {'y', {255, 220, 120, 255}}});
    sky::SceneObject* edge = Overlay(hero, "Blade", blade, {0.8f, 0.1f});
    auto* light = edge->AddComponent<sky::Light2D>();
    light->color = {1, 0.5f, 0.15f, 1};
    // The light exists from the start but adds nothing at zero intensity. It is full within the
    // inner radius of 0.4 and fades out towards 3.
    light->intensity = 0;
    light->pointLightInnerRadius = 0.4f;
    light->pointLightOuterRadius = 3;
    body.attackanim = {edge};
    auto fire = PixelSprite("FireSword.Flame", {"..r..r..", ".ryr.ryr", "ryyyryyy", ".ryyyyr."},
                            {{'r', {255, 80, 30, 230}}, {'y', {255, 210, 90, 240}}});
    sky::SceneObject* flame = Overlay(hero, "Flame", fire, {0.9f, 0.35f});
    // The flame is created inactive, and the sword component keeps the pointer so that it can be
    // switched on later.
    flame->SetActive(false);
    auto* sword = hero.GetComponent<NewBehaviourScript>();
    sword->flame = flame;
    sword->firebird = sky::Templates::Get(kDilucFirebirdTemplate);  // the drawn bird
    // A list addressed by position: 0 is the swing and 1 the roar, so new sounds belong at the
    // end.
    sword->SoundEffects = {NormalSwingSounds().front(),
                           PlaceholderTone("FireSword.Roar", sky::Waveform::Saw, 180, 60, 0.6f, 5, 0.5f)};
}

// Fills in what all seven heroes share in kind, including the common animator parameters. Health,
// attack, speed and the kit function differ for each hero and are set by the caller; fields such
// as scale, bodySize and hitVolumes keep their defaults when left alone.
HeroBodyDesc OlderDesc(const char* name, Element element, HeroLook look, std::vector<HeroStateDesc> states) {
    HeroBodyDesc d;
    d.name = name;
    d.body = HeroBodyKind::Older;
    d.element = element;
    d.look = look;
    d.states = std::move(states);
    d.parameters = OlderParameters();
    return d;
}

void RegisterHeroes() {
    HeroBodyDesc dehya = OlderDesc(kDehyaTemplate, Element::火, kDehyaLook, DehyaStates());
    dehya.maxHealth = 1300;
    dehya.baseATK = 120;
    dehya.speed = 11;
    dehya.scale = 1.15f;
    dehya.bodySize = {1.2f, 2};
    dehya.hitVolumes = {{{1.4f, 0.1f}, 1.4f}, {{2.8f, 0.1f}, 1.1f}};
    dehya.addKit = AddDehya;
    HeroBodyDesc zhujue = OlderDesc(kZhuJueTemplate, Element::无, kZhuJueLook, ZhuJueStates());
    zhujue.maxHealth = 1000;
    zhujue.baseATK = 100;
    zhujue.speed = 13;
    zhujue.bodySize = {0.9f, 2};
    zhujue.addKit = AddZhuJue;
    HeroBodyDesc amber = OlderDesc(kAmberTemplate, Element::火, kAmberLook, AmberStates());
    amber.maxHealth = 900;
    amber.baseATK = 95;
    amber.speed = 12.5f;
    amber.hitVolumes = {{{0.9f, 0.2f}, 0.8f}};
    amber.addKit = AddAmber;
    HeroBodyDesc keqing = OlderDesc(kKeQingTemplate, Element::雷, kKeQingLook, KeQingStates());
    keqing.maxHealth = 1000;
    keqing.baseATK = 105;
    keqing.speed = 13;
    keqing.bodySize = {0.9f, 2};
    // The return type is spelled out so that the derived pointer converts to the base pointer that
    // olderBody is expected to give. Heroes without this function get their special behaviour from
    // the driver their kit adds.
    keqing.olderBody = [](sky::SceneObject& root) -> 玩家主要代码* { return root.AddComponent<KeQing>(); };
    keqing.addKit = AddKeQing;
    HeroBodyDesc venti = OlderDesc(kVentiTemplate, Element::风, kVentiLook, VentiStates());
    venti.maxHealth = 900;
    venti.baseATK = 100;
    venti.speed = 12.5f;
    venti.hitVolumes = {{{0.9f, 0.2f}, 0.8f}};
    venti.olderBody = [](sky::SceneObject& root) -> 玩家主要代码* { return root.AddComponent<Venti>(); };
    venti.addKit = AddVenti;
    HeroBodyDesc traveler = OlderDesc(kOlderTravelerTemplate, Element::风, kOlderTravelerLook, OlderTravelerStates());
    traveler.maxHealth = 1000;
    traveler.baseATK = 100;
    traveler.speed = 13;
    traveler.bodySize = {0.9f, 2};
    // Added on top of the common parameters, because this hero's held skill needs a Bool that the
    // others do not have.
    traveler.parameters.emplace_back(Traveler::kHeldParameter, sky::AnimatorParameterType::Bool);
    traveler.olderBody = [](sky::SceneObject& root) -> 玩家主要代码* { return root.AddComponent<Traveler>(); };
    traveler.addKit = AddOlderTraveler;
    HeroBodyDesc fire = OlderDesc(kFireSwordTemplate, Element::火, kFireSwordLook, NewBehaviourStates());
    fire.maxHealth = 1200;
    fire.baseATK = 115;
    fire.speed = 12;
    fire.scale = 1.05f;
    fire.bodySize = {1, 2};
    fire.olderBody = [](sky::SceneObject& root) -> 玩家主要代码* { return root.AddComponent<NewBehaviourScript>(); };
    fire.addKit = AddFireSword;
    // Looping over pointers avoids copying the seven descriptions, with their state lists and
    // functions, into the initializer list.
    for (HeroBodyDesc* d : {&dehya, &zhujue, &amber, &keqing, &venti, &traveler, &fire}) RegisterHeroTemplate(*d);
}

// Two names are kept apart: shown is the text for the player, while name is the template name and
// fills both Id and hero. For ZhuJue and the fire swordsman the shown text is Chinese.
std::shared_ptr<HeroInfo> Info(const char* name, const char* shown, const HeroLook& look,
                               std::vector<HeroSkillDescription> skills) {
    auto info = std::make_shared<HeroInfo>();
    info->name = shown;
    info->Id = name;
    info->hero = name;
    // The portrait is the standing frame of a skin drawn from the hero's look. The suffix gives
    // that skin a name of its own, distinct from the hero's plain name.
    info->sprite = DrawHeroSkin(look, std::string(name) + ".Portrait")->GetSprite(kHeroSkinCategory, "Stand");
    info->skills = std::move(skills);
    return info;
}

// Each asset is registered as a function that makes it. The lambdas capture nothing and use the
// look constants at namespace scope, so they stay valid after this function returns.
void RegisterInfos() {
    sky::Resources::Register<HeroInfo>(kDehyaInfoPath, [] {
        return Info(kDehyaTemplate, "Dehya", kDehyaLook, {{"普攻", "烈刃", nullptr, "三段重剑斩击，末段挑起敌人。"},
                                              {"技能", "熔铁三连", nullptr, "连续三击，三击打完后才开始冷却。"},
                                              {"大招", "炽鬃拳", nullptr, "无敌的火焰连打，不能被换下。"}});
    }, kDehyaTemplate);
    sky::Resources::Register<HeroInfo>(kZhuJueInfoPath, [] {
        return Info(kZhuJueTemplate, "主角", kZhuJueLook, {{"普攻", "剑舞", nullptr, "四段快剑。"},
                                             {"技能", "守势", nullptr, "按住摆出守势，受击、松开或两秒半后反击。"},
                                             {"大招", "剑气", nullptr, "十秒内每次挥剑都放出剑气。弹反：在普攻后半秒内受击。"}});
    }, kZhuJueTemplate);
    sky::Resources::Register<HeroInfo>(kAmberInfoPath, [] {
        return Info(kAmberTemplate, "Amber", kAmberLook, {{"普攻", "连射", nullptr, "朝鼠标方向射箭；按住 J 时瞄准最近的敌人。"},
                                              {"技能", "兔兔伯爵", nullptr, "掷出诱饵，吸引敌人，被击破或五秒后爆炸。"},
                                              {"大招", "箭雨", nullptr, "在最近的敌人头顶降下箭雨。"}});
    }, kAmberTemplate);
    sky::Resources::Register<HeroInfo>(kKeQingInfoPath, [] {
        return Info(kKeQingTemplate, "KeQing", kKeQingLook, {{"普攻", "云来剑法", nullptr, "四段快剑。"},
                                               {"技能", "星斗归位", nullptr, "掷出雷楔（空中立刻掷出），再按一次瞬移到雷楔处，剑上附雷六秒。"},
                                               {"大招", "天街巡游", nullptr, "连续斩击。"}});
    }, kKeQingTemplate);
    sky::Resources::Register<HeroInfo>(kVentiInfoPath, [] {
        return Info(kVentiTemplate, "Venti", kVentiLook, {{"普攻", "神代天籁", nullptr, "射出的箭自动飞向最近的敌人。"},
                                              {"技能", "高天之歌", nullptr, "点按 E 放出风，按住蓄力放出更强的风并升空。"},
                                              {"大招", "风神之诗", nullptr, "放出吸引敌人的风眼。"}});
    }, kVentiTemplate);
    sky::Resources::Register<HeroInfo>(kOlderTravelerInfoPath, [] {
        return Info(kOlderTravelerTemplate, "Traveler", kOlderTravelerLook,
                    {{"普攻", "异邦剑法", nullptr, "四段剑击。"},
                     {"技能", "风涡剑", nullptr, "按住 E 召唤风刃牵引敌人，吸收一种元素；松开或两秒后挥出强力斩击。"},
                     {"大招", "风息激荡", nullptr, "放出向前推进的龙卷风。"}});
    }, kOlderTravelerTemplate);
    sky::Resources::Register<HeroInfo>(kFireSwordInfoPath, [] {
        return Info(kFireSwordTemplate, "焰剑士", kFireSwordLook,
                    {{"普攻", "炎剑", nullptr, "三段重剑；空中按住攻击向下猛劈。挥剑时受击可弹反。"},
                     {"技能", "逆焰之刃", nullptr, "连续三击，第三击（或空中一击）后冷却一半。"},
                     {"大招", "黎明", nullptr, "放出火鸟，剑上燃火十三秒。"}});
    }, kFireSwordTemplate);
}

}  // namespace

// The flag makes repeated calls harmless, as registering takes place once. Among the templates,
// the arrow comes before the rain and the explosion before the bunny, since the later builder of
// each pair looks up the earlier one; the heroes follow at the end because their kits look up
// nearly all of them.
void RegisterOlderHeroContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterBladeGlow();
    RegisterInfos();
    sky::Templates::Register(kOlderArrowTemplate, BuildArrow);
    sky::Templates::Register(kOlderArrowRainTemplate, BuildArrowRain);
    sky::Templates::Register(kZhuJueBladeTemplate, BuildBlade);
    sky::Templates::Register(kBunnyExplosionTemplate, BuildExplosion);
    sky::Templates::Register(kBaronBunnyTemplate, BuildBunny);
    sky::Templates::Register(kStilettoTemplate, BuildStiletto);
    sky::Templates::Register(kVentiWindTemplate, BuildWind);
    sky::Templates::Register(kOlderWindSwordTemplate, BuildOlderWindSword);
    RegisterHeroes();
}

}  // namespace content
