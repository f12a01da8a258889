// "CombatHud": a boss and a shielded creature in front of the camera, the
// creature's world-space bar with its shield and stagger parts, and the HUD's
// layered boss bar driven by the HUD manager.
#include "content/ui/combat_ui_content.h"
#include "content/ui/hud_box.h"
#include "content/ui/hud_template.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/mainbehavier.h"
#include "content/prefabs/fight_scene_parts.h"
#include "content/scenes/combat_trial_templates.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"
#include "game/ui/health_bar.h"
#include "game/ui/ui_manager_common.h"

namespace content {

namespace {
// Engages the boss on the HUD as the enemy body does every physics step, and
// shows the creature's bar with a shield and some stagger build-up.
class CombatHudDirector final : public sky::Behaviour {
public:
    SKY_COMPONENT(CombatHudDirector)
    sky::Ref<Mainbehavier> boss, creature;

    void FirstFrameStep() override {
        if (Mainbehavier* b = boss.Get()) b->health = 9000;  // three quarters: the second of three layers
        if (Mainbehavier* c = creature.Get()) {
            c->ShowHealthBar();
            c->addShield(60, Mainbehavier::Element::冰, 30);
            c->toughness = c->toughnessmax * 0.6f;  // stagger build-up from earlier hits
            if (HealthBar* bar = c->healthbar.Get()) {
                bar->setMaxStiffness(c->toughnessmax);
                bar->setStiffness(c->toughness, false);
            }
        }
    }
    void PhysicsStep() override {
        UIManagerCommon* ui = UIManagerCommon::instance.Get();
        Mainbehavier* b = boss.Get();
        if (!ui || !b) return;
        // Until the enemy body reports itself, the director stands in for its engage step.
        ui->trackedBoss = b;
        ui->ownsBossDisplay = true;
        if (HealthBar* bar = ui->_BossHealthBar.Get()) bar->gameObject()->SetActive(true);
        ui->RefreshBossDisplay();
    }
};

Mainbehavier* Combatant(const char* name, const char* tag, sky::Vec3 at, float maxHealth) {
    sky::SceneObject* obj = sky::SceneObject::Create(name);
    obj->SetTag(tag);
    obj->transform()->SetPosition(at);
    auto* m = obj->AddComponent<Mainbehavier>();
    m->team = Mainbehavier::Team::Enemy;
    m->Enemy = "Player";
    m->MaxHealth = maxHealth;
    m->height = 1;
    return m;
}

}  // namespace

void BuildCombatHud(sky::Scene&) {
    BuildFightCamera(3);
    BuildFightManager("Default", false);
    auto* poolObj = sky::SceneObject::Create("ElementPool");
    poolObj->SetActive(false);
    auto* pool = poolObj->AddComponent<ElementPool>();
    pool->ElementPrefrab = sky::Templates::Get("ElementIcon");
    pool->Count = 4;
    poolObj->SetActive(true);

    auto* hud = sky::SceneObject::Create("HUD");
    hud->AddComponent<sky::Canvas>()->sortingOrder = kHudSortingOrder;
    AddHudScaler(*hud);  // the boss bar is laid out in the HUD's units
    fight::BuildBossBar(hud->transform());
    sky::RectTransform* labelRect = HudPixelBox("BossStagger", hud->transform(), {0.5f, 1}, {240, 20}, {0, -34});
    auto* staggerText = labelRect->gameObject()->AddComponent<sky::RichLabel>();
    staggerText->fontSize = static_cast<float>(HudFont(14));
    staggerText->alignment = sky::TextAlignmentOptions::Center;
    sky::SceneObject* uiObj = sky::SceneObject::Create("UIManager");
    uiObj->SetActive(false);
    auto* ui = uiObj->AddComponent<UIManagerCommon>();
    ui->bossStaggerLabel = staggerText;

    Mainbehavier* boss = Combatant("Boss", "enemy", {-1.5f, -1, 0}, 12000);
    boss->anger = 1;
    boss->toughnessmax = 100;
    Mainbehavier* creature = Combatant("木桩", "enemy", {1.5f, -1, 0}, 500);
    creature->hb1 = sky::Templates::Get("HealthBar");
    creature->toughnessmax = 10;

    auto* director = sky::SceneObject::Create("Director")->AddComponent<CombatHudDirector>();
    director->boss = boss;
    director->creature = creature;
    uiObj->SetActive(true);
}

}  // namespace content
