/// The economy's enumerations. Saves and the server hold these values, so none may change.
#pragma once

namespace game {

/// What an advert is watched for. The three boosts are also keyed by it.
enum class AdvertisingType {
  None = -1,
  AddAtkBuff,
  AddCoinIncomeBuff,
  DoubleOfflineReward,
  AutoAttackBuff,
  ExtraAward,
  Box,
  Paradrop,
  RefreshGoods,
  MainTask,
};

enum class DiamondChangeReason {
  GM,
  Level,
  Store,
  AD,
  Extra,
  Paradrop,
  Talent,
  SignIn,
  Reissue,
  ActivityMonster,
  Gift,
  ActivityExchange,
  Mail,
  CoinAD,
  DoubleAtk,
  AutoAtk,
  Mission,
  Common = 100,
};

/// Where the cards of a box come from. A level's award leaves it at `Paradrop`.
enum class AwardSource { Paradrop, Shop, SignIn, PVE, Activity };

}  // namespace game
