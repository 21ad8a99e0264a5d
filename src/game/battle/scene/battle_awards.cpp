/// What stands between a battle's end and the next level: a boss's award, what it unlocks, and the chapter map.
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"
#include "game/ui/screens/home/main_screen.h"
#include "game/ui/screens/progression/turrets/turret_unlock.h"
#include "game/ui/screens/progression/world_map.h"

namespace game {
namespace {

constexpr int kBossBox = 0;
constexpr int kChapterBox = 2;

// Serves the test mode of CreateAwardList: finds the first row whose normal or extra award string
// is filled and runs InitAward on it before the caller asks for the award. Null when no row has
// one.
std::shared_ptr<JsonClass::PVE> FirstLevelWithAward(bool extra) {
  const auto level = SampleFactory::PVESampleFactory.Find(
      [extra](const JsonClass::PVE& row) { return !(extra ? row.ExtraAwardStr : row.AwardStr).empty(); });
  if (level) level->InitAward();
  return level;
}

}  // namespace

// Acts on BossAwardState: CanGet opens the award, None lets the flow go on once the battle is over
// and the base is ready, and any other state waits. Asking again is allowed, since EnterLevel acts
// on a repeated E_EnterLevel only while CanChangeLevel is set.
void BattleSceneBehaviour::ShowAward() {
  const PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  if (levels.BossAwardState == BossAwardStateEnum::CanGet) {
    const JsonClass::PVE& beaten = Require(levels.BossAwardLevel, "the level whose award is due");
    const LevelPtr next = beaten.Next();
    // After the last level there is no successor, so the beaten level's own chapter stands in as
    // the new one.
    Award(CurPVEData->ChapterSid, next ? next->ChapterSid : beaten.ChapterSid);
    return;
  }
  if (levels.BossAwardState != BossAwardStateEnum::None || !BattleOver || !PlayerBaseBehaviour::Ready) return;
  if (AwardUnlockQueue.empty()) {
    Messenger::Broadcast(EGameEvent::E_EnterLevel, m_Win);
  } else if (ViewManager::Instance()->CanPop) {
    ShowUnlockView();  // No pop-up is open whose closing would.
  }
}

void BattleSceneBehaviour::Award(int oldChapterSid, int newChapterSid, bool test) {
  m_Test = test;
  m_HaveGotNormalAward = false;
  m_AwardList = CreateAwardList(false);
  if (m_AwardList.empty()) {
    // With nothing to show, no screen will close and carry the flow on, so the next level is asked
    // for here. An old chapter of 0 suppresses that.
    if (oldChapterSid != 0) Messenger::Broadcast(EGameEvent::E_EnterLevel, m_Win);
    return;
  }

  // Behind another tab the award stays due, and the battle screen asks again when it returns.
  if (MainScreenControl::IsBattleTabShown()) {
    // Staying in chapter 3 gives box 0, while going from chapter 3 to 4 gives box 2.
    const int boxIndex = oldChapterSid == newChapterSid ? kBossBox : kChapterBox;
    AwardShowParameter =
        std::make_shared<UIAwardShowParameter>(m_AwardList, m_ExtraAwardList, oldChapterSid, newChapterSid, boxIndex);
    AwardShowParameter->IsBossAward = true;
    // Leaving CanGet before the screen opens keeps a later ShowAward from opening the same award
    // twice.
    GeneralManager::GetManager<PVEManager>()->BossAwardState = BossAwardStateEnum::Getting;
    ShowAwardView();
  }
  // Reached on both paths, so the battle is paused even while the award waits behind another tab.
  SetPauseBattle(true);
}

void BattleSceneBehaviour::ShowAwardView() {
  if (!AwardShowParameter) return;
  m_HaveGotNormalAward = true;
  m_ExtraAwardList = CreateAwardList(true);
  AwardShowParameter->ExtraAwardList = m_ExtraAwardList;
  // The exchange empties the field, so a second call stops at the check above instead of entering
  // the screen again.
  UIManager::Instance()->Enter<AwardControl>(std::exchange(AwardShowParameter, nullptr));
}

BattleSceneBehaviour::AwardList BattleSceneBehaviour::CreateAwardList(bool extra) {
  AwardList cards;
  if (const LevelPtr level = m_Test ? FirstLevelWithAward(extra) : CurPVEData) {
    for (const auto& [sid, count] : level->CreateAward(extra)) {
      cards.push_back(std::make_shared<AwardListItem>(sid, count));
    }
  }
  return cards;
}

void BattleSceneBehaviour::GetAward(bool extra) {
  // Runs over a copy, so the member lists may be replaced while the cards pay out.
  for (const auto& card : AwardList(extra ? m_ExtraAwardList : m_AwardList)) {
    card->GetAward(extra ? DiamondChangeReason::Extra : DiamondChangeReason::Level);
  }
}

void BattleSceneBehaviour::GetExtraAward() {
  GetAward(true);
  Messenger::Broadcast(EGameEvent::E_ShowExtraAward);
}

// Shows one unlock for each call and relies on being asked again when that screen closes. With two
// records queued, the first two calls show them in order and the third goes on to the chapters
// below.
void BattleSceneBehaviour::ShowUnlockView() {
  if (UIManager::Instance()->IsOpening(&TypeOf<TurretUnlockControl>())) return;  // Its closing asks again.
  if (!AwardUnlockQueue.empty()) {
    const auto unlocked = std::make_shared<UITurretUnlockShowParameter>(AwardUnlockQueue.front());
    AwardUnlockQueue.pop_front();
    UIManager::Instance()->Enter<TurretUnlockControl>(unlocked);
    return;
  }

  // Used once: kept, a boss's chapters would let some later unlock move on from a battle that was lost.
  const auto chapters = std::exchange(WorldMapShowParameter, nullptr);
  if (!chapters || chapters->OldChapterSid == 0) {
    // The queue is empty by now, so ShowAward takes its other branches and does not come straight
    // back here.
    if (m_Win) ShowAward();  // A win behind another tab may have waited for the unlocks.
  } else if (chapters->OldChapterSid == chapters->NewChapterSid) {
    Messenger::Broadcast(EGameEvent::E_EnterLevel, true);
  } else {
    UIManager::Instance()->Enter<WorldMapControl>(chapters);
  }
}

}  // namespace game
