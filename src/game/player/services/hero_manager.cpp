/*
 * Runs the heroes' shared level, their stars and the choice of who fights, working directly on the
 * records in the sample table. InitHero sorts those records by type and picks up the heroes
 * already in use. Unlocking and starring up share one path: find the next star, check the price,
 * pay, then change the hero. Successful upgrades are recorded as analytics events, and a star-up
 * also reports to the missions.
 */
#include "game/player/services/hero_manager.h"

#include <algorithm>

#include "game/app/analytics/events.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/red_point_type.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

using JsonClass::Chip;
using JsonClass::Hero;
using JsonClass::Star;

const GeneralManager::Registration<HeroManager> kManager;

// Null when the hero holds no star, or holds the last one. Unlock uses this too, so a locked hero
// needs a star record whose successor is its first real star.
std::shared_ptr<Star> NextStar(const Hero& hero) {
  const auto star = hero.Star();
  return star ? star->Next() : nullptr;
}

std::shared_ptr<Chip> ChipsOf(const Hero& hero) { return Player::Instance()->HeroChipDic.ValueOr(hero.Sid); }

// Must pass before Pay is called, because Pay subtracts without looking at what is left.
bool CanPay(const Star& star, const Chip& chips) {
  const auto isOwned = [](const ExtraNeedResource& need) { return need.Item->PlayerOwnCount() >= need.Count; };
  return chips.PlayerOwnCount >= star.NeedResource && std::ranges::all_of(star.ExtraNeedResourceList(), isOwned);
}

void Pay(const Star& star, Chip& chips) {
  chips.PlayerOwnCount -= star.NeedResource;
  for (const ExtraNeedResource& need : star.ExtraNeedResourceList()) {
    need.Item->SetPlayerOwnCount(need.Item->PlayerOwnCount() - need.Count);
    RecordEvent(SimplePropsCostEvent(AwardType::Part, SimplePropsCostEvent::CostMethod::StarUpHero, need.Count));
  }
}

}  // namespace

// When several heroes of one type are marked as used, the last in the table takes the place.
void HeroManager::InitHero() {
  HeroDic.clear();
  for (const HeroPtr& hero : SampleFactory::HeroSampleFactory) {
    HeroDic.GetOrAdd(hero->HeroType()).push_back(hero);
    if (hero->IsUsed) CurrentHeroDic.Set(hero->HeroType(), hero);
  }
}

// The level is shared, so the first hero in the table speaks for all of them, here and in
// LevelIsMax.
ZVInt HeroManager::CurrentUpgradeCost() const {
  return Require(SampleFactory::HeroSampleFactory[0], "a hero").UpCoinWithLevel;
}

bool HeroManager::LevelIsMax() const { return Require(SampleFactory::HeroSampleFactory[0], "a hero").LevelIsMax(); }

bool HeroManager::Upgrade() {
  if (LevelIsMax()) {
    UIManager::Instance()->PopWarningView(TextDefine::LevelMax);
    return false;
  }
  Upgrade(Level + 1);
  RecordEvent(LevelUpEvent(Level, true));
  return true;
}

void HeroManager::Upgrade(int level) {
  Level = level;
  // Locked heroes get the level as well, which keeps the first row valid as the measure for
  // everyone.
  for (const HeroPtr& hero : SampleFactory::HeroSampleFactory) hero->SetLevel(level);
}

bool HeroManager::StarUp(Hero& hero) {
  const auto next = NextStar(hero);
  const auto chips = ChipsOf(hero);
  if (!next || !chips) return false;
  if (!CanPay(*next, *chips)) {
    UIManager::Instance()->PopWarningView("Tip_HeroStarUpMaterialIsNotEnough");
    return false;
  }
  Pay(*next, *chips);
  for (const ExtraNeedResource& need : next->ExtraNeedResourceList()) {
    MissionManager::Report(MissionTargetType::PartUseCount, need.Count);
  }
  // Recorded before the star changes, so that StarLevel is still the old level and StarLevel + 1
  // the new one.
  RecordEvent(
      PropsLevelUpEvent(PropsType::Hero, hero.Sid, Localization::Get(hero.Name), hero.StarLevel, hero.StarLevel + 1));
  hero.StarUp();
  MissionManager::Report(MissionTargetType::HeroUpgrade, 1);
  // Comes after StarUp, so the mission receives the level just reached.
  MissionManager::Report(MissionTargetType::HeroReachLevel, hero.Sid, hero.StarLevel);
  return true;
}

void HeroManager::Unlock(int sid) {
  const HeroPtr hero = SampleFactory::HeroSampleFactory.Get(sid);
  if (!hero || hero->IsUnlocked()) return;
  const auto first = NextStar(*hero);
  const auto chips = ChipsOf(*hero);
  if (!first || !chips || !CanPay(*first, *chips)) return;
  Pay(*first, *chips);
  hero->IsNew = true;
  hero->SetStar(first);
  ++hero->StarLevel;
  hero->LevelChange();
  RecordEvent(PropsGetEvent(PropsType::Hero, sid, Localization::Get(hero->Name), PropsGetMethod::ChipUnlock, 1,
                            ToText(hero->Quality)));
}

void HeroManager::Use(HeroPtr hero) {
  if (!hero || !hero->IsUnlocked() || hero->IsUsed) return;
  // GetOrAdd makes an empty place for a type that had no hero in use, so previous may be null, and
  // listeners to the broadcast receive it as such.
  const HeroPtr previous = std::exchange(CurrentHeroDic.GetOrAdd(hero->HeroType()), hero);
  if (previous) previous->IsUsed = false;
  hero->IsUsed = true;
  Messenger::Broadcast(EGameEvent::E_BattleHeroChange, previous, hero);
}

void HeroManager::RefreshHeroAtkAndLife() {
  for (const auto& [type, hero] : CurrentHeroDic) {
    hero->AtkWithLevel = hero->GetAtkByLevel(hero->Level);
    // The share of life is read before the maximum changes and is then applied to the new maximum:
    // a share of 0.5 and a new maximum of 120 give a current life of 60.
    const float share = hero->LifePercent();
    hero->LifeWithLevel = hero->GetLifeByLevel(hero->Level);
    hero->SetCurLife(hero->LifeWithLevel * share);
  }
}

HeroManager::HeroPtr HeroManager::FindHeroCanBattle() const {
  return SampleFactory::HeroSampleFactory.Find(std::mem_fn(&Hero::IsUnlocked));
}

HeroManager::HeroPtr HeroManager::FindHeroCanStarUp() const {
  return SampleFactory::HeroSampleFactory.Find(std::mem_fn(&Hero::CanStarUp));
}

bool HeroManager::CheckHaveNew() const { return std::ranges::any_of(SampleFactory::HeroSampleFactory, &Hero::IsNew); }

int HeroManager::GetUnusedPosisitonCount() const {
  int count = 0;
  for (const auto& [type, hero] : CurrentHeroDic) {
    if (!hero && !std::ranges::all_of(HeroDic.ValueOr(type), &Hero::IsUsed)) ++count;
  }
  return count;
}

// One red point shows one reason, in order of rank: a new hero, then a possible star-up, then the
// number of free places. E_HeroCanStarUp is therefore not sent while a hero is still marked as
// new.
void HeroManager::RefreshBottomRedPoint() const {
  constexpr EGameEvent kRedPoint = EGameEvent::E_HeroEditRedPoint;
  if (CheckHaveNew()) return Messenger::Broadcast(kRedPoint, RedPointTypeEnum::New, 0);
  if (CheckCanStarUp()) {
    Messenger::Broadcast(EGameEvent::E_HeroCanStarUp);
    return Messenger::Broadcast(kRedPoint, RedPointTypeEnum::Upgrade, 0);
  }
  const int free = GetUnusedPosisitonCount();
  Messenger::Broadcast(kRedPoint, free > 0 ? RedPointTypeEnum::Count : RedPointTypeEnum::None, free);
}

}  // namespace game
