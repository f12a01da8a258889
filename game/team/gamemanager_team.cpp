// The game manager's team: building it, beginning play, the placement of the
// member on the field, the defeat test, the UI look-ups and the cut-scene calls.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/timeline/playable_director.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/combat/element/globle.h"
#include "game/combat/mainbehavier.h"
#include "game/render/cameramain.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_script.h"
#include "game/ui/gameplay_panel_visibility_lock.h"
#include "game/ui/player_controller.h"

namespace {

PlayerScript* ScriptOf(sky::SceneObject* o) {
    if (!o) return nullptr;
    // Found by cast, so a hero class derived from PlayerScript matches too; the first match wins.
    for (auto* c : o->GetComponents<sky::Component>())
        if (auto* s = dynamic_cast<PlayerScript*>(c)) return s;
    return nullptr;
}

bool IsTeamPlayerCombatant(sky::SceneObject* o) {
    auto* body = o ? o->GetComponent<Mainbehavier>() : nullptr;
    // The "Player" tag alone is not enough for StartGame: the object must also carry a combat body
    // on the player's side.
    return body && body->team == Mainbehavier::Team::Player;
}

}  // namespace

sky::SceneObject* gamemanager::Slot(int number) const {
    if (number < 1 || number > static_cast<int>(Team.size())) return nullptr;
    return Team[static_cast<size_t>(number - 1)].Get();
}

bool gamemanager::IsDead(int number) const {
    return std::find(Deadcharacter.begin(), Deadcharacter.end(), number) != Deadcharacter.end();
}

// Only the copies this manager made are removed: a hero placed in the scene
// belongs to the scene, and so does an object put on the field from outside.
void gamemanager::ClearSpawnedTeam() {
    for (const auto& ref : m_spawned) {
        sky::SceneObject* member = ref.Get();
        if (!member) continue;
        // `player` is dropped when it names a copy about to go. A hero from outside the list stays
        // on the field.
        if (player.Get() == member) player = nullptr;
        member->SetActive(false);
        sky::Destroy(member);
    }
    m_spawned.clear();
    // Leaves one empty slot for each roster entry, which is what lets the spawning loops write
    // Team[i] without a bounds check.
    Team.assign(character.size(), nullptr);
}

void gamemanager::RebuildCharacterDatas() {
    // Starts from fresh records, so the times at which members last left the field return to 0.
    characterdatas.assign(character.size(), characterdata{});
    for (size_t i = 0; i < characterdatas.size() && i < Team.size(); ++i) characterdatas[i].characterx = Team[i];
}

// Builds the team from one of two sources: a hero placed in the scene, or hidden copies of the
// roster templates. Nobody enters play here; NewScene does that afterwards.
void gamemanager::StartGame() {
    ClearSpawnedTeam();
    gamestart = false;
    std::vector<sky::SceneObject*> placed = sky::FindAllWithTag("Player");
    // With a selected or locked roster, heroes placed in the scene would stand beside the spawned
    // team, so they are removed.
    if (useHeroSelectionTeam || lockTeamToSceneRoster) {
        for (sky::SceneObject* o : placed)
            if (IsTeamPlayerCombatant(o)) {
                o->SetActive(false);
                sky::Destroy(o);
            }
        // The list still holds the heroes just destroyed, and the search below must not pick one
        // of them.
        placed.clear();
    }
    auto hero = std::find_if(placed.begin(), placed.end(), IsTeamPlayerCombatant);
    if (hero != placed.end()) {
        // An empty roster leaves Team without slots, so one is made for the placed hero. That hero
        // is not added to m_spawned, which keeps ClearSpawnedTeam from destroying it.
        if (Team.empty()) Team.resize(1);
        Team[0] = *hero;
    } else {
        for (size_t i = 0; i < character.size(); ++i) {
            sky::SceneObject* source = character[i].Get();
            // A gap in the roster stays a gap: templates {A, none, C} give a team with slots 1 and
            // 3 filled, so slot numbers keep their meaning.
            if (!source) continue;
            sky::SceneObject* copy = sky::Instantiate(*source);
            if (!copy) continue;
            // Copies wait inactive; BeginPlayFor activates the one that enters play.
            copy->SetActive(false);
            Team[i] = copy;
            m_spawned.push_back(copy);
        }
    }
    RebuildCharacterDatas();
    // Comes after the slots are filled, so the statistics are given the finished team.
    BattleDamage().CaptureTeam(&Team);
    CloseTeamList();
    GameplayPanelInputLock::RefreshCursorState();
}

bool gamemanager::TryGetCurrentTeamMember(sky::SceneObject*& member) {
    member = nullptr;
    if (Team.empty()) return false;
    // The stored index is corrected too: in a team of three, 0 becomes 1 and 9 becomes 3.
    characterindex = std::clamp(characterindex, 1, static_cast<int>(Team.size()));
    if ((member = Slot(characterindex))) return true;
    // When the wanted slot is empty, the first filled one is taken and the index moves to it.
    // Health and the dead list play no part here.
    for (int n = 1; n <= static_cast<int>(Team.size()); ++n)
        if ((member = Slot(n))) {
            characterindex = n;
            return true;
        }
    return false;
}

// Hands the member the HUD binder and readies it for play.
void gamemanager::BeginPlayFor(sky::SceneObject* member) {
    member->SetActive(true);
    player = member;
    // A member without a PlayerScript still becomes `player`; it just skips the HUD binding and
    // the reset.
    if (PlayerScript* script = ScriptOf(member)) {
        PlayerController* hud = PlayerController::instance.Get();
        script->SetplayerController(hud ? sky::Ref<sky::SceneObject>(hud->gameObject()) : nullptr);
        script->Initialize();
        script->reset();
    }
}

void gamemanager::TakeCameraPoint(sky::SceneObject* member) {
    // Cleared first, so that a member with no camera point does not inherit the previous member's;
    // PhysicsStep then follows the player itself.
    hascamerapoint = false;
    PlayerScript* script = ScriptOf(member);
    if (script && script->CameraPoint().Get()) {
        camerapoint = script->CameraPoint();
        hascamerapoint = true;
    }
}

void gamemanager::NewScene() {
    bossRewardGranted = false;
    // The camera rig and the HUD are switched on even when no member turns up below.
    for (int i : {2, 4})
        if (sky::SceneObject* ui = GetUI(i)) ui->SetActive(true);
    sky::SceneObject* member = nullptr;
    if (!TryGetCurrentTeamMember(member)) {
        sky::Log::Error(kNoPlayableMemberText, this);
        return;
    }
    BeginPlayFor(member);
    TakeCameraPoint(member);
    Camera2 = sky::FindWithTag("MainCamera");
    // Must precede NewGame, which places the player when this flag is set. The camera is
    // initialised last, once the hero stands at the start.
    gamestart = true;
    NewGame();
    if (Cameramain* cam = GetCameraController()) cam->Inistialize();
}

void gamemanager::NewGame() {
    gameMode = GameMode::Normal;
    changecharacterable = true;
    Globle::globles = 0;
    characterindex = 1;
    sky::Time::SetTimeScale(1);
    if (gamestart && player.Get()) {
        sky::Vec3 target = transform()->position();
        if (startposition && startposition->isValued) {
            target = {startposition->InitialValue.x, startposition->InitialValue.y, 0};
            // A start position is used once. The next NewGame without a new value puts the hero at
            // the manager's own position.
            startposition->isValued = false;
        }
        setPlayerPosition(target);
    }
    GameplayPanelInputLock::RefreshCursorState();
}

// Replaces the team with fresh copies of the templates and begins play at once. Unlike StartGame,
// it does not look for heroes placed in the scene.
void gamemanager::respawnPlayer() {
    characterindex = 1;
    ClearSpawnedTeam();
    for (size_t i = 0; i < character.size(); ++i) {
        sky::SceneObject* source = character[i].Get();
        sky::SceneObject* copy = source ? sky::Instantiate(*source) : nullptr;
        if (!copy) continue;
        copy->SetActive(false);
        Team[i] = copy;
        m_spawned.push_back(copy);
    }
    // Slot numbers are reused, so an old entry would make a fresh copy count as dead in
    // HasNoLivingTeamMembers.
    Deadcharacter.clear();
    RebuildCharacterDatas();
    BattleDamage().CaptureTeam(&Team);
    // Slot 1 must be filled here; unlike NewScene, no other slot is tried.
    sky::SceneObject* first = Slot(1);
    if (!first) {
        sky::Log::Error(kNoPlayableMemberText, this);
        return;
    }
    BeginPlayFor(first);
    TakeCameraPoint(first);
    Camera2 = sky::FindWithTag("MainCamera");
    if (sky::SceneObject* tagged = sky::FindWithTag("Camera")) _camera = tagged->GetComponent<sky::Camera>();
    gamestart = true;
    NewGame();
    sky::SceneObject* rig = GetUI(2);
    if (Cameramain* cam = rig ? rig->GetComponent<Cameramain>() : nullptr) cam->Inistialize();
}

// A slot in the dead list counts as dead whatever its health; a hero body not
// yet initialised counts as living; empty slots count as neither.
bool gamemanager::HasNoLivingTeamMembers() const {
    bool anyDead = false;
    for (int n = 1; n <= static_cast<int>(Team.size()); ++n) {
        sky::SceneObject* member = Slot(n);
        if (IsDead(n)) {
            anyDead = true;
            continue;
        }
        Mainbehavier* body = member ? member->GetComponent<Mainbehavier>() : nullptr;
        if (!body) continue;
        // One living member settles the answer. The Initialized test matters for waiting copies,
        // whose health may not be set yet.
        if (body->health > 0 || (ScriptOf(member) && body->Initialized != 1)) return false;
        anyDead = true;
    }
    // False for a team without any members, so a scene whose team is not built yet is no defeat.
    // Slots {in the dead list, health 0, empty} give true.
    return anyDead;
}

void gamemanager::setPlayerPosition(sky::Vec3 p) {
    sky::SceneObject* hero = player.Get();
    if (!hero) return;
    hero->transform()->SetPosition(p);
    if (auto* body = hero->GetComponent<sky::RigidBody2D>()) {
        // The physics body is moved along with the transform, and its motion is cleared so that a
        // fall or dash from the old place does not carry on at the new one.
        body->SetPosition({p.x, p.y});
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (Cameramain* cam = GetCameraController()) cam->setPosition();
}

sky::SceneObject* gamemanager::GetUI(int index) const {
    // The UI list may be shorter than the indices in use: with three entries, GetUI(10) is null
    // and OpenTeamList does nothing.
    if (index < 0 || index >= static_cast<int>(UI.size())) return nullptr;
    return UI[static_cast<size_t>(index)].Get();
}

Cameramain* gamemanager::GetCameraController() const {
    sky::SceneObject* rig = GetUI(2);
    // The rig set on this object comes first; the shared camera instance stands in when the rig is
    // missing or has no controller.
    if (Cameramain* cam = rig ? rig->GetComponent<Cameramain>() : nullptr) return cam;
    return Cameramain::instance.Get();
}

void gamemanager::UpdateCharacterUI(sky::SceneObject* hero) {
    if (PlayerController* hud = PlayerController::instance.Get()) hud->UpdateCharacterFrame(hero);
}

// The team display rebuilt in forced order: after a switch the hero on the
// field moves to the last frame.
void gamemanager::RefreshCharacterUI() {
    if (PlayerController* hud = PlayerController::instance.Get()) hud->RefreshTeamFrames(true);
}

void gamemanager::OpenTeamList() {
    if (sky::SceneObject* list = GetUI(10)) {
        GameplayPanelVisibilityLock::AttachTo(list);
        list->SetActive(true);
    }
}

void gamemanager::CloseTeamList() {
    if (sky::SceneObject* list = GetUI(10)) list->SetActive(false);
}

// A slot number outside the roster would leave `player` and the slot apart;
// it is clamped into the roster instead.
void gamemanager::SetCharacterIndex(int n) {
    // The lower bound of 1 keeps the clamp valid for an empty roster, where an upper limit of 0
    // would lie below the lower one.
    int size = std::max(1, RosterSize());
    characterindex = std::clamp(n, 1, size);
}

void gamemanager::EnterCG() {
    adjustplayer(1);
    // Gives the scene normal speed, but during a pause LateAfterFrameStep sets the scale back to
    // 0.
    sky::Time::SetTimeScale(1);
}

void gamemanager::StartCutScene() { adjustplayer(1); }
void gamemanager::StopCutScene() { adjustplayer(1); }

void gamemanager::FinishCG() {
    // The mode is written on the live manager, which may not be this object, while the switch
    // below is asked of this one.
    if (gamemanager* live = instance.Get()) live->gameMode = GameMode::Normal;
    adjustplayer(1);
}

// A dialogue line holds the timeline: time stands still at the line, whose
// box stays up with the continue prompt until the player goes on.
void gamemanager::PauseTimeLine(sky::PlayableDirector* director) {
    currentPlayable = director;
    gameMode = GameMode::DialogueMoment;
    // Speed 0 holds the director at its current time, so ResumeTimeLine can go on from the same
    // point by setting 1.
    if (director) director->SetSpeed(0);
    if (UImanage* box = UImanage::Live()) box->ToggleSpaceBox(true);
}

void gamemanager::ResumeTimeLine() {
    gameMode = GameMode::GamePlay;
    // The director may have been destroyed during the line; the boxes below are closed all the
    // same.
    if (sky::PlayableDirector* director = currentPlayable.Get()) director->SetSpeed(1);
    if (UImanage* box = UImanage::Live()) {
        box->ToggleSpaceBox(false);
        box->ToggleDialogueBox(false);
    }
}

void gamemanager::findTimePoint(sky::PlayableDirector* director, float duration) {
    currentPlayable = director;
    // Stores an absolute director time, not a length: at 12 seconds with a duration of 3, the
    // target is 15.
    ClipDuration = director ? static_cast<float>(director->time()) + duration : duration;
}

void gamemanager::SkipTimeLine() {
    sky::PlayableDirector* director = currentPlayable.Get();
    // Jumps forward only: with a target of 15, a skip at 13 lands on 15, and one at 16 changes
    // nothing.
    if (director && director->time() < ClipDuration) director->SetTime(ClipDuration);
}
