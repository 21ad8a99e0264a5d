/// Start-up, the choice of save, saving, and what happens when the application is paused or closed.
#include "engine/platform/preferences.h"
#include "game/app/analytics/events.h"
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/app/online/unsent_claims.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/player/save/save_damage.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/battle/rewards/offline_reward.h"

namespace game {
namespace {

/// A shorter absence earns nothing. In seconds.
constexpr int kLongestUnpaidAbsence = 600;

std::optional<ZV::ZVSaveData> LoadLocalCopy(const std::string& userId) {
  const std::string text = ToolKit::GetString(userId);
  if (text.empty()) return std::nullopt;
  auto save = ZV::ZVSaveData::Parse(text);
  if (save && !save->UserID.empty()) return save;
  SetAside(userId, text);
  return std::nullopt;
}

void SetUpNewPlayer(Player& player) {
  player.FirstEnter = true;
  auto& champion = ServerExchangeManager::Instance()->LocalPlayer;
  champion = std::make_shared<ChampPlayer>();
  champion->UserId = player.UserID;
  PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  levels.SetCurretPVE(levels.PVESid);
  player.CurretPlayerBase->InitTestPlayerTurrets();

  HoldSavesWhileTheServersCopyIsUnknown(player);
}

/// The server's copy owes nothing: only the local save grants what is owed.
std::string UploadText(ZV::ZVSaveData save) {
  save.OwedAwardList.clear();
  save.OwedBossAward = 0;
  save.OwedSecondsAway = 0;
  return save.ToJson();
}

struct SaveTexts {
  std::string Local;  ///< Empty when the previous save is to be kept.
  std::string Upload;
};

SaveTexts WriteSave(const Player& player, std::int64_t stamp, bool upload) {
  if (SampleFactory::LoadFailed) return {};
  try {
    ZV::ZVSaveData save(player, *GeneralManager::GetManager<TurretManager>(), stamp);
    std::string local = save.ToJson();
    return {std::move(local), upload ? UploadText(std::move(save)) : ""};
  } catch (const DataError& error) {
    Log::Error("The previous save is kept: {0}", error.what());
    return {};
  }
}

void GrantBossAward(Player& player, JsonClass::PVE& level) {
  player.GetAward(ToolKit::GetAwards(level.CreateAward()), DiamondChangeReason::Level);
}

/// The frontier has moved past the boss by now, so its award would never be offered again.
void GrantWaitingBossAward(Player& player) {
  PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  if (levels.BossAwardState != BossAwardStateEnum::CanGet || !levels.BossAwardLevel) return;
  levels.BossAwardState = BossAwardStateEnum::None;
  GrantBossAward(player, *levels.BossAwardLevel);
}

/// What the pop-ups open at that save had yet to hand over. Granted once, since the next save owes none of it.
void GrantOwedAwards(Player& player, ZV::ZVSaveData save) {
  LimitNumbers(save);  // Applying the save has noted any damage already.
  // Only a boss behind the frontier can have been beaten.
  const bool owesBoss = save.OwedBossAward > 0 && save.OwedBossAward < GeneralManager::GetManager<PVEManager>()->PVESid;
  if (save.OwedAwardList.empty() && !owesBoss && save.OwedSecondsAway == 0) return;
  for (const ZV::OwedAward& owed : save.OwedAwardList) {
    Guarded([&] { player.AwardAdd(owed.Sid, owed.Count, static_cast<DiamondChangeReason>(owed.Reason)); });
  }
  // As their pop-ups pay without the advert; the time since the save is an absence of its own.
  if (save.OwedSecondsAway > 0) Guarded([&] { player.SetCoin(save.OwedSecondsAway * player.CoinAddSpeed(), true); });
  const auto level = owesBoss ? SampleFactory::PVESampleFactory.Get(save.OwedBossAward) : nullptr;
  if (level) Guarded([&] { GrantBossAward(player, *level); });
  // At once: the server may book a grant's diamonds before the next save, and a kill then must not grant them again.
  // The time since that save is not paid yet, so the stamp stays the save's.
  if (const std::string json = WriteSave(player, save.OfflineTimeStamp, false).Local; !json.empty()) {
    player.SavePlayerData(json);
  }
}

void WarnOfUnwrittenSave() {
  constexpr float kSeconds = 4;
  UIManager::Instance()->PopWarningView(
      std::make_shared<UIWarningShowParameter>("Save_NotWritten", true, false, kSeconds));
}

void SettleDiamondReports() {
  HttpClient::Instance()->Finish();
  StoreManager& store = *GeneralManager::GetManager<StoreManager>();
  while (!store.CacheDiamondRecords.empty()) store.OnSendDiamondRecord(false);
}

}  // namespace

bool Player::IsWaitingForLogin() const {
  const HttpClient& client = *HttpClient::Instance();
  return !m_InitPlayerSaveData &&
         (client.IsAwaiting(HttpResponseType::Login) || client.IsAwaiting(HttpResponseType::BindData));
}

void Player::GetPlayerSaveData() {
  if (std::exchange(m_InitPlayerSaveData, true)) return;
  LoginManager& login = *GeneralManager::GetManager<LoginManager>();
  if (UserID.empty()) {
    login.CacheSaveData() = {};
    return;
  }
  const ZV::ZVSaveData& server = login.ServerSaveData();
  const auto local = LoadLocalCopy(UserID);
  const bool serverIsNewer = local && !server.UserID.empty() && local->OfflineTimeStamp < server.OfflineTimeStamp;
  login.CacheSaveData() = !local || serverIsNewer ? server : *local;
}

void Player::FirstInit() {
  GetPlayerSaveData();
  Require(CurretPlayerBase, "the base");
  m_HasGotOffLineAward = true;
  using enum SkillSubType;
  for (const SkillSubType slot : {Attack, Defend, Support, Ultimate, SubSkill}) AllSkillDic.Set(slot, {});
  InitSkillList(1);
  InitChipDic();
  InitAllTurretList();
  UIManager::Instance()->TalentLock = true;
  UIManager::Instance()->SigninLock = true;

  if (!InitPlayerFromSaveData()) SetUpNewPlayer(*this);

  CurretPlayerBase->LevelChange();
  GeneralManager::GetManager<HeroManager>()->InitHero();
  RefreshSkillIsLockDic();
  GrantOwedAwards(*this, GeneralManager::GetManager<LoginManager>()->CacheSaveData());
  if (std::exchange(m_InitOver, true)) return;
  Start(SaveData());
  TimeEventManager::Instance();  // Its passes end the boosts, and the first timer may be a whole battle away.
  Messenger::AddListener(EGameEvent::E_WatchAdsEnd, this, &Player::OnWatchAdsEnd);
  MissionManager::Instance()->InitAll();
  RecordEvent(ModuleConversionEvent(ModuleConversionTypeEnum::InitPlayerData, "success"));
  RecordEvent(InitEvent(UserID));
}

void Player::SavePlayerData(bool saveToServer) {
  if (UserID.empty() || !IsNeedSaveData || !m_InitOver || !m_HasGotOffLineAward) return;
  BattleSceneBehaviour::Instance()->GetNormalAward();
  PostCoinEvent();
  LastOffLineTime = ToolKit::GetCurretTimeStamp();
  const SaveTexts texts = WriteSave(*this, LastOffLineTime, saveToServer);
  if (texts.Local.empty()) return;
  SavePlayerData(texts.Local);
  if (saveToServer) GeneralManager::GetManager<LoginManager>()->Save(texts.Upload);
}

void Player::SavePlayerData(const std::string& json) {
  if (UserID.empty() || !IsNeedSaveData) return;
  ToolKit::SetString(UserID, json);
  if (Preferences::Instance().HasUnwrittenChanges()) WarnOfUnwrittenSave();
}

void Player::GetOfflineAward(std::int64_t offlineTimestamp) {
  ServerExchangeManager::Instance()->SendCheckLocalTime();
  if (std::exchange(m_HasGotOffLineAward, true) || FirstEnter) return;
  const int away = Saturate(ToolKit::GetCurretTimeStamp() - offlineTimestamp);
  HaveOfflineAward = away > kLongestUnpaidAbsence && m_CoinAddSpeed > ZVInt::Zero;
  if (HaveOfflineAward) {
    UIManager::Instance()->Enter<OfflineRewardControl>(std::make_shared<UIOfflineRewardShowParameter>(away));
  } else {
    Messenger::Broadcast(EGameEvent::E_GotOffLineAward);
  }
}

void Player::OnApplicationPause(bool pause) {
  if (!m_InitOver) return;
  if (pause) {
    // The phone may end the game now without a word, so this save must hold all that a quit would settle.
    PendingGrant::GrantUnwritable();
    Guarded([] { Messenger::Broadcast(EGameEvent::E_MissionAwardToServer); });
    KeepUnansweredClaims();
    SavePlayerData(false);
    Preferences::Instance().Flush();
  } else {
    m_HasGotOffLineAward = false;
    GetOfflineAward(LastOffLineTime);
  }
}

/// Each step is guarded, so that nothing stands between the player and the last save.
void Player::OnApplicationQuit() {
  if (!m_InitOver) return;
  PendingGrant::GrantAll();
  Guarded([this] { GrantWaitingBossAward(*this); });
  Guarded([] { Messenger::Broadcast(EGameEvent::E_MissionAwardToServer); });
  Guarded(&SettleDiamondReports);
  OnApplicationPause(true);  // The pause before the quit saved what stood then; this saves what was settled since.
}

/// Clears the coin totals about twice a minute. Despite its name, it never saves.
Routine Player::SaveData() {
  constexpr int kSecondsBetweenPosts = 31;
  if (UserID.empty()) co_return;
  while (!m_HasGotOffLineAward) co_await NextFrame();
  for (int second = 2;; ++second) {
    co_await Seconds(1);
    if (second % kSecondsBetweenPosts == 0) PostCoinEvent();
  }
}

void Player::PostCoinEvent() { m_CoinAddValue = m_CoinCostValue = ZVInt::Zero; }

}  // namespace game
