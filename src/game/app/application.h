/// What must stand before the boot scene and outlast the last frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/data_folder.h"

namespace game {

/// An empty value means the default.
struct LaunchOptions {
  std::string DataFolder;
  std::string AssetsFolder;
  std::string ServerUrl;
  std::string Language;
};

class Application {
 public:
  /// Takes the data folder, opens the log and the preference store in it, and mounts the assets. Throws a line that is
  /// fit for the player.
  explicit Application(const LaunchOptions& options);
  ~Application();

  const std::filesystem::path& AssetsFolder() const { return m_AssetsFolder; }

  /// Opens the boot scene. The frames that follow do the rest.
  void Boot(const std::string& serverUrl);

  /// The wall clock as of this frame, in universal milliseconds. Unlike the clock itself, safe on any thread.
  static std::int64_t FrameStamp();

 private:
  engine::DataFolder m_DataFolder;
  std::filesystem::path m_AssetsFolder;
  std::string m_Language;
};

}  // namespace game
