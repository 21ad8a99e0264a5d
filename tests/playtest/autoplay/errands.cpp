/*
 * Spends and collects for the automatic player, one thing at a time. Each errand first asks the
 * game's state whether there is something to do, then goes to the right tab and finally presses
 * the button or row a player would use. A step that fails makes the errand return false, and the
 * next one in the order is tried. The caller repeats RunErrand while it returns true, so an errand
 * must return true only if it got something done, or the repeating would not end.
 */
#include "playtest/autoplay/errands.h"

#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/home/shop/store.h"
#include "game/ui/screens/home/shop/store_items.h"
#include "game/ui/screens/home/tasks/main_task.h"
#include "game/ui/screens/home/tasks/mission.h"
#include "game/ui/screens/progression/heroes/hero_detail.h"
#include "game/ui/screens/progression/heroes/hero_edit.h"
#include "game/ui/screens/progression/skills/skill_edit.h"
#include "game/ui/screens/progression/skills/skill_info.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"
#include "playtest/autoplay/screens.h"
#include "playtest/playtest.h"

namespace playtest::autoplay {
namespace {

using enum BottomButtonType;
using Turret = JsonClass::Turret;
using TurretPtr = std::shared_ptr<Turret>;

bool IsOpen(BottomButtonType tab) { return MainScreenControl::CheckFunctionUnlock(tab); }

// The base and its turrets.

ZVInt NextPrice(const Turret& turret) {
  // The order matters: a locked turret has only its unlock price, and one that is due a star can't
  // buy a level until it has it.
  if (!turret.IsUnlocked()) return turret.UnlockCost();
  return turret.NeedStarUp() ? turret.StarUpCost() : turret.GetUpCoinByLevel(turret.Level);
}

/// A coin buys the same attack in every turret, so the cheapest purchase is the best. A new turret is saved up for.
TurretPtr NextPurchase() {
  // A turret that can be unlocked wins whatever it costs, so coins are held back from the others
  // until it is paid.
  const TurretManager& manager = *GeneralManager::GetManager<TurretManager>();
  for (const TurretPtr& turret : manager.GetCanUnlockList()) {
    if (manager.CheckTurretCanUnlock(*turret)) return turret;
  }
  TurretPtr cheapest;
  for (const auto& [position, turret] : Player::Instance()->CurretPlayerBase->TurretDic) {
    // Among equal prices the first one found stays. The result is null only if the base holds no
    // turret, and ImproveTurret relies on there being one.
    if (!cheapest || NextPrice(*turret) < NextPrice(*cheapest)) cheapest = turret;
  }
  return cheapest;
}

/// The largest step that leaves enough for the other turrets: X1, X10 or MAX.
int StepFor(ZVInt price) {
  constexpr double kPricesForTen = 500;
  constexpr double kPricesForMax = 1e10;
  // The result is an index into the tab's step list. At a price of 10 it takes more than 5,000
  // coins for X10 and more than 1e11 for MAX.
  const ZVInt coins = Player::Instance()->Coin();
  if (coins > price * kPricesForMax) return 2;
  return coins > price * kPricesForTen ? 1 : 0;
}

bool Buy(const TurretPtr& turret) {
  TurretEditControl& tab = Tab<TurretEditControl>(TurretEdit);
  const auto step = tab.TurretUpLevelList.GetItem(StepFor(NextPrice(*turret)));
  // The step is tapped only when another one is selected, which spares a tap for most purchases in
  // a row.
  if (!step->BeSelectedProperty && !TapRow(*step)) return false;
  // The row is found by the turret object and not by position, so the order of the list doesn't
  // matter.
  const auto row = FindRow<TurretListItem>(tab, [&](const TurretListItem& row) { return row.Turret == turret; });
  return row && Press(*row, "OnClickUpgrade");
}

bool ImproveTurret() {
  const TurretPtr turret = NextPurchase();
  // Coins equal to the price aren't enough, because the game refuses them; hence <= here. The test
  // comes before the change of tab, so nothing is opened in vain.
  if (!IsOpen(TurretEdit) || Player::Instance()->Coin() <= NextPrice(*turret)) return false;
  return GoToTab(TurretEdit) && Buy(turret);
}

bool AdvanceBase() {
  const Player& player = *Player::Instance();
  // Chips do suffice when they equal the cost, so this compares with < where the coins above need
  // <=.
  if (!IsOpen(TurretEdit) || player.AdvancedChip() < player.CurretPlayerBase->StarUpCost) return false;
  return GoToTab(TurretEdit) && Press(Tab<TurretEditControl>(TurretEdit), "OnClickStarUP");
}

// Skills, heroes and talents. Every newcomer gets its turn in battle.

bool PressForSkill(const std::shared_ptr<JsonClass::Skill>& skill, std::string_view command) {
  // No skill means that there is nothing to do, so callers can pass on a search's result
  // unchecked.
  if (!skill || !IsOpen(SkillEdit) || !GoToTab(SkillEdit)) return false;
  const SkillEditControl& tab = Tab<SkillEditControl>(SkillEdit);
  // TagVisibleProperty is true while the talents are showing. TagChange leads back to the skills;
  // DrawTalent uses ToTalent for the opposite way.
  if (tab.TagVisibleProperty && !Press(tab, "TagChange")) return false;
  // An equipped skill also has a row of a derived class. It is passed over, so that the tap lands
  // on the card in the list.
  const auto card = FindRow<SkillEditListItem>(tab, [&](const SkillEditListItem& row) {
    return row.Skill == skill && !dynamic_cast<const EquipedSkillListItem*>(&row);
  });
  return card && TapRow(*card) && PressIn(TypeOf<SkillInfoControl>(), command);
}

bool ImproveSkills() {
  const Player& player = *Player::Instance();
  // Each search runs only if the one before led to nothing: first a skill to equip, then one to
  // change, then one to improve.
  return PressForSkill(player.FindSkillCanEquip(), "Equip") || PressForSkill(player.FindSkillCanChange(), "Equip") ||
         PressForSkill(player.FindSkillCanStarUp(), "Upgrade");
}

bool PressForHero(const std::shared_ptr<JsonClass::Hero>& hero, std::string_view command) {
  if (!hero || !IsOpen(HeroDevelopment) || !GoToTab(HeroDevelopment)) return false;
  const auto card = FindRow<HeroListItem>(Tab<HeroEditControl>(HeroDevelopment),
                                          [&](const HeroListItem& row) { return row.Hero == hero; });
  return card && Press(*card, "OnClickItem") && PressIn(TypeOf<HeroDetailControl>(), command);
}

bool ImproveHeroes() {
  const HeroManager& heroes = *GeneralManager::GetManager<HeroManager>();
  // A hero is brought in if it is unlocked, not in use, and either new or of a type that has no
  // hero in the current line-up. A known hero therefore never pushes out another of its type.
  const auto recruit = SampleFactory::HeroSampleFactory.Find([&](const JsonClass::Hero& hero) {
    return hero.IsUnlocked() && !hero.IsUsed && (hero.IsNew || !heroes.CurrentHeroDic.ValueOr(hero.HeroType()));
  });
  return PressForHero(recruit, "OnClickUse") || PressForHero(heroes.FindHeroCanStarUp(), "OnClickStarUp");
}

bool DrawTalent() {
  constexpr float kDrawSeconds = 1.5f;
  if (!ViewManager::Instance()->CheckCanUpTalent() || !GoToTab(SkillEdit)) return false;
  const SkillEditControl& tab = Tab<SkillEditControl>(SkillEdit);
  if (!tab.TagVisibleProperty && !Press(tab, "ToTalent")) return false;
  // The draw counts as done only when something comes up in the way within the limit; taking it
  // away is left to the caller's next step.
  return Press(tab, "OnClickUpgrade") && RunUntil(std::not_fn(&IsWayClear), kDrawSeconds);
}

// Collecting. `ClearWay` takes whatever else the screens offer.

bool OpenFromBattle(std::string_view command) {
  return GoToTab(Battlefield) && Press(Tab<BattlefieldControl>(Battlefield), command);
}

// The unlock is checked first, so a locked entry on the battlefield is never pressed.
bool ClaimTask(FunctionEnum function, std::string_view entry, const TypeInfo& screenClass) {
  return GuideBehaviour::CheckFunctionUnlocked(function) && OpenFromBattle(entry) && PressIn(screenClass, "OnClickGet");
}

// The flags are read from the battlefield's control before anything is opened, so with nothing to
// collect the player stays on the current tab.
bool Collect() {
  const BattlefieldControl& tab = Tab<BattlefieldControl>(Battlefield);
  return (tab.HasParaProperty && OpenFromBattle("OnClickParadropIcon")) ||
         (tab.MainTaskFinishProperty && ClaimTask(FunctionEnum::MainTask, "ToMainTask", TypeOf<MainTaskControl>())) ||
         (tab.HasMissionProperty && ClaimTask(FunctionEnum::Mission, "ToMission", TypeOf<MissionControl>()));
}

/// Diamonds go on crates.
bool BuyCrate() {
  // The same test serves twice: on the table, to visit the shop only if some crate can be paid,
  // and on the rows, to find it there. A price equal to the diamonds held is enough.
  const auto isAffordable = [](const JsonClass::Box& box) {
    return box.BoxType() == BoxType::Diamond && !box.IsRandom && box.Price <= Player::Instance()->Diamond();
  };
  if (!IsOpen(Shop) || !SampleFactory::BoxSampleFactory.Find(isAffordable) || !GoToTab(Shop)) return false;
  const auto crate = FindRow<StoreBoxItem>(Tab<StoreControl>(Shop),
                                           [&](const StoreBoxItem& row) { return isAffordable(*row.BoxData); });
  // The purchase counts once the award screen appears; a tap alone proves nothing.
  return crate && Press(*crate, "OnClickItem") && AwaitScreen(TypeOf<AwardControl>());
}

}  // namespace

bool RunErrand() {
  // The first errand that succeeds ends the chain, so at most one is done per call. One that
  // failed halfway may have left another tab open, which is why each goes to its own tab first.
  return Collect() || AdvanceBase() || ImproveTurret() || ImproveSkills() || ImproveHeroes() || DrawTalent() ||
         BuyCrate();
}

}  // namespace playtest::autoplay
