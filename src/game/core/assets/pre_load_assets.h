/// The parent of all idle pooled objects, and the names of the templates that code rents.
#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace game {

// Holds the names by which code rents effects, health bars and sounds, together with two lists
// filled in as data. Templates enter the pool under their own object names, so a constant works
// only while its text equals such a name. One list is added to the names that the preload gathers
// from the tables; the other is put into the pool directly at Init.
class PreLoadAssets : public MonoSingleton<PreLoadAssets> {
 public:
  static constexpr char BeTrackedEffect[] = "bomb_04";
  static constexpr char ClickEffect[] = "click_01";
  static constexpr char ClickEffect2[] = "click_02";
  static constexpr char SkillReplaceEffect[] = "Effect_Skill_Replace";
  static constexpr char MainTurretAimingLineEffect[] = "collimation_01";
  // The constant and its text can differ, as in the next line, so look for the text when renaming
  // a template.
  static constexpr char DefenderBlood[] = "DefenderBlood";
  static constexpr char AttackerBlood[] = "NormalBlood";
  static constexpr char PlayerBaseBlood[] = "PlayerBaseBlood";
  static constexpr char BossBlood[] = "BossBlood";
  static constexpr char HeroBloodAndEnergy[] = "HeroBloodAndEnergy";
  static constexpr char Sound_BoxDrop[] = "sound_shengli";
  static constexpr char Sound_OfflineReward[] = "sound_jinbi";
  static constexpr char Sound_BoxJump[] = "sound_shengli_02";
  static constexpr char Sound_Button[] = "sound_click_01";
  static constexpr char Sound_Failure[] = "sound_shibai";
  static constexpr char Sound_LevelWin_Normal[] = "sound_shengli_03";
  static constexpr char Sound_LevelWin_Boss[] = "sound_shengli_04";
  static constexpr char Sound_BGM_Boss[] = "sound_bgm_boss";
  static constexpr char Sound_StarUp[] = "sound_click_02";
  static constexpr char Sound_BoxOpen[] = "sound_shengli_05";
  static constexpr char Sound_SkillUnlock[] = "sound_jineng_01";
  static constexpr char Sound_SkillEquip[] = "sound_jineng_02";
  static constexpr char Sound_SkillRelease[] = "sound_jineng_03";

  // GetPreLoadResFormSample appends these after the names from the tables and drops repeats.
  std::vector<std::string> Paths;
  /// Templates that can be rented although no preloaded label holds them.
  std::vector<Handle<SceneObject>> AddToPoolGameObject;

  static void Describe(Type<PreLoadAssets>& type);

 private:
  void Init() override;
};

}  // namespace game
