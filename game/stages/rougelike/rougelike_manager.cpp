/*
 * Keeps the one running room-map instance and drives the generation of its level. Creation claims
 * the instance and gathers the tagged templates into allBuilding, which the capture reads later.
 * NewRougelikeLevel moves the player to the start, then has MapManager prepare the map and
 * BuildMap paint the road. Enemy health is scaled last, once the copies exist, and each frame the
 * coins go to the HUD.
 */
#include "game/stages/rougelike/rougelike_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/point.h"
#include "game/team/gamemanager.h"
#include "game/ui/in_game_ui.h"

SKY_DEFINE_METHODS(RougelikeManager, sky::Behaviour, SKY_METHOD(RougelikeManager, NewRougelikeLevel));

sky::Ref<RougelikeManager> RougelikeManager::instance;

namespace {
constexpr int kHudEntry = 4;
constexpr int kMoneyEntry = 1;
}  // namespace

void RougelikeManager::RegisterHooks() {
    // The hooks look the instance up at each call instead of capturing it, so they stay valid when
    // a scene ends. Coins paid while no instance lives are dropped.
    CombatHooks::RoomMapRunning = [] { return instance.Alive(); };
    CombatHooks::AddRoomMoney = [](float coins) {
        if (RougelikeManager* run = instance.Get()) run->Money += coins;
    };
}

void RougelikeManager::CreationStep() {
    // A second copy leaves before it adds a report writer, so its m_reportWriter stays -1 and its
    // DestroyedStep has none to remove.
    if (instance.Alive() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
    // Level multiplies enemy health in ScaleEnemies, where 0 would leave every enemy with none.
    if (Level == 0) Level = 1;
    allBuilding.clear();
    for (sky::SceneObject* o : sky::FindAllWithTag(kPointTag)) allBuilding.emplace_back(o);
    // The writer captures this, so DestroyedStep has to remove it before the object goes. Enemies
    // are counted when the report is written, so destroyed ones drop out.
    m_reportWriter = sky::RunReport::AddWriter([this] {
        int enemies = 0;
        if (const MapManager* map = MapManager::instance.Get())
            for (const sky::Ref<sky::SceneObject>& o : map->NowEnvironment)
                if (o.Alive() && o->CompareTag(kEnemyTag)) ++enemies;
        sky::RunReport::Set("roomMap", {{"rooms", m_roomsBuilt}, {"bossRoom", m_bossBuilt}, {"enemies", enemies}});
    });
}

void RougelikeManager::DestroyedStep() {
    if (m_reportWriter >= 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = -1;
    // A rejected copy is destroyed while the first still lives, and must not clear the first one's
    // entry.
    if (instance.Get() == this || !instance.Alive()) instance = nullptr;
}

void RougelikeManager::FrameStep() { ShowMoney(); }

// The HUD's money text: entry 1 of the UIList of the InGameUI on the game
// manager's fifth UI object. Any link missing: nothing to write into.
void RougelikeManager::ShowMoney() const {
    const gamemanager* gm = gamemanager::instance.Get();
    const sky::SceneObject* hud = gm ? gm->GetUI(kHudEntry) : nullptr;
    const InGameUI* ui = hud ? hud->GetComponent<InGameUI>() : nullptr;
    if (!ui || static_cast<int>(ui->UIList.size()) <= kMoneyEntry) return;
    const sky::SceneObject* money = ui->UIList[kMoneyEntry].Get();
    sky::TextGraphic* text = money ? money->GetComponent<sky::TextGraphic>() : nullptr;
    if (text) text->text = sky::ToText(Money);
}

void RougelikeManager::NewRougelikeLevel() {
    if (gamemanager* gm = gamemanager::instance.Get())
        if (const sky::Transform* start = StartPoint.Get()) gm->setPlayerPosition(start->position());
    PrintMapData();
}

void RougelikeManager::PrintMapData() {
    // The end height is drawn anew for each generation, as a whole number from 0 to 69.
    EndPoint = {kEndX, static_cast<float>(sky::Random::Range(0, 70)), 0};
    // The limit counts rooms in a row along one branch, not rooms in total; at 0 or below BuildMap
    // paints nothing.
    RoadLong = RoomNumber;
    MapManager* map = MapManager::instance.Get();
    const Point* start = RoomStartPoint.Get() ? RoomStartPoint->gameObject()->GetComponent<Point>() : nullptr;
    if (!map || !start) {
        sky::Log::Warning("RougelikeManager: no MapManager or start door; no level is generated", this);
        return;
    }
    // The order matters: carving checks Tilelist, painting replaces the free markers, and BuildMap
    // draws from AllStorage, so all three must be ready before the first room.
    map->ClearMapData();
    map->FillTilemap(200, 200);
    map->DownloudData();
    BossSet = false;
    m_roomsBuilt = 0;
    m_bossBuilt = false;
    BuildMap(start->doorInfo, false, Room::RoomType::normal, RoadLong);
    ScaleEnemies();
}

// Health only: the maximum stays as it was.
void RougelikeManager::ScaleEnemies() const {
    const MapManager* map = MapManager::instance.Get();
    if (!map) return;
    for (const sky::Ref<sky::SceneObject>& o : map->NowEnvironment) {
        if (!o.Alive() || !o->CompareTag(kEnemyTag)) continue;
        // Health of 100 becomes 51 at level 1 and 153 at level 3. The formula reads the current
        // health, so a second pass over the same copies would scale them again.
        if (Mainbehavier* m = o->GetComponent<Mainbehavier>()) m->health = (m->health * 0.5f + 1) * Level;
    }
}

void RougelikeManager::RemapRefs(sky::RefRemap& remap) {
    remap(RoomStartPoint, StartPoint);
    remap(allBuilding);
}
