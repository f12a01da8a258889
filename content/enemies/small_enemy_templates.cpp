/*
 * Registers the templates of the small enemies, the mage and their two shots, and offers helpers
 * that adjust copies or the game manager. An enemy's builder function fills an EnemyBodyDesc with
 * its look, stats, controller and hooks; Body builds the shared parts from it and sets what the
 * description does not carry. Sounds are added afterwards, on the body that Body returns.
 * Templates refer to one another by name through the template store, so the shots and the QQren
 * are registered ahead of the enemies that fetch them. Looks are cached for the run because a
 * description only points to its look.
 */
#include "content/enemies/small_enemy_templates.h"

#include <map>
#include <string>

#include "content/enemies/small_enemy_art.h"
#include "content/enemies/small_enemy_controllers.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/enemy_sprites.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/small/abyss_mage.h"
#include "game/enemies/small/melee_ai.h"
#include "game/enemies/small/qqren.h"
#include "game/enemies/small/skitterling.h"
#include "game/enemies/small/slime.h"
#include "game/enemies/small/summor.h"
#include "game/team/gamemanager.h"

namespace content {
namespace {

using E = Mainbehavier::Element;

// The slime's renderer wears its element's colour, whatever element the copy
// was given before its first frame. A hit flash hands the renderer back in
// plain white; the colour returns once the flash is over.
class SlimeColour final : public sky::Behaviour {
public:
    SKY_COMPONENT(SlimeColour)
    void AfterFrameStep() override {
        auto* slime = gameObject()->GetComponent<Slime>();
        auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>();
        // White stands for "not tinted". Any other colour is left alone, so a flash in progress is
        // not painted over and a tinted slime costs only this test. It also means that an element
        // changed after the tint shows only once the renderer has been white again.
        if (!slime || !sprite || sprite->color != sky::Color::White()) return;
        sprite->color = Mainbehavier::getcolorcode(slime->selfelement);
    }
};

// Maps a pose set to the builder's look: attack[0] is the wind-up and attack[1] the strike. The
// attack list must not be empty; with a single pose, that pose serves as both.
EnemyLook LookOf(const SmallEnemyPoses& art) {
    EnemyLook look;
    look.idle = art.idle;
    look.windup = art.attack.front();
    look.strike = art.attack.size() > 1 ? art.attack[1] : art.attack.front();
    look.hurt = art.hurt;
    return look;
}

// Builds the look on the first call for a name and returns the stored one afterwards, ignoring art
// from then on. Map entries do not move when others are added, so the address kept in d.look stays
// valid.
const EnemyLook& Look(const char* name, const SmallEnemyPoses& art) {
    static std::map<std::string, EnemyLook> looks;
    auto it = looks.find(name);
    if (it == looks.end()) it = looks.emplace(name, LookOf(art)).first;
    return it->second;
}

// Makes a tone that glides from one frequency to the other; decay and volume are the same for
// every sound here.
sky::AudioClipPtr Tone(const char* name, sky::Waveform wave, float from, float to, float seconds) {
    sky::ToneSettings t;
    t.waveform = wave;
    t.frequency = from;
    t.endFrequency = to;
    t.seconds = seconds;
    t.decay = 6;
    t.volume = 0.35f;
    return sky::AudioClip::CreateTone(name, t);
}

// Played through the body's own sound list by the clips' animsound events.
void AddSound(Enemy& body, const char* name, Audio::Type type, const sky::AudioClipPtr& clip) {
    // The audio source is added only if there is none, so the mage's two sounds share one.
    if (!body.gameObject()->GetComponent<sky::AudioSource>()) body.gameObject()->AddComponent<sky::AudioSource>();
    Audio a;
    a.name = name;
    a.clip = clip;
    a.type = type;
    body.sounds.push_back(a);
}

// Everything but the brain: the shared body with this template's own animator,
// a health bar at barHeight and the body's walking speed.
Enemy* Body(sky::SceneObject& root, EnemyBodyDesc d, float speed, float barHeight) {
    // This must run first: it puts the Enemy component on the root, which the next line fetches
    // and the rest fill in without a check.
    BuildEnemyBody(root, d);
    auto* body = root.GetComponent<Enemy>();
    body->speed = speed;
    body->CType = Mainbehavier::CreatureType::Normal;
    body->hb1 = sky::Templates::Get("HealthBar");
    body->height = barHeight;
    return body;
}

void RegisterGrunt() {
    sky::Templates::Register(kGruntTemplate, [](sky::SceneObject& root) {
        EnemyBodyDesc d;
        d.name = kGruntTemplate;
        d.look = &Look(kGruntTemplate, GruntArt());
        d.maxHealth = 420;
        d.baseATK = 30;
        d.hitVolumes = {{{1.1f, 0}, 1.0f}};
        d.controller = GruntController;
        d.addBrain = [](sky::SceneObject& r) {
            // The limit of 3 matches GruntController, which links attackcount 1 to 3 to a swing
            // each; raise one only together with the other.
            auto* brain = r.AddComponent<Melee_AI>();
            brain->AttackMaxNum = 3;
        };
        Body(root, d, 2.2f, 1.4f);
    });
}

void RegisterQQren() {
    sky::Templates::Register(kQQrenTemplate, [](sky::SceneObject& root) {
        EnemyBodyDesc d;
        d.name = kQQrenTemplate;
        d.look = &Look(kQQrenTemplate, QQrenArt());
        d.bodySize = {1, 1.6f};
        d.maxHealth = 280;
        d.baseATK = 24;
        d.strength = 8;
        d.hitVolumes = {{{0.9f, 0}, 0.8f}};
        d.controller = QQrenController;
        // The hook puts a QQren on the root as the body and returns it as an Enemy. The brain hook
        // below adds nothing.
        d.addBody = [](sky::SceneObject& r) -> Enemy* { return r.AddComponent<QQren>(); };
        d.addBrain = [](sky::SceneObject&) {};
        Body(root, d, 2.5f, 1.2f);
    });
}

// A shot: a sprite, a small trigger circle and the moving projectile, flying
// without gravity; whoever fires a copy gives it its flight and element.
void RegisterShot(const char* name, sky::SpritePtr sprite, int hits) {
    // The lambda captures by value because it outlives this call. For name that copies only the
    // pointer, so the text itself must last as long as the registration.
    sky::Templates::Register(name, [name, sprite, hits](sky::SceneObject& root) {
        root.SetName(name);
        auto* renderer = root.AddComponent<sky::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName("Entity");
        renderer->sortingOrder = 5;
        auto* circle = root.AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(0.3f);
        // As a trigger the circle reports overlaps without pushing what it touches.
        circle->SetIsTrigger(true);
        root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
        auto* shot = root.AddComponent<射弹移动轨迹>();
        // The projectile gets a direct pointer to its own circle, so the collider has to exist
        // before this line.
        shot->smallcircle = circle;
        shot->hitnum = hits;
    });
}

void RegisterSkitterling() {
    sky::Templates::Register(kSkitterlingTemplate, [](sky::SceneObject& root) {
        EnemyBodyDesc d;
        d.name = kSkitterlingTemplate;
        d.look = &Look(kSkitterlingTemplate, SkitterlingArt());
        d.bodySize = {1.6f, 0.9f};
        d.maxHealth = 240;
        d.baseATK = 20;
        d.toughnessmax = 30;
        // No hit volumes: the Throw clip never arms any, and the attack is the ball released by
        // ability1.
        d.hitVolumes = {};
        d.controller = SkitterlingController;
        d.addBody = [](sky::SceneObject& r) -> Enemy* {
            auto* s = r.AddComponent<Skitterling>();
            // The ball is fetched by name, so its template has to be registered before this hook
            // runs.
            s->energyball = sky::Templates::Get(kSkitterBallTemplate);
            return s;
        };
        d.addBrain = [](sky::SceneObject&) {};
        Enemy* body = Body(root, d, 2, 0.9f);
        // A short falling chirp, from 900 down to 300 in 0.12 s.
        AddSound(*body, "Skitterling.Throw", Audio::Type::ability, Tone("Skitterling.Throw", sky::Waveform::Square, 900, 300, 0.12f));
    });
}

void RegisterSlime() {
    sky::Templates::Register(kSlimeTemplate, [](sky::SceneObject& root) {
        EnemyBodyDesc d;
        d.name = kSlimeTemplate;
        d.look = &Look(kSlimeTemplate, SlimeArt());
        d.bodySize = {1.2f, 0.9f};
        d.maxHealth = 260;
        d.baseATK = 20;
        d.toughnessmax = 30;
        d.hitVolumes = {{{0.6f, 0}, 0.9f}};
        d.controller = SlimeController;
        d.addBody = [](sky::SceneObject& r) -> Enemy* { return r.AddComponent<Slime>(); };
        // The brain hook is used to add the tint keeper. SlimeColour looks its neighbours up each
        // frame, so it does not depend on the order in which the components are added.
        d.addBrain = [](sky::SceneObject& r) { r.AddComponent<SlimeColour>(); };
        Body(root, d, 1, 0.9f);
    });
}

// The bubble is a child object, so it follows the mage, and it has its own Animator, so its flash
// plays without disturbing the mage's clips. Its sorting order of 3 is below the 5 given to shots
// on the same layer.
sky::SceneObject* AddShieldBubble(sky::SceneObject& root) {
    sky::SceneObject* bubble = sky::SceneObject::Create("Shield", root.transform());
    auto* sprite = bubble->AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(ShieldBubbleSprite());
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 3;
    bubble->AddComponent<sky::Animator>()->SetController(ShieldController());
    return bubble;
}

void RegisterMage() {
    sky::Templates::Register(kAbyssMageTemplate, [](sky::SceneObject& root) {
        EnemyBodyDesc d;
        d.name = kAbyssMageTemplate;
        d.look = &Look(kAbyssMageTemplate, MageArt());
        d.maxHealth = 600;
        d.baseATK = 32;
        d.toughnessmax = 60;
        // The bolt leaves from the staff's tip; the art faces left.
        d.hitVolumes = {{{-1.0f, 0.6f}, 0.3f}};
        d.controller = MageController;
        d.addBrain = [](sky::SceneObject& r) {
            // The summoner is added before the mage's brain because the brain keeps a pointer to
            // it in SummorCode. Both are given the same QQren template.
            auto* summoner = r.AddComponent<Summor>();
            summoner->maxcount = 4;
            summoner->Auto = false;
            summoner->monster = sky::Templates::Get(kQQrenTemplate);
            auto* mage = r.AddComponent<AbyssMage>();
            mage->isflip = true;
            mage->selfElement = E::雷;
            mage->attackCDMax = 3;
            mage->bullet = sky::Templates::Get(kAbyssBoltTemplate);
            mage->BulletTexture = BoltSprite();
            mage->SummorCode = summoner;
            mage->SummonMonster = sky::Templates::Get(kQQrenTemplate);
            // The bubble is built under the same root, and the brain keeps the pointer to it.
            mage->Shield = AddShieldBubble(r);
        };
        Enemy* body = Body(root, d, 1.5f, 1.5f);
        AddSound(*body, "AbyssMage.Cast", Audio::Type::ability, Tone("AbyssMage.Cast", sky::Waveform::Saw, 300, 900, 0.25f));
        AddSound(*body, "AbyssMage.Summon", Audio::Type::heavyattack,
                 Tone("AbyssMage.Summon", sky::Waveform::Triangle, 160, 80, 0.5f));
    });
}

}  // namespace

// Lists the five enemies in registration order. The ball and the bolt are templates too but are
// left out, so code walking this list meets enemies only.
const std::vector<std::string>& SmallEnemyTemplateNames() {
    static const std::vector<std::string> names{kGruntTemplate, kQQrenTemplate, kSkitterlingTemplate, kSlimeTemplate,
                                                kAbyssMageTemplate};
    return names;
}

// Changes Type and selfelement together so that the two always agree here. An element without an
// entry in the table logs a warning and changes neither.
void SetSlimeElement(Slime& slime, Mainbehavier::Element element) {
    static const std::map<E, Slime::slimetype> kinds = {
        {E::火, Slime::slimetype::火}, {E::冰, Slime::slimetype::冰}, {E::雷, Slime::slimetype::雷},
        {E::水, Slime::slimetype::水}, {E::风, Slime::slimetype::风}, {E::岩, Slime::slimetype::岩},
        {E::草, Slime::slimetype::草}};
    auto kind = kinds.find(element);
    if (kind == kinds.end()) {
        sky::Log::Warning("Slime: no slime of that element; it stays as it was", &slime);
        return;
    }
    slime.Type = kind->second;
    slime.selfelement = element;
}

// Replaces the manager's whole sprite list, so anything it held before is dropped.
void GiveElementBallSprites(gamemanager& manager) { manager.elementsprite = ElementBallSprites(); }

// Places a copy halfway between the two ends, so left 2 and right 8 start it at x = 5. Returns
// null if the template is not registered; a copy without a Skitterling component is returned with
// no patrol points.
sky::SceneObject* PatrollingSkitterling(float left, float right, float y) {
    sky::SceneObject* source = sky::Templates::Get(kSkitterlingTemplate);
    if (!source) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*source, {(left + right) / 2, y, 0}, sky::Quat::Identity(), nullptr, false);
    copy->SetName(kSkitterlingTemplate);
    auto* skitterling = copy->GetComponent<Skitterling>();
    if (!skitterling) return copy;
    // The marks are created without a parent. As children of the copy they would move along with
    // it, and it could never reach them.
    auto mark = [y](const char* name, float x) {
        sky::SceneObject* m = sky::SceneObject::Create(name);
        m->transform()->SetPosition({x, y, 0});
        return m;
    };
    skitterling->pointleft = mark("PatrolLeft", left);
    skitterling->pointright = mark("PatrolRight", right);
    return copy;
}

// Registers everything once; later calls return at the guard. Keep the order: the shots come
// before the Skitterling and the mage, and the QQren before the mage that summons it, as those
// templates are looked up by name.
void RegisterSmallEnemyTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    // A ball ends at its first hit; a bolt ends at its first hit by its flight.
    RegisterShot(kSkitterBallTemplate, ElementBallSprites()[0], 1);
    RegisterShot(kAbyssBoltTemplate, BoltSprite(), 10);
    RegisterGrunt();
    RegisterQQren();
    RegisterSkitterling();
    RegisterSlime();
    RegisterMage();
}

}  // namespace content
