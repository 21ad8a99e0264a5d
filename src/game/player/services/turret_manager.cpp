/*
 * Decides which turret the player may open next and keeps turret attack values current. Positions
 * form a chain through LastSid, which GetCanUnlockList checks, while CheckTurretCanUnlock applies
 * the level thresholds. An unlocked star goes into all four turret halos, after which the stored
 * attack of turrets and the figures of heroes are worked out again.
 */
#include "game/player/services/turret_manager.h"

#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"

namespace game {
namespace {

const GeneralManager::Registration<TurretManager> kManager;

constexpr int kPositionCount = 19;

/// A threshold of 0 is never reached.
bool Reaches(int level, int threshold) { return threshold > 0 && level >= threshold; }

bool IsOpened(const JsonClass::TurretUnlock& position) {
  // A position whose turret is not in the table counts as closed, and so holds back the one after
  // it.
  const auto turret = SampleFactory::TurretSampleFactory.Get(position.TurretSid);
  return turret && turret->IsUnlocked();
}

void RefreshAtk(JsonClass::Turret& turret) { turret.AtkWithLevel = turret.GetAtkByLevel(turret.Level); }

}  // namespace

void TurretManager::Initialize() {
  for (int position = 0; position < kPositionCount; ++position) TurretPositionMap.Set(position, position);
}

bool TurretManager::CheckTurretCanUnlock(const JsonClass::Turret& turret) const {
  const auto position = SampleFactory::TurretUnlockSampleFactory.Get(turret.UnlockIndex);
  if (!position) return false;
  const auto main = Player::Instance()->GetCurrentMainTurret();
  // Either level is enough. With BaseLevel 5 and MainLevel 0, star level 5 opens the position and
  // the main turret's level never does.
  return Reaches(Player::StarLevel(), position->BaseLevel) || (main && Reaches(main->Level, position->MainLevel));
}

TurretManager::TurretList TurretManager::GetCanUnlockList() const {
  auto& positions = SampleFactory::TurretUnlockSampleFactory;
  for (const auto& position : positions) {
    const auto previous = positions.Get(position->LastSid);
    // A LastSid without a row marks the start of the chain.
    if ((previous && !IsOpened(*previous)) || IsOpened(*position)) continue;
    if (const auto turret = SampleFactory::TurretSampleFactory.Get(position->TurretSid)) return {turret};
  }
  return {};
}

void TurretManager::RefreshHalo(const std::shared_ptr<JsonClass::Star>& star) {
  if (!star || !star->IsUnlocked()) return;
  using enum HaloTypeEnum;
  for (const HaloTypeEnum type : {TurretBullet, TurretLaser, TurretMissile, TurretMain}) {
    if (!HaloDic.Contains(type)) HaloDic.Add(type, std::make_shared<Halo>(type));
    HaloDic.At(type)->ReplaceStar(star);
  }
  // Comes after the loop, so that all four halos already hold the star.
  RefreshTurretAtk();
  GeneralManager::GetManager<HeroManager>()->RefreshHeroAtkAndLife();
}

void TurretManager::RefreshTurretAtk() {
  if (const auto& base = Player::Instance()->CurretPlayerBase) {
    for (const auto& [position, turret] : base->TurretDic) RefreshAtk(*turret);
  }
  for (const auto& turret : AllMainTurretList) RefreshAtk(*turret);
}

}  // namespace game
