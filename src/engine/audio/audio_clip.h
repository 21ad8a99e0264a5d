/// A recorded sound. Only its header is read until a device plays it.
#pragma once

#include <string>

#include "engine/assets/assets.h"

namespace engine {

class AudioClip : public Asset {
 public:
  static constexpr std::string_view kKind = "sounds";

  /// Throws when the file is no WAV.
  explicit AudioClip(const AssetFile& file);

  const std::string& File() const { return m_File; }
  /// In seconds.
  float Length() const { return m_Length; }

 private:
  std::string m_File;
  float m_Length = 0;
};

}  // namespace engine
