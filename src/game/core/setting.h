/// The game's tuning values. These are the defaults; the battle scene overrides many of them.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "game/core/mono_singleton.h"

namespace game {

class Setting : public MonoSingleton<Setting> {
 public:
  // The battle.
  int StartPveSid = 1;
  float DropSpeed = 10;
  float StiffCoefficient = 0.5f;  // Seconds of stagger per unit of hit force.
  Vector2 HPDistance{40, 70};     // Camera distances, near and far, between which bars and damage numbers scale.
  Curve HelicopterDropSpeed;
  Curve ShuttleDropSpeed;
  float TerrainBrokenPower = 3;
  float MechDogMaxAttackRange = 20;
  float ChainAngle = 180;  // Degrees.
  int ShrapnelAmmoCount = 24;
  float ShrapnelDistance1 = 19;
  float ShrapnelDistance2 = 11.4f;
  float MainTurretRadius = 1;             // Of the sphere that picks a monster under a tap.
  Vector2 PlayerBaseHeightRange{-20, 0};  // With no slot unlocked, and fully built.
  int MaxDamageTextCout = 5;              // Per unit.
  float PrecisionStrikeSpawnHeight = 100;
  float PrecisionStrikeTargetOffset = 5;
  float HeroEnergyPerSecond = 20;
  float StuckMonsterKillDelay = 5;  // Seconds.
  float StuckMonsterCheckDistance = 20;
  float MapBottomY = -10;  // An aircraft that falls below it is finished.
  int TerrainBreakFragmentCount = 6;
  std::vector<float> HeroPatrolRanges{10, 30, 15};  // By patrol slot, beyond the base's radius.
  float MapCellSize = 30;
  int LandminesPerRow = 5;
  float BlackHoleHeight = 10;
  float CombatCircleRange = 50;  // Attackers farther from the origin cannot be targeted.
  float LeaveCombatTime = 3;     // Seconds.
  int MainTurretAutoAttackLevel = 30;

  // Adverts, the shop and the screens.
  int SpecialOfferRefreshLimit = 5;
  int AdWatchesPerDiamondReward = 5;
  int DiamondsPerAdReward = 50;
  int ExtraAwardLimit = 5;
  int DailyRefreshHour = 0;  // Of the extra awards alone; all else changes at midnight.
  bool SkipAwardAnimation = false;
  int TurretLevelLimit = 10;
  float ExplodableTerrainBornSpeed = 0.33f;
  float UnlockTurretSpeed = 20;
  float BattleViewTimeScale = 0.1f;  // Divides the battle time scale while the battle screen is hidden.
  bool EditorLogUploadEnabled = false;
  int ReSignDiamondCost = 10;
  int StarAttributeRowCount = 15;
  int TurretMaxStar = 10;  // Higher stars are generated.
  int HeroMaxStar = 30;
  int ChapterShowCount = 5;
  int ServerErrorTolerance = 3;  // Failed requests before the game counts as offline.
  float DiamondToTalentPointRatio = 1;
  int TopBoxUnlockLevel = 76;

  // Bases of the growth formulas.
  float HandbookDamageRatio = 0;  // The scene must set both handbook ratios above 0.
  float HandbookCountRatio = 0;
  float AdvanceCoefficient = 1.2f;         // Per star of the base.
  float TurretAtkCoefficient1 = 1.2f;      // Per level.
  float TurretAtkCoefficient2 = 1.2f;      // Per ten levels.
  float TurretAtkCoefficient3 = 1.2f;      // Per unlock level.
  float MainTurretAtkCoefficient1 = 1.2f;  // Per level.
  float MainTurretAtkCoefficient2 = 1.2f;  // Per ten levels.
  float BaseLifeCoefficient = 1.2f;
  float HeroLifeCoefficient = 1.2f;
  float HeroAtkCoefficient = 1.2f;
  float SkillAtkCoefficient = 1.2f;
  float SummonAtkCoefficient = 1.2f;
  float SummonLifeCoefficient = 1.2f;
  float TurretUpgradeCostCoefficient = 1.2f;
  float LevelDifficultyCoefficient1 = 1.2f;  // Per block of five levels.
  float LevelDifficultyCoefficient2 = 1.2f;  // Per level within a block.
  float MonsterCoinDropCoefficient = 1.2f;

  // The tutorial and its camera poses.
  bool GuideEnabled = true;
  bool FunctionLockEnabled = true;
  Vector3 GuideCameraPosition{-47, 31, -13};
  Vector3 GuideCameraRotation{28, 75, 0};
  float GuideCameraDistance = 96;
  Vector3 GuideSkillCameraPosition{-47, 31, -13};
  Vector3 GuideSkillCameraRotation{28, 75, 0};
  float GuideSkillCameraDistance = 96;
  Vector3 GuideParadropCameraPosition{-47, 31, -13};
  Vector3 GuideParadropCameraRotation{28, 75, 0};
  float GuideParadropCameraDistance = 60;
  Vector3 BaseFinalCameraPosition{79.4f, 98.4f, -43.2f};
  Vector3 BaseFinalCameraRotation{45.9f, -61.4f, 0};
  float BaseFinalCameraDistance = 130;

  // Sound and automatic play.
  int SoundEffectLimit = 10;
  bool AutoTurretAttack = true;
  bool AutoSkillRelease = true;
  bool AutoBoxOpen = true;
  int AutoSkillTargetCount = 10;
  float AutoSkillTargetDistance = 60;

  // Supply drops.
  int ParadropInterval = 180;  // Seconds.
  int ParadropAdStreak = 3;    // Advert crates before a free one.
  int ParadropNoAdStreak = 2;  // Free crates before one that needs an advert.
  float ParadropAdProbability = 0.66f;
  float ParadropRadiusMin = 10;
  float ParadropRadiusMax = 20;

  static void Describe(Type<Setting>& type);

  /// How far from the centre a hero of that patrol slot roams; 0 for a slot that has no range.
  float GetRealMagRangByIndex(int i) const;
  void CloseAudioListenerWhenWatchAds();
  /// Full volume, unless both effects and music are switched off.
  void ResetSetAduioVolume();

 private:
  void OnApplicationPause(bool paused) override;
};

}  // namespace game
