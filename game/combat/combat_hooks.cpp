#include "game/combat/combat_hooks.h"

std::function<bool(const Mainbehavier&)> CombatHooks::IsEnemyBody;
std::function<bool(const Mainbehavier&)> CombatHooks::IsBossBody;
std::function<bool(Mainbehavier&)> CombatHooks::HasDefeatBrain;
std::function<bool(Mainbehavier&)> CombatHooks::TryPlayDefeat;
std::function<bool(Mainbehavier&)> CombatHooks::DefeatPlaying;
std::function<void(Mainbehavier&)> CombatHooks::AgentDead;
std::function<Mainbehavier*(Mainbehavier&)> CombatHooks::SummonOwner;
std::function<bool(Mainbehavier&)> CombatHooks::TryStartSwitchDodge;
std::function<bool(Mainbehavier&)> CombatHooks::HasSelectedElement;
std::function<float(Mainbehavier&, int, bool)> CombatHooks::FireGroupBonus;
std::function<float(Mainbehavier&, int)> CombatHooks::FireGroupFactor;
std::function<void(const Attackdata*, Mainbehavier&, float)> CombatHooks::ReportAttackLanded;
std::function<void(sky::Vec3, const std::string&, sky::Color, float, float)> CombatHooks::ShowNumber;
std::function<void(int, sky::Vec3)> CombatHooks::PlayFX;
std::function<bool()> CombatHooks::RoomMapRunning;
std::function<void(float)> CombatHooks::AddRoomMoney;

void CombatHooks::Reset() {
    IsEnemyBody = nullptr;
    IsBossBody = nullptr;
    HasDefeatBrain = nullptr;
    TryPlayDefeat = nullptr;
    DefeatPlaying = nullptr;
    AgentDead = nullptr;
    SummonOwner = nullptr;
    TryStartSwitchDodge = nullptr;
    HasSelectedElement = nullptr;
    FireGroupBonus = nullptr;
    FireGroupFactor = nullptr;
    ReportAttackLanded = nullptr;
    ShowNumber = nullptr;
    PlayFX = nullptr;
    RoomMapRunning = nullptr;
    AddRoomMoney = nullptr;
}
