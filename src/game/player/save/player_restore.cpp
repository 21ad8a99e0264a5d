/// Applies the chosen save, step by step. The steps use the live setters, so their order matters. An entry whose row no
/// longer exists is skipped.
#include <algorithm>

#include "game/app/analytics/events.h"
#include "game/app/game_component.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/battle/scene/map/map_params.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/save/migration.h"
#include "game/player/save/save_damage.h"
#include "game/player/save/saved_time.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/tasks/sign_in.h"

namespace game {
namespace {

using JsonClass::Star;
using JsonClass::Turret;
using ZV::ZVSaveData;

// Both saved entries and the base's TurretDic use this index for the main turret.
constexpr int kMainPosition = JsonClass::PlayerBase::kMainTurretPosition;
constexpr int kFirstLevelWithDrops = 14;
/// A star's Sid ends in its level.
constexpr int kSidsPerStarChain = 100;
// The main turret's chain has room for more levels: a Sid ending in 125 means level 125 there, but
// level 25 for a side turret or a hero.
constexpr int kSidsInMainTurretStarChain = 1000;

// Compares calendar days, not hours: 23:59 yesterday is before today even at 00:01.
bool IsBeforeToday(DateTime time) { return time.Date() < DateTime::Now().Date(); }

/// All progress rests on the level, and one that cannot be read is mended to the first, which the next upload would put
/// in place of the server's copy, and the next save in place of the local one. So the other copy, local or the server's,
/// is taken when its level can be read, and the chosen text is set aside.
void KeepReadableProgress(Player& player) {
  // This is a reference to the login manager's own copy, so the assignment at the end decides what
  // InitPlayerFromSaveData goes on to read.
  ZVSaveData& chosen = GeneralManager::GetManager<LoginManager>()->CacheSaveData();
  // An empty user means that there is no save, and so no progress to rescue.
  if (chosen.UserID.empty() || HasLevel(chosen)) return;
  ZVSaveData other = OtherCopy();
  // When neither copy has a readable level, the chosen one stays. InitResFromSaveData then starts
  // it at the first level, while the hold set here covers the saves.
  if (other.UserID.empty() || !HasLevel(other)) return HoldSavesWhileTheServersCopyIsUnknown(player);
  // Noted before the assignment, which would overwrite the Sid that the message names.
  NoteDamage(Format("there is no level {0}, so the other copy is taken", chosen.PVESid));
  chosen = std::move(other);
}

/// A generated star is saved under the Sid of the row that it was made from, and is made again from that row.
std::shared_ptr<Star> RaisedTo(std::shared_ptr<Star> star, int starLevel) {
  // A star that is already high enough is returned as it is, and so is null.
  if (!star || star->StarLevel >= starLevel) return star;
  // The levels go on a clone because the star may be a row of the shared table.
  star = star->Clone();
  star->SetMaxStarLevel(starLevel);
  return star;
}

// Tries the saved Sid first and then the level at its end, which still works when the row is gone.
// Null when that level is 0.
std::shared_ptr<Star> FindStar(const Turret& turret, int starSid) {
  const int owner = turret.IsMainTurret() ? Star::kMainTurretOwner : turret.Sid;
  // A row counts only when it belongs to this turret. All main turrets share one owner, so a star
  // saved with one of them fits another.
  if (const auto row = SampleFactory::StarSampleFactory.Get(starSid); row && row->Type == owner) return row;
  const int level = starSid % (turret.IsMainTurret() ? kSidsInMainTurretStarChain : kSidsPerStarChain);
  return level > 0 ? GeneralManager::GetManager<CommonManager>()->GetTurretStarByStarLevel(turret, level) : nullptr;
}

// Follows the same two steps as for a turret, with the hero's Sid as the owner.
std::shared_ptr<Star> FindStar(const JsonClass::Hero& hero, int starSid) {
  if (const auto row = SampleFactory::StarSampleFactory.Get(starSid); row && row->Type == hero.Sid) return row;
  const int level = starSid % kSidsPerStarChain;
  return level > 0 ? GeneralManager::GetManager<CommonManager>()->GetHeroStarByStarLevel(hero, level) : nullptr;
}

/// The saved star of a turret or a hero; its first star when that is not to be had.
template <class Owner, class Entry>
std::shared_ptr<Star> SavedStar(const Owner& owner, const Entry& saved) {
  auto star = FindStar(owner, saved.StarSid);
  if (!star) {
    NoteDamage(Format("{0} has no star {1}", owner.Sid, saved.StarSid));
    // The first star takes the place of the lost one, and RaisedTo then lifts it to the saved
    // level, so the progress is kept even though the row is not.
    star = SampleFactory::StarSampleFactory.Get(owner.StarSid);
  }
  return RaisedTo(star, saved.StarLevel);
}

// Used for equipped and spare turrets alike, so both get their star and level back in the same
// way.
void RefreshTurretStar(Turret& turret, const ZV::TurretSaveData& saved) {
  turret.SetTurretStar(SavedStar(turret, saved));
  turret.StarLevel = saved.StarLevel;
  turret.SetLevel(saved.Level, true);
}

/// A side turret stands where the table puts it today, wherever it stood when it was saved.
int PositionOf(const Turret& turret, const ZV::TurretSaveData& saved) {
  // The main position is kept only when the turret is a main turret too; a side turret saved there
  // is sent to its own place.
  if (saved.Index == kMainPosition && turret.IsMainTurret()) return kMainPosition;
  std::optional<int> position;
  for (const auto& row : SampleFactory::TurretUnlockSampleFactory) {
    // The search does not stop at the first match, so when a turret has several rows the last one
    // decides.
    if (row->TurretSid == turret.Sid) position = row->Position;
  }
  if (!position) NoteDamage(Format("turret {0} has no position", turret.Sid));
  // A turret without a row stays where it was saved, and PlaceTurret then checks that place.
  return position.value_or(saved.Index);
}

// An entry is dropped when its turret or its position does not exist. The base may therefore be
// left without a main turret, which InitTurretsFromSaveData looks for afterwards.
void PlaceTurret(JsonClass::PlayerBase& base, const ZV::TurretSaveData& saved) {
  TurretManager& turrets = *GeneralManager::GetManager<TurretManager>();
  const auto turret = SampleFactory::TurretSampleFactory.Get(saved.Sid);
  if (!turret) return;
  const int position = PositionOf(*turret, saved);
  if (!turrets.TurretPositionMap.Contains(position)) return;
  turret->Index = position;
  RefreshTurretStar(*turret, saved);
  turret->IsChange = true;
  base.TurretDic.Set(position, turret);
  turrets.RefreshHalo(turret->TurretStar());
}

/// The starting main turret, with the level and star of the one that it stands in for.
ZV::TurretSaveData StandInMainTurret(const ZVSaveData& save) {
  // InitAllTurretList must have filled this list before a save is applied.
  const Turret& starter = *GeneralManager::GetManager<TurretManager>()->AllMainTurretList.at(0);
  // Used when the save has no entry at the main position: the starter gets the base's level, but
  // at least 1, and its own first star.
  ZV::TurretSaveData entry{.Level = std::max(save.PlayerBaseLevel, 1), .StarSid = starter.StarSid};
  const auto lost = std::ranges::find(save.EquipedTurretList, kMainPosition, &ZV::TurretSaveData::Index);
  // The lost turret's entry gives the level and the star. Only the Sid is then replaced, and the
  // star still fits because main turrets share their star owner.
  if (lost != save.EquipedTurretList.end()) entry = *lost;
  entry.Sid = starter.Sid;
  return entry;
}

void InitBaseSkinFromSaveData(const ZVSaveData& save) {
  // Skins are matched by their place in the table, not by Sid, so only the part that both lists
  // cover is read. Skins beyond the end of the saved list keep their defaults.
  const int count = std::min<int>(SampleFactory::BaseSkinFactory.Count(), save.BaseSkinList.size());
  for (int i = 0; i < count; ++i) {
    JsonClass::BaseSkin& skin = *SampleFactory::BaseSkinFactory[i];
    skin.IsShow = save.BaseSkinList[i].IsShow;
    skin.IsUnlocked = save.BaseSkinList[i].IsUnlocked;
    // ShowSkin counts from 1, while the list counts from 0.
    if (skin.IsShow) BaseSkinManager::Instance()->ShowSkin(i + 1);
  }
}

void InitAwardsSampleFromSaveData(const ZVSaveData& save) {
  for (const auto& saved : save.AwardList) {
    if (const auto row = SampleFactory::AwardsSampleFactory.Get(saved.Sid))
      row->SetPlayerOwnCount(saved.PlayerOwnCount);
  }
}

void InitChipFromSaveData(const ZVSaveData& save) {
  for (const auto& saved : save.ChipList) {
    if (const auto chip = SampleFactory::ChipSampleFactory.Get(saved.Sid)) chip->PlayerOwnCount = saved.OwnCount;
  }
}

void InitCameraFromSaveData(const ZV::CameraSaveData& saved) {
  // A distance of 0 means that no camera was saved, and the scene's own view is kept.
  if (saved.Distance > 0 && TBOrbit::mainOrbit) TBOrbit::mainOrbit->SetCamera(saved.Pitch, saved.Yaw, saved.Distance);
}

void InitGuideFromSaveData(const ZVSaveData& save) {
  for (const int sid : save.GuideSidList) {
    if (const auto guide = SampleFactory::GuideSampleFactory.Get(sid)) guide->IsTriggered = true;
  }
  std::ranges::copy(save.FinishedGuideSidList, std::back_inserter(GuideBehaviour::Instance()->FinishedGuides));
}

/// Null for a locked hero. One that a star-up unlocked is still on the star before its first, which has no Sid.
std::shared_ptr<Star> SavedHeroStar(const JsonClass::Hero& hero, const ZV::HeroSaveData& saved) {
  // A star Sid of 0 is not yet a loss: the hero is either locked or on the star before its first.
  if (saved.StarSid != 0) return SavedStar(hero, saved);
  return saved.StarLevel > 0 ? hero.GetHeroStarByStarLevel(saved.StarLevel) : nullptr;
}

void InitHeroFromSaveData(const ZVSaveData& save) {
  HeroManager& heroes = *GeneralManager::GetManager<HeroManager>();
  // The level that holds when the save has no known hero. Otherwise the last known hero in the
  // list sets it.
  heroes.Level = 1;
  for (const auto& saved : save.HeroList) {
    const auto hero = SampleFactory::HeroSampleFactory.Get(saved.Sid);
    if (!hero) continue;
    if (const auto star = SavedHeroStar(*hero, saved)) {
      hero->SetStar(star);
      hero->StarLevel = star->StarLevel;
      // Only an unlocked star may add to the halo; a star that is merely held is set without it.
      if (saved.StarIsUnlocked) GeneralManager::GetManager<TurretManager>()->RefreshHalo(star);
    }
    // The level is set for locked heroes as well, which have no star to restore.
    hero->SetLevel(saved.Level);
    hero->IsUsed = saved.IsUsed;
    heroes.Level = saved.Level;
  }
}

void InitActivityFromSaveData(const ZVSaveData& save) {
  for (const auto& saved : save.ActivityList) {
    const auto activity = SampleFactory::ActivitySampleFactory.Get(saved.Sid);
    if (!activity) continue;
    activity->IsMonsterBorn = saved.IsMonsterBorn;
    activity->LastRefreshStamp = saved.LastRefreshStamp;
    activity->CurrentMonsterCount = saved.CurrentMonsterCount;
  }
}

void InitParadropFromSaveData(const ZVSaveData& save) {
  ParadropSingleton& drops = *ParadropSingleton::Instance();
  drops.CanDrop = save.Para;
  drops.FirstPara = save.FirstPara;
  // The index and the counters belong to one day. When the first drop was on an earlier day they
  // are not read, and only CanDrop and FirstPara come from the save.
  if (IsBeforeToday(ToolKit::GetDateTimeWithKind(save.FirstPara))) return;
  drops.ParaIndex = save.ParaIndex;
  drops.ADDiamond = save.ADDiamond;
  drops.NoADDiamond = save.NoADDiamond;
  drops.ADPart = save.ADPart;
  drops.NoADPart = save.NoADPart;
}

void InitMonsterFromSaveData(const ZVSaveData& save) {
  // The list is optional: a save without it leaves each monster as the table has it.
  if (!save.MonsterList) return BrevikDebug::Log("怪物解锁条件为空");
  for (const auto& saved : *save.MonsterList) {
    if (const auto monster = SampleFactory::MonsterSampleFactory.Get(saved.Sid)) monster->IsUnlocked = saved.IsUnLocked;
  }
}

void InitHandbookFromSaveData(const ZVSaveData& save) {
  if (!save.HandbookList) return BrevikDebug::Log("图鉴列表为空");
  for (const auto& saved : *save.HandbookList) {
    const auto page = SampleFactory::HandbookSampleFactory.Get(saved.Sid);
    if (!page) continue;
    page->CurNumbers = saved.MonsterNumbers;
    page->SetResearchLevel(saved.MonsterResearchLevel);
  }
}

// Migrate runs later and may switch some of these settings, so they have to be restored before it.
void InitSettingsFromSaveData(Player& player, const ZVSaveData& save) {
  player.TurretListIndex = save.TurretListIndex;
  UIManager::Instance()->TalentLock = save.Talent;
  UIManager::Instance()->SigninLock = save.Signin;
  CommonDefine::BattleFastMode = save.BattleFastMode;
  CommonDefine::Quality = static_cast<QualityType>(save.Quality);
  CommonDefine::IsBGSoundOpen = save.IsBGSoundOpen;
  CommonDefine::IsFXSoundOpen = save.IsFXSoundOpen;
  Setting& setting = *Setting::Instance();
  setting.AutoTurretAttack = save.AutoTurret;
  setting.AutoSkillRelease = save.AutoSkill;
  setting.AutoBoxOpen = save.AutoBox;
}

void InitAccountFromSaveData(Player& player, const ZVSaveData& save) {
  GameComponent::Instance()->CurUserBind = save.CurUserBind;
  player.IsRealNameValid = save.IsRealNameValid;
  ServerExchangeManager& exchange = *ServerExchangeManager::Instance();
  // A save without this part gets a default player, so LocalPlayer is set before the rank state is
  // asked for.
  exchange.LocalPlayer = std::make_shared<ChampPlayer>(save.SaveChampPlayer.value_or(ChampPlayer()));
  exchange.GetRankStateFromServer();
}

}  // namespace

// False when there is no save: only the sign-in view and the login time are then set.
// CurretPlayerBase and the turret and skill lists must already exist, because the steps fill them
// in rather than create them.
bool Player::InitPlayerFromSaveData() {
  KeepReadableProgress(*this);
  // Copied only after KeepReadableProgress, which may have swapped the cached save. Number limits
  // are then applied to this copy.
  ZVSaveData save = GeneralManager::GetManager<LoginManager>()->CacheSaveData();
  if (save.UserID.empty()) {
    ISNeedShowSignView = true;
    LastLoginTime = ToSavedTime(DateTime::Now());
    return false;
  }
  if (ZVGMTools::Instance()->IsActive) BrevikDebug::Log("save data ：" + save.ToJson());
  if (LimitNumbers(save)) NoteDamage("numbers are out of range");

  InitTalentViewFromSaveData(save);
  // Held to at least 1, the level that StarLevel also answers when there is no base.
  CurretPlayerBase->StarLevel = std::max(save.BaseLevel, 1);
  LastLoginDay = save.LastLoginDay;
  // Settled early, because the store, the missions and the defeat count below use it to start a
  // new day from 0.
  IsOtherDay = ToolKit::CheckIsOtherDay();
  InitBaseSkinFromSaveData(save);
  InitTurretsFromSaveData(save);
  InitResFromSaveData(save);
  InitAwardsSampleFromSaveData(save);
  InitSkillFromSaveData(save);
  InitChipFromSaveData(save);
  InitAdsFromSaveData(save);
  m_HasGotOffLineAward = false;
  LastOffLineTime = save.OfflineTimeStamp;
  InitCameraFromSaveData(save.CameraSaveData);
  InitGuideFromSaveData(save);
  InitStoreFromSaveData(save);
  InitHeroFromSaveData(save);
  LastRefreshTimeStamp = save.LastRefreshTimeStamp;
  InitSigninViewFromSaveData(save);
  InitMissionFromSaveData(save);
  InitActivityFromSaveData(save);
  InitParadropFromSaveData(save);
  InitMonsterFromSaveData(save);
  InitHandbookFromSaveData(save);
  InitSettingsFromSaveData(*this, save);
  InitAccountFromSaveData(*this, save);

  PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  levels.DefeatCount = IsOtherDay ? 0 : save.DefeatCount;
  // The steps read the current level and change the base's star, the settings and the heroes. Run
  // any earlier, their changes would be overwritten by the restore.
  Migrate(save);
  // From this level on drops are allowed, even when the save says otherwise.
  if (levels.CurrentPVE->Level >= kFirstLevelWithDrops) ParadropSingleton::Instance()->CanDrop = true;
  if (MapParams::Current) MapParams::Current->RefreshLights();
  RecordEvent(ModuleConversionEvent(ModuleConversionTypeEnum::LoadPlayerData, "success"));
  return true;
}

// The points are restored even when the save has no talent list, so the early return must stay
// below them.
void Player::InitTalentViewFromSaveData(const ZVSaveData& save) {
  TalentPoint = save.TalentCounts;
  TalentUpNum = save.TalentUpNum;
  if (!save.TalentsLevel) return BrevikDebug::Log("天赋为空");
  for (const auto& saved : *save.TalentsLevel) {
    if (const auto talent = SampleFactory::TalentSampleFactory.Get(saved.Sid)) talent->SetCurretLevel(saved.Level);
  }
}

// Leaves the base with its main turret whenever one can be placed, and then rebuilds the spares.
// The equipped turrets go first because the spares are checked against them.
void Player::InitTurretsFromSaveData(const ZVSaveData& save) {
  JsonClass::PlayerBase& base = *CurretPlayerBase;
  for (const auto& saved : save.EquipedTurretList) PlaceTurret(base, saved);
  if (!base.MainTurret()) {
    NoteDamage("there is no main turret");
    PlaceTurret(base, StandInMainTurret(save));
  }

  auto& spares = GeneralManager::GetManager<TurretManager>()->MainTurretList;
  spares.clear();
  for (const auto& saved : save.MainTurretList) {
    const auto turret = SampleFactory::TurretSampleFactory.Get(saved.Sid);
    // A turret that already stands on the base is not listed as a spare too. This also covers the
    // starter, which may have been a spare before it stood in for the lost main turret.
    if (!turret || base.GetTurretBySid(saved.Sid)) continue;
    RefreshTurretStar(*turret, saved);
    spares.push_back(turret);
  }
  base.RefreshUnLockFortCount();
}

void Player::InitResFromSaveData(const ZVSaveData& save) {
  AssignCoin(save.Coin);
  AssignDiamond(save.Diamond);
  LastLevelTime = save.LastLevelTime;
  const bool levelExists = HasLevel(save);
  if (!levelExists) NoteDamage(Format("there is no level {0}", save.PVESid));
  // An unknown level falls back to the starting one, as nothing else can be set up without a
  // level.
  GeneralManager::GetManager<PVEManager>()->SetCurretPVE(levelExists ? save.PVESid : Setting::Instance()->StartPveSid);
  CurretPlayerBase->SetLevel(save.PlayerBaseLevel);
}

// Puts the saved record of each kind in place of the one from InitSkillList. A skill whose row or
// slot is gone is skipped.
void Player::InitSkillFromSaveData(const ZVSaveData& save) {
  for (const auto& saved : save.SkillList) {
    const SkillPtr skill = SampleFactory::SkillSampleFactory.GetInstance(saved.Sid);
    auto* skills = skill ? AllSkillDic.Find(skill->SkillSubType()) : nullptr;
    if (!skills) continue;
    // Matched by kind and not by Sid, since the saved row is usually of another level than the one
    // held. A kind that is not held yet is added at the end of its slot.
    const auto held = std::ranges::find(*skills, skill->Kind, &JsonClass::Skill::Kind);
    (held == skills->end() ? skills->emplace_back() : *held) = skill;
    skill->IsLocked = saved.IsLock;
    skill->IsEquiped = saved.IsEquipped;
    skill->IsNew = saved.IsNew;
    // Raised before ChangeSkill, so that whoever hears its broadcast sees the final level.
    skill->SetMaxLevel(saved.Level);
    // This also takes the equipped mark from the skill that held the slot until now, and clears
    // the new mark restored two lines above.
    if (saved.IsEquipped) ChangeSkill(skill);
  }
}

void Player::InitAdsFromSaveData(const ZVSaveData& save) {
  CurrentAtkBuffAdsWatchCount = save.CurrentAtkBuffAdsWatchCount;
  CurrentIncomeBuffAdsWatchCount = save.CurrentIncomeBuffAdsWatchCount;
  CurrentAutoAtkBuffAdsWatchCount = save.CurrentAutoAtkBuffAdsWatchCount;
  CurrentExtraAwardAdsWatchCount = save.CurrentExtraAwardAdsWatchCount;
  // Each boost is created with its old stamp, so the time since then counts against it. Its effect
  // is applied at once, even if its time is already over, and RefreshPlayerBuffDic takes it off
  // again.
  for (const auto& saved : save.AdsList) {
    const auto type = static_cast<game::AdvertisingType>(saved.Type);
    const auto buff = PlayerBuff::CreatePlayerBuff(type, saved.TotalTime, saved.CreateTimeStamp);
    if (!buff) continue;
    // When two entries have the same type the later one wins. The earlier one has already added
    // its effect, which Destroy must take back or it would count twice.
    if (const auto replaced = std::exchange(PlayerBuffDic.GetOrAdd(type), buff)) replaced->Destroy();
  }
  for (const auto& saved : save.AdsCountList) {
    const auto type = static_cast<game::AdvertisingType>(saved.Type);
    // The day of the first bonus decides: 3 bonuses from yesterday become 0, and 3 from today stay
    // 3.
    const bool isNewDay = IsBeforeToday(ToolKit::GetDateTimeWithSecond(saved.FirstGotDiamondTime));
    SetFirstADDiamondTime(type, saved.FirstGotDiamondTime);
    SetADDiamondCount(type, isNewDay ? 0 : saved.GotDiamondCount);
  }
}

void Player::InitStoreFromSaveData(const ZVSaveData& save) {
  StoreManager& store = *GeneralManager::GetManager<StoreManager>();
  for (const auto& saved : save.StoreBoxList) {
    const auto& offered = saved.IsRandom ? store.RandomBoxInfoDic : store.BoxInfoDic;
    // Boxes that are no longer on offer are skipped. Random and fixed boxes have separate lists,
    // so the same kind may be known in one and not in the other.
    if (offered.contains(saved.Kind)) JsonClass::Box::InitFormSaveData(saved);
  }
  // These are changes that the server has yet to book, so they must survive a restart.
  store.DiamondRecordList = save.DiamondRecordList;
  GoodsRefreshCount = IsOtherDay ? 0 : save.GoodsRefreshCount;
}

void Player::InitSigninViewFromSaveData(const ZVSaveData& save) {
  LastSignTime = save.LastSignTime.value_or("");
  LastSignDate = save.LastSignDate;
  SignNumber = save.SignNumber;
  SignedWeek = save.SignedWeek;
  const DateTime now = DateTime::Now();
  const DateTime lastLogin = FromSavedTime(save.LastLoginTime.value_or(""));
  if (lastLogin.Date() != now.Date() && now.Hour() >= SignInControl::RefreashTime) {
    // A finished round begins again at 0, while an unfinished one goes on: with 7 days to a round,
    // 7 becomes 0 and 3 stays 3.
    if (SignNumber == SignInControl::DayNumber) SignNumber = 0;
    ISNeedShowSignView = true;
  }
  // Written last, because the check above needs the login time from the save.
  LastLoginTime = ToSavedTime(now);
}

void Player::InitMissionFromSaveData(const ZVSaveData& save) {
  for (const auto& saved : save.MissionList) {
    const auto mission = SampleFactory::MissionSampleFactory.Get(saved.Sid);
    if (!mission) continue;
    // On a new day a daily mission loses its progress, its starting level and its state. Missions
    // of other types keep theirs.
    const bool startsAgain = IsOtherDay && mission->MissionType == MissionType::Daily;
    mission->HasGot = saved.HasGot;
    mission->RemainTime = saved.Progress;
    mission->Param = startsAgain ? 0 : saved.Param;
    mission->InitLevel = startsAgain ? 0 : saved.InitLevel;
    mission->SetMissionState(startsAgain ? MissionFinishType::NotActive
                                         : static_cast<MissionFinishType>(saved.MissionState));
    mission->OldGot = saved.OldGot;
    if (saved.OldGot == JsonClass::Mission::kAwardRenewed) ActivityManager::ReplaceBigPresent(*mission);
    // Worked out from the save and not from the field itself, so repeating it for each mission
    // does not add up: a saved 4 becomes 5 on a new day, however many missions there are.
    DailyTaskDay = save.DailyTaskDay + (IsOtherDay ? 1 : 0);
  }
}

}  // namespace game
