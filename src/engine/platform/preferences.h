/// The key-value preference store, which also holds the player's save.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace engine {

/// Lives in memory until it is opened on a file. From then on each change is its own transaction, so a process that
/// dies at any moment leaves the old value or the new one. A flush also leaves a backup beside the file, against damage
/// from outside. Main thread only.
class Preferences {
 public:
  /// The application's store.
  static Preferences& Instance();

  /// Replaces the contents by those of the file. A damaged file is renamed, and it gives way to the backup, as a
  /// missing one does, or else to an empty store: the result is then the name the damaged file was given. Throws a line
  /// fit for the user when the file cannot be written.
  std::optional<std::filesystem::path> Open(const std::filesystem::path& file);

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void DeleteKey(const std::string& key);

  /// Makes every change so far survive a power cut too, and backs the store up when it has changed since the last time.
  void Flush();
  /// True from a failed write, as on a full disk, until a later one has made up for it.
  bool HasUnwrittenChanges() const { return m_Database && !m_Unwritten.empty(); }

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  std::optional<std::filesystem::path> OpenOrRecover(const std::filesystem::path& file);
  void Load(const std::filesystem::path& file);
  void WriteChanges();
  void BackUp();

  std::map<std::string, std::string> m_Values;
  std::set<std::string> m_Unwritten;  // Not empty only after a failed write; the next change or flush tries again.
  Connection m_Database{nullptr, nullptr};
  std::filesystem::path m_File;
  bool m_IsBackedUp = false;  // The backup holds what the file holds.
};

}  // namespace engine
