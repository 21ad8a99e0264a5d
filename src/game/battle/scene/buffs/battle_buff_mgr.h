/// The buffs on one unit: at most one of each class.
#pragma once

#include <typeindex>

#include "game/battle/scene/buffs/battle_buff.h"
#include "game/battle/scene/skills/lists_by_class.h"

namespace game {

class BattleBuffMgr : public Object {
 public:
  /// What a new buff does to one of its class that is there already.
  enum class SameHanle {
    Replace,
    ChooseHighLevel,  ///< Replaces one of its own level or lower.
    Coexist,          ///< The new one is dropped.
    SuperPosition,    ///< The old one gains a layer.
    DoNothing,        ///< The old one's duration starts again.
  };

  explicit BattleBuffMgr(FightBehaviour* holder);

  /// The buff of that class that is now on the unit; null when the record does not suit the unit, or has no class.
  std::shared_ptr<BattleBuff> AddBattleBuff(std::shared_ptr<JsonClass::BattleEffect> buffData, FightBehaviour* releaser,
                                            int skillStarLevel);
  bool CanAddBuf(const JsonClass::BattleEffect& buffData) const;
  void UpdateFixed();

  // T is an exact class.
  template <class T>
  std::shared_ptr<T> GetBuff() const {
    return std::static_pointer_cast<T>(getBuff(typeid(T)));
  }
  template <class T>
  bool HasBuff() const {
    return getBuff(typeid(T)) != nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> getBuffList() const {
    const std::shared_ptr<T> buff = GetBuff<T>();
    return buff ? std::vector{buff} : std::vector<std::shared_ptr<T>>();
  }
  std::shared_ptr<BattleBuff> getBuff(std::type_index type) const;
  /// A black hole or a freeze holds the unit.
  bool HasControlBuff() const;

  // These end buffs at the start of the next step.
  /// False when the unit never had one of that class.
  bool RemoveBattleBuff(std::shared_ptr<BattleBuff> buff);
  template <class T>
  void RemoveBuff() {
    RemoveBattleBuff(getBuff(typeid(T)));
  }
  void RemoveControlBuff();
  void RemoveAttributeBuff(BuffAttribute attribute);

  // These end them at once.
  void RemoveAllBuff();
  void Destroy() { RemoveAllBuff(); }

 private:
  /// Applies the new record's rule; true when the old buff stays and the new one is dropped.
  bool KeepsPlace(BattleBuff& existing, const JsonClass::BattleEffect& newcomer);
  void BringToFront(BattleBuff& buff);
  void UpdateBattleBuff();
  void End(std::shared_ptr<BattleBuff> buff);

  ListsByClass<BattleBuff> mBuffs;
  std::vector<std::shared_ptr<BattleBuff>> lastFrameRemovedBuffList;
  Handle<FightBehaviour> mHolder;
  /// The one whose effect shows in front.
  Handle<BattleBuff> maxPriorityFirstBuff;
};

}  // namespace game
