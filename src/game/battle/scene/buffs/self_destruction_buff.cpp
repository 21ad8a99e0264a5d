/// A runner's explosion.
#include "game/battle/scene/buffs/self_destruction_buff.h"

#include "engine/physics/physics.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"

namespace game {

// The damage is fixed once, as a share of the holder's levelled life, so wounds taken on the way
// do not weaken the blast. Each fixed step then measures the way to the target, and once it is
// short enough the enemies around are hit and the holder dies. The speed bonus is only stored here
// and takes effect when AddAttribute() is called.
void SelfDestructionBuff::Init() {
  BattleBuff::Init();
  m_Damage = Holder->GetFightable()->LifeWithLevel * Number(buffData->Parm1);
  m_SpeedPerAdd = Number(buffData->Parm3);
}

void SelfDestructionBuff::AddAttribute() { Holder->GetFightable()->SpeedPerAdd += m_SpeedPerAdd; }

void SelfDestructionBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  if (Holder->Target && HasReached(*Holder->Target)) Explode();
}

bool SelfDestructionBuff::HasReached(const FightBehaviour& target) const {
  constexpr float kReachOfBase = 1;
  constexpr float kReachOfOthers = 2;
  // Measuring to the collider's surface lets a wide target count as reached at its edge.
  const Vector3 nearest = target.Collider ? target.Collider->ClosestPoint(Holder->Position()) : target.Center();
  const bool isBase = dynamic_cast<const PlayerBaseBehaviour*>(&target);
  return Holder->DistanceTo(nearest) <= (isBase ? kReachOfBase : kReachOfOthers);
}

void SelfDestructionBuff::Explode() {
  const Vector3 center = Holder->Center();
  const float range = buffData->EffectRange;
  const LayerMask enemies = Holder->IsAttacker() ? BattleLayerEnum::Defender : BattleLayerEnum::Attacker;
  // The range is both the sphere's radius and the length of its upward sweep.
  for (const RayHit& hit : Physics::SphereCastAll({center, kUp}, range, range, enemies)) {
    const auto victim = hit.Target ? hit.Target->Owner()->GetComponentInParent<FightBehaviour>() : nullptr;
    if (victim) Hit(*victim, nullptr, m_Damage, Holder->Position());
  }
  ResourcesLoader::RentSoundAndEffect(buffData->Sound, buffData->ReleaserPath, center);
  Holder->SelfDie();
}

}  // namespace game
