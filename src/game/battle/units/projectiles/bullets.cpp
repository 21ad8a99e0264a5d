/// The shots that fly straight.
#include "game/battle/units/projectiles/bullets.h"

#include "game/battle/units/fight_behaviour.h"

namespace game {

// Turns the shot towards its aim, then moves it straight ahead by the freshly measured Step while
// it is active.
void AmmoBulletBehaviour::SetPositionAndRotation() {
  if (Target) Owner()->LookAt(AimPoint()->Position());
}

void AmmoBulletBehaviour::SetTargetPosition(Vector3 position) {
  if (!Is(BulletSubType::Shrapnel)) Owner()->LookAt(position);
}

void AmmoBulletBehaviour::C_FixedUpdate() {
  AmmoTriggerBehaviour::C_FixedUpdate();
  if (IsActive) Advance(Step);
}

void AmmoArriveBulletBehaviour::SetTargetPosition(Vector3 position) {
  constexpr float kStartingHeight = 2;
  m_TargetPos = position;
  Owner()->SetPosition(position + kUp * kStartingHeight);
}

void AmmoArriveBulletBehaviour::C_FixedUpdate() {
  AmmoBulletBehaviour::C_FixedUpdate();
  // The base step may have ended the flight already, and going on would burst a second time.
  if (!IsActive || Position().y > m_TargetPos.y) return;
  // Must come before the splash, which would otherwise start from far below the ground.
  TakeBackOvershoot(m_TargetPos.y);
  MakeHitEffect(true, m_TargetPos);
  OnHitRadius();
  StopFire();
}

}  // namespace game
