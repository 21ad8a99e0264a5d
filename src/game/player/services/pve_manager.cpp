/*
 * Tracks the furthest level reached and turns each battle's result into the next level to fight.
 * GetNextLevel ends any running guide, then follows the win or the loss path; only a win past the
 * frontier moves PVESid and CurrentPVE there, while SetCurretPVE moves them outright. Flags are
 * written to the table's own rows, so they last between battles, and callers of GetNextLevel get
 * clones.
 */
#include "game/player/services/pve_manager.h"

#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/tutorial/guide_behaviour.h"

namespace game {
namespace {

using JsonClass::PVE;

const GeneralManager::Registration<PVEManager> kManager;

std::shared_ptr<PVE> Level(int sid) { return Share(&SampleFactory::PVESampleFactory.At(sid)); }

/// A first challenge may be tried again. After that a loss steps back, but never onto a boss.
std::shared_ptr<PVE> LevelAfterLoss(const std::shared_ptr<PVE>& level) {
  // GetNextLevel clears this flag afterwards, so only one retry is given: Sid 12 with LastSid 11,
  // lost twice, leads to 12 and then to 11, or to 12 again if 11 is a boss.
  if (level->IsFirstChallenge) return level;
  if (level->IsBossLevel) Messenger::Broadcast(EGameEvent::E_RefreshBossLevelTip, true);
  const auto previous = SampleFactory::PVESampleFactory.Get(level->LastSid);
  if (!previous) BrevikDebug::Log(Format("配置出错，关卡{0}的上一关${1}未找到", level->Sid, level->LastSid));
  return previous && !previous->IsBossLevel ? previous : level;
}

}  // namespace

void PVEManager::Initialize() { PVESid = Setting::Instance()->StartPveSid; }

std::shared_ptr<PVE> PVEManager::GetNextLevel(bool win, int sid) {
  GuideBehaviour& guide = *GuideBehaviour::Instance();
  if (guide.CurrentGuideSid != 0) guide.Finish(guide.CurrentGuideSid);
  if (win) return LevelAfterWin(Level(sid))->Clone();
  const auto next = LevelAfterLoss(Level(sid));
  next->IsFirstChallenge = false;
  return next->Clone();
}

std::shared_ptr<PVE> PVEManager::LevelAfterWin(const std::shared_ptr<PVE>& level) {
  if (level->IsBossLevel) {
    // Read before it is set below, so only the first win offers the award; a repeat win puts None.
    BossAwardState = level->IsGetAward ? BossAwardStateEnum::None : BossAwardStateEnum::CanGet;
    level->IsGetAward = true;
    BossAwardLevel = level;
  }
  const auto next = level->Next();
  // Winning an older level again leaves the frontier and its unlocks alone.
  if (Require(next, "the next level").Sid > PVESid) {
    CurrentPVE = next;
    PVESid = next->Sid;
    GuideBehaviour::UnlockFunctionByPveSid(PVESid);
    next->IsFirstChallenge = true;
    Player::Instance()->CalculateCoinAndExpAddSpeed();
  }
  Messenger::Broadcast(EGameEvent::E_RefreshBossLevelTip, false);
  return next;
}

std::shared_ptr<PVE> PVEManager::GetBossLevel() const {
  const auto level = Level(PVESid)->Clone();
  if (!level->IsBossLevel) BrevikDebug::Log("关卡挑战逻辑出错");
  return level;
}

void PVEManager::SetCurretPVE(int sid) {
  CurrentPVE = Level(sid);
  PVESid = sid;
  CurrentPVE->IsFirstChallenge = true;
  Player::Instance()->CalculateCoinAndExpAddSpeed();
  GuideBehaviour::UnlockFunctionByPveSid(sid);
  // Comes after CurrentPVE is set, because the offers are chosen by its level.
  GeneralManager::GetManager<StoreManager>()->RefreshBoxInfo();
}

}  // namespace game
