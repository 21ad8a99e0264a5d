/// The tuning values as a scene sets them, and the volume around adverts.
#include "game/core/setting.h"

#include "engine/audio/mixer.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/core/common_define.h"

namespace game {
namespace {
// Registers Setting with the engine and lists its fields by name, so that a scene can replace the
// defaults given in the header. The rest is one computed range for hero patrols and the control of
// the global volume: CloseAudioListenerWhenWatchAds silences everything, and ResetSetAduioVolume
// works the volume out again from the two sound switches. The pause hook calls the latter on
// return to the game, unless time stands still, which it takes as the sign of an advert.
const Registered<Setting> kTypes;
}

// The range is measured from the centre, so the base's radius is added to the slot's own value.
// With the default 10, 30 and 15, slot 2 gives the radius plus 15, while -1 and 3 give a plain 0
// without the radius. The upper bound follows the vector's length, as a scene may supply more or
// fewer slots.
float Setting::GetRealMagRangByIndex(int i) const {
  return i >= 0 && i < std::ssize(HeroPatrolRanges) ? PlayerBaseBehaviour::Radius + HeroPatrolRanges[i] : 0;
}

// This is the volume of the whole listener, not of music or effects alone. No earlier value is
// kept, since ResetSetAduioVolume does not need one.
void Setting::CloseAudioListenerWhenWatchAds() { AudioListener::SetVolume(0); }

void Setting::ResetSetAduioVolume() {
  // One open switch is enough for 1, so with only the music off the listener stays at full volume.
  // Muting a single kind of sound cannot be done here.
  AudioListener::SetVolume(CommonDefine::IsFXSoundOpen || CommonDefine::IsBGSoundOpen ? 1 : 0);
}

void Setting::OnApplicationPause(bool paused) {
  // The time scale is the only sign of an advert used here. Raising the volume while it is 0 would
  // bring the game's sound back under the advert.
  const bool advertIsShowing = Time::Scale() == 0;
  // Going into the background changes nothing; only the return does. With a scale of 0 the volume
  // stays as it was, and a later call of ResetSetAduioVolume has to raise it.
  if (!paused && !advertIsShowing) ResetSetAduioVolume();
}

// Each tuning field of the header is listed, in the same order. The string is written apart from
// the member, so the compiler does not notice when a rename changes only one of them, and data
// kept under the old name would no longer match.
void Setting::Describe(Type<Setting>& type) {
  type.Field("StartPveSid", &Setting::StartPveSid);
  type.Field("DropSpeed", &Setting::DropSpeed);
  type.Field("StiffCoefficient", &Setting::StiffCoefficient);
  type.Field("HPDistance", &Setting::HPDistance);
  type.Field("HelicopterDropSpeed", &Setting::HelicopterDropSpeed);
  type.Field("ShuttleDropSpeed", &Setting::ShuttleDropSpeed);
  type.Field("TerrainBrokenPower", &Setting::TerrainBrokenPower);
  type.Field("MechDogMaxAttackRange", &Setting::MechDogMaxAttackRange);
  type.Field("ChainAngle", &Setting::ChainAngle);
  type.Field("ShrapnelAmmoCount", &Setting::ShrapnelAmmoCount);
  type.Field("ShrapnelDistance1", &Setting::ShrapnelDistance1);
  type.Field("ShrapnelDistance2", &Setting::ShrapnelDistance2);
  type.Field("MainTurretRadius", &Setting::MainTurretRadius);
  type.Field("PlayerBaseHeightRange", &Setting::PlayerBaseHeightRange);
  type.Field("MaxDamageTextCout", &Setting::MaxDamageTextCout);
  type.Field("PrecisionStrikeSpawnHeight", &Setting::PrecisionStrikeSpawnHeight);
  type.Field("PrecisionStrikeTargetOffset", &Setting::PrecisionStrikeTargetOffset);
  type.Field("HeroEnergyPerSecond", &Setting::HeroEnergyPerSecond);
  type.Field("StuckMonsterKillDelay", &Setting::StuckMonsterKillDelay);
  type.Field("StuckMonsterCheckDistance", &Setting::StuckMonsterCheckDistance);
  type.Field("MapBottomY", &Setting::MapBottomY);
  type.Field("TerrainBreakFragmentCount", &Setting::TerrainBreakFragmentCount);
  // A whole list rather than one number. Its length decides which slots GetRealMagRangByIndex
  // accepts, so a shorter list in a scene gives the slots it lacks a range of 0.
  type.Field("HeroPatrolRanges", &Setting::HeroPatrolRanges);
  type.Field("MapCellSize", &Setting::MapCellSize);
  type.Field("LandminesPerRow", &Setting::LandminesPerRow);
  type.Field("BlackHoleHeight", &Setting::BlackHoleHeight);
  type.Field("CombatCircleRange", &Setting::CombatCircleRange);
  type.Field("LeaveCombatTime", &Setting::LeaveCombatTime);
  type.Field("MainTurretAutoAttackLevel", &Setting::MainTurretAutoAttackLevel);
  type.Field("SpecialOfferRefreshLimit", &Setting::SpecialOfferRefreshLimit);
  type.Field("AdWatchesPerDiamondReward", &Setting::AdWatchesPerDiamondReward);
  type.Field("DiamondsPerAdReward", &Setting::DiamondsPerAdReward);
  type.Field("ExtraAwardLimit", &Setting::ExtraAwardLimit);
  type.Field("DailyRefreshHour", &Setting::DailyRefreshHour);
  type.Field("SkipAwardAnimation", &Setting::SkipAwardAnimation);
  type.Field("TurretLevelLimit", &Setting::TurretLevelLimit);
  type.Field("ExplodableTerrainBornSpeed", &Setting::ExplodableTerrainBornSpeed);
  type.Field("UnlockTurretSpeed", &Setting::UnlockTurretSpeed);
  type.Field("BattleViewTimeScale", &Setting::BattleViewTimeScale);
  type.Field("EditorLogUploadEnabled", &Setting::EditorLogUploadEnabled);
  type.Field("ReSignDiamondCost", &Setting::ReSignDiamondCost);
  type.Field("StarAttributeRowCount", &Setting::StarAttributeRowCount);
  type.Field("TurretMaxStar", &Setting::TurretMaxStar);
  type.Field("HeroMaxStar", &Setting::HeroMaxStar);
  type.Field("ChapterShowCount", &Setting::ChapterShowCount);
  type.Field("ServerErrorTolerance", &Setting::ServerErrorTolerance);
  type.Field("DiamondToTalentPointRatio", &Setting::DiamondToTalentPointRatio);
  type.Field("TopBoxUnlockLevel", &Setting::TopBoxUnlockLevel);
  type.Field("HandbookDamageRatio", &Setting::HandbookDamageRatio);
  type.Field("HandbookCountRatio", &Setting::HandbookCountRatio);
  type.Field("AdvanceCoefficient", &Setting::AdvanceCoefficient);
  type.Field("TurretAtkCoefficient1", &Setting::TurretAtkCoefficient1);
  type.Field("TurretAtkCoefficient2", &Setting::TurretAtkCoefficient2);
  type.Field("TurretAtkCoefficient3", &Setting::TurretAtkCoefficient3);
  type.Field("MainTurretAtkCoefficient1", &Setting::MainTurretAtkCoefficient1);
  type.Field("MainTurretAtkCoefficient2", &Setting::MainTurretAtkCoefficient2);
  type.Field("BaseLifeCoefficient", &Setting::BaseLifeCoefficient);
  type.Field("HeroLifeCoefficient", &Setting::HeroLifeCoefficient);
  type.Field("HeroAtkCoefficient", &Setting::HeroAtkCoefficient);
  type.Field("SkillAtkCoefficient", &Setting::SkillAtkCoefficient);
  type.Field("SummonAtkCoefficient", &Setting::SummonAtkCoefficient);
  type.Field("SummonLifeCoefficient", &Setting::SummonLifeCoefficient);
  type.Field("TurretUpgradeCostCoefficient", &Setting::TurretUpgradeCostCoefficient);
  type.Field("LevelDifficultyCoefficient1", &Setting::LevelDifficultyCoefficient1);
  type.Field("LevelDifficultyCoefficient2", &Setting::LevelDifficultyCoefficient2);
  type.Field("MonsterCoinDropCoefficient", &Setting::MonsterCoinDropCoefficient);
  type.Field("GuideEnabled", &Setting::GuideEnabled);
  type.Field("FunctionLockEnabled", &Setting::FunctionLockEnabled);
  // Four camera poses follow, each a position, a rotation and a distance. The first two start out
  // equal and the third differs from them only in its distance, 60 against 96, but the fields are
  // separate: a scene that moves one pose leaves the others where they were.
  type.Field("GuideCameraPosition", &Setting::GuideCameraPosition);
  type.Field("GuideCameraRotation", &Setting::GuideCameraRotation);
  type.Field("GuideCameraDistance", &Setting::GuideCameraDistance);
  type.Field("GuideSkillCameraPosition", &Setting::GuideSkillCameraPosition);
  type.Field("GuideSkillCameraRotation", &Setting::GuideSkillCameraRotation);
  type.Field("GuideSkillCameraDistance", &Setting::GuideSkillCameraDistance);
  type.Field("GuideParadropCameraPosition", &Setting::GuideParadropCameraPosition);
  type.Field("GuideParadropCameraRotation", &Setting::GuideParadropCameraRotation);
  type.Field("GuideParadropCameraDistance", &Setting::GuideParadropCameraDistance);
  type.Field("BaseFinalCameraPosition", &Setting::BaseFinalCameraPosition);
  type.Field("BaseFinalCameraRotation", &Setting::BaseFinalCameraRotation);
  type.Field("BaseFinalCameraDistance", &Setting::BaseFinalCameraDistance);
  type.Field("SoundEffectLimit", &Setting::SoundEffectLimit);
  type.Field("AutoTurretAttack", &Setting::AutoTurretAttack);
  type.Field("AutoSkillRelease", &Setting::AutoSkillRelease);
  type.Field("AutoBoxOpen", &Setting::AutoBoxOpen);
  type.Field("AutoSkillTargetCount", &Setting::AutoSkillTargetCount);
  type.Field("AutoSkillTargetDistance", &Setting::AutoSkillTargetDistance);
  type.Field("ParadropInterval", &Setting::ParadropInterval);
  type.Field("ParadropAdStreak", &Setting::ParadropAdStreak);
  type.Field("ParadropNoAdStreak", &Setting::ParadropNoAdStreak);
  type.Field("ParadropAdProbability", &Setting::ParadropAdProbability);
  type.Field("ParadropRadiusMin", &Setting::ParadropRadiusMin);
  type.Field("ParadropRadiusMax", &Setting::ParadropRadiusMax);
}

}  // namespace game
