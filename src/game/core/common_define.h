/// Switches and constants that the whole game shares.
#pragma once

namespace game {

enum class QualityType { Low, Middle, High };

struct CommonDefine {
  static inline bool IsFXSoundOpen = true;
  static inline bool IsBGSoundOpen = true;
  /// Leaves out the costly battle effects.
  static inline bool BattleFastMode = false;
  static inline QualityType Quality = QualityType::High;

  static constexpr char Tag_CancelSkill[] = "CancelSkill";

  // Seconds.
  static constexpr int WatchAdsAddBuffTime = 1800;
  static constexpr int AutoAttackAddBuffTime = 720;
  static constexpr int VerifyCodeCount = 90;

  // Award Sids.
  static constexpr int PartSid = 30001;
  static constexpr int AdChip = 20005;
};

}  // namespace game
