/*
 * Works out how long a WAV file sounds without reading its samples. The constructor opens the
 * file, WavLength walks from chunk to chunk until it meets the sound data, and a missing answer
 * becomes an exception. A file that cannot be opened ends the same way, since its first tag does
 * not match.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

std::string ReadTag(std::istream& stream) {
  std::string tag(4, '\0');
  stream.read(tag.data(), 4);
  return tag;
}

std::uint32_t ReadLittleEndian(std::istream& stream) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(stream.get() & 0xFF) << shift;
  return value;
}

std::optional<float> WavLength(std::istream& stream) {
  constexpr int kByteRateAt = 8;  // Within the format chunk.
  if (ReadTag(stream) != "RIFF" || ReadTag(stream.ignore(4)) != "WAVE") return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  while (stream) {
    const std::string tag = ReadTag(stream);
    const std::uint32_t size = ReadLittleEndian(stream);
    // Chunks are padded to an even length, so 5 bytes of content put the next header 6 bytes on.
    const std::streampos next = stream.tellg() + std::streamoff(size) + std::streamoff(size % 2);
    if (tag == "fmt ") bytesPerSecond = ReadLittleEndian(stream.ignore(kByteRateAt));
    // 88200 bytes at 176400 bytes per second last 0.5 seconds.
    if (tag == "data" && stream && bytesPerSecond > 0) return static_cast<float>(size) / bytesPerSecond;
    stream.seekg(next);
  }
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : m_File(file.Path) {
  std::ifstream stream(file.Path, std::ios::binary);
  const std::optional<float> length = WavLength(stream);
  if (!length) throw std::runtime_error(Format("{0} is no WAV file", file.ShortPath));
  m_Length = *length;
}

}  // namespace engine
