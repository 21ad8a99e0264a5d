/*
 * Remembers where the piece stood when it was created, and puts it back there, at rest and
 * unbroken, each time it is enabled. A coroutine then grows it from nothing to full size on the
 * fixed clock.
 */
#include "game/battle/scene/map/explodable.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/battle_layers.h"
#include "game/core/setting.h"

namespace game {
namespace {

const Registered<Explodable> kTypes;

}  // namespace

void Explodable::OnCreated() {
  m_Position = Owner()->Position();
  m_Rotation = Owner()->Rotation();
  // Without gravity and with a trigger for a collider, the piece stays put and pushes nothing
  // away.
  if (RigidBody* body = GetComponent<RigidBody>()) body->UseGravity = false;
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->IsTrigger = true;
  Owner()->SetLayer(BattleIntLayerEnum::Explodable);
}

void Explodable::OnEnabled() {
  Owner()->SetPosition(m_Position);
  Owner()->SetRotation(m_Rotation);
  if (RigidBody* body = GetComponent<RigidBody>()) {
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
  IsExploded = false;
  Start(Grow());
}

Routine Explodable::Grow() {
  // If a step adds 0.25, the sizes shown are 0, 0.25, 0.5 and 0.75; the loop then ends, and the
  // line after it sets exactly 1, whatever the overshoot.
  for (float scale = 0; scale < 1;) {
    Owner()->SetLocalScale(Vector3(scale));
    co_await NextFixedStep();
    scale += Setting::Instance()->ExplodableTerrainBornSpeed * BattleSceneBehaviour::FixedDeltaTime();
  }
  Owner()->SetLocalScale(kOne);
}

}  // namespace game
