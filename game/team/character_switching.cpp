// The game manager's switching: the switch to a slot with its refusals and
// hand-over, the switch parry, the search for the next living member, the
// reaction to the death of the member on the field and a hero's own request.
// Slot numbers are 1-based throughout.
#include <algorithm>

#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/heroes/duz/duz.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/cameramain.h"
#include "game/team/character_action_exit.h"
#include "game/team/character_switch_placement.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"
#include "game/team/player_input.h"
#include "game/team/player_script.h"
#include "game/ui/player_controller.h"

namespace {

constexpr float kSwitchParryGauge = 10;

PlayerScript* ScriptOf(sky::SceneObject* o) {
    if (!o) return nullptr;
    for (auto* c : o->GetComponents<sky::Component>())
        if (auto* s = dynamic_cast<PlayerScript*>(c)) return s;
    return nullptr;
}

Mainbehavier* BodyOf(sky::SceneObject* o) { return o ? o->GetComponent<Mainbehavier>() : nullptr; }

}  // namespace

void gamemanager::adjustplayer(int index, std::optional<sky::Vec3> spawnPosition, bool force) {
    if (IsTeamDefeated()) return;
    int size = RosterSize();
    if (size <= 0) return;
    if (index > size) index = 1;
    if (index < 1) index = size;
    sky::SceneObject* incoming = Slot(index);
    if (!force && incoming && CharacterActionExit::HasBackground(incoming)) return;
    if (IsDead(index) || !incoming || index == characterindex || cd > 0) return;

    sky::SceneObject* outgoing = player.Get();
    sky::Vec3 source = spawnPosition ? *spawnPosition
                                     : (outgoing ? outgoing : incoming)->transform()->position();
    std::optional<float> footOffset = outgoing ? CharacterSwitchPlacement::GetFootOffset(outgoing) : std::nullopt;
    // The energy shown on the field is remembered for the outgoing hero's frame.
    if (PlayerController* hud = PlayerController::instance.Get(); hud && outgoing) {
        hud->ReportCharacterHealth(outgoing);
        hud->CaptureCurrentEnergy(outgoing);
    }
    if (characterindex >= 1 && characterindex <= static_cast<int>(characterdatas.size()))
        characterdatas[static_cast<size_t>(characterindex - 1)].lastchangetime = sky::Time::GameTime();
    characterindex = index;
    // A transformed sword hero in the air slams down before it lets go.
    if (outgoing)
        if (auto* sword = outgoing->GetComponent<duz>()) sword->PlayMieBeforeSwitchOut();
    if (outgoing && !CharacterActionExit::TryBegin(outgoing))
        if (PlayerScript* script = ScriptOf(outgoing)) script->returntoIdle();
    CharacterActionExit::ExitAllBackground(incoming);
    HandOver(outgoing, incoming, source, footOffset);
    TrySwitchParry(outgoing, incoming, footOffset);
    TakeCameraPoint(incoming);
}

// Steps of the hand-over once the outgoing hero has let go.
void gamemanager::HandOver(sky::SceneObject* outgoing, sky::SceneObject* incoming, sky::Vec3 source,
                           std::optional<float> footOffset) {
    if (outgoing) {
        incoming->transform()->SetPosition(source);
        Mainbehavier* from = BodyOf(outgoing);
        Mainbehavier* to = BodyOf(incoming);
        if (from && to) to->direction = from->direction;
    }
    BeginPlayFor(incoming);
    CharacterSwitchPlacement::Place(incoming, source, footOffset);
    RefreshCharacterUI();
    float leftAt = 0;
    if (characterindex >= 1 && characterindex <= static_cast<int>(characterdatas.size()))
        leftAt = characterdatas[static_cast<size_t>(characterindex - 1)].lastchangetime;
    if (PlayerScript* script = ScriptOf(incoming)) script->cdadjust(sky::Time::GameTime() - leftAt);
    cd = kSwitchCooldown;
    hascamerapoint = false;
    if (Cameramain* cam = Cameramain::instance.Get()) {
        if (!cam->Tlist.empty()) cam->Tlist.erase(cam->Tlist.begin());
        cam->Tlist.insert(cam->Tlist.begin(), sky::Ref<sky::Transform>(incoming->transform()));
        cam->RebindControlledCharacterFollow();
    }
}

// A switch on an open parry window with a gauge of at least 10 parries at once
// at the window; the gauge is spent by the parry that follows, not here.
void gamemanager::TrySwitchParry(sky::SceneObject* outgoing, sky::SceneObject* incoming,
                                 std::optional<float> footOffset) {
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    PlayerInput* input = PlayerInput::instance.Get();
    if (!window || !input || input->ParryTime < kSwitchParryGauge) return;
    if (Mainbehavier* from = BodyOf(outgoing)) from->isInvincible = true;
    Mainbehavier* to = BodyOf(incoming);
    if (to) to->isInvincible = false;
    CharacterSwitchPlacement::Place(incoming, {window->Position.x, window->Position.y, 0}, footOffset);
    float facing = window->EnemyPosition.x > incoming->transform()->position().x ? 1.0f : -1.0f;
    if (to) {
        to->direction = facing;
        to->faceatDirection();
        // 白厄 opens its own switch-parry window instead of the body's parry.
        if (auto* phainon = incoming->GetComponent<白厄>())
            phainon->StartSwitchParry();
        else
            to->StartParry();
    }
    ParryProperty::ClearParryProperty();
}

bool gamemanager::IsSwitchCandidate(int number) const {
    sky::SceneObject* member = Slot(number);
    if (IsDead(number) || !member || CharacterActionExit::HasBackground(member)) return false;
    Mainbehavier* body = BodyOf(member);
    return body && (body->health > 0 || (ScriptOf(member) && body->Initialized != 1));
}

int gamemanager::FindNextAliveCharacterIndex(int fromIndex, int direction) const {
    int length = static_cast<int>(Team.size());
    if (length == 0) return fromIndex;
    for (int k = 1; k <= length; ++k) {
        int offset = direction < 0 ? -k : k;
        int c = ((fromIndex - 1 + offset) % length + length) % length;
        if (IsSwitchCandidate(c + 1)) return c + 1;
    }
    return fromIndex;
}

// The death of the member on the field. The scene restarts as soon as no
// living member remains, whether the roster has empty slots or a placed hero
// stands alone.
void gamemanager::changecharacter() {
    if (characterindex >= 1 && !IsDead(characterindex)) Deadcharacter.push_back(characterindex);
    if (HasNoLivingTeamMembers()) {
        Restart();
        return;
    }
    changecharacterable = true;
    cd = 0;
    int index = FindNextAliveCharacterIndex(characterindex, +1);
    if (index != characterindex) {
        adjustplayer(index);
        return;
    }
    ForceSwitchForDeath();
}

// Nobody can come in the ordinary way: a member still finishing its action in
// the background is called back first, else any living member is forced in.
void gamemanager::ForceSwitchForDeath() {
    int fallback = 0;
    for (int n = 1; n <= static_cast<int>(Team.size()); ++n) {
        sky::SceneObject* member = Slot(n);
        Mainbehavier* body = BodyOf(member);
        if (!member || member == player.Get() || !body || body->health <= 0) continue;
        if (CharacterActionExit::HasBackground(member)) {
            CharacterActionExit::ExitAllBackground(member);
            adjustplayer(n, std::nullopt, true);
            return;
        }
        if (fallback == 0) fallback = n;
    }
    if (fallback != 0)
        adjustplayer(fallback, std::nullopt, true);
    else
        adjustplayer(characterindex);
}

bool gamemanager::SwitchToNextLivingCharacter(sky::Vec3 spawnPosition) {
    int index = FindNextAliveCharacterIndex(characterindex, +1);
    int length = static_cast<int>(Team.size());
    if (index == characterindex && length > 0) {
        for (int k = 1; k < length; ++k) {
            int n = ((characterindex - 1 + k) % length + length) % length + 1;
            sky::SceneObject* member = Slot(n);
            Mainbehavier* body = BodyOf(member);
            if (!member || member == player.Get() || IsDead(n) || !body || body->health <= 0) continue;
            if (!CharacterActionExit::HasBackground(member)) continue;
            CharacterActionExit::ExitAllBackground(member);
            index = n;
            break;
        }
    }
    if (index == characterindex) return false;
    cd = 0;
    sky::SceneObject* before = player.Get();
    adjustplayer(index, spawnPosition);
    return player.Get() != before;
}
