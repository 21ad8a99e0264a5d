/*
 * Presents one hero's record through bound properties and turns the buttons into calls on
 * HeroManager. Show keeps the parameter, and later refreshes and clicks fetch the hero from it
 * again, so they work on the live record and not on a copy. A star-up changes that record and
 * opens the result screen; this page redraws when E_CloseStarUpOrUnlockView arrives. On hiding, it
 * broadcasts E_RefreshHeroView, to which the hero tab listens.
 */
#include "game/ui/screens/progression/heroes/hero_detail.h"

#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/services/hero_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/turrets/turret_star_up.h"
#include "game/ui/screens/progression/upgrade_marks.h"

namespace game {
namespace {

const Registered<HeroDetailView, HeroDetailControl> kTypes;

}  // namespace

void HeroDetailControl::Describe(Type<HeroDetailControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("FillColorProperty", &HeroDetailControl::FillColorProperty);
  type.Field("RedPointTypeProperty", &HeroDetailControl::RedPointTypeProperty);
  type.Field("IsUsedProperty", &HeroDetailControl::IsUsedProperty);
  type.Field("IsMaxProperty", &HeroDetailControl::IsMaxProperty);
  type.Field("StarUpInteractableProperty", &HeroDetailControl::StarUpInteractableProperty);
  type.Field("CostColorProperty", &HeroDetailControl::CostColorProperty);
  type.Field("UnlockedProperty", &HeroDetailControl::UnlockedProperty);
  type.Field("FightPowerProperty", &HeroDetailControl::FightPowerProperty);
  type.Field("NameProperty", &HeroDetailControl::NameProperty);
  type.Field("IconProperty", &HeroDetailControl::IconProperty);
  type.Field("HeroTypeIconProperty", &HeroDetailControl::HeroTypeIconProperty);
  type.Field("LevelProperty", &HeroDetailControl::LevelProperty);
  type.Field("StarLevelProperty", &HeroDetailControl::StarLevelProperty);
  type.Field("StarLevelProgressValueProperty", &HeroDetailControl::StarLevelProgressValueProperty);
  type.Field("StarLevelProgressProperty", &HeroDetailControl::StarLevelProgressProperty);
  type.Field("InstructionProperty", &HeroDetailControl::InstructionProperty);
  type.Field("LifeProperty", &HeroDetailControl::LifeProperty);
  type.Field("DamageProperty", &HeroDetailControl::DamageProperty);
  type.Field("DamageAddProperty", &HeroDetailControl::DamageAddProperty);
  type.Field("SpeedProperty", &HeroDetailControl::SpeedProperty);
  type.Field("DistanceProperty", &HeroDetailControl::DistanceProperty);
  type.Field("UpgradeCostProperty", &HeroDetailControl::UpgradeCostProperty);
  type.Field("SkillIconProperty", &HeroDetailControl::SkillIconProperty);
  type.Field("SkillNameProperty", &HeroDetailControl::SkillNameProperty);
  type.Field("SkillTipProperty", &HeroDetailControl::SkillTipProperty);
  type.Field("TurretFeatureList", &HeroDetailControl::TurretFeatureList);
  type.Method("OnClickUse", &HeroDetailControl::OnClickUse);
  type.Method("OnClickStarUp", &HeroDetailControl::OnClickStarUp);
  type.Method("OnClickClose", &HeroDetailControl::OnClickClose);
}

void HeroDetailControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // The parameter is replaced on each Show, even by null, in which case ShownHero gives null and
  // Refresh does nothing.
  m_Parameter = ParameterAs<UIHeroDetailShowParameter>(parameter);
  Refresh(ShownHero());
}

void HeroDetailControl::Hide() {
  UIBaseControl::Hide();
  // The hero tab refills its rows on this message, so a cleared new mark or a raised star level
  // reaches the cards there.
  Messenger::Broadcast(EGameEvent::E_RefreshHeroView);
}

void HeroDetailControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_CloseStarUpOrUnlockView, this, &HeroDetailControl::OnClosePopView);
}

void HeroDetailControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_CloseStarUpOrUnlockView, this, &HeroDetailControl::OnClosePopView);
}

// This writes to the hero as well as reading it: IsNew is cleared, so opening the page is what
// ends the hero's new mark. LevelChange runs before the figures are read, so whatever it updates
// is already in what the page shows.
void HeroDetailControl::Refresh(const std::shared_ptr<JsonClass::Hero>& hero) {
  if (!hero) return;
  hero->LevelChange(false);
  hero->IsNew = false;
  RefreshFigures(*hero);
  if (const auto star = hero->Star()) RefreshStar(*star);
  if (const auto skill = hero->Skill()) {
    SkillNameProperty = Localization::Get(skill->Name);
    SkillTipProperty = skill->GetInstruction();
    SkillIconProperty = skill->Icon;
  }
  RefreshFeatureList(*hero);
}

// The combat figures are the ones with the level applied, not the table's base values. They are
// shortened by ConvertToK, while the level is written out in full.
void HeroDetailControl::RefreshFigures(const JsonClass::Hero& hero) {
  IconProperty = hero.Image;
  NameProperty = Localization::Get(hero.Name);
  InstructionProperty = Localization::Get(hero.Tips);
  HeroTypeIconProperty = hero.GetTypeIcon();
  LevelProperty = ToText(hero.Level);
  FightPowerProperty = ToolKit::ConvertToK(hero.GetFightPower());
  DamageProperty = ToolKit::ConvertToK(hero.AtkWithLevel);
  LifeProperty = ToolKit::ConvertToK(hero.LifeWithLevel);
  SpeedProperty = ToolKit::ConvertToK(hero.AttackSpeedWithLevel);
  DistanceProperty = ToolKit::ConvertToK(hero.RangeWithLevel);
  IsUsedProperty = hero.IsUsed;
}

// A star-up needs two things at once: progress of at least 1 and enough of the next star's first
// extra material. With progress 0.8 and 12 owned of 10 needed, the cost reads 12/10 in the enough
// colour, yet the button stays off.
void HeroDetailControl::RefreshStar(const JsonClass::Star& star) {
  const float progress = star.UpgradeProgressValue();
  UnlockedProperty = star.IsUnlocked();
  StarLevelProperty = ToText(star.StarLevel);
  StarLevelProgressProperty = star.UpgradeProgressText();
  StarLevelProgressValueProperty = progress;
  FillColorProperty = ChipBarColor(progress);

  // Stays false when there is no next star or it lists no extra material, which keeps the star-up
  // button off.
  bool meet = false;
  if (const auto next = star.Next(); next && !next->ExtraNeedResourceList().empty()) {
    const ExtraNeedResource& material = next->ExtraNeedResourceList().front();
    UpgradeCostProperty = Format("{0}/{1}", material.Item->PlayerOwnCount(), material.Count);
    meet = material.Item->PlayerOwnCount() >= material.Count;
  }
  // The colour answers for the material alone, so it can signal enough while the progress still
  // falls short.
  SetButtonColor(meet);
  IsMaxProperty = star.IsMax();
  StarUpInteractableProperty = meet && progress >= 1;
  // Reads back the property set on the line above, so the red point and the button cannot
  // disagree. Keep this order.
  RedPointTypeProperty = RedPointOf(StarUpInteractableProperty);
}

void HeroDetailControl::RefreshFeatureList(const JsonClass::Hero& hero) {
  RefreshFeatureRows(TurretFeatureList, GeneralManager::GetManager<CommonManager>()->GetHeroFeatureList(hero));
}

void HeroDetailControl::SetButtonColor(bool meet) {
  CostColorProperty = meet ? ColorDefine::CoinEnoughColor : ColorDefine::CoinLackColor;
}

void HeroDetailControl::OnClickUse() {
  // The choice is made before the page is left, so a list that redraws on the way out already sees
  // it.
  GeneralManager::GetManager<HeroManager>()->Use(ShownHero());
  UIManager::Instance()->Back();
}

void HeroDetailControl::OnClickStarUp() {
  const std::shared_ptr<JsonClass::Hero> hero = ShownHero();
  // The star level is read through this pointer just below, so a hero without a star record has to
  // stop here.
  if (!hero || !hero->Star()) return;
  // StarUp works on this same hero object, so its old fight power and star level must be captured
  // before the call. Taken afterwards, they would already be the new values and the result screen
  // would have nothing to compare.
  const auto before =
      std::make_shared<UITurretStarUpShowParameter>(hero, hero->GetFightPower(), hero->Star()->StarLevel);
  // The result screen opens only if the star-up went through; after a refusal the captured values
  // are simply dropped.
  if (GeneralManager::GetManager<HeroManager>()->StarUp(*hero))
    UIManager::Instance()->Enter<TurretStarUpControl>(before);
}

void HeroDetailControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
