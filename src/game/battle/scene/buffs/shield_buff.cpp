/// The shield and its dome.
#include "game/battle/scene/buffs/shield_buff.h"

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/effects/particle_effects.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/combat/battle_effect.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"

namespace game {
namespace {

// Two classes work together here: the buff holds the shield's value and decides when to fold, and
// the dome's controller turns that into a size. The effect has to exist before the dome can be
// placed, so that waits for InitEffectOver(), and a change of the base's height places it again.
// Hits lower the value until the buff removes itself.
const Registered<ForceFieldController> kTypes;

}  // namespace

void ForceFieldController::Describe(Type<ForceFieldController>& type) {
  type.Field("Dome", &ForceFieldController::Dome);
  type.Field("OpenTime", &ForceFieldController::OpenTime);
}

void ForceFieldController::OnLateUpdate() {
  const float step = BattleSceneBehaviour::FixedDeltaTime() / (IsClosing ? kCloseTime : OpenTime);
  Openness = MoveTowards(Openness, IsClosing ? 0 : 1, step);
  // The sine opens the dome fast and slows it near full size: at an Openness of 0.5 the scale is
  // already about 0.71.
  if (Dome) Dome->SetLocalScale(Vector3(std::sin(Openness * kPi / 2)));
}

void ShieldBuff::Init() {
  BattleBuff::Init();
  ShieldValue = SkillAtk(buffData->Parm1);
  m_ReleaseGameObject = ResourcesLoader::RentGameObject(buffData->ReleaserPath, Releaser->Center(), kNoRotation);
  Messenger::AddListener(EGameEvent::E_PlayerBaseHeightChange, this, &ShieldBuff::RefreshDome);
}

void ShieldBuff::InitEffectOver() {
  if (!EffctObj) return;
  EffctObj->SetLayer(Holder->IsAttacker() ? BattleIntLayerEnum::Attacker : BattleIntLayerEnum::Defender);
  m_ForceFieldController = EffctObj->GetComponent<ForceFieldController>();
  RefreshDome();
  // Without a controller RefreshDome() has returned at once, and the effect's own scale serves as
  // the radius.
  m_EffectSize = EffctObj->LocalScale().x;
  if (m_ForceFieldController) {
    m_ForceFieldController->Openness = 0;
    m_ForceFieldController->IsClosing = false;
  }
  m_ControlParticlesSpawner = EffctObj->GetComponentInChildren<ControlParticlesSpawner>();
}

void ShieldBuff::RefreshDome() {
  constexpr float kLowestTop = 6;  // Over a base with no slot open.
  if (!m_ForceFieldController || !EffctObj) return;
  const float growth =
      BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->Height - Setting::Instance()->PlayerBaseHeightRange.x;
  m_EffectSize = PlayerBaseBehaviour::Radius;
  // The top stands at 6 plus the growth, but the center stays at or above height 0. With a growth
  // of 1, a radius of 4 gives a center at 3 and a top at 7; a radius of 8 gives 0 and 8.
  EffctObj->SetPosition(kUp * std::max(0.f, kLowestTop + growth - m_EffectSize));
  EffctObj->SetLocalScale(Vector3(m_EffectSize));
}

void ShieldBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  if (m_ForceFieldController)
    m_ForceFieldController->IsClosing = Age() > ExistTime() - ForceFieldController::kCloseTime;
}

HitEvent ShieldBuff::OnAmmoHit(HitEvent hit) {
  constexpr float kNoPoint = 1e-10f;
  // The last hit is swallowed whole: with 10 left, a hit of 50 takes the value to -40, passes on
  // nothing, and ends the buff below.
  if (ShieldValue > ZVInt::Zero) {
    ShieldValue -= hit.Atk;
    hit.Atk = ZVInt::Zero;
    hit.HitPower = 0;
  }
  // A hit without a point is shown on the side that it came from.
  if (LengthSquared(hit.HitPoint) < kNoPoint) hit.HitPoint = -hit.Direction * m_EffectSize;
  if (m_ControlParticlesSpawner) m_ControlParticlesSpawner->BeHit(hit.HitPoint);
  if (ShieldValue <= ZVInt::Zero) RemoveBuff();
  return hit;
}

void ShieldBuff::OnDestroy() {
  Messenger::RemoveListener(EGameEvent::E_PlayerBaseHeightChange, this, &ShieldBuff::RefreshDome);
  ReturnToPool(buffData->ReleaserPath, m_ReleaseGameObject);
  BattleBuff::OnDestroy();
}

}  // namespace game
