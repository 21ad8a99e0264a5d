/// Every table of the game, and the routine that loads them.
#pragma once

#include "engine/scene/routine.h"
#include "game/config/sample_context.h"

namespace game {

class SampleFactory {
 public:
  /// True once every table is filled and `E_JsonInitOver` has been sent.
  static inline bool InitOver = false;
  static inline float LoadPercent = 0;
  /// A table could not be read. Nothing may be saved in such a run: the save would lose that table's entries.
  static inline bool LoadFailed = false;

  static SampleContext<JsonClass::Action> ActionSampleFactory;
  static SampleContext<JsonClass::Activity> ActivitySampleFactory;
  static SampleContext<JsonClass::Awards> AwardsSampleFactory;
  static SampleContext<JsonClass::BaseSkin> BaseSkinFactory;
  static SampleContext<JsonClass::BattleEffect> BattleEffectSampleFactory;
  static SampleContext<JsonClass::Box> BoxSampleFactory;
  static SampleContext<JsonClass::CameraShakeLevel> CameraShakeLevelSampleFactory;
  static SampleContext<JsonClass::Chapter> ChapterSampleFactory;
  static SampleContext<JsonClass::Chip> ChipSampleFactory;
  static SampleContext<JsonClass::Condition> ConditionSampleFactory;
  static SampleContext<JsonClass::Event> EventSampleFactory;
  static SampleContext<JsonClass::FunctionPreview> FuncionPreviewFactory;
  static SampleContext<JsonClass::FunctionUnlock> FunctionUnlockSampleFactory;
  static SampleContext<JsonClass::Global> GlobalSampleFactory;
  static SampleContext<JsonClass::Guide> GuideSampleFactory;
  static SampleContext<JsonClass::Handbook> HandbookSampleFactory;
  static SampleContext<JsonClass::Hero> HeroSampleFactory;
  static SampleContext<JsonClass::Mission> MissionSampleFactory;
  static SampleContext<JsonClass::Monster> MonsterSampleFactory;
  static SampleContext<JsonClass::ParaControl> ParaControlSampleFactory;
  static SampleContext<JsonClass::Paradrop> ParadropSampleFactory;
  static SampleContext<JsonClass::PlayerBase> PlayerBaseSampleFactory;
  static SampleContext<JsonClass::PopView> PopViewSampleFactory;
  static SampleContext<JsonClass::Priority> PrioritySampleFactory;
  static SampleContext<JsonClass::PVE> PVESampleFactory;
  static SampleContext<JsonClass::Sign> SignSampleFactory;
  static SampleContext<JsonClass::Skill> SkillSampleFactory;
  static SampleContext<JsonClass::Star> StarSampleFactory;
  static SampleContext<JsonClass::SubActivity> SubActivitySampleFactory;
  static SampleContext<JsonClass::Talent> TalentSampleFactory;
  static SampleContext<JsonClass::TalentCount> TalentCountSampleFactory;
  static SampleContext<JsonClass::Trigger> TriggerSampleFactory;
  static SampleContext<JsonClass::Turret> TurretSampleFactory;
  static SampleContext<JsonClass::TurretUnlock> TurretUnlockSampleFactory;
  static SampleContext<JsonClass::Weapon> WeaponSampleFactory;

  /// The managers must exist by now. A table whose text is malformed ends the routine without `E_JsonInitOver`.
  static engine::Routine InitJson();

  /// Calls `visit` with each table, in the order of loading: a row's `Init` may read the tables before its own.
  template <class Visitor>
  static void ForEachTable(Visitor visit) {
    visit(TalentCountSampleFactory);
    visit(TalentSampleFactory);
    visit(PlayerBaseSampleFactory);
    visit(BaseSkinFactory);
    visit(PrioritySampleFactory);
    visit(BattleEffectSampleFactory);
    visit(SkillSampleFactory);
    visit(WeaponSampleFactory);
    visit(TurretUnlockSampleFactory);
    visit(TurretSampleFactory);
    visit(HeroSampleFactory);
    visit(StarSampleFactory);
    visit(PVESampleFactory);
    visit(MonsterSampleFactory);
    visit(CameraShakeLevelSampleFactory);
    visit(ChipSampleFactory);
    visit(ChapterSampleFactory);
    visit(GuideSampleFactory);
    visit(EventSampleFactory);
    visit(ActionSampleFactory);
    visit(ConditionSampleFactory);
    visit(TriggerSampleFactory);
    visit(FunctionUnlockSampleFactory);
    visit(BoxSampleFactory);
    visit(ParadropSampleFactory);
    visit(SignSampleFactory);
    visit(AwardsSampleFactory);
    visit(PopViewSampleFactory);
    visit(ActivitySampleFactory);
    visit(SubActivitySampleFactory);
    visit(MissionSampleFactory);
    visit(GlobalSampleFactory);
    visit(HandbookSampleFactory);
    visit(FuncionPreviewFactory);
    visit(ParaControlSampleFactory);
  }
};

}  // namespace game
