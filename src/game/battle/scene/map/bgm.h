/// The background music: one looping object at a time.
#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace game {

class AudioAdapter;

class BGM : public MonoSingleton<BGM> {
 public:
  /// The music asked for last, whether or not it could be loaded.
  std::string CurrentBGMName;

  void ChangeBGM(const std::string& path);
  /// Plays or stops, as the music switch says.
  void RefreshBGM();
  void Stop();
  void PauseBGM();
  void RestartBGM();

 private:
  Routine Load(std::string path);

  RoutineHandle m_Loading;
  Handle<SceneObject> m_CurrentBGM;
  Handle<AudioAdapter> m_AudioAdapter;
  bool m_AudioPaused = false;
};

}  // namespace game
