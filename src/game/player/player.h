/// The player: resources, base, skills, boosts, and the save that keeps them. The rest of the progress lives in the
/// table rows, which this model shares and changes in place.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"
#include "game/core/zv_int.h"
#include "game/player/player_enums.h"

namespace game {

class AwardListItem;
class PlayerBuff;
struct AwardBase;

namespace ZV {
struct ZVSaveData;
}  // namespace ZV

class Player : public MonoSingleton<Player> {
 public:
  using SkillPtr = std::shared_ptr<JsonClass::Skill>;
  /// Chip rows by what they upgrade.
  using ChipMap = OrderedMap<int, std::shared_ptr<JsonClass::Chip>>;

  // The account.
  std::string UserID;
  /// An earlier run stored the user id, so the server may hold a save that this device lacks.
  bool IsKnownUser = false;
  /// The server accepted this run's login, and sent its copy of the save if it has one.
  bool IsLoginAccepted = false;
  bool IsAdult = false;
  bool IsRealNameValid = false;
  /// The player was created in this run.
  bool FirstEnter = false;
  /// False stops every later save of the run.
  bool IsNeedSaveData = true;

  // Progress.
  int TalentPoint = 0;
  int TalentUpNum = 0;
  int MaxTurretCount = 19;
  /// Seconds that the last level took; it divides the income.
  float LastLevelTime = 0;
  /// The player's own copy of the base's row.
  std::shared_ptr<JsonClass::PlayerBase> CurretPlayerBase;
  /// The selected entry of the battle screen's level-up list.
  int TurretListIndex = 0;

  /// By slot: the player's present record of every skill, the equipped one, and whether all are still locked.
  OrderedMap<SkillSubType, std::vector<SkillPtr>> AllSkillDic;
  OrderedMap<SkillSubType, SkillPtr> CurSkillDic;
  OrderedMap<SkillSubType, bool> SkillIsLockDic;
  ChipMap SkillChipDic;
  ChipMap TurretChipDic;
  ChipMap HeroChipDic;

  // Days. The two texts are in the form of save/saved_time.h.
  std::string LastLoginTime;
  std::string LastSignTime;
  std::int64_t LastLoginDay = 0;     ///< Local milliseconds of the last day change.
  std::int64_t LastSignDate = 0;     ///< Local milliseconds.
  std::int64_t LastOffLineTime = 0;  ///< Local seconds of the last save.
  /// The save was loaded on a later day than it last saw.
  bool IsOtherDay = false;
  bool HaveOfflineAward = false;
  int DailyTaskDay = 0;
  int GoodsRefreshCount = 0;
  bool ISNeedShowSignView = false;
  int SignNumber = 0;
  int SignedWeek = 0;
  /// The day being granted, which is reported with its diamonds.
  int SignSid = 0;

  // Adverts and boosts.
  /// The purpose of the advert in progress.
  game::AdvertisingType AdvertisingType = game::AdvertisingType::None;
  std::string AdBoxName;
  OrderedMap<game::AdvertisingType, std::shared_ptr<PlayerBuff>> PlayerBuffDic;
  /// Factors, despite the names.
  float AtkAddPercent = 1;
  float CoinIncomeAddPercent = 1;
  /// For each boost: watches towards the next diamond bonus, bonuses got today, and local seconds of today's first.
  int CurrentAtkBuffAdsWatchCount = 0;
  int AtkBuffDiamondGot = 0;
  std::int64_t FirstAtkBuffDiamondGot = 0;
  int CurrentIncomeBuffAdsWatchCount = 0;
  int IncomeBuffDiamondGot = 0;
  std::int64_t FirstIncomeBuffDiamondGot = 0;
  int CurrentAutoAtkBuffAdsWatchCount = 0;
  int AutoAtkBuffDiamondGot = 0;
  std::int64_t FirstAutoAtkBuffDiamondGot = 0;
  int CurrentExtraAwardAdsWatchCount = 0;
  /// Universal milliseconds of that count's last reset.
  std::int64_t LastRefreshTimeStamp = 0;

  static void Describe(Type<Player>& type);

  // Resources: player.cpp. `Assign...` takes a total and announces it when it differs; `Set...` takes a signed change.

  ZVInt Coin() const { return m_Coin; }
  void AssignCoin(ZVInt total);
  /// Never refuses: check a price first. The income boost raises every gain that is not `offline`.
  void SetCoin(ZVInt changeValue, bool offline = false);
  /// Income per second.
  ZVInt CoinAddSpeed() const { return m_CoinAddSpeed; }
  void AssignCoinAddSpeed(ZVInt speed);
  void CalculateCoinAndExpAddSpeed();

  int Diamond() const { return m_Diamond; }
  void AssignDiamond(int total);
  /// Changes the local total alone.
  void SetDiamond(int changeValue);
  void CostDiamond(int changeValue, DiamondChangeReason reason);
  /// Reports a change to the server, whose reply sets the total.
  void SendDiamondReason(int changeValue, DiamondChangeReason reason, int sid = 0);
  /// Takes the server's total.
  void SetTotalDiamond(int totalValue);

  /// These two refuse a change that would leave less than nothing.
  bool SetTalentPoint(int changeValue);
  bool SetAdvancedChip(int changeValue);
  int AdvancedChip() const;
  void AssignAdvancedChip(int total);

  /// Coins must exceed the need; diamonds may equal it.
  bool CheckResource(ZVInt need, AwardType type = AwardType::Coin, bool showWarning = true) const;
  bool CheckResource(float need, AwardType type = AwardType::Diamond, bool showWarning = true) const;
  /// The player's coins, and the need, both in red when the coins fall short.
  std::string GetCoinText(ZVInt need) const;
  std::string GetNeedText(ZVInt need) const;

  /// Grants `count` of an Awards row. Coins are counted in seconds of income.
  void AwardAdd(int sid, int count, DiamondChangeReason reason = DiamondChangeReason::GM);
  void GetAward(const std::vector<AwardBase>& award, DiamondChangeReason reason = DiamondChangeReason::GM);

  bool IsVisitor() const;
  void SetUserID(const std::string& openid, bool login);

  // The base and its turrets: player_turrets.cpp.

  /// The base's stage of advancement, and the growth that it gives.
  static int StarLevel();
  static ZVInt StarCoefficient();
  void SetCurPlayerBase();
  void InitAllTurretList();
  /// Null when there is none.
  std::shared_ptr<JsonClass::Turret> GetCurrentMainTurret() const;
  /// The level and the star stay with the position.
  void SetCurretMainTurret(const std::shared_ptr<JsonClass::Turret>& turret);
  /// Both are false, after a toast, when the coins fall short.
  bool UpgradeFightable(JsonClass::Fightable& fightable, int upLevel, bool playEffectImmediatly);
  bool UpgradeTurret(JsonClass::Turret& turret, int level, ZVInt cost);
  /// The cheapest of the base and its side turrets to level up.
  std::shared_ptr<JsonClass::Fightable> GetQuickLevelUpFightable() const;
  void OnTalentLevelChange(TalentType talentType);

  // Skills and chips: player_skills.cpp. A query answers null when it finds nothing.

  void InitSkillList(int level);
  void CheckUnLockAndEquip(const SkillPtr& skill, const std::vector<int>& unlockedSkillSids,
                           const std::vector<int>& equipedSkillSids);
  void InitChipDic();
  /// Equips the skill in its slot.
  void ChangeSkill(SkillPtr skill);
  void RefreshSkillIsLockDic();
  void RefreshSkillList(SkillPtr skill);
  bool CheckSkillIsLockBySubType(SkillSubType subType) const { return SkillIsLockDic.ValueOr(subType); }
  bool CheckHaveNewSkill() const;
  SkillPtr GetSkillByKind(int kind) const;
  std::vector<SkillPtr> GetSkillsByQuality(int quality) const;
  SkillPtr FindSkillCanStarUp() const;
  SkillPtr FindSkillCanChange() const;
  SkillPtr FindSkillCanEquip() const;

  /// Enough chips unlock a hero or a skill at once.
  void ChipAdd(JsonClass::Chip& chip, int addValue, AwardListItem* award = nullptr);
  void SkillUpgrade(JsonClass::Chip& chip, int addValue, AwardListItem* award = nullptr);
  void UnLockSkill(SkillPtr skill, JsonClass::Chip& chip, AwardListItem* award = nullptr);
  /// Takes every level that the chips pay for, and opens the star-up screen. The player then holds another record.
  bool UpgradeSkill(SkillPtr skill);
  bool UpgradeSkill(SkillPtr skill, JsonClass::Chip& chip, AwardListItem* award = nullptr);

  // Adverts and boosts: player_adverts.cpp.

  /// The callback runs just before the reward; a video that is left early runs neither.
  void WatchAds(game::AdvertisingType advertisingType, Callback<void(bool)> callback = nullptr);
  void OnWatchAdsEnd(bool status);
  void GetAdReward();
  void GetAdRewardsByAdType(game::AdvertisingType type);
  /// The running boost of that type, or null.
  std::shared_ptr<PlayerBuff> GetPlayerByAdvertisingType(game::AdvertisingType type) const;
  /// Ends the boosts that have run out.
  void RefreshPlayerBuffDic();
  void RefreshExtraAwardCount();

  // A type that has no such counter reads 0 and ignores a write.
  int GetAdsWatchCount(game::AdvertisingType type) const;
  int CurrentAdsWatchCount() const { return GetAdsWatchCount(AdvertisingType); }
  int GetADDiamondCount(game::AdvertisingType type) const;
  void SetADDiamondCount(game::AdvertisingType type, int count);
  std::int64_t GetFirstADDiamondTime(game::AdvertisingType type) const;
  void SetFirstADDiamondTime(game::AdvertisingType type, std::int64_t stamp);
  /// The daily cap on a boost's diamond bonuses.
  static int TotalDiamondCount(game::AdvertisingType type);

  // Start-up and saving: save/player_saving.cpp.

  /// The login is still on its way. Whoever starts the game waits this out, as `FirstInit` fixes the choice of save.
  bool IsWaitingForLogin() const;
  /// Chooses between the local copy and the server's. Only the first call counts.
  void GetPlayerSaveData();
  void FirstInit();
  bool InitOver() const { return m_InitOver; }

  /// Nothing is saved before start-up is over and the offline award has been looked at.
  void SavePlayerData(bool saveToServer = false);
  /// Stores the text as this user's local copy.
  void SavePlayerData(const std::string& json);
  void SavePlayerData(const char*) = delete;  // It would be taken for a bool.
  void GetOfflineAward(std::int64_t offlineTimestamp);
  bool HasGotOffLineAward() const { return m_HasGotOffLineAward; }
  void PostCoinEvent();

 private:
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;
  Routine SaveData();

  // Applying the chosen save: save/player_restore.cpp.

  /// False for a new player.
  bool InitPlayerFromSaveData();
  void InitTalentViewFromSaveData(const ZV::ZVSaveData& save);
  void InitTurretsFromSaveData(const ZV::ZVSaveData& save);
  void InitResFromSaveData(const ZV::ZVSaveData& save);
  void InitSkillFromSaveData(const ZV::ZVSaveData& save);
  void InitAdsFromSaveData(const ZV::ZVSaveData& save);
  void InitStoreFromSaveData(const ZV::ZVSaveData& save);
  void InitSigninViewFromSaveData(const ZV::ZVSaveData& save);
  void InitMissionFromSaveData(const ZV::ZVSaveData& save);

  ZVInt m_Coin;
  int m_Diamond = 0;
  ZVInt m_CoinAddSpeed;
  /// Gains and costs since `PostCoinEvent`.
  ZVInt m_CoinAddValue;
  ZVInt m_CoinCostValue;

  bool m_InitPlayerSaveData = false;
  bool m_InitOver = false;
  bool m_HasGotOffLineAward = false;

  Callback<void(bool)> m_WatchAdsCallback;
  std::recursive_mutex m_AdvLockObj;  ///< During a guide, a reward may start and finish another advert.
};

}  // namespace game
