/// The folder in which the application keeps what it writes.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Holds the folder against other processes for as long as it lives. The system drops the lock of a process that dies.
class DataFolder {
 public:
  /// The user's data folder for an application, by the XDG rules.
  static std::filesystem::path DefaultFor(const std::string& application);

  /// The folder that is held now. Throws when there is none.
  static const std::filesystem::path& Current();

  /// Creates the folder when missing. Throws, with a line fit for the user, when it is unusable or already held.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  int m_Lock = -1;
};

}  // namespace engine
