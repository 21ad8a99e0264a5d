/// A carrier's unloading.
#include "game/battle/scene/buffs/boss_release_monster_buff.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/units/ai/air_states.h"
#include "game/config/records.h"

namespace game {

// Puts the holder into BossReleaseMonsterState and, once that state allows it, spawns copies of
// one monster at even intervals. UpdateFixed counts the time and the monsters left, and asks for
// the buff's end after the last one. OnDestroy then sends the holder back to its no-target state.
void BossReleaseMonsterBuff::Init() {
  BattleBuff::Init();
  m_AIBehaviour = Holder.As<AIBehaviour>();
  if (m_AIBehaviour) m_AIBehaviour->SwithState(std::make_shared<BossReleaseMonsterState>());

  m_Monster = SampleFactory::MonsterSampleFactory.GetInstance(buffData->MonsterSid);
  if (!m_Monster) Log::Warning("buff sid:{0} 找不到召唤的怪物:${1}", buffData->Sid, buffData->MonsterSid);
  m_Count = m_Monster ? Count(buffData->Parm1) : 0;
  // Leaves before the division below, which needs a count above 0.
  if (m_Count <= 0) return RemoveBuff();
  m_ReleaseTime = Number(buffData->Parm2) / m_Count;
  // Starts with a full interval, so the first monster needs no wait: 3 monsters in 6 seconds come
  // at about 0, 2 and 4.
  m_CurrentTime = m_ReleaseTime;
}

void BossReleaseMonsterBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  // Once given, the permission stays, even if the holder changes its state later.
  m_CanRelease = m_CanRelease || MayRelease();
  if (!m_CanRelease || m_Count <= 0) return;

  m_CurrentTime += BattleSceneBehaviour::FixedDeltaTime();
  if (m_CurrentTime < m_ReleaseTime) return;
  // Keeps the remainder, so that the intervals do not drift.
  m_CurrentTime -= m_ReleaseTime;
  ReleaseMonster();
  if (--m_Count == 0) RemoveBuff();
}

bool BossReleaseMonsterBuff::MayRelease() const {
  const auto* landing = m_AIBehaviour ? m_AIBehaviour->StateAs<BossReleaseMonsterState>() : nullptr;
  return !landing || landing->CanReleaseBuff;
}

void BossReleaseMonsterBuff::ReleaseMonster() {
  // Set before Clone, so that the copy carries the height.
  m_Monster->DropHeight = Holder->Position().y - Holder->ColiderOffset;
  BattleSceneBehaviour::Instance()->PreCreateMonster(m_Monster->Clone(), Holder->Position(),
                                                     std::make_shared<BornGroup>(), Holder->BattleCamp);
}

void BossReleaseMonsterBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  if (m_AIBehaviour) m_AIBehaviour->SwithState(m_AIBehaviour->GetNoTargetState());
}

}  // namespace game
