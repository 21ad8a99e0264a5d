/// The player's side of a script: resources, the level, the save, and short cuts to them.
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

/// Throws until the save has been applied, which `until` waits out.
Player& StartedPlayer() {
  const Handle<Player> player = SceneObject::FindComponent<Player>();
  if (!player || !player->InitOver()) throw Failure("expected a player, found the game still loading");
  return *player;
}

std::string Coins() {
  const ZVInt coins = StartedPlayer().Coin();
  // The same form that ParseCoins takes: a Value of 1.5 with Digits of 6 reads as 1.5e6.
  return Format("{0}e{1}", coins.Value, coins.Digits);
}

std::string Level() {
  // Called only for its Failure while the game is loading; the level itself comes from a manager,
  // which would not throw it.
  StartedPlayer();
  return ToText(GeneralManager::GetManager<PVEManager>()->PVESid);
}

std::string SaveRecord() {
  const Player& player = StartedPlayer();
  // Built afresh from the live player and turrets at each read. It carries the current time stamp,
  // so two reads can differ though nothing else changed.
  return ZV::ZVSaveData(player, *GeneralManager::GetManager<TurretManager>(), ToolKit::GetCurretTimeStamp()).ToJson();
}

int OwnedChips(const Player::ChipMap& chips, int target) {
  // A chip that is missing from the map counts as 0.
  const auto chip = chips.ValueOr(target);
  return chip ? chip->PlayerOwnCount : 0;
}

/// Of an Awards row, counted where a grant of it goes.
std::string Owned(const std::string& sid) {
  const Player& player = StartedPlayer();
  // Text that is no number is looked up as Sid 0, so it ends in the same Unusable as an unknown
  // Sid, provided no row has that Sid.
  const auto row = SampleFactory::AwardsSampleFactory.Get(Parse<int>(sid).value_or(0));
  if (!row) throw Unusable(Format("'{0}' is no Awards Sid", sid));
  // Chips are found by the row's AwardSid, not by the Sid that the script gave. Types without a
  // case of their own are left to the row's count.
  switch (row->ResourceType) {
    case AwardType::Diamond:
      return ToText(player.Diamond());
    case AwardType::TalentPoint:
      return ToText(player.TalentPoint);
    case AwardType::SkillChip:
      return ToText(OwnedChips(player.SkillChipDic, row->AwardSid));
    case AwardType::HeroChip:
      return ToText(OwnedChips(player.HeroChipDic, row->AwardSid));
    default:
      return ToText(row->PlayerOwnCount());
  }
}

/// Mantissa and exponent are read apart, as coins outgrow a double.
ZVInt ParseCoins(const std::string& text) {
  const std::vector<std::string> parts = Split(ToLower(text), 'e');
  const auto mantissa = Parse<double>(parts[0]);
  // "2.5E40" splits into 2.5 and 40, and "300" gets the exponent 0. That 0 becomes an optional
  // with a value, so the test below rejects only an exponent that does not parse. "1e2e3" is
  // rejected for its third part.
  const auto exponent = parts.size() == 1 ? 0 : Parse<int>(parts[1]);
  if (!mantissa || !exponent || parts.size() > 2) throw Unusable(Format("'{0}' is no number", text));
  return ZVInt::Normalized(*mantissa, *exponent);
}

/// Diamonds go through the server, which would otherwise take them back with its next reply.
void GiveDiamonds(Player& player, int count) {
  player.SendDiamondReason(count, DiamondChangeReason::GM);
  // Runs frames until StoreManager has no cached diamond records, for at most 30 seconds, so that
  // the script's next word comes after the exchange.
  RunUntil([] { return GeneralManager::GetManager<StoreManager>()->CacheDiamondRecords.empty(); }, 30);
}

void GiveTurretLevels(Player& player, int count) {
  player.SetCoin(ToZVInt(2), true);  // Coins must exceed a price.
  player.UpgradeTurret(*player.GetCurrentMainTurret(), count, ZVInt::One);
}

void Give(const Arguments& arguments) {
  Player& player = StartedPlayer();
  if (arguments[0] == "coins") return player.SetCoin(ParseCoins(arguments[1]), true);
  if (arguments[0] == "diamonds") return GiveDiamonds(player, arguments.Integer(1));
  if (arguments[0] == "turret-levels") return GiveTurretLevels(player, arguments.Integer(1));
  // Anything but the three names above must be the Sid of an Awards row; Integer throws Unusable
  // for other text.
  const auto award = SampleFactory::AwardsSampleFactory.Get(arguments.Integer(0));
  if (!award) throw Unusable(Format("there is no award {0}", arguments[0]));
  // An award of diamonds takes the same way through the server as `give diamonds`.
  if (award->ResourceType == AwardType::Diamond) return GiveDiamonds(player, arguments.Integer(1));
  award->GetAward(arguments.Integer(1));
}

void RaiseTurret(JsonClass::Turret& turret, int level) {
  // Never lowers a turret: asking for level 5 leaves one of level 8 at 8. The loop then adds stars
  // until the level calls for no more.
  turret.SetLevel(std::max(level, turret.Level));
  while (turret.NeedStarUp()) turret.StarUp(false);
}

/// A side turret's rank counts as that many levels.
void Fortify(const Arguments& arguments) {
  const int level = arguments.Integer(0);
  JsonClass::PlayerBase& base = *StartedPlayer().CurretPlayerBase;
  base.StarLevel = arguments.Integer(1);
  RaiseTurret(*base.MainTurret(), level);
  base.SetLevel(level);
  for (const auto& position : SampleFactory::TurretUnlockSampleFactory) {
    // Positions that open only at a higher main level stay as they are.
    if (position->MainLevel > level) continue;
    const auto turret = SampleFactory::TurretSampleFactory.Get(position->TurretSid);
    // Coins must exceed a price, so a locked turret gets twice its cost: 1000 coins for a price of
    // 500. Because the coins are set anew for each position, a script should give coins after
    // `fortify`, not before.
    StartedPlayer().SetCoin(turret->IsUnlocked() ? ZVInt::Zero : turret->UnlockCost() * 2.0, true);
    base.UnlockTurret(turret, false);
    // With level 30 and an UnLockLevel of 10 the turret is raised to 21, as its first level falls
    // on the main level that unlocks it. A result of zero or less changes no level, thanks to the
    // maximum in RaiseTurret.
    RaiseTurret(*turret, level - turret->UnLockLevel + 1);
  }
  // Sent once, after all turrets are done; the frame that follows runs before the script's next
  // word.
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
  RunFrames(1);
}

const Word kGive("give", "WHAT COUNT", &Give);
const Word kFortify("fortify", "LEVEL STARS", &Fortify);

const Name kNames[] = {
    {"coins", &Coins},
    {"diamonds", [] { return ToText(StartedPlayer().Diamond()); }},
    {"level", &Level},
    {"save", &SaveRecord},
};
// The reader gets what follows the colon: `owned:7` calls Owned with "7".
const Name kOwned("owned:", std::function(&Owned));

}  // namespace
}  // namespace playtest
