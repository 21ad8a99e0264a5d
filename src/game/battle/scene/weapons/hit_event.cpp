/// One hit, on its way to the unit that takes it.
#include "game/battle/scene/weapons/hit_event.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/fight_behaviour.h"

namespace game {

HitEvent::HitEvent(FightBehaviour* attacker, ZVInt atk, Vector3 hitPoint)
    : Atk(atk), HitPoint(hitPoint), Attaker(attacker) {}

HitEvent::HitEvent(FightBehaviour* attacker, Buffs buffList, ZVInt atk, Vector3 hitPoint, Vector3 direction,
                   float hitPower, bool isMissile)
    : Atk(atk), HitPoint(hitPoint), HitPower(hitPower), BuffList(std::move(buffList)), Attaker(attacker) {
  // The height is overwritten before normalising, so a level push keeps its full length however
  // much higher or lower the victim is: (3, 7, 4) becomes (0.6, 0, 0.8). Doing it afterwards would
  // weaken steep shots.
  direction.y = isMissile ? BattleSceneBehaviour::Instance()->MissilePowerYOffset : 0;
  Direction = Normalized(direction);
}

}  // namespace game
