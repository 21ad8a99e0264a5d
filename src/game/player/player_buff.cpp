/*
 * Creates the timed boosts and keeps their clocks. CreatePlayerBuff picks the subclass for a type,
 * fills in its times and applies the effect through Init. The effect is a share added to a total
 * on the Player, so each Init needs exactly one Destroy to take it off again. The time left is
 * worked out from TotalTime and CreateTimestamp, which must therefore change together.
 */
#include "game/player/player_buff.h"

#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/saturate.h"

namespace game {
namespace {

std::shared_ptr<PlayerBuff> MakeBuff(AdvertisingType type) {
  switch (type) {
    case AdvertisingType::AddAtkBuff:
      return std::make_shared<PlayerAddAtkBuff>();
    case AdvertisingType::AddCoinIncomeBuff:
      return std::make_shared<PlayerAddCoinIncomeBuff>();
    case AdvertisingType::AutoAttackBuff:
      return std::make_shared<PlayerAutoAttackBuff>();
    default:
      return nullptr;
  }
}

}  // namespace

std::shared_ptr<PlayerBuff> PlayerBuff::CreatePlayerBuff(game::AdvertisingType type, int time,
                                                         std::int64_t createTimeStamp) {
  const auto buff = MakeBuff(type);
  if (!buff) return nullptr;
  buff->AdvertisingType = type;
  buff->CreateTimestamp = createTimeStamp != 0 ? createTimeStamp : ToolKit::GetCurretTimeStamp();
  buff->TotalTime = buff->RemainTime = time;
  buff->Init();
  return buff;
}

void PlayerBuff::AddTotalTime(int seconds) {
  // With 600 seconds left and 1800 added, both times become 2400, counted from now. The sum is
  // held between 0 and MaxTime.
  TotalTime = RemainTime = std::clamp(SaturatedSum(RemainTime, seconds), 0, MaxTime);
  CreateTimestamp = ToolKit::GetCurretTimeStamp();
}

void PlayerBuff::RefreshRemainTime() {
  const std::int64_t elapsed = ToolKit::GetCurretTimeStamp() - CreateTimestamp;
  // A clock set back to before the stamp ends the boost; the subtraction would otherwise leave
  // more than TotalTime.
  const bool clockWentBack = elapsed < 0;
  RemainTime = clockWentBack ? 0 : Saturate(TotalTime - elapsed);
  RemainTimeString = ToolKit::GetTimeWithTwoMumbers(RemainTime);
}

void PlayerAddAtkBuff::Init() { Player::Instance()->AtkAddPercent += AtkAddPercent; }
void PlayerAddAtkBuff::Destroy() { Player::Instance()->AtkAddPercent -= AtkAddPercent; }

void PlayerAddCoinIncomeBuff::Init() { Player::Instance()->CoinIncomeAddPercent += m_CoinIncomeAddPercent; }
void PlayerAddCoinIncomeBuff::Destroy() { Player::Instance()->CoinIncomeAddPercent -= m_CoinIncomeAddPercent; }

}  // namespace game
