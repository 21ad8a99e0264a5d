/// The storm's charge and its ring.
#include "game/battle/scene/buffs/electromagnetic_storm_buff.h"

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/combat/battle_effect.h"
#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/resources_loader.h"

namespace game {

// Charges above the holder until one second of the duration is left, then spreads a ring that
// hurts attackers as it reaches them. While the buff lasts, a filter on OnHitEvent turns damage to
// the base into zero. Release starts the ring, SpreadRing grows it and asks for the buff's end,
// and OnDestroy gives back the sounding charge, the ring and the filter.
void ElectromagneticStormBuff::Init() {
  constexpr float kHeight = 10;  // Above the point that aircraft aim at.
  BattleBuff::Init();
  m_MaxDamage = SkillAtk(buffData->Parm1);
  m_EffectPos = Holder->AircraftTargetTransform->Position() + kUp * kHeight;
  m_PlayerBaseBehaviour = Holder.As<PlayerBaseBehaviour>();
  if (m_PlayerBaseBehaviour) m_PlayerBaseBehaviour->OnHitEvent.Add(this, &ElectromagneticStormBuff::NoDamage);
  if (EffctObj) EffctObj->SetPosition(m_EffectPos);
  m_AudioAdapter = ResourcesLoader::RentSound(buffData->Sound2, Holder->Position(), nullptr, false);
}

void ElectromagneticStormBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  // With a duration of 5 the ring starts at an age of 4; a record without a duration releases it
  // at the first step.
  if (!m_Release && ExistTime() - Age() <= m_TotalTime) Release();
  if (m_Release) SpreadRing();
}

void ElectromagneticStormBuff::Release() {
  m_Release = true;
  ResourcesLoader::RentSound(buffData->Sound, Holder->Position());
  m_Effect = ResourcesLoader::RentGameObject(buffData->ReleaserPath, m_EffectPos, kNoRotation);
}

void ElectromagneticStormBuff::SpreadRing() {
  CreateTime = BattleSceneBehaviour::FixedTime;  // The ring ends the buff now, and the record's duration cannot.
  m_CurTime += BattleSceneBehaviour::FixedDeltaTime();
  const float radius = m_CurTime * m_Speed;
  if (m_Effect) m_Effect->SetLocalScale(Vector3(radius));

  const auto attackers = BattleSceneBehaviour::Attackers;  // A copy, as a death may change the list.
  for (const auto& attacker : attackers) {
    if (!attacker) continue;
    const float dis = attacker->DistanceTo(kZero);
    // Hits only what lies between the last radius and the new one. At steps of 0.02 seconds the
    // ring grows by 2, so an attacker standing at 3 is passed by the first step and hit by the
    // second.
    if (m_LastRadius < dis && dis <= radius) {
      Hit(*attacker, m_PlayerBaseBehaviour, m_MaxDamage, attacker->HPTarget->Position());
    }
  }
  m_LastRadius = radius;
  if (m_CurTime >= m_TotalTime) RemoveBuff();
}

void ElectromagneticStormBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  if (m_AudioAdapter) m_AudioAdapter->ReturnToPool();
  // The filter must go with the buff, or the base would stay unhurt.
  if (m_PlayerBaseBehaviour) m_PlayerBaseBehaviour->OnHitEvent.Remove(this, &ElectromagneticStormBuff::NoDamage);
  ReturnToPool(buffData->ReleaserPath, m_Effect);
}

}  // namespace game
