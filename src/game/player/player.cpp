/// The player's resources, and the granting of awards.
#include "game/player/player.h"

#include "game/app/analytics/events.h"
#include "game/app/game_component.h"
#include "game/app/online/login_manager.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/awards/award_base.h"
#include "game/player/awards/award_manager.h"
#include "game/player/saturate.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<Player> kTypes;

// Sets the field before broadcasting, so a listener that reads it back gets the new value. An
// equal value is not announced.
template <class T>
void AssignAndAnnounce(T& field, T value, EGameEvent change) {
  if (field == value) return;
  field = value;
  Messenger::Broadcast(change);
}

std::string PriceLabel(ZVInt amount, bool isAffordable) {
  const std::string text = ToolKit::ConvertToK(amount);
  return isAffordable ? text : "<color=#FF0000>" + text + "</color>";
}

// Most reasons leave the local total alone and only report the change, with the sid of the level,
// paradrop or sign-in day that earned it. ActivityExchange is the one that adds to the local total
// here. Analytics are recorded for every reason.
void GrantDiamonds(Player& player, int count, DiamondChangeReason reason) {
  switch (reason) {
    case DiamondChangeReason::Level:
    case DiamondChangeReason::Extra:
      player.SendDiamondReason(count, reason, GeneralManager::GetManager<PVEManager>()->PVESid);
      break;
    case DiamondChangeReason::Paradrop:
      player.SendDiamondReason(count, reason, ParadropSingleton::Instance()->CurParadropSid);
      break;
    case DiamondChangeReason::SignIn:
      player.SendDiamondReason(count, reason, player.SignSid);
      break;
    case DiamondChangeReason::CoinAD:
    case DiamondChangeReason::DoubleAtk:
    case DiamondChangeReason::AutoAtk:
      player.SendDiamondReason(count, reason);
      break;
    case DiamondChangeReason::ActivityExchange:
      player.SetDiamond(count);
      break;
    default:  // The server books these from the request that earned them.
      break;
  }
  AwardManager::Instance()->DiamondGetEvent(count, reason);
}

}  // namespace

void Player::Describe(Type<Player>& type) {
  type.Field("FirstEnter", &Player::FirstEnter);
  type.Field("MaxTurretCount", &Player::MaxTurretCount);
  type.Field("TalentPoint", &Player::TalentPoint);
}

void Player::AssignCoin(ZVInt total) { AssignAndAnnounce(m_Coin, total, EGameEvent::E_PlayerCoinChange); }

void Player::SetCoin(ZVInt changeValue, bool offline) {
  const bool isGain = changeValue > ZVInt::Zero;
  // With a factor of 2 a gain of 100 becomes 200, and the 200 is what gets added, booked and
  // broadcast. Costs are never scaled.
  if (isGain && !offline && CoinIncomeAddPercent > 1) changeValue *= CoinIncomeAddPercent;
  // A cost arrives as a negative change, so m_CoinCostValue gathers negative amounts.
  AssignCoin(m_Coin + changeValue);
  (isGain ? m_CoinAddValue : m_CoinCostValue) += changeValue;
  if (isGain) Messenger::Broadcast(EGameEvent::E_PlayerCoinChangeAdd, changeValue);
}

void Player::AssignCoinAddSpeed(ZVInt speed) {
  AssignAndAnnounce(m_CoinAddSpeed, speed, EGameEvent::E_PlayerCoinAddSpeedChange);
}

void Player::CalculateCoinAndExpAddSpeed() {
  const auto& frontier = GeneralManager::GetManager<PVEManager>()->CurrentPVE;
  // Leaves the old speed in place until there is a base, a frontier level and a timed level.
  // LastLevelTime must be above 0, as it divides below.
  if (!CurretPlayerBase || !frontier || LastLevelTime <= 0) return;
  const auto lastWon = SampleFactory::PVESampleFactory.Get(frontier->LastSid);
  // No level lies behind the frontier, so there is nothing to earn from yet.
  if (!lastWon) return AssignCoinAddSpeed(ZVInt::Zero);
  const ZVInt growth = ZVInt::GetValue(lastWon->Level - 1, Setting::Instance()->MonsterCoinDropCoefficient);
  // A level that pays 100 coins, with a growth of 2 and a time of 50 seconds, yields 4 coins per
  // second.
  AssignCoinAddSpeed(lastWon->AwardCoin * growth / LastLevelTime);
}

void Player::AssignDiamond(int total) { AssignAndAnnounce(m_Diamond, total, EGameEvent::E_PlayerDiamondChange); }

void Player::SetDiamond(int changeValue) { AssignDiamond(SaturatedSum(m_Diamond, changeValue)); }

// Takes the price as a positive number: 30 lowers the local total by 30 at once and reports -30.
// Nothing here refuses a price above the total, so call CheckResource first.
void Player::CostDiamond(int changeValue, DiamondChangeReason reason) {
  SetDiamond(Negated(changeValue));
  SendDiamondReason(Negated(changeValue), reason);
}

void Player::SendDiamondReason(int changeValue, DiamondChangeReason reason, int sid) {
  // A change of nothing is neither counted for missions nor sent.
  if (changeValue == 0) return;
  if (changeValue < 0) MissionManager::Report(MissionTargetType::DiamondUseCount, Negated(changeValue));
  GeneralManager::GetManager<StoreManager>()->SendDiamondChange(changeValue, reason, sid);
}

void Player::SetTotalDiamond(int totalValue) {
  AssignDiamond(totalValue);
  // AssignDiamond is silent when the total is unchanged, so this tells listeners of every server
  // total. A changed one is therefore announced twice.
  Messenger::Broadcast(EGameEvent::E_PlayerDiamondChange);
}

bool Player::SetTalentPoint(int changeValue) {
  if (changeValue < 0) MissionManager::Report(MissionTargetType::TalentPointUseCount, Negated(changeValue));
  const int total = SaturatedSum(TalentPoint, changeValue);
  if (total < 0) return false;
  TalentPoint = total;
  Messenger::Broadcast(EGameEvent::E_TalentPointReach, total);
  RecordEvent(
      SimplePropsCostEvent(AwardType::TalentPoint, SimplePropsCostEvent::CostMethod::UpgradeTalent, changeValue));
  return true;
}

bool Player::SetAdvancedChip(int changeValue) {
  const int total = SaturatedSum(AdvancedChip(), changeValue);
  if (total < 0) return false;
  AssignAdvancedChip(total);
  Messenger::Broadcast(EGameEvent::E_PlayerAdChipChange);
  return true;
}

// Advanced chips have no member of their own. Their count lives in the Awards row named by
// CommonDefine::AdChip, and without that row it reads 0 and a write is dropped.
int Player::AdvancedChip() const {
  const auto row = SampleFactory::AwardsSampleFactory.Get(CommonDefine::AdChip);
  return row ? row->PlayerOwnCount() : 0;
}

void Player::AssignAdvancedChip(int total) {
  if (const auto row = SampleFactory::AwardsSampleFactory.Get(CommonDefine::AdChip)) row->SetPlayerOwnCount(total);
}

bool Player::CheckResource(ZVInt need, AwardType type, bool showWarning) const {
  // This overload answers for coins alone. Another type gets false without a warning, whatever the
  // player owns.
  if (type != AwardType::Coin) return false;
  if (m_Coin > need) return true;
  if (showWarning) UIManager::Instance()->PopWarningView("Tip_CoinNotEnough");
  return false;
}

bool Player::CheckResource(float need, AwardType type, bool showWarning) const {
  // The counterpart for diamonds, which likewise turns down other types without a warning.
  if (type != AwardType::Diamond) return false;
  if (need <= static_cast<float>(m_Diamond)) return true;
  if (showWarning) UIManager::Instance()->PopWarningView("Tip_DiamondNotEnough");
  return false;
}

std::string Player::GetCoinText(ZVInt need) const {
  return PriceLabel(m_Coin, CheckResource(need, AwardType::Coin, false));
}

std::string Player::GetNeedText(ZVInt need) const {
  return PriceLabel(need, CheckResource(need, AwardType::Coin, false));
}

void Player::AwardAdd(int sid, int count, DiamondChangeReason reason) {
  const auto award = SampleFactory::AwardsSampleFactory.Get(sid);
  // An unknown sid grants nothing and logs nothing.
  if (!award) return;
  switch (award->ResourceType) {
    case AwardType::Coin:
      // A count of 60 at 50 coins per second gives 3000, and the income boost then applies on top,
      // since this is not marked offline.
      SetCoin(count * m_CoinAddSpeed);
      break;
    case AwardType::Diamond:
      GrantDiamonds(*this, count, reason);
      break;
    case AwardType::SkillChip:
    case AwardType::HeroChip:
      // AwardSid leads from the award to its chip row; an award without one is skipped.
      if (const auto chip = SampleFactory::ChipSampleFactory.Get(award->AwardSid)) ChipAdd(*chip, count);
      break;
    case AwardType::TalentPoint:
      SetTalentPoint(count);
      break;
    case AwardType::Mainturret:
      // Unlike the other cases, this one needs CurretPlayerBase to be set already.
      Require(CurretPlayerBase, "the base").UnlockMainTurret(SampleFactory::TurretSampleFactory.Get(award->AwardSid));
      break;
    case AwardType::BaseSkin:
      BaseSkinManager::Instance()->UnlockSkin(award->AwardSid);
      break;
    case AwardType::AdvancedChip:
      SetAdvancedChip(count);
      break;
    default:
      // Types without a case of their own are simply counted on their own Awards row.
      award->SetPlayerOwnCount(SaturatedSum(award->PlayerOwnCount(), count));
  }
}

void Player::GetAward(const std::vector<AwardBase>& award, DiamondChangeReason reason) {
  for (const AwardBase& item : award) AwardAdd(item.Sid, item.Count, reason);
  // Saves once, after the whole list, rather than after each item.
  SavePlayerData(false);
}

bool Player::IsVisitor() const {
  return GameComponent::Instance()->CurUserBind == static_cast<int>(BindPlatform::None);
}

void Player::SetUserID(const std::string& openid, bool login) {
  // The id is stored before the login starts, so that the login can already read the new one.
  UserID = openid;
  if (login) GeneralManager::GetManager<LoginManager>()->Login();
}

}  // namespace game
