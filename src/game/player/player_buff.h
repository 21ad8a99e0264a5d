/// The timed boosts that adverts pay for. They follow the wall clock, so they run out while the game is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/player/player_enums.h"

namespace game {

class PlayerBuff {
 public:
  /// The most seconds that a boost can hold, and the most that the advert screen fills the automatic attack to.
  static inline int MaxTime = 9000;
  static inline int AutoMaxTime = 3600;

  game::AdvertisingType AdvertisingType = game::AdvertisingType::None;
  /// The local stamp, in seconds, from which `TotalTime` runs.
  std::int64_t CreateTimestamp = 0;
  int TotalTime = 0;
  int RemainTime = 0;
  std::string RemainTimeString;

  /// Applies the boost at once. A stamp of 0 means now. Null for a type that is no boost.
  static std::shared_ptr<PlayerBuff> CreatePlayerBuff(game::AdvertisingType type, int time,
                                                      std::int64_t createTimeStamp = 0);
  virtual ~PlayerBuff() = default;

  /// These apply and remove the effect.
  virtual void Init() {}
  virtual void Destroy() {}

  /// Restarts the clock with what was left, plus `seconds`.
  void AddTotalTime(int seconds);
  void RefreshRemainTime();
};

class PlayerAddAtkBuff : public PlayerBuff {
 public:
  float AtkAddPercent = 1;

  void Init() override;
  void Destroy() override;
};

class PlayerAddCoinIncomeBuff : public PlayerBuff {
 public:
  void Init() override;
  void Destroy() override;

 private:
  float m_CoinIncomeAddPercent = 1;
};

/// Has no effect of its own: the main turret, the skills and the box pop-up look for it.
class PlayerAutoAttackBuff : public PlayerBuff {};

}  // namespace game
