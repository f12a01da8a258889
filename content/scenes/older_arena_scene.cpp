/*
 * Builds two arenas with one function, BuildOlderArena; they differ in name, roster and whether
 * totems stand in them. The shared trial builder makes the base scene, then a solid block, a water
 * pool and a director object with the waves and the tally are added. The tally samples the
 * gamemanager, the heroes' animators and the scene's objects once per frame, and WriteTally,
 * passed as kitCounters, copies its totals into JSON. The totems run on their own: each loops in a
 * routine that waits, looks for the nearest living foe and fires a bolt at it.
 */
#include "content/scenes/older_arena_scene.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/effects/pixel_art.h"
#include "content/heroes/older_heroes.h"
#include "content/scenes/arena_scene_parts.h"
#include "content/scenes/element_fight_looks.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/gamemanager.h"
#include "game/team/older/baron_bunny.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/zhujue.h"

namespace content {
namespace {

constexpr float kGroundTop = -2;

// What the heroes did: switches, each hero's skill and ultimate uses (by the
// states their animators entered), parries, sword blades and decoys.
class OlderArenaTally final : public sky::Behaviour {
public:
    SKY_COMPONENT(OlderArenaTally)

    int switches = 0, parries = 0, bladesThrown = 0, decoysThrown = 0, decoysExploded = 0;
    std::map<std::string, int> skills, ultimates;

    void FrameStep() override {
        gamemanager* gm = gamemanager::instance.Get();
        if (!gm) return;
        sky::SceneObject* field = gm->player.Get();
        // Needs both an earlier and a present field hero, so the first entry is not a switch. A
        // frame without a field hero keeps the old reference: A, none, B counts one switch, while
        // A, none, A counts none.
        if (field && m_field && field != m_field.Get()) ++switches;
        if (field) m_field = field;
        for (const auto& m : gm->Team)
            if (sky::SceneObject* o = m.Get()) NoteHero(*o);
        // Collecting ids makes a decoy that lies there for many frames count once; the blades and
        // blasts below work the same way.
        for (BaronBunny* b : sky::FindObjectsOfType<BaronBunny>())
            m_decoys.insert(sky::Ref<sky::SceneObject>(b->gameObject()).Id());
        decoysThrown = static_cast<int>(m_decoys.size());
        // A decoy is gone in the step it explodes; its blast stays a moment.
        for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>()) {
            const std::string& name = p->gameObject()->name();
            const auto id = sky::Ref<sky::SceneObject>(p->gameObject()).Id();
            // rfind with position 0 tests for a prefix, so an instance whose name carries
            // something after the template's name still matches.
            if (name.rfind(kZhuJueBladeTemplate, 0) == 0) m_blades.insert(id);
            if (name.rfind(kBunnyExplosionTemplate, 0) == 0) m_exploded.insert(id);
        }
        bladesThrown = static_cast<int>(m_blades.size());
        decoysExploded = static_cast<int>(m_exploded.size());
    }

private:
    sky::Ref<sky::SceneObject> m_field;
    // Keyed by the hero object's name, as are skills and ultimates, so two heroes of the same name
    // would share one entry.
    std::map<std::string, std::string> m_lastState;
    std::set<uint64_t> m_decoys, m_exploded, m_blades;

    static bool IsSkillState(const std::string& s) {
        return s.find("Ability") != std::string::npos || s == "Guard" || s == "Counter";
    }

    void NoteHero(sky::SceneObject& o) {
        // Copied, not added, because the component keeps its own running total. It is read before
        // the active check, so the figure stays current while the hero is off the field.
        if (auto* z = o.GetComponent<ZhuJue>()) parries = z->SuccessfulParryCount;
        auto* body = o.GetComponent<玩家主要代码>();
        sky::Animator* a = body ? body->Animator() : nullptr;
        if (!a || !o.activeInHierarchy()) return;
        const std::string state = a->GetCurrentStateName(0);
        // A reference into the map, empty at the first sight of a hero, so the first named state
        // counts as a change. The entry is left alone while the hero is inactive.
        std::string& last = m_lastState[o.name()];
        if (state == last) return;
        // A skill's follow-up states (a charge's release, a guard's counter) are the same use.
        const bool skill = IsSkillState(state);
        // Counts the step from a non-skill state into a skill state: Idle, Guard, Counter, Idle
        // adds one, and Guard, Idle, Guard adds two. It must run before last is overwritten, since
        // last refers to the stored state.
        if (skill && !IsSkillState(last)) ++skills[o.name()];
        last = state;
        // An unchanged state has already returned above, so an ultimate lasting many frames counts
        // once.
        if (state == "Ult") ++ultimates[o.name()];
    }
};

// The hero passed in is not used, because the totals cover the whole team.
void WriteTally(sky::SceneObject&, nlohmann::ordered_json& trial) {
    for (OlderArenaTally* t : sky::FindObjectsOfType<OlderArenaTally>()) {
        trial["switches"] = t->switches;
        trial["skills"] = t->skills;
        trial["ultimates"] = t->ultimates;
        trial["parries"] = t->parries;
        trial["bladesThrown"] = t->bladesThrown;
        trial["decoysThrown"] = t->decoysThrown;
        trial["decoysExploded"] = t->decoysExploded;
    }
}

// A solid block of the "Building" layer the heroes stand on beside the ground.
void BuildingBlock(sky::Vec2 centre, sky::Vec2 size) {
    sky::SceneObject* o = sky::SceneObject::Create("Building");
    o->SetLayer(sky::Layers::NameToLayer("Building"));
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->AddComponent<sky::BoxCollider2D>()->SetSize(size);
    auto* look = o->AddComponent<sky::SpriteRenderer>();
    // The picture takes 16 pixels per unit of size: a block of 3 by 1.5 gives 48 by 24. The casts
    // drop any fraction.
    look->SetSprite(BlockSprite("Building.Look", static_cast<int>(size.x * 16), static_cast<int>(size.y * 16),
                                {120, 96, 80, 255}));
    look->SetSortingLayerName("ground");
}

// A totem that, every few seconds, casts a bolt of its element at the nearest
// foe, so the foes carry water and electro for the heroes that take elements up.
class ElementAuraTotem final : public sky::Behaviour {
public:
    SKY_COMPONENT(ElementAuraTotem)
    Mainbehavier::Element element = Mainbehavier::Element::水;
    float interval = 2.5f;

    // Starts in the first frame step and not at creation, by which time AuraTotem has set the
    // element.
    void FirstFrameStep() override { StartRoutine(Cast()); }

private:
    sky::Routine Cast() {
        while (true) {
            // The wait stands at the head of the loop so that each continue below leads back to
            // it. At the end of the loop it would be skipped by them, and a round without a foe
            // would spin forever without yielding.
            co_await sky::Wait::Seconds(interval);
            sky::SceneObject* source = sky::Templates::Get("MagicBulletShot");
            Mainbehavier* foe = NearestFoe();
            if (!source || !foe) continue;
            const sky::Vec3 at = transform()->position() + sky::Vec3{0, 0.6f, 0};
            sky::SceneObject* shot = sky::Instantiate(*source, at);
            auto* p = shot ? shot->GetComponent<射弹移动轨迹>() : nullptr;
            if (!p) continue;
            if (auto* r = shot->GetComponent<sky::SpriteRenderer>()) DressBolt(*r, Mainbehavier::getcolorcode(element));
            // The suffix is W for water and E for anything else, so a totem of a third element
            // would share its group name with the thunder totem.
            p->applicationGroup = std::string("OlderArena.Totem") + (element == Mainbehavier::Element::水 ? "W" : "E");
            p->setattribute(1, "enemy", "OlderArenaTotem", gameObject());
            // A foe at exactly the bolt's x counts as being on the right.
            const float dir = foe->transform()->position().x < at.x ? -1.0f : 1.0f;
            p->setstatus("MagicBullet", 14, 0, dir, element, 1);
            p->facetotarget(foe->gameObject());
            // Uses the angle the bolt holds after facetotarget, so this call has to come second.
            p->FaceAtAngle(p->angle);
        }
    }
    // Measures along x alone, so height does not matter, and passes over foes with no health left.
    // Seen from 12.5, foes at 4 and 15 lie 8.5 and 2.5 away and the second is chosen; on a tie the
    // first found stays. Null when no foe qualifies, which makes Cast skip the round.
    Mainbehavier* NearestFoe() const {
        Mainbehavier* best = nullptr;
        float bestDistance = 0;
        const sky::Vec3 here = transform()->position();
        for (sky::SceneObject* o : sky::Engine::Current().FindAllWithTag("enemy")) {
            auto* m = o->GetComponent<Mainbehavier>();
            if (!m || m->health <= 0) continue;
            const float d = std::fabs(o->transform()->position().x - here.x);
            if (!best || d < bestDistance) best = m, bestDistance = d;
        }
        return best;
    }
};

void AuraTotem(const char* name, float x, Mainbehavier::Element element, sky::Color32 look) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    // The totem's centre lies at -2 + 0.6 = -1.4, and its bolts start another 0.6 higher, at -0.8.
    o->transform()->SetPosition({x, kGroundTop + 0.6f, 0});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(BlockSprite(std::string(name) + ".Look", 8, 18, look));
    r->SetSortingLayerName("Entity");
    o->AddComponent<ElementAuraTotem>()->element = element;
}

void BuildOlderArena(sky::Scene& scene, const char* name, std::vector<std::string> heroes, bool totems) {
    HeroTrialDesc d;
    d.name = name;
    d.heroes = std::move(heroes);
    d.enemyX = {4};  // the sparring partner, who opens parry windows and never falls
    d.ledges = {{{-9, kGroundTop + 3.2f}, 5}};
    d.step = {-14.5f, 1};
    d.stepWidth = 2;
    d.slopeFrom = {15, 1.2f};
    d.slopeTo = {17.5f, 2.2f};
    d.kitCounters = WriteTally;
    BuildHeroTrialScene(scene, d);
    // Centred at y -2 + 0.75 = -1.25 with a height of 1.5, the block rests on the ground at -2 and
    // has its top at -0.5. It spans x 8.5 to 11.5, which keeps it clear of the totems at 12.5 and
    // 13.5.
    BuildingBlock({10, kGroundTop + 0.75f}, {3, 1.5f});
    BuildWaterPool({-3, 0}, kGroundTop);
    sky::SceneObject* director = sky::SceneObject::Create("OlderArenaDirector");
    arena::AddWaves(*director);
    director->AddComponent<OlderArenaTally>();
    // The totems come last, so this early return leaves out nothing else.
    if (!totems) return;
    AuraTotem("WaterTotem", 12.5f, Mainbehavier::Element::水, {70, 130, 230, 255});
    AuraTotem("ThunderTotem", 13.5f, Mainbehavier::Element::雷, {170, 90, 230, 255});
}

}  // namespace

void RegisterOlderArenaScene() {
    RegisterFightSceneContent();
    RegisterOlderHeroContent();
    // The lambdas capture nothing: name and roster are constants, and a fresh roster is made for
    // every build.
    sky::Scenes::Register(kOlderArenaSceneName, [](sky::Scene& scene) {
        BuildOlderArena(scene, kOlderArenaSceneName, {kDehyaTemplate, kZhuJueTemplate, kAmberTemplate}, false);
    });
    sky::Scenes::Register(kOlderHeroesArenaSceneName, [](sky::Scene& scene) {
        BuildOlderArena(scene, kOlderHeroesArenaSceneName, {kKeQingTemplate, kVentiTemplate, kOlderTravelerTemplate, kFireSwordTemplate}, true);
    });
}

}  // namespace content
