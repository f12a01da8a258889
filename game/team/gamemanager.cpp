/*
 * Carries the manager through the engine's steps: creation settles the roster, the first frame
 * builds the team, later frames tick buffs and energy and read switch input, and the physics step
 * advances the battle clock. Two flags, the menu pause and the defeat-presentation pause, together
 * decide the time scale, and setting either one takes the panel input lock once. The static
 * queries reach the live manager through `instance` and answer false when there is none. A new
 * manager replaces an older one in its creation step, before it builds its own team.
 */
#include "game/team/gamemanager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/combat/element/globle.h"
#include "game/combat/mainbehavier.h"
#include "game/render/attack_sense.h"
#include "game/render/cameramain.h"
#include "game/stages/hero_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/player_script.h"
#include "game/team/team_interfaces.h"
#include "game/ui/gameplay_panel_visibility_lock.h"
#include "game/ui/player_controller.h"

sky::Ref<gamemanager> gamemanager::instance;

SKY_DEFINE_METHODS(gamemanager, sky::Behaviour, SKY_METHOD(gamemanager, changecharacter),
                   SKY_METHOD(gamemanager, ShowBattleSummary), SKY_METHOD(gamemanager, PauseGame),
                   SKY_METHOD(gamemanager, ResumeGame), SKY_METHOD(gamemanager, NewScene),
                   SKY_METHOD(gamemanager, NewGame), SKY_METHOD(gamemanager, respawnPlayer),
                   SKY_METHOD(gamemanager, OpenTeamList), SKY_METHOD(gamemanager, CloseTeamList),
                   SKY_METHOD(gamemanager, StartCutScene), SKY_METHOD(gamemanager, StopCutScene),
                   SKY_METHOD(gamemanager, FinishCG), SKY_METHOD(gamemanager, EnterCG),
                   SKY_METHOD(gamemanager, SetCharacterIndex), SKY_METHOD(gamemanager, Restart),
                   SKY_METHOD(gamemanager, ResumeTimeLine), SKY_METHOD(gamemanager, SkipTimeLine))

namespace {

// An empty slot passes through as null, so callers test the result once.
Mainbehavier* BodyOf(sky::SceneObject* o) { return o ? o->GetComponent<Mainbehavier>() : nullptr; }

}  // namespace

gamemanager::gamemanager() : m_battleDamage(std::make_unique<BattleDamageStatistics>()) {}

// Defaulted here because the header only declares BattleDamageStatistics, and destroying the
// unique_ptr needs the complete type.
gamemanager::~gamemanager() = default;

// A copy keeps what designers set on the object; the runtime state starts anew.
gamemanager::gamemanager(const gamemanager& other)
    : sky::Behaviour(other), character(other.character), Team(other.character.size()), UI(other.UI),
      colliders(other.colliders), ElementReaction(other.ElementReaction),
      reactionEffectLibrary(other.reactionEffectLibrary), Particle(other.Particle),
      sounds(other.sounds), elementsprite(other.elementsprite), ice(other.ice), startposition(other.startposition),
      passstory(other.passstory),
      BattleSummary(other.BattleSummary), PlayerData(other.PlayerData), ISTesting(other.ISTesting),
      lockTeamToSceneRoster(other.lockTeamToSceneRoster),
      m_battleDamage(std::make_unique<BattleDamageStatistics>()) {}

// ---- Lifecycle -------------------------------------------------------------

void gamemanager::CreationStep() {
    ScenesManager* scenes = ScenesManager::Instance.Get();
    BattleDamage().CaptureDifficulty(scenes ? scenes->SelectedDifficulty() : 0);
    gamemanager* older = instance.Get();
    // The older manager is retired before `instance` moves on. Its own destruction cannot clear
    // the new value, because DestroyedStep compares ids first.
    if (older && older != this) TakeOver(*older);
    instance = this;
    Objects selected;
    // Serves mainly a manager with no predecessor: when TakeOver has already taken the selection,
    // the flag is set and this is skipped. A roster locked to the scene is left alone in both
    // places.
    if (!lockTeamToSceneRoster && !useHeroSelectionTeam && HeroManager::TryGetSelectedTeam(selected)) {
        character = selected;
        useHeroSelectionTeam = true;
    }
    // Detached first, so that a parent unloaded with its scene does not take the manager along.
    transform()->SetParent(nullptr, true);
    sky::Scenes::DontDestroyOnLoad(gameObject());
    gameMode = GameMode::Normal;
    sky::Time::SetTargetFrameRate(60);
    if (sky::SceneObject* panel = BattleSummary.Get()) {
        sky::SceneObject* copy = sky::Instantiate(*panel);
        if (copy) copy->SetActive(false);
        // From here the field refers to the hidden copy, not to the template; it becomes empty if
        // no copy could be made.
        BattleSummary = copy;
    }
    if (sky::SceneObject* data = PlayerData.Get()) PlayerData = sky::Instantiate(*data);
    // Sized after the roster is final: slot i of Team pairs with slot i of `character`.
    Team.assign(character.size(), nullptr);
}

// The newer manager takes the roster (team selection first, else the older
// roster when it holds any template: a roster of empty slots is no roster)
// and retires the older manager with its team.
void gamemanager::TakeOver(gamemanager& older) {
    if (!lockTeamToSceneRoster) {
        Objects selected;
        if (HeroManager::TryGetSelectedTeam(selected)) {
            character = selected;
            useHeroSelectionTeam = true;
        } else if (std::any_of(older.character.begin(), older.character.end(),
                               [](const sky::Ref<sky::SceneObject>& t) { return t.IsSet(); })) {
            character = older.character;
        }
    }
    // The hero copies are objects apart from the manager's own, so they are cleared explicitly
    // before the manager goes.
    older.ClearSpawnedTeam();
    older.gameObject()->SetActive(false);
    sky::Destroy(older.gameObject());
}

void gamemanager::FirstFrameStep() {
    // The team must exist before NewScene, which looks in it for a member to put on the field.
    StartGame();
    if (ISTesting) NewScene();
    if (!startupReloadHandled) {
        // Set before the reload is started. The flag is static and outlives this manager, so the
        // one in the reloaded scene does not ask for yet another reload.
        startupReloadHandled = true;
        if (sky::Engine::Current().activeScene().name() == kTrainingHubScene) StartRoutine(ReloadInitialSimulationScene());
    }
}

sky::Routine gamemanager::ReloadInitialSimulationScene() {
    int handle = sky::Engine::Current().activeScene().handle();
    co_await sky::Wait::Frame();
    co_await sky::Wait::EndOfFrame();
    // Two waits have passed since the handle was read. If another manager took over or another
    // scene became active meanwhile, the restart is dropped.
    if (instance.Get() == this && sky::Engine::Current().activeScene().handle() == handle) Restart();
}

void gamemanager::DestroyedStep() {
    // After a takeover `instance` already names the newer manager, and the older one must not
    // clear it while going away.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void gamemanager::FocusChanged(bool focused) { GameplayPanelInputLock::SetApplicationFocus(focused); }

void gamemanager::FrameStep() {
    // Tested before the pause, so presses are discarded on each frame of a defeat and cannot take
    // effect later.
    if (IsTeamDefeated()) {
        PlayerInput::ClearPressedInput();
        return;
    }
    if (IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    TickTeam(sky::Time::DeltaTime());
    // The cool-down stands still during a pause or a panel lock, since the return above comes
    // first. It may rest slightly below zero: 0.1 less a step of 0.25 stays at -0.15.
    if (cd > 0) cd -= sky::Time::DeltaTime();
    if (!changecharacterable) return;
    ReadSwitchInput();
}

// Buffs and passive energy of every member, on the field or not, active or not.
void gamemanager::TickTeam(float dt) {
    if (Team.empty() || dt <= 0) return;
    for (const auto& slot : Team) {
        sky::SceneObject* member = slot.Get();
        if (!member) continue;
        if (Mainbehavier* body = BodyOf(member)) body->TickBuffs(dt);
        // The member on the field recovers at twice the rate of those waiting: multiplier 2
        // against 1 for the same dt.
        float multiplier =
            member == player.Get() ? ForegroundEnergyRecoveryMultiplier : BackgroundEnergyRecoveryMultiplier;
        for (auto* c : member->GetComponents<sky::Component>())
            if (auto* recovery = dynamic_cast<IPassiveEnergyRecovery*>(c)) {
                recovery->RecoverPassiveEnergy(dt, multiplier);
                // The first matching component is enough; a member carrying two would otherwise
                // recover twice in one frame.
                break;
            }
    }
}

// The number keys and the wheel are read directly; the first switch sets the
// cool-down, which refuses the others of the same frame.
void gamemanager::ReadSwitchInput() {
    // The loop number is both the key and the 1-based slot, so key 3 asks for slot 3.
    for (int n = 1; n <= 7; ++n)
        if (sky::Input::GetKeyDown(static_cast<int>(sky::KeyCode::Alpha0) + n)) adjustplayer(n);
    float wheel = sky::Input::GetAxis("Mouse ScrollWheel");
    // Scrolling down and the bound key share one condition, so both in the same frame make a
    // single request. The search starts from the current slot and goes forward; the next test goes
    // backward.
    if (wheel < 0 || PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::SwitchNext))
        adjustplayer(FindNextAliveCharacterIndex(characterindex, +1));
    if (wheel > 0 || PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::SwitchPrevious))
        adjustplayer(FindNextAliveCharacterIndex(characterindex, -1));
}

void gamemanager::PhysicsStep() {
    // Battle time counts play alone: it stops once the statistics are finalized, and during a
    // pause or a panel lock.
    if (!BattleDamage().IsFinalized() && !IsGameplayPaused() && !GameplayPanelInputLock::IsLocked())
        timecost += sky::Time::FixedDeltaTime();
    if (sky::Camera* cam = _camera.Get()) {
        // The aim point is refreshed while attack is held and otherwise keeps its last value.
        if (PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack)) {
            sky::Vec2 mouse = sky::Input::MousePosition();
            MousePosition = cam->ScreenToWorldPoint({mouse.x, mouse.y, cam->nearClipPlane});
        }
    } else if (sky::SceneObject* tagged = sky::FindWithTag("Camera")) {
        // Looked up when the reference is empty; the camera found is first used in the next
        // physics step.
        _camera = tagged->GetComponent<sky::Camera>();
    }
    // Zero still passes the test, so the timer comes to rest below zero: from 0, a step of 0.02
    // leaves -0.02, and the countdown ends there.
    if (Globle::globles >= 0) Globle::globles -= sky::Time::FixedDeltaTime();
    if (gamestart && player.Get()) {
        // The flag alone does not suffice, as the camera point may have been destroyed; the player
        // then serves as the anchor.
        sky::SceneObject* anchor = hascamerapoint && camerapoint.Get() ? camerapoint.Get() : player.Get();
        sky::Vec3 p = anchor->transform()->position();
        px = p.x;
        // The point lies 2 units below the anchor: an anchor at y 5 gives py 3.
        py = p.y - 2;
    }
}

// Runs after every other after-frame write: a paused game ends each frame at
// time scale 0, whatever a time effect set meanwhile.
void gamemanager::LateAfterFrameStep() {
    if (IsGameplayPaused() && sky::Time::TimeScale() != 0) sky::Time::SetTimeScale(0);
}

// ---- Pause and time --------------------------------------------------------

bool gamemanager::IsGameplayPaused() {
    gamemanager* m = instance.Get();
    return m && (m->gameStatus || m->IsDefeatPresentationPaused);
}

bool gamemanager::IsTeamDefeated() {
    gamemanager* m = instance.Get();
    return m && m->HasNoLivingTeamMembers();
}

void gamemanager::SetGameplayTimeScale(float value) {
    // The condition groups as (negative or paused), so a slow-motion value of 0.3 set during a
    // pause becomes 0.
    sky::Time::SetTimeScale(value < 0 || IsGameplayPaused() ? 0.0f : value);
}

void gamemanager::ResetPlayModeState() {
    // Makes the training hub's one-time reload due again for the coming run.
    startupReloadHandled = false;
    sky::Time::SetTimeScale(1);
}

void gamemanager::RestorePlayModeStateAfterSceneLoad() {
    GameplayPanelInputLock::ForceResetForPlayMode();
    gamemanager* m = instance.Get();
    if (!m) m = sky::Engine::Current().FindObjectOfType<gamemanager>(true);
    if (m) {
        instance = m;
        // The flag is cleared directly, not through ResumeGame: the lock was reset above, so no
        // acquisition is left to release.
        m->gameStatus = false;
    }
    PlayerInput::ClearPressedInput();
    sky::Time::SetTimeScale(1);
    GameplayPanelInputLock::RefreshCursorState();
}

void gamemanager::PauseGame() {
    // A second call must not acquire the lock again, because ResumeGame releases it once.
    if (gameStatus) return;
    gameStatus = true;
    GameplayPanelInputLock::Acquire();
    PlayerInput::ClearPressedInput();
    // Time effects are cancelled first, so whatever scale they leave is overwritten with 0.
    if (AttackSense* sense = AttackSense::instance.Get()) sense->CancelTimeEffectsForPause();
    sky::Time::SetTimeScale(0);
    GameplayPanelInputLock::RefreshCursorState();
}

void gamemanager::ResumeGame() {
    bool wasPaused = gameStatus;
    gameStatus = false;
    // Released when this pause really held the lock; a stray call must not give up an acquisition
    // made by another panel.
    if (wasPaused) GameplayPanelInputLock::Release();
    PlayerInput::ClearPressedInput();
    // Closing the menu during the defeat presentation keeps time at 0; EndDefeatPresentationPause
    // does the same in reverse for an open menu.
    sky::Time::SetTimeScale(IsDefeatPresentationPaused ? 0.0f : 1.0f);
    GameplayPanelInputLock::RefreshCursorState();
}

// One acquisition of the panel lock per pause: a repeated call while the pause
// holds takes no second one, so the single release at its end frees the lock.
void gamemanager::BeginDefeatPresentationPause() {
    bool already = IsDefeatPresentationPaused;
    IsDefeatPresentationPaused = true;
    if (!already) GameplayPanelInputLock::Acquire();
    if (AttackSense* sense = AttackSense::instance.Get()) sense->CancelTimeEffectsForPause();
    sky::Time::SetTimeScale(0);
}

void gamemanager::EndDefeatPresentationPause() {
    if (!IsDefeatPresentationPaused) return;
    IsDefeatPresentationPaused = false;
    GameplayPanelInputLock::Release();
    sky::Time::SetTimeScale(gameStatus ? 0.0f : 1.0f);
}

void gamemanager::Restart() {
    // Comes before the forced reset, so that its release still meets the acquisition made by
    // PauseGame.
    ResumeGame();
    GameplayPanelInputLock::ForceResetForPlayMode();
    PlayerInput::ClearPressedInput();
    sky::Time::SetTimeScale(1);
    ++restartsRequested;
    SceneLoading::Load(sky::Engine::Current().activeScene().name());
}

BattleDamageStatistics& gamemanager::BattleDamage() {
    // Created on demand, so the dereference below cannot meet a null pointer.
    if (!m_battleDamage) m_battleDamage = std::make_unique<BattleDamageStatistics>();
    return *m_battleDamage;
}
