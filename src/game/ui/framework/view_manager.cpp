/*
 * Feeds waiting pop-ups to UIManager one at a time: CanPop is the slot, Show takes it, and
 * ReleasePop gives it back with a broadcast that runs Show again. Fight power is kept as a
 * baseline that later totals are compared with. GoToView sorts a request into a tab switch, a
 * locked notice or an ordinary opening. The remaining methods answer whether a talent can be
 * raised and whether previewed content is still locked.
 */
#include "game/ui/framework/view_manager.h"

#include <algorithm>

#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/power_up.h"
#include "game/ui/screens/home/tasks/function_preview.h"

namespace game {
namespace {

const Registered<ViewManager> kTypes;

// Matches on the type's name as text, so a type whose name is not in the table has no tab, and
// GoToView opens it as a screen.
std::optional<BottomButtonType> TabOf(const TypeInfo& type) {
  static const std::map<std::string, BottomButtonType> kTabs = {
      {"BattlefieldControl", BottomButtonType::Battlefield},  {"TurretEditControl", BottomButtonType::TurretEdit},
      {"SkillEditControl", BottomButtonType::SkillEdit},      {"StoreControl", BottomButtonType::Shop},
      {"HeroEditControl", BottomButtonType::HeroDevelopment}, {"TalentControl", BottomButtonType::Talent},
  };
  const auto tab = kTabs.find(type.Name());
  return tab == kTabs.end() ? std::nullopt : std::optional(tab->second);
}

// One locked entry with this Sid is enough for true. A Sid found in no list gives false, the same
// as an unlocked hero.
bool IsHeroLocked(int sid) {
  for (const auto& [type, heroes] : GeneralManager::GetManager<HeroManager>()->HeroDic) {
    if (std::ranges::any_of(heroes, [&](const auto& hero) { return hero->Sid == sid && !hero->IsUnlocked(); }))
      return true;
  }
  return false;
}

}  // namespace

void ViewManager::Init() {
  Messenger::AddListener(EGameEvent::E_CanPop, this, &ViewManager::Show);
  Messenger::AddListener(EGameEvent::E_FightPowerChange, this, &ViewManager::FightPowerChange);
  // Sets the baseline before any change message is handled, so that the power the player already
  // has is not announced as a rise.
  RefreshFightPower();
}

void ViewManager::ReleasePop() {
  // The slot must be free before the broadcast, because Show is a listener and returns at once
  // while CanPop is false.
  CanPop = true;
  Messenger::Broadcast(EGameEvent::E_CanPop);
}

void ViewManager::Show() {
  // One whose own type is still up stays first in line: that screen's closing calls again.
  if (!CanPop || Views.empty() || UIManager::Instance()->IsOpening(Views.front().Type)) return;
  // The slot is taken and the entry removed before Enter, so a call to Show during the opening
  // cannot open the same entry twice.
  CanPop = false;
  const WaitingView next = std::move(Views.front());
  Views.pop_front();
  UIManager::Instance()->Enter(next.Type, next.Parameter);
}

void ViewManager::FightPowerChange() {
  const ZVInt total = ToolKit::GetTotalFightPower();
  // A fall leaves the baseline alone. From 1000, a total of 1200 toasts 200 and becomes the
  // baseline; a drop to 900 and a return to 1200 then stay silent.
  if (!(total > CurFightPower)) return;
  UIManager::Instance()->Enter<PowerUpControl>(std::make_shared<PowerUpShowParameter>(total - CurFightPower));
  RefreshFightPower();
}

void ViewManager::RefreshFightPower() { CurFightPower = ToolKit::GetTotalFightPower(); }

void ViewManager::GoToView(const TypeInfo* type, ShowParameter parameter) {
  const std::optional<BottomButtonType> tab = TabOf(Require(type, "the screen's type"));
  if (!tab) {
    UIManager::Instance()->Enter(type, std::move(parameter));
  } else if (tab == BottomButtonType::Talent && !GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::TalentEdit)) {
    UIManager::Instance()->PopLocalizedWarning(GuideBehaviour::GetFunctionUnlockedText(FunctionEnum::TalentEdit));
  } else {
    // Only the tab is sent; the parameter is not passed on in this branch.
    Messenger::Broadcast(EGameEvent::E_EnterView, *tab);
  }
}

bool ViewManager::CheckCanUpTalent() const {
  if (UIManager::Instance()->TalentLock) return false;
  const Player& player = *Player::Instance();
  // TalentUpNum indexes the price list, so it is checked against the size before the lookup. With
  // 10 entries, 9 is still looked up, while 10 counts as a cost of 0.
  const bool isPriced = player.TalentUpNum < std::ssize(SampleFactory::TalentCountSampleFactory.SampleList);
  const int cost = isPriced ? GeneralManager::GetManager<CommonManager>()->GetTalentCountCost(player.TalentUpNum) : 0;
  return player.TalentPoint >= cost;
}

bool ViewManager::CanPreviewNextUnLocked(const JsonClass::FunctionPreview& function) {
  switch (static_cast<PreviewType>(function.Type)) {
    case PreviewType::Hero:
      return IsHeroLocked(function.TargetSid);
    case PreviewType::Skill:
      // Each level of a skill has its own Sid, so the search covers a range: a target of 1000
      // gives the bounds 1000 and 1090.
      return !FindOwnedSkill(function.TargetSid, function.TargetSid + SkilMaxLevel);
    case PreviewType::Turret:
      return IsTurretToCome(function);
    default:
      // Covers functions, boxes and unlisted types by level: with a Judge of 5, the entry is to
      // come at level 4 and no longer at level 5.
      return Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the current level").Level < function.Judge;
  }
}

bool ViewManager::IsTurretToCome(const JsonClass::FunctionPreview& function) {
  const auto turrets = GeneralManager::GetManager<TurretManager>();
  for (const auto& turret : turrets->AllMainTurretList) {
    // The maximum lives in a member and never falls here, so levels seen in earlier calls count
    // too. A main turret that passes the test does not end the search.
    MainTurretLevel = std::max(MainTurretLevel, turret->Level);
    if (turret->Sid == function.TargetSid && !(turret->IsUnlocked() && MainTurretLevel >= function.Judge)) return true;
  }
  for (const auto& turret : turrets->AllTurretList) {
    if (turret->Sid == function.TargetSid) return !turrets->CheckTurretCanUnlock(*turret);
  }
  return false;
}

}  // namespace game
