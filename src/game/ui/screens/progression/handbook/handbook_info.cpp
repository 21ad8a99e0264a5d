/*
 * Fills one monster's page from the handbook record carried by the show parameter. Show resolves
 * that record to its monster row, then Refresh copies figures from both into the bound properties.
 * The 3D model is not part of the screen: Refresh asks the HandbookBehavior singleton for it, and
 * OnClickClose tells the same singleton to take it down before stepping back.
 */
#include "game/ui/screens/progression/handbook/handbook_info.h"

#include "game/config/combat/handbook.h"
#include "game/config/combat/monster.h"
#include "game/config/sample_factory.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/handbook/handbook_behavior.h"

namespace game {
namespace {

const Registered<HandbookInfoView, HandbookInfoControl> kTypes;

}  // namespace

std::shared_ptr<JsonClass::Monster> MonsterOf(const JsonClass::Handbook& page) {
  auto monster = SampleFactory::MonsterSampleFactory.Get(page.MonsterID);
  if (!monster) Log::Warning("Handbook {0}: there is no monster {1}", page.Sid, page.MonsterID);
  return monster;
}

bool IsBoss(const JsonClass::Monster& monster) { return static_cast<MonsterType>(monster.Type) == MonsterType::Boss; }

// Each number is shortened on its own by ConvertToK, so the two sides of the slash may differ in
// precision.
std::string KillProgressText(const JsonClass::Handbook& page) {
  return ToolKit::ConvertToK(page.CurNumbers) + "/" + ToolKit::ConvertToK(page.GetMonsterNums());
}

void HandbookInfoControl::Describe(Type<HandbookInfoControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("NameProperty", &HandbookInfoControl::NameProperty);
  type.Field("IsBossProperty", &HandbookInfoControl::IsBossProperty);
  type.Field("TipProperty", &HandbookInfoControl::TipProperty);
  type.Field("HPSliderProperty", &HandbookInfoControl::HPSliderProperty);
  type.Field("ATKSliderProperty", &HandbookInfoControl::ATKSliderProperty);
  type.Field("RangeSliderProperty", &HandbookInfoControl::RangeSliderProperty);
  type.Field("SpeedSliderProperty", &HandbookInfoControl::SpeedSliderProperty);
  type.Field("ResearchLevelProperty", &HandbookInfoControl::ResearchLevelProperty);
  type.Field("MonsterSliderProperty", &HandbookInfoControl::MonsterSliderProperty);
  type.Field("MonsterDamageProperty", &HandbookInfoControl::MonsterDamageProperty);
  type.Field("MonsterNumsProperty", &HandbookInfoControl::MonsterNumsProperty);
  type.Field("MonsterIconProperty", &HandbookInfoControl::MonsterIconProperty);
  type.Field("HpProperty", &HandbookInfoControl::HpProperty);
  type.Field("AtkProperty", &HandbookInfoControl::AtkProperty);
  type.Field("RangeProperty", &HandbookInfoControl::RangeProperty);
  type.Field("SpeedProperty", &HandbookInfoControl::SpeedProperty);
  type.Method("OnClickClose", &HandbookInfoControl::OnClickClose);
}

void HandbookInfoControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const auto request = ParameterAs<UIMonsterInfoShowParameter>(parameter);
  // Without a handbook record no model is requested and the properties keep their values. The same
  // holds when the monster lookup below finds nothing, which lets Refresh take the monster by
  // reference.
  if (!request || !request->Handbook) return;
  if (const auto monster = MonsterOf(*request->Handbook)) Refresh(request->Handbook, *monster);
}

void HandbookInfoControl::Refresh(const std::shared_ptr<JsonClass::Handbook>& page, const JsonClass::Monster& monster) {
  // The model loads in its own time, and the text and bars below are set without waiting for it.
  HandbookBehavior::Instance()->Show(page->ModelName, page);
  const std::string name = Localization::Get(monster.Name);
  NameProperty = name;
  HPSliderProperty = page->HPPercet;
  ATKSliderProperty = page->ATKPercet;
  RangeSliderProperty = page->RangePercet;
  SpeedSliderProperty = page->SpeedPercet;
  MonsterSliderProperty = page->NumberPercent();
  ResearchLevelProperty = page->ResearchLevel();

  // GetDamageAdd is a multiplier, so only the part above 1 is the bonus: 1.25 becomes 25 before it
  // is turned into text.
  const std::string bonusPercent = ToolKit::ConvertToK((page->GetDamageAdd() - 1) * 100);
  MonsterDamageProperty = Localization::Format("Monster_AddDamage", name, bonusPercent);
  // Label and fraction are joined without a separator, so any space between them has to come from
  // the localized text.
  MonsterNumsProperty = Localization::Get("NextHitKillProgress") + KillProgressText(*page);
  TipProperty = Localization::Get(monster.Tips);
  IsBossProperty = IsBoss(monster);
}

void HandbookInfoControl::OnClickClose() {
  // Hide also cancels a model that is still loading, which would otherwise appear after the page
  // was left.
  HandbookBehavior::Instance()->Hide();
  UIManager::Instance()->Back();
}

}  // namespace game
