/// The game-master tools: commands and keys with which a test account changes its state and the battle at will.
#pragma once

#include "game/core/mono_singleton.h"

namespace game {

class ZVGMTools : public MonoSingleton<ZVGMTools> {
 public:
  /// While it is off no key acts, and nothing opens the tools' screen.
  bool IsActive = false;

  static void Describe(Type<ZVGMTools>& type) { type.Field("IsActive", &ZVGMTools::IsActive); }

  /// Adds this many seconds of income.
  static void AddCoin(std::int64_t value);
  static void AddDiamond(int value);
  static void AddItem(int sid, int count);
  static void UpgradeTalent(int sid);
  static void SetHeroLevel(int level);
  static void SetPVEByLevel(int level);
  static void UnLockAllTurret();
  static void UnLockAllSkills();
  static void UnLockAllHeros();
  static void UnLockAllHandbook();
  static void GetAllSkillClips();
  static void GetAllHeroClips();
  /// Stops all saving, and deletes the save here and on the server.
  static void DeleteCurretPlayerData();

 private:
  void OnUpdate() override;
};

}  // namespace game
