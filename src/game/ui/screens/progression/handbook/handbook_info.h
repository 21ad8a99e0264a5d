/// A monster's page of the handbook: its model, its strengths, and what researching it has earned.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

/// Null, and logged, when the table lacks it.
std::shared_ptr<JsonClass::Monster> MonsterOf(const JsonClass::Handbook& page);
bool IsBoss(const JsonClass::Monster& monster);
/// The kills so far over those that the next research level takes.
std::string KillProgressText(const JsonClass::Handbook& page);

struct UIMonsterInfoShowParameter : UIBaseShowParameter {
  explicit UIMonsterInfoShowParameter(std::shared_ptr<JsonClass::Handbook> handbook) : Handbook(std::move(handbook)) {}

  std::shared_ptr<JsonClass::Handbook> Handbook;
};

class HandbookInfoControl;

class HandbookInfoView : public ViewOf<HandbookInfoView, HandbookInfoControl> {};

class HandbookInfoControl : public ControlOf<HandbookInfoView> {
 public:
  Property<std::string> NameProperty;
  Property<bool> IsBossProperty;
  Property<std::string> TipProperty;
  Property<float> HPSliderProperty;
  Property<float> ATKSliderProperty;
  Property<float> RangeSliderProperty;
  Property<float> SpeedSliderProperty;

  // The research.
  Property<int> ResearchLevelProperty;
  Property<float> MonsterSliderProperty;
  Property<std::string> MonsterDamageProperty;
  Property<std::string> MonsterNumsProperty;

  // Never filled: the page shows the model and bars instead.
  Property<std::string> MonsterIconProperty;
  Property<std::string> HpProperty;
  Property<std::string> AtkProperty;
  Property<float> RangeProperty;
  Property<float> SpeedProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<HandbookInfoControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  void Refresh(const std::shared_ptr<JsonClass::Handbook>& page, const JsonClass::Monster& monster);
};

}  // namespace game
