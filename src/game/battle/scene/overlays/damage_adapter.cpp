/*
 * Shows a damage number over the point of a hit, lets it drift as newer numbers push it, and gives
 * it back to the pool when its time is up. SetAnchorTransform starts a showing and registers the
 * number with its unit; OnUpdate moves it and ends the showing. Hiding is done by scale.
 */
#include "game/battle/scene/overlays/damage_adapter.h"

#include "engine/ui/label.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/core/assets/resources_loader.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/widgets/mesh_effects.h"

namespace game {
namespace {

const Registered<DamageAdapter> kTypes;

const Color kAttackerTopColor = *Color::FromHex("ff4444");
const Color kAttackerBottomColor = *Color::FromHex("ff9999");
const Color kDefenderTopColor = *Color::FromHex("ffe959");
const Color kDefenderBottomColor = *Color::FromHex("be814b");

}  // namespace

void DamageAdapter::Describe(Type<DamageAdapter>& type) {
  type.Base<WorldOverlay>();
  type.Field("ReturnTime", &DamageAdapter::ReturnTime);
  type.Field("Offset", &DamageAdapter::Offset);
  type.Field("LerpSpeed", &DamageAdapter::LerpSpeed);
}

void DamageAdapter::OnCreated() {
  m_PlayTweenOnEnable = Owner()->GetComponentInChildren<PlayTweenOnEnable>();
  m_DamageText = Owner()->GetComponentInChildren<Label>();
  m_ColorGradient = Owner()->GetComponentInChildren<ColorGradient>();
  TakeInterfaceCamera();
  TakeScaleRange();
  // The flag starts out true, so this first call counts as a change and really sets the scale to
  // zero.
  SetIsVisiable(false);
  TakeMainCamera();
}

void DamageAdapter::SetIsVisiable(bool value) {
  if (std::exchange(m_IsVisiable, value) != value) Owner()->SetLocalScale(value ? kOne : kZero);
}

void DamageAdapter::SetAnchorTransform(FightBehaviour* holder, Vector3 hitPosition, ZVInt damage) {
  // A pooled number may be shown again much later, so the main camera is looked up for each
  // showing.
  TakeMainCamera();
  m_Holder = holder;
  TargetPosition = m_IdealTargetPosition = hitPosition;
  SetIsVisiable(true);
  holder->AddDamageText(this);
  if (!HasCameras()) return;

  if (holder->IsAttacker()) {
    m_ColorGradient->SetColors(kAttackerTopColor, kAttackerBottomColor);
  } else {
    m_ColorGradient->SetColors(kDefenderTopColor, kDefenderBottomColor);
  }
  // Damage below one is shown as one, so a hit of 0 still reads as 1.
  m_DamageText->SetText(ToolKit::ConvertToK(damage < ZVInt::One ? ZVInt::One : damage));
  m_InitTime = Time::Now();
  m_PlayTweenOnEnable->SetEnabled(true);
  SetPositionAndScale();
}

void DamageAdapter::OnUpdate() {
  if (!m_IsVisiable) return;
  if (Time::Now() - m_InitTime >= ReturnTime) {
    // The unit may be gone before its number is; if it is still there, it must drop the number
    // before the pool takes it.
    if (m_Holder) m_Holder->RemoveDamageText(this);
    ReturnToPool();
    return;
  }
  // Each frame covers a share of the gap that is left: at a speed of 1 and a frame of 0.02 s, a
  // gap of 3 closes by 0.06, so the drift slows as it nears its goal.
  TargetPosition = Lerp(TargetPosition, m_IdealTargetPosition, LerpSpeed * Time::Delta());
  SetPositionAndScale();
}

void DamageAdapter::SetPositionAndScale() {
  if (!HasCameras()) return;
  Owner()->SetPosition(InterfacePosition(TargetPosition));
  Owner()->SetLocalScale(ScaleAt(TargetPosition));
}

void DamageAdapter::ReturnToPool() {
  // A hidden number has already gone back, so a second call must not hand it to the pool twice.
  if (!m_IsVisiable) return;
  SetIsVisiable(false);
  // Switched off here so that switching it on in SetAnchorTransform is a real change at the next
  // showing.
  m_PlayTweenOnEnable->SetEnabled(false);
  ResourcesLoader::ReturnGameObject(DamageTextPath, Owner());
}

}  // namespace game
