/// Adding, stepping and ending a unit's buffs.
#include "game/battle/scene/buffs/battle_buff_mgr.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/config/combat/battle_effect.h"

namespace game {

// Keeps a unit's buffs in mBuffs, sorted by their exact class, and takes them from application to
// end. AddBattleBuff lets the new record's rule decide between the old buff and the new one.
// UpdateFixed first ends the buffs queued in lastFrameRemovedBuffList, then steps the others or
// ends them when their time is up. Endings go through End, which also clears maxPriorityFirstBuff
// if it names that buff.
BattleBuffMgr::BattleBuffMgr(FightBehaviour* holder) : mHolder(holder) {}

bool BattleBuffMgr::CanAddBuf(const JsonClass::BattleEffect& buffData) const { return buffData.IsBuffTarget(mHolder); }

std::shared_ptr<BattleBuff> BattleBuffMgr::AddBattleBuff(std::shared_ptr<JsonClass::BattleEffect> buffData,
                                                         FightBehaviour* releaser, int skillStarLevel) {
  if (!buffData || !CanAddBuf(*buffData)) return nullptr;
  const auto buff = BattleBuff::Create(this, buffData, mHolder, releaser);
  if (!buff) return nullptr;

  const KeepAlive self(this);
  // The list exists from here on, even while empty, so RemoveBattleBuff accepts a buff that asks
  // for its removal during its own Init.
  auto& list = mBuffs.GetOrAdd(typeid(*buff));
  if (!list.empty()) {
    if (KeepsPlace(*list.front(), *buffData)) return list.front();
    // The old buff must end before the new one starts: RemoveMaterial goes by name and would
    // otherwise strip the new buff's overlay too.
    End(list.front());
  }
  buff->SkillStarLevel = skillStarLevel;
  buff->OutInit();
  list.push_back(buff);
  if (buff->HasEffect()) BringToFront(*buff);
  return buff;
}

bool BattleBuffMgr::KeepsPlace(BattleBuff& existing, const JsonClass::BattleEffect& newcomer) {
  switch (static_cast<SameHanle>(newcomer.SameHanle)) {
    case SameHanle::Replace:
      return false;
    case SameHanle::ChooseHighLevel:
      // A level 2 newcomer gives way to a level 3 buff, while another level 3 replaces it.
      return newcomer.Level < existing.buffData->Level;
    case SameHanle::SuperPosition:
      existing.AddLayer();
      return true;
    case SameHanle::DoNothing:
      existing.CreateTime = BattleSceneBehaviour::FixedTime;
      return true;
    default:
      return true;
  }
}

void BattleBuffMgr::BringToFront(BattleBuff& buff) {
  if (maxPriorityFirstBuff) {
    // On a tie the earlier buff stays in front: against a priority of 3, a second 3 changes
    // nothing and a 4 takes over.
    if (maxPriorityFirstBuff->buffData->Priority >= buff.buffData->Priority) return;
    maxPriorityFirstBuff->ShowBuffEffect(false);
    buff.ShowBuffEffect(true);
  }
  maxPriorityFirstBuff = &buff;
}

void BattleBuffMgr::UpdateFixed() {
  const KeepAlive self(this);
  // The queue is emptied before the loop, so a removal requested while these buffs end waits for
  // the next step instead of changing the list being walked.
  for (const auto& buff : std::exchange(lastFrameRemovedBuffList, {})) End(buff);
  UpdateBattleBuff();
}

void BattleBuffMgr::UpdateBattleBuff() {
  // Walks by index and reads the size anew each time, as a buff's step may add a class to mBuffs.
  for (std::size_t list = 0; list < mBuffs.size(); ++list) {
    if (mBuffs[list].empty()) continue;
    const std::shared_ptr<BattleBuff> buff = mBuffs[list].front();  // Its own step may replace it.
    // A limit of 5 seconds still allows a step at an age of exactly 5; the buff ends at the first
    // step beyond it.
    if (buff->ExistTime() > 0 && buff->ExistTime() < buff->Age()) {
      End(buff);
    } else {
      buff->UpdateFixed();
    }
  }
}

// Takes the pointer by value because callers pass an element of the very list that Remove changes.
// The buff is off the lists before Destroy runs, so its clean-up code no longer finds it there.
void BattleBuffMgr::End(std::shared_ptr<BattleBuff> buff) {
  mBuffs.Remove(buff);
  if (maxPriorityFirstBuff == buff.get()) maxPriorityFirstBuff = nullptr;
  buff->Destroy();
}

// A buff that is only queued for removal is still active and still found, so HasControlBuff stays
// true until the next step.
std::shared_ptr<BattleBuff> BattleBuffMgr::getBuff(std::type_index type) const {
  const auto* list = mBuffs.Find(type);
  return list && !list->empty() && list->front()->IsActive ? list->front() : nullptr;
}

bool BattleBuffMgr::HasControlBuff() const { return HasBuff<BlackHeroBuff>() || HasBuff<FreezingBuff>(); }

// Queues and leaves mBuffs untouched, which lets buffs call it during UpdateBattleBuff and lets
// RemoveAttributeBuff call it while walking the lists. Null is accepted, so RemoveBuff can pass on
// whatever getBuff gives.
bool BattleBuffMgr::RemoveBattleBuff(std::shared_ptr<BattleBuff> buff) {
  if (!buff || !mBuffs.Find(typeid(*buff))) return false;
  lastFrameRemovedBuffList.push_back(std::move(buff));
  return true;
}

void BattleBuffMgr::RemoveControlBuff() {
  RemoveBuff<BlackHeroBuff>();
  RemoveBuff<FreezingBuff>();
}

void BattleBuffMgr::RemoveAttributeBuff(BuffAttribute attribute) {
  for (std::size_t list = 0; list < mBuffs.size(); ++list) {
    for (const auto& buff : mBuffs[list]) {
      if (static_cast<BuffAttribute>(buff->buffData->Attribute) == attribute) RemoveBattleBuff(buff);
    }
  }
}

void BattleBuffMgr::RemoveAllBuff() {
  const KeepAlive self(this);
  // Loops over the lists taken out of mBuffs, so changes that an ending buff makes there cannot
  // disturb the loop.
  for (const auto& buff : mBuffs.TakeAll()) End(buff);
}

}  // namespace game
