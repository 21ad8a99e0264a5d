/// Sounds as pooled scene objects, with fades for the music.
#include "game/core/assets/audio_adapter.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"

namespace game {
namespace {

// Plays a clip through an audio source and hands the object on once the clip is over. Starting a
// clip notes when it will end on the real clock; the update compares that moment with the clock
// and, for objects that return by themselves, stops the sound and passes the object to the pool or
// destroys it. One flag records that this has happened and is cleared by the next play or reset.
// Fades run as routines in steps of a tenth of a second, and starting one stops whichever was
// running, since both write the source's volume.
const Registered<AudioAdapter> kTypes;

// Sets both the size of a step and the wait between two. Volume 1 over 2 seconds gives 1 / (2 *
// 10) = 0.05 a step, hence 20 steps.
constexpr float kFadeStepsPerSecond = 10;

// Types other than these two count as switched on.
bool IsSwitchedOff(int soundType) {
  if (soundType == AudioAdapter::Type_BGSound) return !CommonDefine::IsBGSoundOpen;
  return soundType == AudioAdapter::Type_FxSound && !CommonDefine::IsFXSoundOpen;
}

/// A fade of no length takes one step.
float FadeStep(float volume, float seconds) { return seconds > 0 ? volume / (seconds * kFadeStepsPerSecond) : volume; }

}  // namespace

void AudioAdapter::Describe(Type<AudioAdapter>& type) {
  type.Field("AudioSrc", &AudioAdapter::AudioSrc);
  type.Field("Volume", &AudioAdapter::Volume);
  type.Field("FadeInTime", &AudioAdapter::FadeInTime);
  type.Field("FadeOutTime", &AudioAdapter::FadeOutTime);
  type.Field("AutoDestroy", &AudioAdapter::AutoDestroy);
  type.Field("AutoReturn", &AudioAdapter::AutoReturn);
}

void AudioAdapter::OnEnabled() {
  if (!AudioSrc) AudioSrc = Owner()->GetComponentInChildren<AudioSource>();
  if (!AudioSrc) {
    Log::Warning("no audioSrc bind");
    return;
  }
  AudioSrc->PlayOnWake = false;
  // Lets the time run from here too, so that an object with AutoReturn goes back even if nobody
  // calls PlayAudio.
  if (HasClip()) NoteClipEnd();
}

void AudioAdapter::OnUpdate() {
  // Without the test for 0, an object that has had no clip yet would be returned in its first
  // update.
  if (!m_Return && AutoReturn && m_DestroyTime != 0 && Time::RealNow() > m_DestroyTime) ReturnToPool();
}

bool AudioAdapter::HasClip() const { return AudioSrc && AudioSrc->Clip; }

// Needs a clip, so callers check HasClip first. A clip of 3 seconds started at 100 ends at 103.
void AudioAdapter::NoteClipEnd() { m_DestroyTime = Time::RealNow() + AudioSrc->Clip->Length(); }

void AudioAdapter::PlayAudio(bool useFadeIn, int soundType) {
  m_Return = false;
  if (IsSwitchedOff(soundType) || !HasClip()) return;
  NoteClipEnd();
  if (!useFadeIn || FadeInTime == 0) return AudioSrc->Play();

  AudioSrc->Owner()->SetActive(true);
  // A clip that is already playing goes on from where it is; only its volume starts again from the
  // fade's beginning.
  if (!AudioSrc->IsPlaying()) AudioSrc->Play();
  StartfadeIn();
}

void AudioAdapter::PauseAudio(bool useFadeOut) {
  if (!AudioSrc || !Owner()->IsActive()) return;
  if (!useFadeOut || FadeOutTime == 0) return AudioSrc->Pause();
  FadeOutFromHere(true);
}

void AudioAdapter::StopAudio(bool useFadeOut) {
  if (!AudioSrc) return;
  // Unlike a pause, this does not look at FadeOutTime: with 0 the fade takes a single step, and
  // then deactivates the object as well.
  if (!useFadeOut || !Owner()->IsActive()) return AudioSrc->Stop();
  FadeOutFromHere(false);
}

void AudioAdapter::ResetTime(const std::string& name) {
  PrefabName = name;
  m_Return = false;
  if (!HasClip()) return;
  SceneObject& speaker = *AudioSrc->Owner();
  speaker.SetActive(true);
  // The speaker may be active itself and still lie below an inactive parent, where it could not be
  // heard. The test comes before the source is enabled, so a disabled source is detached too.
  if (!AudioSrc->IsActiveAndEnabled()) speaker.SetParent(nullptr);
  AudioSrc->SetEnabled(true);
  AudioSrc->Play();
  NoteClipEnd();
}

void AudioAdapter::ReturnToPool() {
  StopAudio(false);
  // A second call before the next PlayAudio or ResetTime stops the sound but does not hand the
  // object over twice.
  if (std::exchange(m_Return, true)) return;
  if (AutoDestroy) {
    Owner()->Destroy();
  } else {
    ResourcesLoader::ReturnGameObject(PrefabName, Owner());
  }
}

void AudioAdapter::StartfadeIn() {
  StopfadeIn();
  Stop_fadeOut();  // Or the two would pull against each other, perhaps for ever.
  m_FadeInRoutine = Start(FadeIn());
}

void AudioAdapter::FadeOutFromHere(bool isPause) {
  // Measured from the present volume, so the fade lasts FadeOutTime wherever it begins: from 0.5
  // over 2 seconds, 0.025 a step.
  m_FadeOutStep = FadeStep(AudioSrc->Volume(), FadeOutTime);
  Start_fadeOut(isPause);
}

// Relies on the step that FadeOutFromHere has stored, for the routine reads it at each turn.
void AudioAdapter::Start_fadeOut(bool isPause) {
  StopfadeIn();
  Stop_fadeOut();
  m_FadeoutRoutine = Start(FadeOut(isPause));
}

Routine AudioAdapter::FadeIn() {
  constexpr float kStartingVolume = 0.2f;
  if (!AudioSrc) co_await NextFrame();
  const float target = Clamp01(Volume);
  const float step = FadeStep(Volume, FadeInTime);
  AudioSrc->SetVolume(kStartingVolume);
  // The comparison can be exact because MoveTowards does not overshoot but lands on the target.
  // With Volume 1 and 2 seconds, 0.2 climbs by 0.05 and arrives after about 16 steps.
  while (AudioSrc->Volume() != target) {
    AudioSrc->SetVolume(MoveTowards(AudioSrc->Volume(), target, step));
    co_await Seconds(1 / kFadeStepsPerSecond);
  }
}

Routine AudioAdapter::FadeOut(bool isPause) {
  constexpr float kInaudible = 0.001f;
  if (!AudioSrc) co_await NextFrame();
  for (;;) {
    if (AudioSrc->Volume() <= 0) co_return;
    AudioSrc->SetVolume(MoveTowards(AudioSrc->Volume(), 0, m_FadeOutStep));
    // Rounding may leave a tiny remainder; treating it as silence saves another step and its wait.
    if (AudioSrc->Volume() <= kInaudible) break;
    co_await Seconds(1 / kFadeStepsPerSecond);
  }
  if (isPause) {
    AudioSrc->Pause();
  } else {
    AudioSrc->Stop();
  }
  // PlayAudio with a fade-in activates the source's object again.
  Owner()->SetActive(false);
}

Handle<AudioAdapter> SoundCreator::PlaySound(const std::string& soundId, Vector3 position) {
  const auto adapter = PlaySound(soundId);
  if (adapter) {
    adapter->PlayAudio(false, AudioAdapter::Type_FxSound);
    adapter->Owner()->SetPosition(position);
  }
  return adapter;
}

Handle<AudioAdapter> SoundCreator::PlaySound(const std::string& soundId) {
  return CommonDefine::IsFXSoundOpen ? GetAudio(soundId) : nullptr;
}

// Does not ask whether effect sounds are on; that is left to PlaySound.
Handle<AudioAdapter> SoundCreator::GetAudio(const std::string& soundId) {
  const auto sound = ResourcesLoader::RentSoundGameObject(soundId, kZero, kNoRotation);
  return sound ? sound->GetComponent<AudioAdapter>() : nullptr;
}

}  // namespace game
