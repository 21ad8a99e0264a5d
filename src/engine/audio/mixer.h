/// The sound device. While none is open, everything here is silent and harmless.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// The volume of everything heard, 0 to 1. Any thread may use it.
namespace AudioListener {
float Volume();
void SetVolume(float volume);
}  // namespace AudioListener

namespace Mixer {

/// One sounding of a clip. Once that has ended, or given way to a newer one, the voice is ignored.
struct Voice {
  int Channel = -1;
  std::uint64_t Serial = 0;
};

/// Whether there is a device.
bool Open();
void Close();
/// Holds every voice while the application is paused.
void SetSuspended(bool suspended);

/// Cuts `replaced` short. A clip that starts many times at once sounds only a few times, or a volley would clip.
Voice Play(const AudioClip& clip, float volume, bool loop, Voice replaced = {});
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);

}  // namespace Mixer
}  // namespace engine
