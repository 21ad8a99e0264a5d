/*
 * Adds to the clip player a single clip chosen by name, which can start whenever the component is
 * enabled.
 */
#include "engine/animation/keyframe_animation.h"

namespace engine {
namespace {

const Registered<KeyframeAnimation> kTypes;

}  // namespace

void KeyframeAnimation::Describe(Type<KeyframeAnimation>& type) {
  type.Base<ClipPlayer>();
  type.Field("Clip", &KeyframeAnimation::m_ClipName);
  type.Field("PlayOnEnable", &KeyframeAnimation::PlayOnEnable);
}

void KeyframeAnimation::OnEnabled() {
  ClipPlayer::OnEnabled();
  if (!m_ClipName.empty() && !HasClip()) Log::Error("{0} has no clip {1}", Owner()->Path(), m_ClipName);
  if (PlayOnEnable) Play();
}

void KeyframeAnimation::OnDisabled() {
  // Weight 1 takes the end pose whole, without any share of the pose that a fade started from.
  if (Current().IsMidway()) BoundRig().Pose(Current().Index, Current().Source->Length, 1);
  ClipPlayer::OnDisabled();
}

int KeyframeAnimation::OwnClip() { return m_ClipName.empty() && !Clips().empty() ? 0 : BoundRig().Find(m_ClipName); }

}  // namespace engine
