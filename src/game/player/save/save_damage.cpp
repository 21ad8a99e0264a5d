/*
 * Brings the numbers of a loaded save into range, keeps the text of damaged saves, and finds the
 * copy to fall back on. Limiting edits the save in place and reports whether anything moved.
 * Noting damage and fetching the other copy both compare the stored local text with the login
 * manager's cached save, so the choice of save must come first.
 */
#include "game/player/save/save_damage.h"

#include <algorithm>

#include "game/app/online/login_manager.h"
#include "game/config/record_enums.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/save/zv_save_data.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

// Bounds counts and owed seconds as well as levels; as seconds it is about 115 days.
constexpr int kHighestLevel = 10'000'000;

class Limiter {
 public:
  // Stays true once any value has been moved, so one Limiter must serve the whole save.
  bool Changed = false;

  /// -1 is the star level of a locked turret.
  void Level(int& level) { Within(level, -1, kHighestLevel); }
  void Count(int& count) { Within(count, 0, kHighestLevel); }
  void Seconds(std::int64_t& stamp) { Within(stamp, -kLatestSecond, kLatestSecond); }
  void Milliseconds(std::int64_t& stamp) { Within(stamp, -kLatestSecond * 1000, kLatestSecond * 1000); }
  // Normalizing comes after the clamp and does not itself count as a change.
  void Number(ZVInt& number) {
    Within(number.Digits, -kMostDigits, kMostDigits);
    number.Normalize();
  }

  // The bounds take no part in deducing T, so a 64-bit stamp can be given plain int limits.
  template <class T>
  void Within(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    Changed |= value < min || value > max;
    value = std::clamp(value, min, max);
  }

 private:
  static constexpr int kMostDigits = 100'000'000;
  /// The end of the year 9999.
  static constexpr std::int64_t kLatestSecond = 253'402'300'799;
};

void LimitLevels(ZV::ZVSaveData& save, Limiter& limit) {
  for (int* level : {&save.PVESid, &save.PlayerBaseLevel, &save.BaseLevel}) limit.Level(*level);
  for (int* count : {&save.TalentUpNum, &save.SignedWeek, &save.SignNumber, &save.DailyTaskDay, &save.DefeatCount}) {
    limit.Count(*count);
  }
  for (auto* turrets : {&save.EquipedTurretList, &save.MainTurretList}) {
    for (auto& turret : *turrets) {
      limit.Level(turret.Level);
      limit.Level(turret.StarLevel);
    }
  }
  for (auto& hero : save.HeroList) {
    limit.Level(hero.Level);
    limit.Level(hero.StarLevel);
  }
  for (auto& skill : save.SkillList) limit.Level(skill.Level);
  for (auto& owed : save.OwedAwardList) limit.Count(owed.Count);
  limit.Level(save.OwedBossAward);
  limit.Count(save.OwedSecondsAway);
  if (save.TalentsLevel) {
    for (auto& talent : *save.TalentsLevel) limit.Level(talent.Level);
  }
  if (save.HandbookList) {
    for (auto& page : *save.HandbookList) {
      limit.Level(page.MonsterResearchLevel);
      limit.Number(page.MonsterNumbers);
    }
  }
}

// The unit matters: 1,700,000,000,000 passes as milliseconds, but as seconds it would be cut to
// 253,402,300,799.
void LimitStamps(ZV::ZVSaveData& save, Limiter& limit) {
  limit.Seconds(save.OfflineTimeStamp);
  for (auto* stamp : {&save.LastRefreshTimeStamp, &save.LastSignDate, &save.FirstPara, &save.LastLoginDay}) {
    limit.Milliseconds(*stamp);
  }
  for (auto& boost : save.AdsList) limit.Seconds(boost.CreateTimeStamp);
  for (auto& bonuses : save.AdsCountList) limit.Seconds(bonuses.FirstGotDiamondTime);
  for (auto& activity : save.ActivityList) limit.Milliseconds(activity.LastRefreshStamp);
  for (auto& box : save.StoreBoxList) {
    limit.Milliseconds(box.LastBuyTime);
    limit.Milliseconds(box.LastRefreshTime);
  }
}

const ZV::ZVSaveData& Chosen() { return GeneralManager::GetManager<LoginManager>()->CacheSaveData(); }

std::optional<ZV::ZVSaveData> ParseLocalCopy(const std::string& text) {
  return text.empty() ? std::nullopt : ZV::ZVSaveData::Parse(text);
}

// Both sides are written out afresh, so differences in the stored text's layout do not count.
bool IsChosen(const std::optional<ZV::ZVSaveData>& local) { return local && local->ToJson() == Chosen().ToJson(); }

}  // namespace

// Takes the first free number from 1 up and never overwrites an earlier copy. Text already met on
// the way is not stored twice, so repeated starts with the same damage add nothing.
void SetAside(const std::string& userId, const std::string& text) {
  for (int number = 1;; ++number) {
    const std::string key = Format("{0}.damaged.{1}", userId, number);
    if (!ToolKit::HasKey(key)) return ToolKit::SetString(key, text);
    if (ToolKit::GetString(key) == text) return;
  }
}

// A chosen local save is kept exactly as stored; otherwise the chosen save is written out from its
// parsed form.
void NoteDamage(std::string_view problem) {
  Log::Warning("The save is damaged: {0}", problem);
  const std::string& userId = Player::Instance()->UserID;
  const std::string localText = ToolKit::GetString(userId);
  SetAside(userId, IsChosen(ParseLocalCopy(localText)) ? localText : Chosen().ToJson());
}

// Without a readable local copy to return, the result is a default save, so callers must expect an
// empty one.
ZV::ZVSaveData OtherCopy() {
  auto local = ParseLocalCopy(ToolKit::GetString(Player::Instance()->UserID));
  if (IsChosen(local)) return GeneralManager::GetManager<LoginManager>()->ServerSaveData();
  return local.value_or(ZV::ZVSaveData());
}

bool HasLevel(const ZV::ZVSaveData& save) {
  return save.PVESid <= kHighestLevel && SampleFactory::PVESampleFactory.Get(save.PVESid) != nullptr;
}

// Clearing the flag makes both SavePlayerData overloads return early, so a new player's state
// cannot replace what is stored under this user.
void HoldSavesWhileTheServersCopyIsUnknown(Player& player) {
  if (!player.IsKnownUser || player.IsLoginAccepted) return;
  player.IsNeedSaveData = false;
  UIManager::Instance()->PopWarningView("NetworkError");
}

// Every limit runs even after one has changed something, since the caller goes on to use the
// corrected save.
bool LimitNumbers(ZV::ZVSaveData& save) {
  Limiter limit;
  limit.Number(save.Coin);
  limit.Within(save.Quality, static_cast<int>(QualityType::Low), static_cast<int>(QualityType::High));
  for (auto& mission : save.MissionList) {
    limit.Within(mission.MissionState, 0, static_cast<int>(MissionFinishType::GotADAward));
  }
  for (auto& boost : save.AdsList) limit.Within(boost.TotalTime, 0, PlayerBuff::MaxTime);
  LimitLevels(save, limit);
  LimitStamps(save, limit);
  return limit.Changed;
}

}  // namespace game
