/// The whole of a player's state as one value. Its JSON text is what the device and the server keep: the keys are the
/// field names in this order, so neither may change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/zv_int.h"
#include "game/player/champ_player.h"
#include "game/player/save/diamond_record.h"
#include "game/player/save/owed_award.h"

namespace game {

class Player;
class TurretManager;

namespace ZV {

struct TurretSaveData {
  int Index = 0;  ///< 0 for the main turret, -1 when not placed.
  int Sid = 0;
  int Level = 0;
  int StarSid = 0;
  int StarLevel = 0;
  bool StarIsUnlocked = false;
  bool IsUnlocked = false;
  int UnlockLevel = 0;

  static void Describe(Type<TurretSaveData>& type);
};

struct SkillSaveData {
  int Sid = 0;
  int Level = 0;
  bool IsEquipped = false;
  bool IsLock = false;
  bool IsNew = false;

  static void Describe(Type<SkillSaveData>& type);
};

struct HeroSaveData {
  int Sid = 0;
  int Level = 0;
  int StarSid = 0;
  bool StarIsUnlocked = false;
  bool IsUsed = false;
  int StarLevel = 0;

  static void Describe(Type<HeroSaveData>& type);
};

struct ChipSaveData {
  int Sid = 0;
  int OwnCount = 0;

  static void Describe(Type<ChipSaveData>& type);
};

/// A running boost. Here and below, `Type` is an AdvertisingType and stamps are local seconds.
struct AdsSaveData {
  std::int64_t CreateTimeStamp = 0;
  int TotalTime = 0;
  int Type = 0;

  static void Describe(engine::Type<AdsSaveData>& type);
};

struct AdsCountSaveData {
  std::int64_t FirstGotDiamondTime = 0;
  int GotDiamondCount = 0;
  int Type = 0;

  static void Describe(engine::Type<AdsCountSaveData>& type);
};

struct CameraSaveData {
  float Pitch = 0;
  float Yaw = 0;
  float Distance = 0;

  static void Describe(Type<CameraSaveData>& type);
};

struct StoreBoxSaveData {
  int Kind = 0;
  int RemainCount = 0;
  std::int64_t LastBuyTime = 0;
  std::int64_t LastRefreshTime = 0;
  bool IsRandom = false;
  int AwardSid = 0;
  int Count = 0;

  static void Describe(Type<StoreBoxSaveData>& type);
};

struct BaseSkinSaveData {
  int Sid = 0;
  bool IsShow = false;
  bool IsUnlocked = false;

  static void Describe(Type<BaseSkinSaveData>& type);
};

struct MonsterSaveData {
  int Sid = 0;
  bool IsUnLocked = false;

  static void Describe(Type<MonsterSaveData>& type);
};

struct HandbookSaveData {
  int Sid = 0;
  ZVInt MonsterNumbers;
  int MonsterResearchLevel = 0;

  static void Describe(Type<HandbookSaveData>& type);
};

struct TalentSaveData {
  int Sid = 0;
  int Level = 0;

  static void Describe(Type<TalentSaveData>& type);
};

struct AwardsSaveData {
  int Sid = 0;
  int PlayerOwnCount = 0;

  static void Describe(Type<AwardsSaveData>& type);
};

struct MissionSaveData {
  int Sid = 0;
  bool HasGot = false;
  int Progress = 0;  ///< The exchanges left; the count so far is `Param`.
  int Param = 0;
  int MissionState = 0;
  int InitLevel = 0;
  int OldGot = 0;

  static void Describe(Type<MissionSaveData>& type);
};

struct ActivitySaveData {
  int Sid = 0;
  bool IsMonsterBorn = false;
  std::int64_t LastRefreshStamp = 0;
  int CurrentMonsterCount = 0;

  static void Describe(Type<ActivitySaveData>& type);
};

/// An absent key reads as zero, not as the live default. Optionals stand where null and empty differ.
struct ZVSaveData {
  std::string UserID;  ///< Empty in the record of no save.
  ZVInt Coin;
  int Diamond = 0;
  ZVInt Exp;
  int PVESid = 0;
  float LastLevelTime = 0;
  int PlayerBaseLevel = 0;
  std::vector<TurretSaveData> MainTurretList;  ///< Owned, but not placed.
  std::vector<TurretSaveData> EquipedTurretList;
  std::vector<SkillSaveData> SkillList;
  std::vector<ChipSaveData> ChipList;
  int CurrentAtkBuffAdsWatchCount = 0;
  int CurrentIncomeBuffAdsWatchCount = 0;
  int CurrentExtraAwardAdsWatchCount = 0;
  std::vector<AdsSaveData> AdsList;
  /// Local seconds of the save, less the absences that a pop-up had yet to pay.
  std::int64_t OfflineTimeStamp = 0;
  ZV::CameraSaveData CameraSaveData;
  int BaseLevel = 0;  ///< The base's stage of advancement.
  std::vector<int> GuideSidList;
  std::vector<int> FinishedGuideSidList;
  std::vector<StoreBoxSaveData> StoreBoxList;
  std::int64_t LastRefreshTimeStamp = 0;
  std::vector<DiamondRecord> DiamondRecordList;
  std::vector<BaseSkinSaveData> BaseSkinList;
  std::vector<HeroSaveData> HeroList;
  std::optional<std::vector<MonsterSaveData>> MonsterList;
  std::optional<std::vector<HandbookSaveData>> HandbookList;
  std::optional<std::string> LastSignTime;
  std::int64_t LastSignDate = 0;
  std::optional<std::string> LastLoginTime;
  int SignNumber = 0;
  int SignedWeek = 0;
  int TalentCounts = 0;  ///< The talent points.
  std::optional<std::vector<TalentSaveData>> TalentsLevel;
  int TalentUpNum = 0;
  std::vector<AwardsSaveData> AwardList;
  bool Talent = false;  ///< This and the next are true while the screen is locked.
  bool Signin = false;
  bool Para = false;
  bool IsAgreeProtectionGuidelines = false;
  std::string SaveVersion;
  std::string MaxVersion;
  bool BattleFastMode = false;
  bool IsBGSoundOpen = false;
  bool IsFXSoundOpen = false;
  std::vector<MissionSaveData> MissionList;
  std::vector<ActivitySaveData> ActivityList;
  std::string Channel;
  std::string Platform;
  int CurrentAutoAtkBuffAdsWatchCount = 0;
  std::vector<AdsCountSaveData> AdsCountList;
  int TurretListIndex = 0;
  bool AutoTurret = false;
  bool AutoSkill = false;
  bool AutoBox = false;
  int ParaIndex = 0;
  std::int64_t FirstPara = 0;
  int ADDiamond = 0;
  int NoADDiamond = 0;
  int ADPart = 0;
  int NoADPart = 0;
  int GoodsRefreshCount = 0;
  std::int64_t LastLoginDay = 0;
  int Quality = 0;
  int DefeatCount = 0;
  int DailyTaskDay = 0;
  std::optional<ChampPlayer> SaveChampPlayer;
  int CurUserBind = 0;
  bool IsRealNameValid = false;
  std::optional<std::string> Versions;
  std::vector<std::int64_t> AdTimes;
  /// Granted at the next start: what the pop-ups open at the time of the save had yet to hand over. Only the local save
  /// owes them; the server's copy may be taken on another device, and must not grant them again.
  std::vector<OwedAward> OwedAwardList;
  int OwedBossAward = 0;  ///< The boss level whose award had not been drawn yet; 0 for none.
  int OwedSecondsAway = 0;  ///< Of the absences that offline pop-ups had yet to pay, each no longer than it pays.

  ZVSaveData() = default;
  /// Copies the live state, as of the local stamp in seconds.
  ZVSaveData(const Player& player, const TurretManager& turrets, std::int64_t stamp);

  static void Describe(Type<ZVSaveData>& type);

  /// Nothing, after a line in the log, for a text that is malformed or holds a value of the wrong kind.
  static std::optional<ZVSaveData> Parse(std::string_view json);
  /// Throws DataError when a number is not finite.
  std::string ToJson() const;
};

}  // namespace ZV
}  // namespace game
