/// The beams that are drawn as lightning.
#include "game/battle/units/projectiles/lightning.h"

#include <algorithm>
#include <utility>

#include "engine/render/line_renderer.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/shield_buff.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai_behaviour.h"
#include "game/battle/units/projectiles/missiles.h"
#include "game/config/combat/weapon.h"
#include "game/core/setting.h"

namespace game {

// The zigzag.

void AmmoChainLightning2Behaviour::Describe(Type<AmmoChainLightning2Behaviour>& type) {
  // Draws three kinds of lightning on top of the laser's line and hit timing. The zigzag lets the
  // laser aim and hit, then bends the line it drew. The claw bolt picks its side targets at the
  // start of the flight, and at each due hit it strikes its target and sends out secondary beams,
  // which it stops when it stops itself. The chain jumps from unit to unit in a single step. A
  // shield holds back the claws and ends the chain.
  type.Field("xOffset", &AmmoChainLightning2Behaviour::xOffset);
  type.Field("pointCount", &AmmoChainLightning2Behaviour::pointCount);
}

void AmmoChainLightning2Behaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                        WeaponBehaviour* weaponBehaviour) {
  constexpr float kReach = 1000;
  AmmoLaserBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  // Must follow the base Init, which sets a shorter reach.
  RayMaxDistance = kReach;
  if (Target) m_TargetPos = Target->Center();  // It may be dead by the first step.
}

void AmmoChainLightning2Behaviour::Fire() {
  // Once the target is dead, the point stays where it was last seen alive.
  if (Target && !Target->IsDie) m_TargetPos = Target->Center();
  AmmoLaserBehaviour::Fire();
  // The base has just drawn a straight line, and its last point is where the zigzag must end.
  DrawZigzag(Position(), LineRenderer->Positions.back());
}

void AmmoChainLightning2Behaviour::DrawZigzag(Vector3 start, Vector3 end) {
  const Vector3 along = Normalized(end - start);
  // The beam's direction turned by a quarter in the ground plane, so the points swing sideways and
  // not up or down. A beam along (0.6, 0, 0.8) gets a side of (0.8, 0, -0.6) before scaling.
  const Vector3 side = Normalized(Vector3(along.z, 0, -along.x)) * xOffset;
  // Has no effect when both ends are level, as the height difference is then zero.
  const Vector3 bow = Normalized(Vector3(0, std::abs(along.x), -along.y)) * (start.y - end.y);

  std::vector<Vector3>& points = LineRenderer->Positions;
  points = {start};
  for (int i = 0; i < pointCount; ++i) {
    const float t = (i + 1) / (pointCount + 1);
    points.push_back(Lerp(start, end, t) + (i % 2 == 0 ? -side : side) + bow * t);
  }
  points.push_back(end);
}

// The main bolt and its claws.

void AmmoClawLightningBehaviour::Describe(Type<AmmoClawLightningBehaviour>& type) {
  type.Field("AngleOffset", &AmmoClawLightningBehaviour::AngleOffset);
  type.Field("MinLength", &AmmoClawLightningBehaviour::MinLength);
  type.Field("MaxLength", &AmmoClawLightningBehaviour::MaxLength);
  type.Field("MainLineWidth", &AmmoClawLightningBehaviour::MainLineWidth);
  type.Field("SecondaryLineWidth", &AmmoClawLightningBehaviour::SecondaryLineWidth);
}

void AmmoClawLightningBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                      WeaponBehaviour* weaponBehaviour) {
  AmmoLaserBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  // The object may have served as a claw before.
  m_IsClaw = false;
  SetLineWidth(MainLineWidth);
  // Needs the Target that the base Init has set.
  GetTarget();
}

// Doesn't call GetTarget, since a claw has no claws of its own. The position serves a claw that is
// aimed at no unit.
void AmmoClawLightningBehaviour::InitSecondary(const WeaponPtr& weapon, FightBehaviour* releaser,
                                               FightBehaviour* target, WeaponBehaviour* weaponBehaviour,
                                               Vector3 targetPos) {
  AmmoLaserBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  m_IsClaw = true;
  SetLineWidth(SecondaryLineWidth);
  m_NullTargetPos = targetPos;
}

void AmmoClawLightningBehaviour::SetLineWidth(float width) {
  LineRenderer->StartWidth = LineRenderer->EndWidth = width;
}

auto AmmoClawLightningBehaviour::NeighboursByAngle() const -> std::vector<TargetInfo> {
  std::vector<TargetInfo> neighbours;
  for (FightBehaviour* unit : EnemiesOf(IsAttacker)) {
    if (!unit || unit == Target || !unit->CanBeFind()) continue;
    const Vector3 offset = unit->Center() - Target->Center();
    // The zero position marks an entry as a unit, which ClawLightning relies on to tell a unit
    // that is gone from a free claw.
    if (Length(offset) < Weapon->RandomRadius) neighbours.push_back({unit, Angle(kForward, offset), kZero});
  }
  // GetTarget compares each neighbour only with the last claw chosen, so the angles have to
  // ascend.
  std::ranges::stable_sort(neighbours, {}, &TargetInfo::Angle);
  return neighbours;
}

// Runs once, as the main bolt starts, so later hits reuse the same directions.
void AmmoClawLightningBehaviour::GetTarget() {
  std::vector<TargetInfo>& claws = m_TargetInfoList;
  claws.clear();
  if (!Target) return;

  const int wanted = Weapon->ChildCount;
  // A whole-number division: 7 claws give 51 degrees. No claws give 0 instead of a division by
  // zero.
  const float maxGap = wanted != 0 ? 360 / wanted : 0;  // In whole degrees.
  const float minGap = maxGap - AngleOffset;
  const auto addFreeClaw = [&] {
    const float length = Random::Range(MinLength, MaxLength);
    const float angle = (claws.empty() ? 0 : claws.back().Angle) + Random::Range(minGap, maxGap);
    claws.push_back({nullptr, angle, Flat(Target->Center() + Euler(0, angle, 0) * kForward * length)});
  };

  // With gaps from 60 to 90 degrees and neighbours at 10, 50 and 120, the first is taken and the
  // second is too close. The third is too far, so a free claw between 70 and 100 takes its place.
  // Free claws then fill up the number wanted.
  for (const TargetInfo& neighbour : NeighboursByAngle()) {
    if (!claws.empty() && neighbour.Angle - claws.back().Angle >= maxGap) {
      addFreeClaw();
    } else if (claws.empty() || neighbour.Angle - claws.back().Angle > minGap) {
      claws.push_back(neighbour);
    }
  }
  while (std::ssize(claws) < wanted) addFreeClaw();
}

bool AmmoClawLightningBehaviour::CanFire() const {
  // A target that exists must be alive for both kinds. Without one, only a claw may go on, towards
  // its fixed position.
  return MountMayFire() && AmmoAble::CanFire() && (Target ? !Target->IsDie : m_IsClaw);
}

void AmmoClawLightningBehaviour::Fire() {
  // Drawing waits for the turn as well, so the line stays as it is between hits.
  if (!TakeHitTurn()) return;
  // Returning here keeps a claw from sending out claws of its own.
  if (m_IsClaw) return DrawTo(MakeHitPoint(Target, Target ? Target->Center() : m_NullTargetPos));
  FireMainBolt();
  ClawLightning();
}

void AmmoClawLightningBehaviour::FireMainBolt() {
  constexpr float kReachFactor = 10;
  const Ray ray{Holder->CacheTransform->Position(), Normalized(GetRayDirction())};
  const std::optional<RayHit> first = RayCast(ray, RayMaxDistance * kReachFactor, EnemyLayer);
  const RayHit* hit = first ? &*first : nullptr;
  Reach(ray, hit);
  HitObject(hit);
}

void AmmoClawLightningBehaviour::ClawLightning() {
  // A shield on the main target keeps the lightning from spreading.
  if (!Target || Target->HasBuff<ShieldBuff>()) return;
  for (const TargetInfo& info : m_TargetInfoList) {
    const bool unitIsGone = !info.Target && info.Pos == kZero;
    if (unitIsGone) continue;
    const auto claw = CreateSecondaryClawLighting(Weapon, Holder->Holder, info.Target,
                                                  Target->SelfCenterAnchorTransform, Holder, info.Pos);
    if (!claw) continue;
    // The claw's link back tells OnStopFire whether it still belongs to this bolt. The list alone
    // can't, since it keeps claws from earlier turns too.
    claw->m_MainBolt = this;
    m_LaserList.push_back(claw);
  }
}

// Deals the claw's damage and returns where its line ends. The first terrain or shield met in the
// list of hits stops it, and other units in between are passed over. If nothing stops it, the
// target is hit directly, without the ray having to touch it.
Vector3 AmmoClawLightningBehaviour::MakeHitPoint(FightBehaviour* target, Vector3 targetPos) {
  const Ray ray{Position(), Normalized(targetPos - Position())};
  HitEvent event(Releaser, Weapon->RealDamage, targetPos);
  event.BuffList = Weapon->BuffList();
  event.Direction = ray.Direction;

  for (const RayHit& hit : Physics::RaycastAll(ray, Weapon->RandomRadius * 2, EnemyLayer)) {
    if (IsTerrain(*hit.Target->Owner())) {
      MakeHitEffect(true, hit.Point, FromToRotation(kForward, hit.Normal));
      return hit.Point;
    }
    const auto unit = hit.Target->GetComponent<FightBehaviour>();
    if (const auto shield = unit ? unit->GetBuff<ShieldBuff>() : nullptr) {
      // The event was made for the target's position, so it is moved to where the shield was met.
      event.HitPoint = hit.Point;
      shield->OnAmmoHit(event);
      return hit.Point;
    }
  }
  // A free claw has no target and is only drawn.
  if (target) target->OnAmmoHit(event);
  return targetPos;
}

void AmmoClawLightningBehaviour::OnStopFire() {
  m_MainBolt = nullptr;
  // Takes the list out first, so it is already empty for the next flight and can't change under
  // the loop.
  for (const auto& claw : std::exchange(m_LaserList, {})) {
    if (!claw || claw->m_MainBolt != this) continue;  // It has stopped, and may be another bolt's by now.
    claw->StopFire();
    // Only after StopFire, because OnStopFire still uses Holder to reset the fire time.
    claw->Holder = nullptr;
  }
  AmmoLaserBehaviour::OnStopFire();
}

// The chain.

void AmmoChainLightningBehaviour::Fire() {
  constexpr std::size_t kLongestChain = 3;
  if (!TakeHitTurn()) return;
  // Starts the line anew at the muzzle. Each link then adds a point, so a full chain has four.
  LineRenderer->Positions = {Position()};
  std::vector<FightBehaviour*> chain;
  for (FightBehaviour* link = Target; link;) {
    // From the muzzle for the first link, then from the link before. It is both the direction of
    // the hit and the axis for finding the next unit.
    const Vector3 direction = link->Center() - LineRenderer->Positions.back();
    LineRenderer->Positions.push_back(link->Center());
    chain.push_back(link);
    // Decided before the hit is dealt, so a shield lost to that very hit still ends the chain.
    const bool endsHere = chain.size() == kLongestChain || link->HasBuff<ShieldBuff>();
    link->OnAmmoHit(MakeHit(link->Center(), direction));
    link = endsHere ? nullptr : FindNextLink(chain, direction);
  }
}

FightBehaviour* AmmoChainLightningBehaviour::FindNextLink(const std::vector<FightBehaviour*>& chain,
                                                          Vector3 direction) const {
  std::vector<Handle<FightBehaviour>> candidates;
  for (FightBehaviour* unit : EnemiesOf(IsAttacker)) {
    // Leaving out units already struck keeps the chain from jumping back and forth between two of
    // them.
    if (!unit || !unit->CanBeFind() || std::ranges::count(chain, unit) > 0) continue;
    const Vector3 jump = unit->Center() - chain.back()->Center();
    // The jump must be short and also keep roughly to the last direction: with a ChainAngle of 60,
    // a unit at a right angle to it is out.
    if (Length(jump) < Weapon->RandomRadius && Angle(direction, jump) <= Setting::Instance()->ChainAngle) {
      candidates.push_back(unit);
    }
  }
  return AmmoMissileBehaviour::GetRandomFromList(candidates);
}

}  // namespace game
