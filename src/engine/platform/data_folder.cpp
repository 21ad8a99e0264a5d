/// Finding and locking the data folder.
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// Empty unless a `DataFolder` holds its lock.
std::filesystem::path g_Current;

// An unset variable becomes an empty path, which fails both checks in `DefaultFor`.
std::filesystem::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path DataFolder::DefaultFor(const std::string& application) {
  // A relative XDG_DATA_HOME is passed over in favour of HOME, as if it were unset.
  if (const auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / application;
  if (const auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share" / application;
  throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

const std::filesystem::path& DataFolder::Current() {
  if (g_Current.empty()) throw std::logic_error("No data folder is open");
  return g_Current;
}

DataFolder::DataFolder(const std::filesystem::path& path) {
  std::error_code ignored;  // Opening reports it.
  std::filesystem::create_directories(path, ignored);
  // Opening a directory for reading does not show that it can be written, hence the check first.
  // Closing on exec keeps a launched program from inheriting the descriptor and, with it, the
  // lock.
  if (access(path.c_str(), W_OK) == 0) m_Lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_Lock < 0) {
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be written: {}", path.string(), std::strerror(errno)));
  }
  if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(m_Lock);
    throw std::runtime_error(fmt::format("Another copy is already running on the data folder {}", path.string()));
  }
  // Made absolute so that a later change of working directory does not move it.
  g_Current = std::filesystem::absolute(path);
}

DataFolder::~DataFolder() {
  g_Current.clear();
  close(m_Lock);
}

}  // namespace engine
