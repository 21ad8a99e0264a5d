/// Plays a clip. It keeps its own time, so it behaves alike with and without a sound device.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Sounds have no place in space, and run on real time. Disabling the source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> Clip;
  bool Loop = false;
  bool PlayOnWake = false;  ///< Plays whenever it is enabled.

  static void Describe(Type<AudioSource>& type);

  /// Goes on after a pause, and otherwise starts from the beginning. Nothing without a clip or while disabled.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return m_Volume; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  float m_Volume = 1;
  State m_State = State::Stopped;
  double m_EndsAt = 0;
  double m_PausedAt = 0;
  Mixer::Voice m_Voice;
};

}  // namespace engine
