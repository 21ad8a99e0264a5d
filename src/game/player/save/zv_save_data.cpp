/// The save's JSON form.
#include "game/player/save/zv_save_data.h"

namespace game::ZV {

// The quoted strings are the JSON keys and the pointers say where the values live. A member may
// therefore be renamed in C++ as long as its string stays as it is.
void DiamondRecord::Describe(engine::Type<DiamondRecord>& type) {
  type.Field("Count", &DiamondRecord::Count);
  type.Field("ReasonTypeId", &DiamondRecord::ReasonTypeId);
  type.Field("ReasonContentId", &DiamondRecord::ReasonContentId);
  type.Field("AddTime", &DiamondRecord::AddTime);
}

// Nested in ZVSaveData under "OwedAwardList". Sid and Count name the award and how many; Reason
// travels along so that a later grant can still state why it was given.
void OwedAward::Describe(engine::Type<OwedAward>& type) {
  type.Field("Sid", &OwedAward::Sid);
  type.Field("Count", &OwedAward::Count);
  type.Field("Reason", &OwedAward::Reason);
}

// Serves both turret lists of ZVSaveData, so a change here alters placed and spare turrets alike.
// A StarSid of 0 stands for a turret without a star.
void TurretSaveData::Describe(engine::Type<TurretSaveData>& type) {
  type.Field("Index", &TurretSaveData::Index);
  type.Field("Sid", &TurretSaveData::Sid);
  type.Field("Level", &TurretSaveData::Level);
  type.Field("StarSid", &TurretSaveData::StarSid);
  type.Field("StarLevel", &TurretSaveData::StarLevel);
  type.Field("StarIsUnlocked", &TurretSaveData::StarIsUnlocked);
  type.Field("IsUnlocked", &TurretSaveData::IsUnlocked);
  type.Field("UnlockLevel", &TurretSaveData::UnlockLevel);
}

// The capture leaves locked skills out and writes IsLock as false for the rest, so a skill missing
// from the list is one that was locked.
void SkillSaveData::Describe(engine::Type<SkillSaveData>& type) {
  type.Field("Sid", &SkillSaveData::Sid);
  type.Field("Level", &SkillSaveData::Level);
  type.Field("IsEquipped", &SkillSaveData::IsEquipped);
  type.Field("IsLock", &SkillSaveData::IsLock);
  type.Field("IsNew", &SkillSaveData::IsNew);
}

// StarLevel comes last here, while in TurretSaveData it stands before StarIsUnlocked. The two
// layouts are separate, and copying one over the other would change the order of the keys.
void HeroSaveData::Describe(engine::Type<HeroSaveData>& type) {
  type.Field("Sid", &HeroSaveData::Sid);
  type.Field("Level", &HeroSaveData::Level);
  type.Field("StarSid", &HeroSaveData::StarSid);
  type.Field("StarIsUnlocked", &HeroSaveData::StarIsUnlocked);
  type.Field("IsUsed", &HeroSaveData::IsUsed);
  type.Field("StarLevel", &HeroSaveData::StarLevel);
}

// Turret, skill and hero chips share one list of these entries, and nothing but the Sid tells
// which kind a chip is.
void ChipSaveData::Describe(engine::Type<ChipSaveData>& type) {
  type.Field("Sid", &ChipSaveData::Sid);
  type.Field("OwnCount", &ChipSaveData::OwnCount);
}

// Inside this struct the member `Type` hides the template of the same name, so the parameter has
// to be spelled engine::Type.
void AdsSaveData::Describe(engine::Type<AdsSaveData>& type) {
  type.Field("CreateTimeStamp", &AdsSaveData::CreateTimeStamp);
  type.Field("TotalTime", &AdsSaveData::TotalTime);
  type.Field("Type", &AdsSaveData::Type);
}

// As in AdsSaveData, the member `Type` forces the qualified parameter. The capture writes an entry
// for each of three advert types even when its count is 0.
void AdsCountSaveData::Describe(engine::Type<AdsCountSaveData>& type) {
  type.Field("FirstGotDiamondTime", &AdsCountSaveData::FirstGotDiamondTime);
  type.Field("GotDiamondCount", &AdsCountSaveData::GotDiamondCount);
  type.Field("Type", &AdsCountSaveData::Type);
}

// These are floats, and one value that is not finite makes ToJson throw for the whole save, not
// just for the camera.
void CameraSaveData::Describe(engine::Type<CameraSaveData>& type) {
  type.Field("Pitch", &CameraSaveData::Pitch);
  type.Field("Yaw", &CameraSaveData::Yaw);
  type.Field("Distance", &CameraSaveData::Distance);
}

// Ordinary and random boxes are saved in the same list, so IsRandom has to be kept with each
// entry.
void StoreBoxSaveData::Describe(engine::Type<StoreBoxSaveData>& type) {
  type.Field("Kind", &StoreBoxSaveData::Kind);
  type.Field("RemainCount", &StoreBoxSaveData::RemainCount);
  type.Field("LastBuyTime", &StoreBoxSaveData::LastBuyTime);
  type.Field("LastRefreshTime", &StoreBoxSaveData::LastRefreshTime);
  type.Field("IsRandom", &StoreBoxSaveData::IsRandom);
  type.Field("AwardSid", &StoreBoxSaveData::AwardSid);
  type.Field("Count", &StoreBoxSaveData::Count);
}

void BaseSkinSaveData::Describe(engine::Type<BaseSkinSaveData>& type) {
  type.Field("Sid", &BaseSkinSaveData::Sid);
  type.Field("IsShow", &BaseSkinSaveData::IsShow);
  type.Field("IsUnlocked", &BaseSkinSaveData::IsUnlocked);
}

// The key is "IsUnLocked" with a capital L, unlike "IsUnlocked" in the turret and skin entries.
// The spelling is part of the saved form and must not be evened out.
void MonsterSaveData::Describe(engine::Type<MonsterSaveData>& type) {
  type.Field("Sid", &MonsterSaveData::Sid);
  type.Field("IsUnLocked", &MonsterSaveData::IsUnLocked);
}

// MonsterNumbers is a ZVInt, as Coin and Exp are, while the research level is a plain int that the
// capture asks the page for.
void HandbookSaveData::Describe(engine::Type<HandbookSaveData>& type) {
  type.Field("Sid", &HandbookSaveData::Sid);
  type.Field("MonsterNumbers", &HandbookSaveData::MonsterNumbers);
  type.Field("MonsterResearchLevel", &HandbookSaveData::MonsterResearchLevel);
}

void TalentSaveData::Describe(engine::Type<TalentSaveData>& type) {
  type.Field("Sid", &TalentSaveData::Sid);
  type.Field("Level", &TalentSaveData::Level);
}

// The capture writes only awards with a count above 0, so a Sid that is absent from the list means
// none were owned.
void AwardsSaveData::Describe(engine::Type<AwardsSaveData>& type) {
  type.Field("Sid", &AwardsSaveData::Sid);
  type.Field("PlayerOwnCount", &AwardsSaveData::PlayerOwnCount);
}

// Progress carries the live RemainTime, not a count of what was done. A save without OldGot reads
// as 0, which ActivityManager::CheckBigPresentGot takes as not yet looked at.
void MissionSaveData::Describe(engine::Type<MissionSaveData>& type) {
  type.Field("Sid", &MissionSaveData::Sid);
  type.Field("HasGot", &MissionSaveData::HasGot);
  type.Field("Progress", &MissionSaveData::Progress);
  type.Field("Param", &MissionSaveData::Param);
  type.Field("MissionState", &MissionSaveData::MissionState);
  type.Field("InitLevel", &MissionSaveData::InitLevel);
  type.Field("OldGot", &MissionSaveData::OldGot);
}

// CurrentMonsterCount must survive a restart, because GetActivityMonsterAward compares it with the
// activity's maximum before it pays.
void ActivitySaveData::Describe(engine::Type<ActivitySaveData>& type) {
  type.Field("Sid", &ActivitySaveData::Sid);
  type.Field("IsMonsterBorn", &ActivitySaveData::IsMonsterBorn);
  type.Field("LastRefreshStamp", &ActivitySaveData::LastRefreshStamp);
  type.Field("CurrentMonsterCount", &ActivitySaveData::CurrentMonsterCount);
}

// The root of the format: the lists below use the descriptions above for their elements. A new
// member needs a line here as well as in the struct, or it is left out of the JSON without any
// error and comes back with its default.
void ZVSaveData::Describe(engine::Type<ZVSaveData>& type) {
  type.Field("UserID", &ZVSaveData::UserID);
  type.Field("Coin", &ZVSaveData::Coin);
  type.Field("Diamond", &ZVSaveData::Diamond);
  type.Field("Exp", &ZVSaveData::Exp);
  type.Field("PVESid", &ZVSaveData::PVESid);
  type.Field("LastLevelTime", &ZVSaveData::LastLevelTime);
  type.Field("PlayerBaseLevel", &ZVSaveData::PlayerBaseLevel);
  type.Field("MainTurretList", &ZVSaveData::MainTurretList);
  // The spelling "EquipedTurretList" is the stored key, so correcting it would make existing saves
  // read as having no placed turrets.
  type.Field("EquipedTurretList", &ZVSaveData::EquipedTurretList);
  type.Field("SkillList", &ZVSaveData::SkillList);
  type.Field("ChipList", &ZVSaveData::ChipList);
  type.Field("CurrentAtkBuffAdsWatchCount", &ZVSaveData::CurrentAtkBuffAdsWatchCount);
  type.Field("CurrentIncomeBuffAdsWatchCount", &ZVSaveData::CurrentIncomeBuffAdsWatchCount);
  type.Field("CurrentExtraAwardAdsWatchCount", &ZVSaveData::CurrentExtraAwardAdsWatchCount);
  type.Field("AdsList", &ZVSaveData::AdsList);
  type.Field("OfflineTimeStamp", &ZVSaveData::OfflineTimeStamp);
  // The member bears the name of its own type, which is why the struct declares it as
  // ZV::CameraSaveData.
  type.Field("CameraSaveData", &ZVSaveData::CameraSaveData);
  type.Field("BaseLevel", &ZVSaveData::BaseLevel);
  type.Field("GuideSidList", &ZVSaveData::GuideSidList);
  type.Field("FinishedGuideSidList", &ZVSaveData::FinishedGuideSidList);
  type.Field("StoreBoxList", &ZVSaveData::StoreBoxList);
  type.Field("LastRefreshTimeStamp", &ZVSaveData::LastRefreshTimeStamp);
  type.Field("DiamondRecordList", &ZVSaveData::DiamondRecordList);
  type.Field("BaseSkinList", &ZVSaveData::BaseSkinList);
  type.Field("HeroList", &ZVSaveData::HeroList);
  type.Field("MonsterList", &ZVSaveData::MonsterList);
  type.Field("HandbookList", &ZVSaveData::HandbookList);
  type.Field("LastSignTime", &ZVSaveData::LastSignTime);
  type.Field("LastSignDate", &ZVSaveData::LastSignDate);
  type.Field("LastLoginTime", &ZVSaveData::LastLoginTime);
  type.Field("SignNumber", &ZVSaveData::SignNumber);
  type.Field("SignedWeek", &ZVSaveData::SignedWeek);
  type.Field("TalentCounts", &ZVSaveData::TalentCounts);
  type.Field("TalentsLevel", &ZVSaveData::TalentsLevel);
  type.Field("TalentUpNum", &ZVSaveData::TalentUpNum);
  type.Field("AwardList", &ZVSaveData::AwardList);
  type.Field("Talent", &ZVSaveData::Talent);
  type.Field("Signin", &ZVSaveData::Signin);
  type.Field("Para", &ZVSaveData::Para);
  type.Field("IsAgreeProtectionGuidelines", &ZVSaveData::IsAgreeProtectionGuidelines);
  type.Field("SaveVersion", &ZVSaveData::SaveVersion);
  type.Field("MaxVersion", &ZVSaveData::MaxVersion);
  type.Field("BattleFastMode", &ZVSaveData::BattleFastMode);
  type.Field("IsBGSoundOpen", &ZVSaveData::IsBGSoundOpen);
  type.Field("IsFXSoundOpen", &ZVSaveData::IsFXSoundOpen);
  type.Field("MissionList", &ZVSaveData::MissionList);
  type.Field("ActivityList", &ZVSaveData::ActivityList);
  type.Field("Channel", &ZVSaveData::Channel);
  type.Field("Platform", &ZVSaveData::Platform);
  type.Field("CurrentAutoAtkBuffAdsWatchCount", &ZVSaveData::CurrentAutoAtkBuffAdsWatchCount);
  type.Field("AdsCountList", &ZVSaveData::AdsCountList);
  type.Field("TurretListIndex", &ZVSaveData::TurretListIndex);
  type.Field("AutoTurret", &ZVSaveData::AutoTurret);
  type.Field("AutoSkill", &ZVSaveData::AutoSkill);
  type.Field("AutoBox", &ZVSaveData::AutoBox);
  type.Field("ParaIndex", &ZVSaveData::ParaIndex);
  type.Field("FirstPara", &ZVSaveData::FirstPara);
  type.Field("ADDiamond", &ZVSaveData::ADDiamond);
  type.Field("NoADDiamond", &ZVSaveData::NoADDiamond);
  type.Field("ADPart", &ZVSaveData::ADPart);
  type.Field("NoADPart", &ZVSaveData::NoADPart);
  type.Field("GoodsRefreshCount", &ZVSaveData::GoodsRefreshCount);
  type.Field("LastLoginDay", &ZVSaveData::LastLoginDay);
  type.Field("Quality", &ZVSaveData::Quality);
  type.Field("DefeatCount", &ZVSaveData::DefeatCount);
  type.Field("DailyTaskDay", &ZVSaveData::DailyTaskDay);
  type.Field("SaveChampPlayer", &ZVSaveData::SaveChampPlayer);
  type.Field("CurUserBind", &ZVSaveData::CurUserBind);
  type.Field("IsRealNameValid", &ZVSaveData::IsRealNameValid);
  type.Field("Versions", &ZVSaveData::Versions);
  type.Field("AdTimes", &ZVSaveData::AdTimes);
  // A save without these three keys owes nothing: the list is empty, and the boss level and the
  // seconds are 0.
  type.Field("OwedAwardList", &ZVSaveData::OwedAwardList);
  type.Field("OwedBossAward", &ZVSaveData::OwedBossAward);
  type.Field("OwedSecondsAway", &ZVSaveData::OwedSecondsAway);
}

// Turns a DataError into an empty result, so the caller must test for one before use. Other
// exceptions pass through. A result is no proof of a complete save, since absent keys are no
// error: a caller still has to look at UserID.
std::optional<ZVSaveData> ZVSaveData::Parse(std::string_view json) {
  try {
    return FromJson<ZVSaveData>(json);
  } catch (const DataError& error) {
    Log::Warning("A save cannot be read: {0}", error.what());
    return std::nullopt;
  }
}

// The engine:: prefix is needed because this member hides the free function of the same name.
// Unlike Parse, it lets DataError through, so whoever saves must be ready to catch it.
std::string ZVSaveData::ToJson() const { return engine::ToJson(*this); }

}  // namespace game::ZV
