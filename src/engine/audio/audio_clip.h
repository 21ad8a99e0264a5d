/// A recorded sound. Only its header is read until a device plays it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  /// Throws when the file is missing or is no WAV.
  explicit AudioClip(std::filesystem::path file);
  /// The clip sounds/<name>.wav, read once. Throws as the constructor does.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);

  const std::filesystem::path& File() const { return m_File; }
  /// In seconds.
  float Length() const { return m_Length; }

 private:
  std::filesystem::path m_File;
  float m_Length = 0;
};

}  // namespace engine
