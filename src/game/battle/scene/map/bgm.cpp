/*
 * Swaps the music object when a different path is asked for, and works its audio adapter. A change
 * destroys the old object and stops the load in flight, then a coroutine loads the next one and
 * applies the music switch. Playing, pausing and stopping do nothing while there is no adapter.
 */
#include "game/battle/scene/map/bgm.h"

#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"

namespace game {
namespace {

const Registered<BGM> kTypes;

}  // namespace

void BGM::ChangeBGM(const std::string& path) {
  // The name is stored before the load, so asking again for the same path does nothing even if
  // that load failed.
  if (path == CurrentBGMName) return;
  CurrentBGMName = path;
  if (m_CurrentBGM) m_CurrentBGM->Destroy();
  // Without this, a slow earlier load could finish last and take the place of the newer music.
  m_Loading.Stop();
  m_Loading = StartTask(this, Load(path));
}

Routine BGM::Load(std::string path) {
  m_CurrentBGM = co_await ResourcesLoader::LoadInstance(path, Owner());
  if (!m_CurrentBGM) co_return;
  m_CurrentBGM->SetLocalPosition(kZero);
  m_AudioAdapter = m_CurrentBGM->GetComponent<AudioAdapter>();
  if (!m_AudioAdapter) co_return;
  RefreshBGM();
  m_AudioAdapter->AutoReturn = false;
}

void BGM::RefreshBGM() {
  if (!m_AudioAdapter) return;
  if (CommonDefine::IsBGSoundOpen) {
    m_AudioAdapter->PlayAudio(true, AudioAdapter::Type_BGSound);
  } else {
    m_AudioAdapter->StopAudio(false);
  }
}

void BGM::Stop() {
  if (m_AudioAdapter) m_AudioAdapter->StopAudio(true);
}

void BGM::PauseBGM() {
  if (!m_AudioAdapter || !CommonDefine::IsBGSoundOpen) return;
  m_AudioPaused = true;
  m_AudioAdapter->PauseAudio(true);
}

void BGM::RestartBGM() {
  if (m_AudioAdapter && m_AudioPaused) m_AudioAdapter->PlayAudio(true, AudioAdapter::Type_BGSound);
}

}  // namespace game
