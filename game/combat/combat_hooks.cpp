/*
 * Defines the storage for the combat hooks and the one function that empties them all. The slots
 * are static and so shared by the whole program: a registered function stays in place until it is
 * replaced or Reset runs. Callers should test a slot before calling it, as
 * BattleDamageStatistics::Record does with SummonOwner.
 */
#include "game/combat/combat_hooks.h"

// Each string repeats the qualified name of its member, so renaming a hook means changing both.
sky::LinkSlot<bool(const Mainbehavier&)> CombatHooks::IsEnemyBody{"CombatHooks.IsEnemyBody"};
sky::LinkSlot<bool(const Mainbehavier&)> CombatHooks::IsBossBody{"CombatHooks.IsBossBody"};
sky::LinkSlot<bool(Mainbehavier&)> CombatHooks::HasDefeatBrain{"CombatHooks.HasDefeatBrain"};
sky::LinkSlot<bool(Mainbehavier&)> CombatHooks::TryPlayDefeat{"CombatHooks.TryPlayDefeat"};
sky::LinkSlot<bool(Mainbehavier&)> CombatHooks::DefeatPlaying{"CombatHooks.DefeatPlaying"};
sky::LinkSlot<float(const Mainbehavier&)> CombatHooks::BrainDamageTakenFactor{
    "CombatHooks.BrainDamageTakenFactor"};
sky::LinkSlot<void(Mainbehavier&)> CombatHooks::AgentDead{"CombatHooks.AgentDead"};
// BattleDamageStatistics::Record uses this to credit a summon's damage to its owner; while it is
// empty, the summon counts only if it sits under a team member's object.
sky::LinkSlot<Mainbehavier*(Mainbehavier&)> CombatHooks::SummonOwner{"CombatHooks.SummonOwner"};
sky::LinkSlot<bool(Mainbehavier&)> CombatHooks::TryStartSwitchDodge{"CombatHooks.TryStartSwitchDodge"};
sky::LinkSlot<bool(Mainbehavier&)> CombatHooks::HasSelectedElement{"CombatHooks.HasSelectedElement"};
sky::LinkSlot<bool(const sky::SceneObject&)> CombatHooks::IsOlderMeleeHero{"CombatHooks.IsOlderMeleeHero"};
sky::LinkSlot<bool(sky::SceneObject&, int)> CombatHooks::SetElementEnchantment{"CombatHooks.SetElementEnchantment"};
sky::LinkSlot<float(Mainbehavier&, int, bool)> CombatHooks::FireGroupBonus{"CombatHooks.FireGroupBonus"};
sky::LinkSlot<float(Mainbehavier&, int)> CombatHooks::FireGroupFactor{"CombatHooks.FireGroupFactor"};
sky::LinkSlot<void(const Attackdata*, Mainbehavier&, float)> CombatHooks::ReportAttackLanded{
    "CombatHooks.ReportAttackLanded"};
sky::LinkSlot<void(sky::Vec3, const std::string&, sky::Color, float, float)> CombatHooks::ShowNumber{
    "CombatHooks.ShowNumber"};
sky::LinkSlot<void(int, sky::Vec3)> CombatHooks::PlayFX{"CombatHooks.PlayFX"};
sky::LinkSlot<void(int, sky::Vec3, sky::SceneObject*)> CombatHooks::PlayOwnedFX{"CombatHooks.PlayOwnedFX"};
sky::LinkSlot<bool()> CombatHooks::RoomMapRunning{"CombatHooks.RoomMapRunning"};
sky::LinkSlot<void(float)> CombatHooks::AddRoomMoney{"CombatHooks.AddRoomMoney"};

// Lists the slots by hand, so a new hook needs a line here besides its declaration and definition.
// One left out would keep its function across a reset and could call into objects that no longer
// exist.
void CombatHooks::Reset() {
    IsEnemyBody = nullptr;
    IsBossBody = nullptr;
    HasDefeatBrain = nullptr;
    TryPlayDefeat = nullptr;
    DefeatPlaying = nullptr;
    BrainDamageTakenFactor = nullptr;
    AgentDead = nullptr;
    SummonOwner = nullptr;
    TryStartSwitchDodge = nullptr;
    HasSelectedElement = nullptr;
    IsOlderMeleeHero = nullptr;
    SetElementEnchantment = nullptr;
    FireGroupBonus = nullptr;
    FireGroupFactor = nullptr;
    ReportAttackLanded = nullptr;
    ShowNumber = nullptr;
    PlayFX = nullptr;
    PlayOwnedFX = nullptr;
    RoomMapRunning = nullptr;
    AddRoomMoney = nullptr;
}
