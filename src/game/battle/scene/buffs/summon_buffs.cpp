/// Guards, summons, clones and structures.
#include "game/battle/scene/buffs/summon_buffs.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/units/heroes/individual_hero_behaviour.h"
#include "game/battle/units/structures.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/tool_kit.h"

namespace game {
namespace {

// A buff first enlists a record, from the table or from its holder, then summons copies of it
// around a ring, at a wall gate or at the aimed point. Summon() notes each unit, so that
// KillSummoned() can end those still alive when the buff does. Enlisting has to come first,
// because Summon() clones the stored record and uses the stored attack and life. The guards alone
// come in waves, driven by a clock that first waits for the gates.
PlayerBaseBehaviour& Base() { return *BattleSceneBehaviour::Instance()->PlayerBaseBehaviour; }

/// One of `count` evenly spaced points on a level circle, the first `firstAngle` degrees clockwise from +z.
Vector3 PointOnRing(float radius, int index, int count, float firstAngle = 0) {
  constexpr float kFullTurn = 360;
  // The full turn is a float, so the division keeps its fraction. With 4 points, index 1 lies at
  // 90 degrees, on +x. The callers never get here with a count of 0.
  const float angle = (kFullTurn / count * index + firstAngle) * kDegToRad;
  return Vector3(std::sin(angle), 0, std::cos(angle)) * radius;
}

}  // namespace

void SummoningBuff::Enlist(std::shared_ptr<JsonClass::Monster> monster, float atk, float life) {
  m_Monster = std::move(monster);
  m_Atk = ToolKit::GetSkillNPCAtk(ZVInt(atk), SkillStarLevel, StarBuff, Holder->IsAttacker());
  m_Life = ToolKit::GetSkillNPCLife(ZVInt(life), SkillStarLevel, StarBuff);
}

bool SummoningBuff::EnlistFromTable() {
  const auto row = SampleFactory::MonsterSampleFactory.Get(buffData->MonsterSid);
  if (row) Enlist(row, row->Atk, row->Life);
  return row != nullptr;
}

Handle<AIBehaviour> SummoningBuff::Summon(Vector3 position, std::shared_ptr<BornGroup> group) {
  if (!group) group = std::make_shared<BornGroup>();
  // Each unit gets its own clone of the record, so what happens to one leaves the others and the
  // next summons alone.
  const auto unit =
      BattleSceneBehaviour::Instance()->CreateMonster(m_Monster->Clone(), position, group, Holder->BattleCamp);
  if (!unit) return nullptr;
  unit->SetMaxAtkAndLife(m_Atk, m_Life);
  m_Summoned.emplace_back(unit);
  return unit;
}

void SummoningBuff::KillSummoned() {
  // The list is emptied before the first kill, so a second call finds nothing left to do.
  for (const SummonedUnit& unit : std::exchange(m_Summoned, {})) unit.Kill();
}

void ReleaseMechanicalGuardBuff::Init() {
  BattleBuff::Init();
  m_TotalCount = Count(buffData->Parm1);
  m_IsCreateMonster = EnlistFromTable() && m_TotalCount > 0;
  if (!m_IsCreateMonster) return;  // The gates stay shut when no guard is to come out.

  m_BornAnimators = Base().GetMonsterBornAnimators();
  Base().PlayMonsterBornAnimators(true);
  // SendWave() counts down before use: 12 guards from 4 gates start at 3, and the waves take posts
  // 2, 1 and 0 of each arc.
  if (!m_BornAnimators.empty()) m_Index = m_TotalCount / std::ssize(m_BornAnimators);
}

void ReleaseMechanicalGuardBuff::UpdateFixed() {
  constexpr float kGateTime = 1.5f;
  BattleBuff::UpdateFixed();
  if (!m_IsCreateMonster) return;

  m_Time += BattleSceneBehaviour::FixedDeltaTime();
  if (!m_IsPlayAnimatorOver) {
    // The one clock first times the gates and, set back to 0, then the waves.
    if (m_Time > kGateTime) OnGatesOpen();
  } else if (m_Time >= m_CreatrInterval) {
    m_Time = 0;
    SendWave();
    // With 12 guards and 4 gates the count goes 4, 8, 12, and the third wave shuts the gates.
    m_IsCreateMonster = m_MonsterCreateCount < m_TotalCount;
    if (!m_IsCreateMonster) Base().PlayMonsterBornAnimators(false);
  }
}

void ReleaseMechanicalGuardBuff::OnGatesOpen() {
  m_IsPlayAnimatorOver = true;
  m_Time = 0;
  for (const auto& gate : m_BornAnimators) {
    if (gate) ResourcesLoader::RentEffect(buffData->ReleaserPath, gate->Owner());
  }
}

void ReleaseMechanicalGuardBuff::SendWave() {
  const int gates = std::ssize(m_BornAnimators);
  const float radius = buffData->EffectRange + PlayerBaseBehaviour::Radius;
  --m_Index;
  for (int i = 0; i < gates; ++i) {
    if (!m_BornAnimators[i]) continue;  // The wall has been rebuilt since.
    const auto guard = Summon(m_BornAnimators[i]->Owner()->Position()).As<MonsterBehaviour>();
    if (!guard) continue;
    // Every gate serves its own arc of the ring. With 12 posts and 4 gates, gate 1 in the first
    // wave gets 1 * 3 + 2 = 5, which is 150 degrees.
    guard->DefendPosition = PointOnRing(radius, i * (m_TotalCount / gates) + m_Index, m_TotalCount);
    if (guard->Agent) guard->Agent->SetEnabled(true);
  }
  // Gates that gave no guard count too, so a rebuilt wall does not add waves.
  m_MonsterCreateCount += gates;
}

void ReleaseMechanicalGuardBuff::OnDestroy() {
  KillSummoned();
  // The buff may end between two waves, with the gates still open.
  Base().PlayMonsterBornAnimators(false);
  BattleBuff::OnDestroy();
}

void CallingBuff::Init() {
  constexpr float kFirstAngle = 30;
  constexpr float kScaleForEachRadius = 0.05f;
  constexpr float kLeastScale = 0.5f;
  BattleBuff::Init();
  if (!EnlistFromTable()) return;

  const bool onBase = Holder.As<PlayerBaseBehaviour>();
  // Summons grow with the base: a radius of 20 gives 1.5. At a radius of 10 or less the result is
  // at most 1, and SummonAt() leaves their size alone.
  const float scale = onBase ? PlayerBaseBehaviour::Radius * kScaleForEachRadius + kLeastScale : 1;
  const float radius = buffData->EffectRange + (onBase ? PlayerBaseBehaviour::Radius : 0);
  const int count = Count(buffData->Parm1);
  for (int i = 0; i < count; ++i) SummonAt(PointOnRing(radius, i, count, kFirstAngle), scale);
}

void CallingBuff::SummonAt(Vector3 offset, float scale) {
  const Vector3 position = Flat(Holder->Position() + offset);
  const auto unit = Summon(position);
  if (unit && scale > 1) unit->Owner()->SetLocalScale(Vector3(scale));
  // Other kinds of unit get no lifetime of their own here.
  if (const auto summon = unit.As<SummoneBehaviour>()) {
    summon->Releaser = Holder;
    summon->Offset = offset;
    summon->ExistTime = Number(buffData->Parm2);
    summon->DefendPosition = position;
  }
}

void CallingBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  // A missing or unreadable value counts as false, and the summons outlive the buff.
  if (Parse<bool>(buffData->Parm3).value_or(false)) KillSummoned();
}

void CloneBuff::Init() {
  BattleBuff::Init();
  const auto original = std::dynamic_pointer_cast<JsonClass::Monster>(Holder->GetFightable());
  if (!original) return;
  // The record is cloned before it is changed, so the holder itself is not marked as a clone and
  // keeps its slow-down.
  Enlist(original->Clone(), Number(buffData->Parm2), Number(buffData->Parm3));
  m_Monster->IsClone = true;
  m_Monster->SpeedPerAdd = 0;  // No buff would ever undo the original's slow-down on its clones.

  // One group for all the clones; without it Summon() would give each a group of its own.
  const auto group = std::make_shared<BornGroup>();
  const int count = Count(buffData->Parm1);
  for (int i = 0; i < count; ++i) Summon(Holder->Position() + PointOnRing(buffData->EffectRange, i, count), group);
}

void CloneBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  KillSummoned();
}

void CallMonsterAtPosition::Init() {
  BattleBuff::Init();
  if (EnlistFromTable()) Summon(BattleSceneBehaviour::Instance()->LastHitPoint);
}

void CallMonsterAtPosition::UpdateFixed() {
  constexpr float kFoldTime = 0.2f;
  BattleBuff::UpdateFixed();
  // Only the last 0.2 seconds pass: a buff of 10 seconds gets through from an age of 9.8.
  if (m_Summoned.empty() || ExistTime() - Age() > kFoldTime) return;
  // A wall that has died gives null, which the cast passes on, so nothing is folded.
  if (auto* wall = dynamic_cast<ShieldWallBehaviour*>(m_Summoned.front().Get())) wall->SetAnimator(false);
}

void CallMonsterAtPosition::OnDestroy() {
  BattleBuff::OnDestroy();
  KillSummoned();
}

}  // namespace game
