/// A fresh folder that is removed with its owner.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// The constructor makes a uniquely named directory under the system's temporary path, and the
// destructor deletes it with all its contents.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ironspire-XXXXXX";
    // Fills in the six X characters in place, so the pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made");
    m_Path = pattern;
  }
  ~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
  }
  // A copy's destructor would delete the folder while the other object still used it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }
  std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

 private:
  std::filesystem::path m_Path;
};
