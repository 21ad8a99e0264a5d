/*
 * Subscribes a step of a guide to one message of the Messenger bus and hands it on through
 * TriggedEvent. LoadEvent picks the message and its filter by the row's EventType, and Init keeps
 * the row and adds the listener. From then on each message runs Check, which calls Excute only if
 * Passes agrees. Release ends this by removing the listener.
 */
#include "game/tutorial/steps/events.h"

#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"
#include "game/tutorial/steps/parameters.h"

namespace game::ZV {
namespace {

/// Hears one message of the bus, which carries these arguments.
template <class... Args>
class BusEvent : public Event {
 public:
  // Only notes the message; listening starts in Init.
  explicit BusEvent(EGameEvent message) : m_Message(message) {}

  void Init(std::shared_ptr<JsonClass::Event> record) override {
    // The row is kept before the listener is added, so a filter that reads m_Event finds it from
    // the first message on.
    Event::Init(std::move(record));
    Messenger::AddListener(m_Message, this, &BusEvent::Check);
  }
  // Must name the same message, object and method as the AddListener in Init.
  void Release() override { Messenger::RemoveListener(m_Message, this, &BusEvent::Check); }

 private:
  virtual bool Passes(Args...) const { return true; }
  void Check(Args... arguments) {
    if (Passes(arguments...)) Excute();
  }

  EGameEvent m_Message;
};

/// Passes once the announced number has reached `Param1`.
template <class Number>
class ThresholdEvent : public BusEvent<Number> {
 public:
  using BusEvent<Number>::BusEvent;

  void Init(std::shared_ptr<JsonClass::Event> record) override {
    // Read before the base Init, which moves the record away and starts listening. The filter thus
    // never compares with an unset threshold.
    m_Threshold = ParamAs<Number>(record->Param1);
    BusEvent<Number>::Init(std::move(record));
  }

 private:
  // Inclusive, and not limited to the exact value: with `Param1` 10, 9 is stopped while 10 and 12
  // pass, so a jump over the threshold still counts.
  bool Passes(Number value) const override { return value >= m_Threshold; }

  Number m_Threshold = 0;
};

/// Passes for the screen whose view model `Param1` names.
class WhenUIShow : public BusEvent<const TypeInfo*> {
 public:
  WhenUIShow() : BusEvent(EGameEvent::E_UIShow) {}

 private:
  // Compares the name as exact text, so a misspelt `Param1` never matches and is not reported
  // here. A null type never passes.
  bool Passes(const TypeInfo* shown) const override { return shown && shown->Name() == m_Event->Param1; }
};

// Fits only messages that are sent without arguments, since BusEvent<> listens with an empty
// argument list.
std::shared_ptr<Event> Always(EGameEvent message) { return std::make_shared<BusEvent<>>(message); }

// Number must be the type that the message carries: float for the battle time, int for the other
// thresholds below.
template <class Number>
std::shared_ptr<Event> AtLeast(EGameEvent message) {
  return std::make_shared<ThresholdEvent<Number>>(message);
}

std::shared_ptr<Event> Create(EventTypeEnum type) {
  using enum EGameEvent;
  using Kind = EventTypeEnum;
  // clang-format off
  switch (type) {
    case Kind::WhenUIShow:                   return std::make_shared<WhenUIShow>();
    case Kind::WhenBattleTimeChange:         return AtLeast<float>(E_BattleTimeChange);
    case Kind::WhenBattleStart:              return Always(E_BattleStart);
    case Kind::WhenTurretUnLock:             return Always(E_TurretUnlock);
    case Kind::WhenMainTurretReachStarLevel: return AtLeast<int>(E_MainTurretStarUp);
    case Kind::WhenSkillCanStarUp:           return Always(E_HaveSkillCanStarUp);
    case Kind::WhenGetAwardButton:           return Always(E_GetButton);
    case Kind::WhenFreeBoxButton:            return Always(E_FreeBox);
    case Kind::WhenBossCanChallenge:         return Always(E_BossCanchallenge);
    case Kind::WhenHeroCanBattle:            return Always(E_HeroCanBattle);
    case Kind::WhenHeroCanStarUp:            return Always(E_HeroCanStarUp);
    case Kind::WhenTalentPointReach:         return AtLeast<int>(E_TalentPointReach);
    case Kind::WhenDefeatNoDoubleAtk:        return Always(E_DefeatNoDoubleAtk);
    case Kind::WhenDefeatCanUpTurret:        return Always(E_DefeatCanUpTurret);
    case Kind::WhenLevelReach:               return AtLeast<int>(E_LevelReach);
    case Kind::WhenTalentUpgraded:           return Always(E_TalentUpgraded);
    case Kind::WhenSkillCanEquip:            return Always(E_SkillCanEquip);
    default:                                 return nullptr;
  }
  // clang-format on
}

}  // namespace

std::shared_ptr<Event> Event::LoadEvent(const std::shared_ptr<JsonClass::Event>& record) {
  const auto event = Create(record->EventType);
  if (event) {
    // The event is already listening when it is returned. A message that comes before the caller
    // adds its handler to TriggedEvent reaches nobody.
    event->Init(record);
  } else {
    BrevikDebug::Log(Format("event{0} is error", UnknownTypeName(record->Type)));
  }
  return event;
}

}  // namespace game::ZV
