/// The base's life, the growth that follows from its turrets, and the opening of its positions.
#include "game/config/combat/player_base.h"

#include "game/app/analytics/events.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/combat/shared_rules.h"
#include "game/config/records.h"
#include "game/config/talent_buff.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game::JsonClass {
namespace {

/// False, after telling the player why, when the position is still closed or the coins fall short.
bool BuyPosition(const Turret& turret, const TurretUnlock& unlock) {
  // The position's conditions come before the coins, so a closed position never costs anything and
  // shows its own warning even to a player who is also short of coins.
  if (!GeneralManager::GetManager<TurretManager>()->CheckTurretCanUnlock(turret)) {
    // A row with a `MainLevel` names that level in the warning; a row where it is 0 names its
    // `BaseLevel` instead.
    UIManager::Instance()->PopLocalizedWarning(
        unlock.MainLevel != 0 ? Localization::Format("Tip_UnlockTurret", unlock.MainLevel)
                              : Localization::Format("Tip_UnlockTurretPosition", unlock.BaseLevel));
    return false;
  }
  const ZVInt cost = turret.UnlockCost();
  if (!Player::Instance()->CheckResource(cost, AwardType::Coin, true)) return false;
  // The price goes in negated, as a change to the coins rather than a new total. Nothing after
  // this step can fail, so a paid position is always followed by the unlocking in `UnlockTurret`.
  Player::Instance()->SetCoin(-cost, false);
  // Sent before `UnlockTurret` marks and places the turret, and not at all for an `isGm` unlock,
  // which skips this function.
  Messenger::Broadcast(EGameEvent::E_TurretUnlock);
  return true;
}

// Opening a turret is written as star level 0, here and in `UnlockMainTurret`; the guards and
// counts in this class ask `IsUnlocked` rather than compare the star themselves.
void MarkUnlocked(Turret& turret) {
  turret.StarLevel = 0;
  turret.IsChange = true;
}

void RecordUnlock(const Turret& turret, PropsGetMethod method) {
  RecordEvent(PropsGetEvent(PropsType::Turret, turret.Sid, Localization::Get(turret.Name), method, 1));
}

}  // namespace

void PlayerBase::Describe(engine::Type<PlayerBase>& type) {
  type.Base<Fightable>();
  type.Field("UnlockFort", &PlayerBase::UnlockFort);
  type.Field("StarLevel", &PlayerBase::StarLevel);
  type.Field("Turrets", &PlayerBase::Turrets);
  type.Field("StarUpCost", &PlayerBase::StarUpCost);
}

void PlayerBase::Init() {
  HPPrefab = "PlayerBaseBlood";
  Fightable::Init();
}

// The map holds shared pointers, so a copy that kept it would act on the same turret objects as
// its source. A cloned base therefore starts without turrets and has to be filled again.
void PlayerBase::OnCloned() {
  Fightable::OnCloned();
  TurretDic.clear();
}

// The messages follow the base class's call so that listeners find the new level in place. Both go
// out for `init` too.
void PlayerBase::SetLevel(int level, bool init) {
  Fightable::SetLevel(level, init);
  Messenger::Broadcast(EGameEvent::E_PlayerLevelUp);
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
}

void PlayerBase::LevelChange(bool init) {
  // Read before anything changes the maximum, because the share of life left has to survive the
  // new level. With 500 of 1000 the share is 0.5, and a new maximum of 1200 leaves the base at
  // 600.
  const float lifeShare = LifePercent();
  Fightable::LevelChange(init);
  RefreshUnLockFortCount();
  // The stage of advancement goes in, not the level; `GetCommon` reads `Level` by itself.
  LifeWithLevel = GetLifeByLevel(StarLevel);
  SetCurLife(LifeWithLevel * lifeShare);
}

// The map is keyed by position, so finding a Sid means walking over the placed turrets. A turret
// that is unlocked but not placed is not found.
std::shared_ptr<Turret> PlayerBase::GetTurretBySid(int sid) const {
  for (const auto& [position, turret] : TurretDic) {
    if (turret->Sid == sid) return turret;
  }
  return nullptr;
}

// The star belongs to whichever turret stands at the main position, so the base's life bonus
// changes when another turret is placed there.
std::shared_ptr<Star> PlayerBase::TurretStar() const {
  const auto turret = MainTurret();
  return turret ? turret->TurretStar() : nullptr;
}

std::shared_ptr<Star> PlayerBase::GetTurretStarByStarLevel(int starLevel) const {
  const auto turret = MainTurret();
  return turret ? turret->GetTurretStarByStarLevel(starLevel) : nullptr;
}

std::shared_ptr<TurretUnlock> PlayerBase::CurTurretUnlock() const {
  if (!m_CurTurretUnlock) {
    m_CurTurretUnlock = SampleFactory::TurretUnlockSampleFactory.Find(
        [this](const TurretUnlock& unlock) { return !unlock.IsUnlocked && unlock.Sid >= Level; });
  }
  return m_CurTurretUnlock;
}

// Growth.

ZVInt PlayerBase::GetCommon(float coefficient, int starLevel) const {
  constexpr double kMainTurretWeight = 0.2;
  constexpr double kSideTurretsWeight = 0.8;
  const ZVInt main = kMainTurretWeight * ZVInt::GetValue(Level - 1, coefficient);
  // The side turrets count twice over, by how many there are and by how far they have grown. With
  // half of the side positions filled their weight is 0.8 * 0.5 = 0.4; with none filled this part
  // is 0 and only the main turret's fifth remains.
  const ZVInt sides = kSideTurretsWeight * GetUnlockTurretPercent() * ZVInt::GetValue(GetTurretsLevel(), coefficient);
  // The stage multiplies both parts together. A base at stage 3 asked with `starLevel` 0 uses 3,
  // and asked with 4 it shows what the next stage would give.
  return GetStarCoefficient(starLevel != 0 ? starLevel : StarLevel) * (main + sides);
}

ZVInt PlayerBase::GetStarCoefficient(int starLevel) const {
  return ZVInt::GetValue(starLevel - 1, Setting::Instance()->AdvanceCoefficient);
}

float PlayerBase::GetUnlockTurretPercent() const {
  // One is taken off on both sides for the main turret, so position 0 must be filled and
  // `MaxTurretCount` must be above 1. Five placed turrets and a maximum of 9 give 4 / 8 = 0.5. The
  // cast keeps this from being an integer division.
  return static_cast<float>(std::ssize(TurretDic) - 1) / (Player::Instance()->MaxTurretCount - 1);
}

float PlayerBase::GetTurretsLevel() const {
  // Without a side turret there is nothing to average, and the division below would have a divisor
  // of 0.
  if (TurretDic.size() < 2) return 0;
  int sum = 0;
  for (const auto& [position, turret] : TurretDic) {
    if (position != kMainTurretPosition) sum += turret->Level + turret->UnLockLevel;
  }
  // The size less one is the number of side turrets as long as the main position is filled. Side
  // turrets with level 10 and rank 2, and level 20 and rank 3, give 35 / 2 = 17.5.
  return static_cast<float>(sum) / (TurretDic.size() - 1);
}

ZVInt PlayerBase::GetLifeWithoutAdd(int level) const {
  return Life * GetCommon(Setting::Instance()->BaseLifeCoefficient, level);
}

ZVInt PlayerBase::GetLifeByLevel(int level) const {
  ZVInt life = GetLifeWithoutAdd(level);
  // The star adds a share to the life, so a `Life` of 0.2 multiplies by 1.2. It counts only once
  // it is unlocked.
  if (const auto star = TurretStar(); star && star->IsUnlocked()) life *= 1 + star->Life;
  return life * TalentBuff::GetTalentAddition(TalentType::Strong);
}

// Unlike `GetLifeByLevel`, this neither asks whether the star is unlocked nor applies the talent,
// so it can be called for a star that has not been reached. A missing star leaves the life as it
// is.
ZVInt PlayerBase::GetLifeByStarLevel(int starLevel) const {
  const auto star = GetTurretStarByStarLevel(starLevel);
  return GetLifeWithoutAdd(Level) * (star ? 1 + star->Life : 1);
}

// Level 1 is zero levels of growth, hence the subtraction.
ZVInt PlayerBase::GetUpCoinByLevel(int level) const { return UpCoin * CostGrowth(level - 1); }

// Positions.

void PlayerBase::Place(const std::shared_ptr<Turret>& turret, int position) {
  turret->Index = position;
  TurretDic.Set(position, turret);
}

void PlayerBase::UnlockTurret(const std::shared_ptr<Turret>& turret, bool isGm) {
  // The check for an unlocked turret keeps a second call from charging, recording and reporting
  // the same turret again.
  if (!turret || turret->IsUnlocked()) return;
  const auto unlock = SampleFactory::TurretUnlockSampleFactory.Get(turret->UnlockIndex);
  // A turret without an unlock row skips the purchase, and below it also skips the placing: it is
  // unlocked but gets no position.
  if (unlock && !isGm && !BuyPosition(*turret, *unlock)) return;

  // Has to come before `RefreshUnLockFortCount`, which counts turrets by their unlocked state and
  // would otherwise miss this one.
  MarkUnlocked(*turret);
  // The turret goes onto the player's current base, looked up anew, and `CurrentBase` throws when
  // there is none.
  if (unlock) CurrentBase().Place(turret, unlock->Position);
  RecordUnlock(*turret, PropsGetMethod::BaseUpgrade);
  MissionManager::Report(MissionTargetType::UnlockTurret, turret->Sid, 1);
  RefreshUnLockFortCount();
  GeneralManager::GetManager<HeroManager>()->RefreshHeroAtkAndLife();
  if (!isGm) Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
  Messenger::Broadcast(EGameEvent::E_FightPowerChange);
}

// Adds a variant to the list of owned main turrets without placing it, so the turret at position 0
// stays. The guard also keeps a variant from entering `MainTurretList` twice.
void PlayerBase::UnlockMainTurret(const std::shared_ptr<Turret>& turret) {
  if (!turret || turret->IsUnlocked()) return;
  turret->StarLevel = 0;
  // The variant takes over the star of the main turret in place, or null when position 0 is empty.
  turret->SetTurretStar(TurretStar());
  GeneralManager::GetManager<TurretManager>()->MainTurretList.push_back(turret);
  RecordUnlock(*turret, PropsGetMethod::MainTurretAdvance);
}

void PlayerBase::CkeckUnlockMainTurret(const std::shared_ptr<Turret>& turret) {
  const auto main = MainTurret();
  if (!turret || !main) return;
  // An `UnLockStarLevel` of 0 or less means that stars do not open this variant. With 3, a main
  // turret at star 2 changes nothing and one at star 3 opens it.
  if (turret->UnLockStarLevel > 0 && main->StarLevel >= turret->UnLockStarLevel) UnlockMainTurret(turret);
}

// Counts the unlock rows whose turret is unlocked and adds 1 for the main turret, so three opened
// side turrets give 4. It looks at the turret itself, not at the row's `IsUnlocked`, and a row
// that names no existing turret is not counted.
int PlayerBase::GetUnLockFortCountByLevel(int /*level*/) const {
  const auto isOpen = [](const auto& unlock) {
    const auto turret = SampleFactory::TurretSampleFactory.Get(unlock->TurretSid);
    return turret && turret->IsUnlocked();
  };
  return 1 + static_cast<int>(std::ranges::count_if(SampleFactory::TurretUnlockSampleFactory, isOpen));
}

void PlayerBase::InitTestPlayerTurrets() {
  // Inside a battle scene the scene's own list replaces the one from the table.
  if (const auto battle = BattleSceneBehaviour::Instance()) Turrets = battle->Turrets;
  const std::vector<int> sids = ToolKit::SplitStringToIntArray(Turrets);
  // The count must have been refreshed before this, as `LevelChange` does; at its initial 0 no
  // turret is placed. With every turret still locked it is 1, so only the first Sid of the list is
  // used.
  for (int i = 0; i < std::ssize(sids) && i < UnLockFortCountWithLevel; ++i) {
    // The row itself, not a copy: the turret tab and the stars look at the row.
    const auto turret = SampleFactory::TurretSampleFactory.Get(sids[i]);
    if (!turret) {
      Log::Info("can not find the turret with sid {0}", sids[i]);
      continue;
    }
    MarkUnlocked(*turret);
    // Position 0 is kept for the main turret, so the first Sid goes to position 1. The position
    // follows the place in the list, and a Sid that was skipped leaves a gap.
    Place(turret, i + 1);
    // The unlock row is taken by its place in the table, not by the turret's Sid, so the rows have
    // to be in the order of the positions.
    if (const auto unlock = SampleFactory::TurretUnlockSampleFactory[i]) unlock->IsUnlocked = true;
  }
  // The loop has unlocked turrets since the count was last taken.
  RefreshUnLockFortCount();

  const auto& mainTurrets = GeneralManager::GetManager<TurretManager>()->AllMainTurretList;
  if (mainTurrets.empty()) return;
  MarkUnlocked(*mainTurrets.front());
  Place(mainTurrets.front(), kMainTurretPosition);
}

}  // namespace game::JsonClass
