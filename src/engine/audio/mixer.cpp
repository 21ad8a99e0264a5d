/*
 * Plays clips on a fixed set of SDL_mixer channels. Play loads a chunk on first use, picks a
 * channel and stamps it with a fresh serial. Later calls compare that stamp with the one in their
 * Voice and do nothing once the channel has passed to another sound. Nothing sounds until Open has
 * succeeded, and Close drops both chunks and stamps.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr int kChannelCount = 32;
/// Leaves room for several sounds to add up.
constexpr float kHeadroom = 0.7f;

struct Channel {
  // Zero marks a channel that is unused or was stopped. Play numbers from 1, so a voice it started
  // never matches such a channel.
  std::uint64_t Serial = 0;
  std::uint64_t StartedAt = 0;  ///< Milliseconds.
  bool Loops = false;
};

std::atomic<bool> isOpen = false;
std::atomic<float> listenerVolume = 1;
std::array<Channel, kChannelCount> channels;
std::map<std::string, Mix_Chunk*> chunks;

int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

bool IsCurrent(Mixer::Voice voice) {
  return isOpen && voice.Channel >= 0 && channels[voice.Channel].Serial == voice.Serial;
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
  const auto [entry, isNew] = chunks.try_emplace(clip.File());
  // A failed load stays in the map as null, so the file is not tried again until Close empties the
  // map.
  if (isNew) entry->second = Mix_LoadWAV(clip.File().c_str());
  return entry->second;
}

bool IsCrowded(const Mix_Chunk* chunk) {
  constexpr int kMostAtOnce = 4;
  constexpr std::uint64_t kShortestGap = 45;  // Milliseconds; closer starts are heard as one, only louder.
  int sounding = 0;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // A sound fading out after Stop still plays but has serial 0, so it does not count.
    const bool isSounding = Mix_Playing(channel) && channels[channel].Serial != 0;
    if (!isSounding || Mix_GetChunk(channel) != chunk) continue;
    if (SDL_GetTicks64() - channels[channel].StartedAt < kShortestGap) return true;
    ++sounding;
  }
  return sounding >= kMostAtOnce;
}

/// A free channel, else the one with the oldest sound that is no loop.
int ChooseChannel() {
  const int idle = Mix_GroupAvailable(-1);
  if (idle >= 0) return idle;
  // False sorts before true, so a loop is taken only when all channels loop. A channel that is
  // fading out has serial 0 and goes first.
  const auto worth = [](const Channel& channel) { return std::pair(channel.Loops, channel.Serial); };
  return static_cast<int>(std::ranges::min_element(channels, {}, worth) - channels.begin());
}

}  // namespace

float AudioListener::Volume() { return listenerVolume; }

void AudioListener::SetVolume(float volume) {
  listenerVolume = volume;
  // Full volume gives 0.7 * 128, cut to 89.
  if (isOpen) Mix_MasterVolume(ToMixerVolume(volume * kHeadroom));
}

bool Mixer::Open() {
  constexpr int kSampleRate = 44100;
  constexpr int kStereo = 2;
  constexpr int kBufferFrames = 1024;
  if (isOpen) return true;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) return false;
  Mix_AllocateChannels(kChannelCount);
  isOpen = true;
  // Applies a volume that was set while no device was open.
  AudioListener::SetVolume(listenerVolume);
  return true;
}

void Mixer::Close() {
  if (!isOpen.exchange(false)) return;
  for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
  chunks.clear();
  channels = {};
  Mix_CloseAudio();
}

void Mixer::SetSuspended(bool suspended) {
  static std::array<bool, kChannelCount> wasSounding{};
  for (int channel = 0; isOpen && channel < kChannelCount; ++channel) {
    if (suspended) {
      // Must be read before the pause below. Voices already paused by their source are left out,
      // so resuming does not set them going.
      wasSounding[channel] = Mix_Playing(channel) && !Mix_Paused(channel);
      Mix_Pause(channel);
    } else if (wasSounding[channel]) {
      Mix_Resume(channel);
    }
  }
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop, Voice replaced) {
  static std::uint64_t lastSerial = 0;
  // Halting first keeps the replaced sound out of the crowd count and frees its channel for the
  // new one.
  if (IsCurrent(replaced)) Mix_HaltChannel(replaced.Channel);
  Mix_Chunk* chunk = isOpen ? ChunkOf(clip) : nullptr;
  if (!chunk || (!loop && IsCrowded(chunk))) return {};
  const Voice voice{ChooseChannel(), ++lastSerial};
  // The stamp has to be in place before SetVolume, which ignores a voice that is not current.
  channels[voice.Channel] = {voice.Serial, SDL_GetTicks64(), loop};
  Mix_HaltChannel(voice.Channel);  // The end of a fade would put the old volume back.
  SetVolume(voice, volume);
  Mix_PlayChannel(voice.Channel, chunk, loop ? -1 : 0);
  return voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (IsCurrent(voice)) Mix_Volume(voice.Channel, ToMixerVolume(volume));
}

void Mixer::SetPaused(Voice voice, bool paused) {
  if (IsCurrent(voice)) (paused ? Mix_Pause : Mix_Resume)(voice.Channel);
}

void Mixer::Stop(Voice voice) {
  constexpr int kFadeMilliseconds = 60;  // A sound cut off dead clicks.
  if (!IsCurrent(voice)) return;
  // A sound stopped as soon as it starts must not be heard at all.
  const bool wasHeard = !Mix_Paused(voice.Channel) && SDL_GetTicks64() - channels[voice.Channel].StartedAt > 1;
  const bool isFading = wasHeard && Mix_FadeOutChannel(voice.Channel, kFadeMilliseconds) > 0;
  if (!isFading) Mix_HaltChannel(voice.Channel);
  // The voice goes stale at once, though its fade may still be running.
  channels[voice.Channel] = {};
}

}  // namespace engine
