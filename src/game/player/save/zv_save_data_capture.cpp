/// Copies the live state into a save.
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/app/update_demo.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/saturate.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"

namespace game::ZV {
namespace {

// Live text uses the empty string for "not set", while the save uses null. This keeps the two
// apart in the JSON: "" becomes null, and other text is stored as it is.
std::optional<std::string> NullIfEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

// A turret may have no star, so the pointer is tested before each use: without one, StarSid is 0
// and StarIsUnlocked false. StarLevel belongs to the turret and is kept either way. The designated
// names must follow the order of the struct's members.
TurretSaveData EntryOf(const JsonClass::Turret& turret) {
  const auto star = turret.TurretStar();
  return {.Index = turret.Index,
          .Sid = turret.Sid,
          .Level = turret.Level,
          .StarSid = star ? star->Sid : 0,
          .StarLevel = turret.StarLevel,
          .StarIsUnlocked = star && star->IsUnlocked(),
          .IsUnlocked = turret.IsUnlocked(),
          .UnlockLevel = turret.UnLockLevel};
}

// Follows the same rule for a missing star as the turret overload, with StarLevel read from the
// hero itself.
HeroSaveData EntryOf(const JsonClass::Hero& hero) {
  const auto star = hero.Star();
  return {.Sid = hero.Sid,
          .Level = hero.Level,
          .StarSid = star ? star->Sid : 0,
          .StarIsUnlocked = star && star->IsUnlocked(),
          .IsUsed = hero.IsUsed,
          .StarLevel = hero.StarLevel};
}

// The values are matched by position. LastBuyTime and LastRefreshTime have the same type, so
// swapping them in StoreBoxSaveData would still compile and silently exchange them here.
StoreBoxSaveData EntryOf(const JsonClass::Box& box) {
  return {box.Kind, box.RemainCount, box.LastBuyTime, box.LastRefreshTime, box.IsRandom, box.AwardSid, box.Count};
}

// Progress takes RemainTime and Param the count so far. The state is stored as the enum's number,
// so renumbering MissionState would change what existing saves mean.
MissionSaveData EntryOf(const JsonClass::Mission& mission) {
  return {.Sid = mission.Sid,
          .HasGot = mission.HasGot,
          .Progress = mission.RemainTime,
          .Param = mission.Param,
          .MissionState = static_cast<int>(mission.MissionState()),
          .InitLevel = mission.InitLevel,
          .OldGot = mission.OldGot};
}

ActivitySaveData EntryOf(const JsonClass::Activity& activity) {
  return {activity.Sid, activity.IsMonsterBorn, activity.LastRefreshStamp, activity.CurrentMonsterCount};
}

// ResearchLevel() is asked for at the time of the save; the other values are plain fields. The
// overloads differ only in their parameter, which is how EntriesOf picks the right one.
HandbookSaveData EntryOf(const JsonClass::Handbook& page) { return {page.Sid, page.CurNumbers, page.ResearchLevel()}; }
BaseSkinSaveData EntryOf(const JsonClass::BaseSkin& skin) { return {skin.Sid, skin.IsShow, skin.IsUnlocked}; }
MonsterSaveData EntryOf(const JsonClass::Monster& monster) { return {monster.Sid, monster.IsUnlocked}; }
TalentSaveData EntryOf(const JsonClass::Talent& talent) { return {talent.Sid, talent.CurrentLevel}; }

// Turns a range of pointers to rows into a list of save entries. The overloads of EntryOf must be
// declared above this template, because the rows belong to JsonClass and a later overload in this
// namespace would not be found.
template <class Rows>
auto EntriesOf(const Rows& rows) {
  // The first star follows the iterator, the second the row's pointer. Inside decltype nothing is
  // evaluated, so an empty range is fine and gives an empty list of the right type.
  std::vector<decltype(EntryOf(**rows.begin()))> entries;
  for (const auto& row : rows) entries.push_back(EntryOf(*row));
  return entries;
}

// Diamond is assigned here and raised later by CaptureShop, so this has to run first; the other
// way round, the assignment would wipe out the records added there.
void CaptureResources(ZVSaveData& save, const Player& player) {
  save.Coin = player.Coin();
  save.Diamond = player.Diamond();
  save.TalentCounts = player.TalentPoint;
  save.TalentUpNum = player.TalentUpNum;
  // The three maps are flattened into one list and their keys are dropped; the chip's own Sid is
  // what remains to identify it.
  for (const Player::ChipMap* chips : {&player.TurretChipDic, &player.SkillChipDic, &player.HeroChipDic}) {
    for (const auto& [target, chip] : *chips) save.ChipList.push_back({chip->Sid, chip->PlayerOwnCount});
  }
  for (const auto& award : SampleFactory::AwardsSampleFactory) {
    if (award->PlayerOwnCount() > 0) save.AwardList.push_back({award->Sid, award->PlayerOwnCount()});
  }
}

// Needs the player's base to be in place. Placed turrets come from the base, spare ones from the
// turret manager, and the two go into separate lists.
void CaptureForces(ZVSaveData& save, const Player& player, const TurretManager& turrets) {
  const JsonClass::PlayerBase& base = Require(player.CurretPlayerBase, "the base");
  save.PlayerBaseLevel = base.Level;
  // The stage is never saved below 1: a StarLevel of 0 is stored as 1, and one of 3 stays 3.
  save.BaseLevel = std::max(base.StarLevel, 1);
  for (const auto& [position, turret] : base.TurretDic) save.EquipedTurretList.push_back(EntryOf(*turret));
  for (const auto& spare : turrets.MainTurretList) {
    // Compares pointers, not Sids, to leave out the main turret that stands at the base, which
    // would otherwise be saved as a spare too.
    if (spare != base.MainTurret()) save.MainTurretList.push_back(EntryOf(*spare));
  }
  for (const auto& [slot, skills] : player.AllSkillDic) {
    for (const auto& skill : skills) {
      // Only unlocked skills get this far, which is why the fourth value, IsLock, is a plain
      // false.
      if (!skill->IsLocked) save.SkillList.push_back({skill->Sid, skill->Level, skill->IsEquiped, false, skill->IsNew});
    }
  }
  for (const auto& [type, heroes] : GeneralManager::GetManager<HeroManager>()->HeroDic) {
    for (const auto& hero : heroes) save.HeroList.push_back(EntryOf(*hero));
  }
  // Assigning a list sets the optional even when the list is empty, so a captured save does not
  // hold null for the talents.
  save.TalentsLevel = EntriesOf(SampleFactory::TalentSampleFactory);
  save.BaseSkinList = EntriesOf(SampleFactory::BaseSkinFactory);
}

// MonsterList and HandbookList are set here even when there are no rows, so null in them can only
// come from a save that was not captured this way.
void CaptureProgress(ZVSaveData& save, const Player& player) {
  const PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  save.PVESid = levels.PVESid;
  save.DefeatCount = levels.DefeatCount;
  save.LastLevelTime = player.LastLevelTime;
  save.FinishedGuideSidList = GuideBehaviour::Instance()->FinishedGuides;
  save.MissionList = EntriesOf(SampleFactory::MissionSampleFactory);
  save.ActivityList = EntriesOf(SampleFactory::ActivitySampleFactory);
  save.MonsterList = EntriesOf(SampleFactory::MonsterSampleFactory);
  save.HandbookList = EntriesOf(SampleFactory::HandbookSampleFactory);
}

void CaptureDays(ZVSaveData& save, const Player& player) {
  save.LastSignTime = NullIfEmpty(player.LastSignTime);
  save.LastSignDate = player.LastSignDate;
  save.LastLoginTime = NullIfEmpty(player.LastLoginTime);
  save.LastLoginDay = player.LastLoginDay;
  save.SignNumber = player.SignNumber;
  save.SignedWeek = player.SignedWeek;
  save.DailyTaskDay = player.DailyTaskDay;
}

void CaptureAdverts(ZVSaveData& save, const Player& player) {
  save.CurrentAtkBuffAdsWatchCount = player.CurrentAtkBuffAdsWatchCount;
  save.CurrentIncomeBuffAdsWatchCount = player.CurrentIncomeBuffAdsWatchCount;
  save.CurrentAutoAtkBuffAdsWatchCount = player.CurrentAutoAtkBuffAdsWatchCount;
  save.CurrentExtraAwardAdsWatchCount = player.CurrentExtraAwardAdsWatchCount;
  save.LastRefreshTimeStamp = player.LastRefreshTimeStamp;
  // Boosts are taken from the player's dictionary, so a type without an entry there leaves no
  // trace. The counts below are written for a fixed set of types instead.
  for (const auto& [type, buff] : player.PlayerBuffDic) {
    save.AdsList.push_back({buff->CreateTimestamp, buff->TotalTime, static_cast<int>(type)});
  }
  using enum AdvertisingType;
  for (const AdvertisingType type : {AddAtkBuff, AutoAttackBuff, AddCoinIncomeBuff}) {
    save.AdsCountList.push_back(
        {player.GetFirstADDiamondTime(type), player.GetADDiamondCount(type), static_cast<int>(type)});
  }
}

void CaptureShop(ZVSaveData& save, const Player& player) {
  const StoreManager& store = *GeneralManager::GetManager<StoreManager>();
  for (const auto& [kind, box] : store.BoxInfoDic) save.StoreBoxList.push_back(EntryOf(*box));
  for (const auto& [kind, box] : store.RandomBoxInfoDic) save.StoreBoxList.push_back(EntryOf(*box));
  save.DiamondRecordList = store.DiamondRecordList;
  save.GoodsRefreshCount = player.GoodsRefreshCount;
  // Saved as a failed report would leave them; the next bulk upload tells the server the time of each, so none is paid twice.
  for (const DiamondRecord& record : store.CacheDiamondRecords) {
    save.DiamondRecordList.push_back(record);
    AddTo(save.Diamond, record.Count);
  }
}

/// What a quit would grant before its last save.
void CaptureOwed(ZVSaveData& save) {
  OwedGrants owed = PendingGrant::AllOwed();
  save.OwedAwardList = std::move(owed.Awards);
  save.OwedSecondsAway = owed.SecondsAway;
  const PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  // Both conditions are needed: the state says that an award is due, and the pointer test protects
  // the read of Sid. Otherwise OwedBossAward keeps its 0, which means none.
  if (levels.BossAwardState == BossAwardStateEnum::CanGet && levels.BossAwardLevel) {
    save.OwedBossAward = levels.BossAwardLevel->Sid;
  }
}

void CaptureSupplyDrops(ZVSaveData& save) {
  const ParadropSingleton& drops = *ParadropSingleton::Instance();
  save.Para = drops.CanDrop;
  save.ParaIndex = drops.ParaIndex;
  save.FirstPara = drops.FirstPara;
  save.ADDiamond = drops.ADDiamond;
  save.NoADDiamond = drops.NoADDiamond;
  save.ADPart = drops.ADPart;
  save.NoADPart = drops.NoADPart;
}

void CaptureSettings(ZVSaveData& save, const Player& player) {
  const Setting& setting = *Setting::Instance();
  save.AutoTurret = setting.AutoTurretAttack;
  save.AutoSkill = setting.AutoSkillRelease;
  save.AutoBox = setting.AutoBoxOpen;
  save.BattleFastMode = CommonDefine::BattleFastMode;
  save.IsBGSoundOpen = CommonDefine::IsBGSoundOpen;
  save.IsFXSoundOpen = CommonDefine::IsFXSoundOpen;
  save.Quality = static_cast<int>(CommonDefine::Quality);
  save.TurretListIndex = player.TurretListIndex;
  save.Talent = UIManager::Instance()->TalentLock;
  save.Signin = UIManager::Instance()->SigninLock;
  // Without a main camera the three values stay 0.
  if (const auto camera = TBOrbit::mainOrbit)
    save.CameraSaveData = {camera->Pitch(), camera->Yaw(), camera->Distance()};
}

void CaptureAccount(ZVSaveData& save, const Player& player) {
  const GameComponent& application = *GameComponent::Instance();
  save.UserID = player.UserID;
  save.IsRealNameValid = player.IsRealNameValid;
  save.IsAgreeProtectionGuidelines = true;
  save.CurUserBind = application.CurUserBind;
  save.Channel = GameComponent::Channel;
  save.Platform = "android";
  save.Versions = NullIfEmpty(application.Versions);
  save.AdTimes = application.AdTimes;
  // The user id is written into the live LocalPlayer and not just into the copy, so taking a save
  // changes that object. Without one, SaveChampPlayer stays null.
  if (const auto& champion = ServerExchangeManager::Instance()->LocalPlayer) {
    champion->UserId = player.UserID;
    save.SaveChampPlayer = *champion;
  }
  save.SaveVersion = UpdateDemo::ResourceVersion;
  save.MaxVersion = HttpClient::Instance()->MaxResoureceVersion;
  // Keeps MaxVersion from falling behind SaveVersion. The comparison uses the numbers from
  // GetResVersion, not the texts: if the maximum gives 7 and the running version 9, both fields
  // get the running one.
  if (HttpClient::GetResVersion(save.MaxVersion) < HttpClient::GetResVersion(save.SaveVersion)) {
    save.MaxVersion = save.SaveVersion;
  }
}

}  // namespace

// The steps append to lists that start out empty, so each may run only once on a save.
// CaptureResources has to come before CaptureShop, which adds to the Diamond it sets.
ZVSaveData::ZVSaveData(const Player& player, const TurretManager& turrets, std::int64_t stamp)
    : OfflineTimeStamp(stamp) {
  CaptureResources(*this, player);
  CaptureForces(*this, player, turrets);
  CaptureProgress(*this, player);
  CaptureDays(*this, player);
  CaptureAdverts(*this, player);
  CaptureShop(*this, player);
  CaptureSupplyDrops(*this);
  CaptureSettings(*this, player);
  CaptureAccount(*this, player);
  CaptureOwed(*this);
}

}  // namespace game::ZV
