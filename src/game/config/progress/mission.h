/// A daily task, an achievement, a main task or an event's exchange, with its live state.
#pragma once

#include <cstdint>

#include "game/config/json_base.h"
#include "game/config/progress/award_pool.h"

namespace engine {
class TypeInfo;
}

namespace game::JsonClass {

class Mission : public Record<Mission> {
 public:
  /// The `OldGot` of a mission whose award was given again.
  static constexpr int kAwardRenewed = 3;

  std::string Des;
  /// "filter,...,amount"; for an event's mission, the items to hand in as "Sid,count;...".
  std::string Needs;
  /// "Sid,count;...".
  std::string Awards;
  std::string CardBg;
  /// How often an exchange can be made.
  int MaxTime = 1;
  int Type = 0;
  /// The day of the event from which it is open; 0 for always.
  int OpenDay = 0;
  int TargetType = 0;
  /// Paid for an advert.
  std::string ADAwards;
  /// The view model of the screen that helps with it.
  std::string GoTo;
  /// "days,hours,minutes,seconds".
  std::string LimitTime;
  /// The achievement before this one, which must stand earlier in the table.
  int LastSid = 0;
  std::string NeedTypeName;

  // Not in the table.
  game::MissionType MissionType{};
  AwardCounts NeedDic;
  AwardCounts AwardDic;
  AwardCounts ADAwardDic;
  int FirstAwardSid = 0;
  int NeedNum = 0;
  std::vector<int> NeedType;
  /// Exchanges left.
  int RemainTime = 0;
  bool HasGot = false;
  /// The level at which it became active.
  int InitLevel = 0;
  /// The progress counted so far.
  int Param = 0;
  /// The neighbouring rows of an achievement's chain. `Share` gives an owning pointer.
  Mission* Last = nullptr;
  Mission* Next = nullptr;
  /// Its place in that chain, from 1.
  int MissionStage = 0;
  int OldGot = 0;

  static void Describe(engine::Type<Mission>& type);

  void Init() override;
  void ReInitAward();

  MissionFinishType MissionState() const { return m_MissionState; }
  /// Announces a finished or taken mission, and saves after a taken one.
  void SetMissionState(MissionFinishType state);
  /// Stores the state and nothing more.
  void SetMissionStateSilently(MissionFinishType state) { m_MissionState = state; }
  MissionTargetType MissionTarget() const { return static_cast<MissionTargetType>(TargetType); }
  std::int64_t LimitMilliSeconds() const;

  bool CanGoTo() const { return m_MissionState == MissionFinishType::NotFinish && !GoTo.empty(); }
  /// Null when `GoTo` names no type.
  const engine::TypeInfo* GoToType() const;
  void Goto() const;

  /// Whether it is open on that day of its event, and the player holds what it asks for.
  bool CheckFinish(int currentDay) const;
  MissionFinishType GetFinishType(int currentDay, bool isSign = false) const;
  /// Hands the items in. Diamonds are the server's to take.
  void CostNeed() const;
  /// Makes one exchange.
  void RefreshRemain();
  /// Uses up every exchange.
  void SetRemain();

  /// Opens the pop-up that grants the award; `resign` takes the advert's award.
  void GetAward(bool resign = false);
  /// Runs when that pop-up has granted it.
  void GotAwardToServer();

 private:
  void InitDic(AwardCounts& map, const std::string& text) const;
  void InitMissionNeeds(const std::string& text);
  void InitAwardDic();
  bool IsOpenOn(int day) const { return OpenDay <= 0 || day >= OpenDay; }

  MissionFinishType m_MissionState = MissionFinishType::NotActive;
  bool m_Resign = false;
};

}  // namespace game::JsonClass
