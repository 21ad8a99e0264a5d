/// The player's base and turrets.
#include "game/app/analytics/events.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/turret_manager.h"

namespace game {
namespace {

constexpr int kPlayerBaseSid = 1;
constexpr int kMainPosition = JsonClass::PlayerBase::kMainTurretPosition;

void RefreshHeroes() { GeneralManager::GetManager<HeroManager>()->RefreshHeroAtkAndLife(); }

// Does nothing while the scene has no base, or when the base has no unit for this fightable.
void PlayLevelUpEffect(const JsonClass::Fightable& fightable) {
  const auto base = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour;
  if (!base) return;
  if (const auto unit = base->GetTurretBehaviour(&fightable)) unit->PlayLevelUpEffect();
}

}  // namespace

// Answers 1 while there is no base, so StarCoefficient can be asked for before one is set.
int Player::StarLevel() {
  const auto& base = Instance()->CurretPlayerBase;
  return base ? base->StarLevel : 1;
}

// Works from the stars beyond the first: star level 1 passes 0, and star level 4 passes 3.
ZVInt Player::StarCoefficient() { return ZVInt::GetValue(StarLevel() - 1, Setting::Instance()->AdvanceCoefficient); }

void Player::SetCurPlayerBase() {
  CurretPlayerBase = SampleFactory::PlayerBaseSampleFactory.GetInstance(kPlayerBaseSid);
  Messenger::Broadcast(EGameEvent::E_RefreshBaseSkin);
}

// Sorts the table's turrets into side and main turrets. Both lists are emptied first, so a second
// call does not list a turret twice.
void Player::InitAllTurretList() {
  auto& turrets = *GeneralManager::GetManager<TurretManager>();
  turrets.AllTurretList.clear();
  turrets.AllMainTurretList.clear();
  for (const auto& turret : SampleFactory::TurretSampleFactory) {
    (turret->TurretKind == TurretKind::Turret ? turrets.AllTurretList : turrets.AllMainTurretList).push_back(turret);
  }
}

std::shared_ptr<JsonClass::Turret> Player::GetCurrentMainTurret() const {
  return CurretPlayerBase ? CurretPlayerBase->MainTurret() : nullptr;
}

// The new main turret takes over the position, star and level of the old one, so changing turrets
// costs no progress. Nothing happens without a base, without a turret, or when the turret is
// already in place.
void Player::SetCurretMainTurret(const std::shared_ptr<JsonClass::Turret>& turret) {
  const auto old = GetCurrentMainTurret();
  const auto next = turret;  // The argument may be an element of the list that changes below.
  if (!old || !next || next == old) return;
  old->Index = -1;
  old->IsEquip = false;
  next->Index = kMainPosition;
  next->IsChange = true;
  next->IsEquip = true;
  next->StarLevel = old->StarLevel;
  next->SetTurretStar(old->TurretStar());
  next->SetLevel(old->Level);
  CurretPlayerBase->TurretDic.Set(kMainPosition, next);

  auto& spares = GeneralManager::GetManager<TurretManager>()->MainTurretList;
  // The two turrets trade places: the new one leaves the spares and the old one joins them, so
  // neither is both equipped and spare.
  std::erase(spares, next);
  spares.push_back(old);
  Messenger::Broadcast(EGameEvent::E_MainTurretChange);
}

// Here upLevel is a request: GetUpgradeCountInfo answers the cost and writes the number of levels
// to add into `levels`. When the cost cannot be met, nothing changes.
bool Player::UpgradeFightable(JsonClass::Fightable& fightable, int upLevel, bool playEffectImmediatly) {
  int levels = 0;
  const ZVInt cost = fightable.GetUpgradeCountInfo(upLevel, levels);
  if (!CheckResource(cost)) return false;
  SetCoin(-cost);
  fightable.SetLevel(fightable.Level + levels);
  // The same method serves turrets, so the address tells whether it is the base that rose; only
  // then is the event sent.
  if (&fightable == CurretPlayerBase.get()) RecordEvent(LevelUpEvent(fightable.Level, false));
  if (playEffectImmediatly) PlayLevelUpEffect(fightable);
  RefreshHeroes();
  return true;
}

// Unlike in UpgradeFightable, `level` is the level to reach, and the caller has worked out the
// cost.
bool Player::UpgradeTurret(JsonClass::Turret& turret, int level, ZVInt cost) {
  if (!CheckResource(cost)) return false;
  SetCoin(-cost);
  RecordEvent(PropsLevelUpEvent(PropsType::Turret, turret.Sid, Localization::Get(turret.Name), turret.Level, level, {},
                                ToText(turret.StarLevel)));
  // The event and this report need the old level, so they come before SetLevel. Going from 5 to 8
  // reports 3.
  MissionManager::Report(MissionTargetType::TurretUpgrade, level - turret.Level);
  turret.SetLevel(level);
  MissionManager::Report(MissionTargetType::TurretReachLevel, turret.Sid, level);
  // The main turret and the base share one level, so the base must follow.
  if (turret.IsMainTurret()) Require(CurretPlayerBase, "the base").SetLevel(level);
  RefreshHeroes();
  return true;
}

// Starts from the base and moves to a turret only when that is strictly cheaper, so on a tie the
// base, or the turret found earlier, wins. The main turret is passed over, because it shares the
// base's level.
std::shared_ptr<JsonClass::Fightable> Player::GetQuickLevelUpFightable() const {
  std::shared_ptr<JsonClass::Fightable> cheapest = CurretPlayerBase;
  if (!cheapest) return nullptr;
  for (const auto& [position, turret] : CurretPlayerBase->TurretDic) {
    if (position == kMainPosition || turret->Sid == 0) continue;
    if (turret->UpCoinWithLevel < cheapest->UpCoinWithLevel) cheapest = turret;
  }
  return cheapest;
}

void Player::OnTalentLevelChange(TalentType talentType) {
  // Talent changes made before the player is set up cause no recalculation. Past this point the
  // base is used without a check.
  if (!m_InitOver) return;
  switch (talentType) {
    case TalentType::Strength:
    case TalentType::Firepower:
    case TalentType::Accuracy:
    case TalentType::Strike:
      return GeneralManager::GetManager<TurretManager>()->RefreshTurretAtk();
    case TalentType::Strong:
      return CurretPlayerBase->LevelChange();
    case TalentType::Powerful:  // Read whenever a skill's attack is worked out.
      return;
    case TalentType::Inspire:
    case TalentType::Backup:
      return RefreshHeroes();
    case TalentType::Weakness:
    case TalentType::Fragility:
    case TalentType::BossWeakness:
    case TalentType::BossFragility:
      return BattleSceneBehaviour::Instance()->RefreshAtkAndLife();
  }
  // Every talent type handled above returns, so only one without a case reaches this message.
  BrevikDebug::LogError("尚未实现的天赋类型：" + ToText(talentType));
}

}  // namespace game
