/// Sounds as pooled scene objects, with fades for the music.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioAdapter : public Component {
 public:
  static constexpr int Type_FxSound = 1;
  static constexpr int Type_BGSound = 2;

  Handle<AudioSource> AudioSrc;  ///< When empty, the first one in or below the object.
  float Volume = 1;              ///< Where a fade-in ends.
  float FadeInTime = 0;
  float FadeOutTime = 0;
  bool AutoDestroy = false;  ///< Instead of returning to the pool.
  bool AutoReturn = false;   ///< Once the clip has had the real time to end.
  std::string PrefabName;

  static void Describe(Type<AudioAdapter>& type);

  /// Plays nothing while sounds of that type are switched off.
  void PlayAudio(bool useFadeIn, int soundType);
  /// A fade-out ends by deactivating the object.
  void PauseAudio(bool useFadeOut);
  void StopAudio(bool useFadeOut);
  /// Readies a rented sound for its return, and restarts its clip.
  void ResetTime(const std::string& name);
  void ReturnToPool();

  void StartfadeIn();
  void StopfadeIn() { m_FadeInRoutine.Stop(); }
  void Start_fadeOut(bool isPause);
  void Stop_fadeOut() { m_FadeoutRoutine.Stop(); }

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  bool HasClip() const;
  void NoteClipEnd();
  void FadeOutFromHere(bool isPause);
  Routine FadeIn();
  Routine FadeOut(bool isPause);

  float m_FadeOutStep = 0;
  double m_DestroyTime = 0;  ///< On the real clock; 0 until there is a clip.
  RoutineHandle m_FadeInRoutine;
  RoutineHandle m_FadeoutRoutine;
  bool m_Return = false;
};

/// Most callers want `ResourcesLoader::RentSound`, which also sees to the sound's return.
struct SoundCreator {
  /// Both give null while effect sounds are off. The second only rents the sound.
  static Handle<AudioAdapter> PlaySound(const std::string& soundId, Vector3 position);
  static Handle<AudioAdapter> PlaySound(const std::string& soundId);
  static Handle<AudioAdapter> GetAudio(const std::string& soundId);
};

}  // namespace game
