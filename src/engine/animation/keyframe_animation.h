/// Plays one clip, without a state machine.
#pragma once

#include <string>

#include "engine/animation/clip_player.h"

namespace engine {

/// Disabling it in the middle of a clip that plays once leaves the clip's last pose, never a half-grown one.
class KeyframeAnimation : public ClipPlayer {
 public:
  bool PlayOnEnable = true;

  bool HasClip() { return OwnClip() != Rig::kNoClip; }
  /// 0 without a clip.
  float Length() { return HasClip() ? Clips()[OwnClip()]->Length : 0; }
  /// From the beginning.
  void Play() { Enter(OwnClip(), 0); }
  using ClipPlayer::Play;

  static void Describe(Type<KeyframeAnimation>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  int OwnClip();

  std::string m_ClipName;  ///< Empty for the first clip.
};

}  // namespace engine
