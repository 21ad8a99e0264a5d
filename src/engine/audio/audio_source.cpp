/*
 * Tracks a source's state and end time on the real clock and forwards each change to the mixer
 * through m_Voice. Whether a sound has run out is worked out from that clock and not asked of the
 * mixer.
 */
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

const Registered<AudioSource> kTypes;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("Clip", &AudioSource::Clip);
  type.Field("Loop", &AudioSource::Loop);
  type.Field("PlayOnWake", &AudioSource::PlayOnWake);
  type.Field("Volume", &AudioSource::m_Volume);
}

void AudioSource::OnEnabled() {
  if (PlayOnWake) Play();
}

void AudioSource::Play() {
  if (!Clip || !IsActiveAndEnabled()) return;
  if (m_State == State::Paused) {
    // The end moves by the length of the pause: due at 15, paused at 12 and resumed at 20, the
    // sound ends at 23.
    m_EndsAt += Time::RealNow() - m_PausedAt;
    Mixer::SetPaused(m_Voice, false);
  } else {
    m_EndsAt = Time::RealNow() + Clip->Length();
    // Handing over the old voice makes a repeated Play restart the sound instead of doubling it.
    m_Voice = Mixer::Play(*Clip, m_Volume, Loop, m_Voice);
  }
  m_State = State::Playing;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  m_State = State::Paused;
  m_PausedAt = Time::RealNow();
  Mixer::SetPaused(m_Voice, true);
}

void AudioSource::Stop() {
  m_State = State::Stopped;
  Mixer::Stop(m_Voice);
}

bool AudioSource::IsPlaying() const { return m_State == State::Playing && (Loop || Time::RealNow() < m_EndsAt); }

void AudioSource::SetVolume(float volume) {
  m_Volume = Clamp01(volume);
  Mixer::SetVolume(m_Voice, m_Volume);
}

}  // namespace engine
