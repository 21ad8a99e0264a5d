/// Reading a level's waves, and spawning them.
#include "game/config/progress/pve.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/tool_kit.h"
#include "game/player/services/activity_manager.h"
#include "game/tutorial/guide_behaviour.h"

namespace game::JsonClass {
namespace {

// Turns a level's wave text into entries and spawns monsters from them. PVE::BattleInit resets the
// level, then reads its own text and that of the running events through InitNPC, which builds an
// NPC from each entry of four parts. The NPC's constructor looks up its monsters and counts them,
// so the level can add up its total at once. CreateMonsters later clones those shared rows into
// the battle.
constexpr std::size_t kEntryParts = 4;

}  // namespace

NPC::NPC(const std::vector<std::string>& parts, int activitySid) {
  // A wrong number of parts leaves an entry with no monsters and a total of 0.
  if (parts.size() != kEntryParts) return;
  ActivitySid = activitySid;
  // A time that cannot be read becomes 0, the start of the waves.
  InitTime = Parse<float>(parts[0]).value_or(0);
  Position = parts[1];
  MonsterSid = parts[2];
  Count = parts[3];
  BattleInit();
}

void NPC::BattleInit() {
  Monsters.clear();
  TotalMonsterCount = 0;
  const std::vector<int> sids = ToolKit::SplitStringToIntArray(MonsterSid);
  m_MonsterCounts = ToolKit::SplitStringToIntArray(Count);
  if (sids.empty() || m_MonsterCounts.empty()) return;
  // Sids and counts pair up by position. On a mismatch Monsters stays empty, so the entry spawns
  // nothing.
  if (sids.size() != m_MonsterCounts.size()) return Log::Error("怪物sid和数量不匹配");

  for (std::size_t i = 0; i < sids.size(); ++i) {
    const auto& monster = Monsters.emplace_back(SampleFactory::MonsterSampleFactory.Get(sids[i]));
    // The null stays in the list to keep Monsters and m_MonsterCounts in step, but adds nothing to
    // the total.
    if (!monster) continue;
    // Set on the shared row, so it outlasts this battle's entry.
    monster->IsUnlocked = true;
    TotalMonsterCount += m_MonsterCounts[i];
  }
  m_InitPostion = ToolKit::SplitStringToVecor3(Position);
}

Vector3 NPC::GetPlace(int index) const {
  constexpr int kPlacesOnFirstRing = 6;
  constexpr float kRingSpacing = 3;
  if (index == 0) return m_InitPostion;
  int ring = 1;
  // Ring n has 6n places at a distance of 3n. Index 8 passes the six of the first ring and becomes
  // 2 on the second: an angle of 2 of 12 steps, 60 degrees, at distance 6.
  for (; index > ring * kPlacesOnFirstRing; ++ring) index -= ring * kPlacesOnFirstRing;
  const float angle = 2 * kPi * index / (ring * kPlacesOnFirstRing);
  return m_InitPostion + Vector3(std::cos(angle), 0, std::sin(angle)) * (ring * kRingSpacing);
}

void NPC::CreateMonsters(const std::shared_ptr<BornGroup>& bornGroup) {
  // Marks the entry as spawned and leaves if it already was, so a second call adds no monsters.
  if (std::exchange(m_IsCreate, true)) return;
  int spawned = 0;
  for (std::size_t kind = 0; kind < Monsters.size(); ++kind) {
    if (!Monsters[kind]) {
      Log::Info("can not find monster with sid {0}", MonsterSid);
      continue;
    }
    for (int i = 0; i < m_MonsterCounts[kind]; ++i) {
      // The clone takes the event's Sid and goes into battle, leaving the shared row as it was.
      const auto monster = Monsters[kind]->Clone();
      monster->ActivitySid = ActivitySid;
      // The place number runs on across kinds, so that two kinds in one entry do not stand on the
      // same spots.
      BattleSceneBehaviour::Instance()->PreCreateMonster(monster, GetPlace(spawned++), bornGroup, BattleCamp::Attacker);
    }
  }
}

void PVE::Describe(engine::Type<PVE>& type) {
  type.Base<JsonBase>();
  type.Field("Level", &PVE::Level);
  type.Field("Name", &PVE::Name);
  type.Field("NPC", &PVE::NPC);
  type.Field("IsBossLevel", &PVE::IsBossLevel);
  type.Field("ChapterSid", &PVE::ChapterSid);
  type.Field("AwardStr", &PVE::AwardStr);
  type.Field("ExtraAwardStr", &PVE::ExtraAwardStr);
  type.Field("AwardCoin", &PVE::AwardCoin);
  type.Field("NextSid", &PVE::NextSid);
  type.Field("LastSid", &PVE::LastSid);
  type.Field("AttackFactor", &PVE::AttackFactor);
  type.Field("LifeFactor", &PVE::LifeFactor);
  type.Field("BossAttackFactor", &PVE::BossAttackFactor);
  type.Field("BossLifeFactor", &PVE::BossLifeFactor);
  type.Field("CoinFactor", &PVE::CoinFactor);
  type.Field("IsDiffcult", &PVE::IsDiffcult);
}

// Gives a copied level its own number and neighbours: LoopSid 1005 gets NextSid 1006 and LastSid
// 1004. Without this it would keep those of the row it was copied from.
void PVE::OnLoopCloned() {
  Sid = LoopSid;
  Level = LoopSid;
  NextSid = LoopSid + 1;
  LastSid = LoopSid - 1;
  ChapterSid = Chapter::SidOfLevel(LoopSid);
  IsGetAward = false;  // The source's boss may have been beaten in this very run.
}

std::shared_ptr<Chapter> PVE::Chapter() const { return SampleFactory::ChapterSampleFactory.Get(ChapterSid); }

std::shared_ptr<PVE> PVE::Next() const { return SampleFactory::PVESampleFactory.Get(NextSid != 0 ? NextSid : Sid + 1); }

void PVE::BattleInit() {
  // Cleared first because InitNPC only adds; a second call would otherwise double the waves and
  // the total.
  TotalMonsterCount = 0;
  CurrentTotalCount = 0;
  NPCArray.clear();
  InitNPC(NPC);
  if (GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Activity)) {
    for (const int sid : GeneralManager::GetManager<ActivityManager>()->CurrentActivities) {
      if (const auto activity = SampleFactory::ActivitySampleFactory.Get(sid)) {
        // The event's Sid goes along to mark the monsters that it brings.
        InitNPC(activity->GetActivityNPC(Level), sid);
      }
    }
  }
  InitAward();
}

void PVE::InitNPC(const std::string& str, int activitySid) {
  for (const std::string& entry : Split(str, ';')) {
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, '|');
    // Checked before an NPC is built, so a faulty entry is logged and left out while the rest of
    // the wave text still loads.
    if (parts.size() != kEntryParts) {
      Log::Info("加载怪物配置出错 sid{0} {1}", Sid, entry);
      continue;
    }
    NPCArray.push_back(std::make_shared<JsonClass::NPC>(parts, activitySid));
    TotalMonsterCount += NPCArray.back()->TotalMonsterCount;
  }
}

void PVE::InitAward() {
  m_AwardGroupList.Parse(Sid, AwardStr);
  m_ExtraAwardGroupList.Parse(Sid, ExtraAwardStr);
}

AwardCounts PVE::CreateAward(bool extra) {
  return extra ? m_ExtraAwardGroupList.Draw(Sid, ExtraAwardStr) : m_AwardGroupList.Draw(Sid, AwardStr);
}

}  // namespace game::JsonClass
