/// Supply drops: the crate that falls near the base now and then, what it holds, and the daily caps on that.
#pragma once

#include <cstdint>
#include <memory>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace game {

class ParadropSingleton : public MonoSingleton<ParadropSingleton> {
 public:
  using Row = std::shared_ptr<JsonClass::Paradrop>;

  /// The present crate's row, and what was drawn from it.
  Row CurParadrop;
  int CurParadropSid = 0;
  OrderedMap<int, int> AwardDic;
  /// The fixed first crate has yet to fall.
  bool First = true;
  bool CanDrop = false;

  // Today's: the first crate's time in universal milliseconds, the number of crates, and what they drew.
  std::int64_t FirstPara = 0;
  int ParaIndex = 0;
  int NoADDiamond = 0;
  int ADDiamond = 0;
  int NoADPart = 0;
  int ADPart = 0;

  /// From a crate's number of the day to the `Type` that it must have.
  OrderedMap<int, int> ParaControlDic;
  /// By band of levels, then by `ParaType`: the rows that can still be drawn today.
  OrderedMap<int, OrderedMap<int, Row>> ProbabilityDic;
  RoutineHandle CountDown;

  static int TotalADDiamond();
  static int TotalNoADDiamond();
  static int TotalADPart();
  static int TotalNoADPart();

  // The crate: paradrop_singleton.cpp.

  bool HaveDropObj() const { return m_HaveParadrop; }
  Handle<SceneObject> DropObj() const { return m_DropObj; }
  Handle<SceneObject> UIDropObj() const { return m_UIDropObj; }
  /// Arms the next crate.
  void StartCreate();
  bool CheckCanCreate() const;
  void CreateObj();
  bool GetNextTypeHaveAd();
  void OnClick();
  /// The pop-up's claim.
  void Get();
  /// Hands over what was drawn, and removes the crate.
  void GetAward();
  /// Removes the crate, and arms the next.
  void DestroyObj();

  // Its contents: paradrop_singleton_draw.cpp. An `index` is a band of levels.

  void InitDic();
  void CreateAward();
  float GetRangeMax(int index) const;
  Row FindParadrop(int index, float random) const;
  /// Takes a `ParaType` out of every pool.
  void RefreshProbability(int type);

 private:
  void Init() override;
  void OnBattleMapChangeSuc() { DestroyObj(); }
  Routine CreateCountDown();
  Routine LoadCrate(Vector3 position);
  Row ChooseRow(int level) const;
  /// 0 outside a battle.
  static int BattleLevel();

  bool m_HaveParadrop = false;
  bool m_CurHaveAd = false;
  /// Crates of each sort opened since that sort last forced the other.
  int m_HaveAdCount = 0;
  int m_NoAdCount = 0;
  Handle<SceneObject> m_DropObj;
  Handle<SceneObject> m_UIDropObj;
  RoutineHandle m_Loading;
};

}  // namespace game
