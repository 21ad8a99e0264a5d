/// The tutorial as data. A guide is a list of steps; a step waits for one of its events, checks its conditions and runs
/// its actions. The lists are comma lists of Sids, and each type reads its `Param`s in its own way.
#pragma once

#include "game/config/json_base.h"

namespace game::JsonClass {

class Guide : public Record<Guide> {
 public:
  int Level = 0;
  int Type = 0;
  std::string Triggers;

  // Not in the table.
  /// The player has been through it.
  bool IsTriggered = false;

  static void Describe(engine::Type<Guide>& type);

  game::GuideType GuideType() const { return static_cast<game::GuideType>(Type); }
  bool IsOnce() const { return GuideType() == game::GuideType::Once; }
};

/// One step of a guide.
class Trigger : public Record<Trigger> {
 public:
  int Index = 0;
  int Uid = 0;
  int Level = 0;
  int EnterPage = 0;
  /// The text key of what is said.
  std::string Tip;
  std::string EventSids;
  std::string ConditionSids;
  std::string ActionSids;
  std::string FinishStr;
  bool CanSkip = false;
  bool NextNeedWait = false;
  bool FingerUp = false;
  bool IsCircle = false;
  int Type = 0;
  float Delay = 0;
  float VerticalOffset = 0;
  std::string Step;
  /// Leaves out the dark mask about the highlight.
  bool HideMaskedArea = false;
  /// The step that must follow; 0 for none.
  int NextSid = 0;

  // Not in the table.
  bool IsTriggered = false;
  /// What a condition found, for the actions to point at.
  std::shared_ptr<Skill> TargetSkill;
  std::shared_ptr<Hero> TargetHero;
  /// The guide that this copy was made for.
  int GuideSid = 0;

  static void Describe(engine::Type<Trigger>& type);

  void Init() override { InitFinish(); }
  bool NoTip() const { return Tip.empty(); }

 private:
  void InitFinish() const;
};

class Event : public Record<Event> {
 public:
  int Type = 0;
  std::string Param1;
  std::string Param2;
  std::string Param3;
  std::string Param4;

  // Not in the table.
  ZV::EventTypeEnum EventType{};

  static void Describe(engine::Type<Event>& type);

  void Init() override { EventType = static_cast<ZV::EventTypeEnum>(Type); }
};

class Condition : public Record<Condition> {
 public:
  int Type = 0;
  int Compare = 0;
  std::string Param1;
  std::string Param2;
  std::string Param3;
  std::string Param4;

  // Not in the table.
  ZV::ConditionTypeEnum ConditionType{};
  ZV::CompareTypeEnum CompareType{};

  static void Describe(engine::Type<Condition>& type);

  void Init() override;
};

class Action : public Record<Action> {
 public:
  int Type = 0;
  /// The action that follows this one up; 0 for none.
  int CallBackActionSid = 0;
  bool TriggerNext = false;
  std::string Param1;
  std::string Param2;
  std::string Param3;
  std::string Param4;
  std::string Param5;
  std::string Param6;
  std::string Param7;
  std::string Param8;

  // Not in the table.
  ZV::ActionTypeEnum ActionType{};

  static void Describe(engine::Type<Action>& type);

  void Init() override { ActionType = static_cast<ZV::ActionTypeEnum>(Type); }
};

}  // namespace game::JsonClass
