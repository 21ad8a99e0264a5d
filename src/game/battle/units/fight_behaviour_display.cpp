/// What is shown about a unit: its health bar, its damage numbers and the marker of homing missiles.
#include "engine/ui/image.h"
#include "game/battle/scene/overlays/damage_adapter.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/battle/units/projectiles/missiles.h"
#include "game/config/combat/fightable.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

constexpr char kLockOnMarker[] = "bomb_04";

}  // namespace

// A null adapter leaves the current bar bound. The fill is set here because OnUpdate refreshes it
// only while the bar is shown. If the bar has no ForeImage object, HPForeImage stays null, and
// ShowHPImage and OnUpdate then do nothing.
void FightBehaviour::BindHPAdapter(game::HPAdapter* adapter) {
  if (!adapter) return;
  HPAdapter = adapter;
  const auto fore = adapter->Owner()->FindDescendant("ForeImage");
  HPForeImage = fore ? fore->GetComponent<Image>() : nullptr;
  if (HPForeImage) HPForeImage->SetFillAmount(Fightable->LifePercent());
  adapter->AnchorTransfrom = HPTarget;
  if (AlwasShowHP) adapter->SetIsVisiable(true);
}

void FightBehaviour::ReturnHPAdapter() {
  if (HPAdapter) {
    HPAdapter->SetIsVisiable(false);
    // The bar goes back under the same HPPrefab key and is hidden first. Both handles are then
    // cleared, so a later OnUpdate can't write this unit's life to a bar that another unit has
    // rented.
    ResourcesLoader::ReturnGameObject(Fightable->HPPrefab, HPAdapter->Owner());
  }
  HPAdapter = nullptr;
  HPForeImage = nullptr;
}

void FightBehaviour::ShowHPImage() {
  if (!HPForeImage || !HPAdapter) return;
  ShowHP = true;
  // Each call restarts the count, so the bar stays up for a full HPExistTime after the latest
  // call, not the first.
  ShowHPTime = 0;
  HPAdapter->SetIsVisiable(true);
}

void FightBehaviour::OnUpdate() {
  if (!(AlwasShowHP || ShowHP) || !HPForeImage) return;
  HPForeImage->SetFillAmount(Fightable->LifePercent());
  if (AlwasShowHP) return;
  ShowHPTime += Time::Delta();
  if (ShowHPTime < HPExistTime) return;
  ShowHP = false;
  HPAdapter->SetIsVisiable(false);
}

void FightBehaviour::ShowDamageText(Vector3 hitPosition, ZVInt damage) {
  if (CommonDefine::BattleFastMode) return;
  const auto object = ResourcesLoader::RentUI(DamageAdapter::DamageTextPath, UIManager::Instance()->HPRoot);
  if (object) object->GetComponent<DamageAdapter>()->SetAnchorTransform(this, hitPosition, damage);
}

void FightBehaviour::AddDamageText(DamageAdapter* damageAdapter) {
  // Handles whose object is gone are dropped first. They would otherwise count towards the limit
  // and be dereferenced below.
  std::erase_if(m_DamageTexts, [](const Handle<DamageAdapter>& number) { return !number; });
  while (!m_DamageTexts.empty() && std::ssize(m_DamageTexts) >= Setting::Instance()->MaxDamageTextCout) {
    // The handle is copied because the erase would leave a reference to the front naming another
    // element. With a limit of 3 and 3 numbers listed, one is returned and the new one makes 3
    // again. With a limit of 0 the loop ends on the empty list, and the new number is still added.
    const Handle<DamageAdapter> oldest = m_DamageTexts.front();
    m_DamageTexts.erase(m_DamageTexts.begin());
    oldest->ReturnToPool();
  }
  for (const auto& number : m_DamageTexts) number->SetTargetPosition();
  m_DamageTexts.emplace_back(damageAdapter);
}

void FightBehaviour::RemoveDamageText(DamageAdapter* damageAdapter) { std::erase(m_DamageTexts, damageAdapter); }

void FightBehaviour::SetBeTracked(AmmoMissileBehaviour* missile) {
  m_AmmoMissiles.emplace_back(missile);
  // All missiles share one marker, so it is rented only when none is held.
  if (!m_BeTrackedEffect)
    m_BeTrackedEffect = ResourcesLoader::RentGameObject(kLockOnMarker, SelfCenterAnchorTransform.Get());
}

void FightBehaviour::RemoveBeTrack(AmmoMissileBehaviour* missile) {
  // Missiles that vanished without calling this are dropped too, so they can't keep the marker
  // alive. The exchange below empties the handle, which lets the next SetBeTracked rent a marker
  // again.
  std::erase_if(m_AmmoMissiles, [&](const Handle<AmmoMissileBehaviour>& other) { return !other || other == missile; });
  if (m_AmmoMissiles.empty())
    ResourcesLoader::ReturnGameObject(kLockOnMarker, std::exchange(m_BeTrackedEffect, nullptr));
}

}  // namespace game
