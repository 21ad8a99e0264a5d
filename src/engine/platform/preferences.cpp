/// The preference store on SQLite.
#include "engine/platform/preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)), Code(sqlite3_errcode(database)) {}

  /// A full or read-only disk comes as one of several other codes, and says nothing against the file's contents.
  bool BlamesTheFile() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR; }

  int Code;
};

std::runtime_error Unwritable(const std::filesystem::path& file, std::string_view reason) {
  return std::runtime_error(
      fmt::format("{} cannot be written ({}). Is its disk full or read-only?", file.string(), reason));
}

using Row = std::vector<std::string>;

std::vector<Row> Run(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw DatabaseError(database);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (std::string_view text : parameters) {
    sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  std::vector<Row> rows;
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  if (status != SQLITE_DONE) throw DatabaseError(database);
  return rows;
}

/// Moves the file and its write-ahead log to a name that no earlier casualty has.
std::filesystem::path SetAside(const std::filesystem::path& file) {
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
  } while (std::filesystem::exists(aside));

  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string part = file.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
  return aside;
}

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
  Number value;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace

Preferences& Preferences::Instance() {
  static Preferences instance;
  return instance;
}

std::optional<std::filesystem::path> Preferences::Open(const std::filesystem::path& file) {
  try {
    Load(file);
    return std::nullopt;
  } catch (const DatabaseError& error) {
    if (!error.BlamesTheFile()) throw Unwritable(file, error.what());
    const std::filesystem::path aside = SetAside(file);
    Log::Error("The preference store is unreadable ({}); it is kept as {}", error.what(), aside.string());
    Load(file);
    return aside;
  }
}

void Preferences::Load(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  Connection connection(database, sqlite3_close);
  if (status != SQLITE_OK) throw DatabaseError(database);
  if (sqlite3_db_readonly(database, "main") == 1) throw Unwritable(file, "no permission");
  sqlite3_busy_timeout(database, kBusyTimeoutMs);

  // Until the file has proved readable, not even closing it may write to it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  const std::vector<Row> rows = Run(database, "SELECT key, value FROM prefs");
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // A commit then costs no disk sync, so saving never drops a frame; Flush does the syncing.
  Run(database, "PRAGMA journal_mode = WAL");
  Run(database, "PRAGMA synchronous = NORMAL");

  m_Values.clear();
  m_Unwritten.clear();
  for (const Row& row : rows) m_Values[row[0]] = row[1];
  m_Database = std::move(connection);
}

bool Preferences::HasKey(const std::string& key) const { return m_Values.contains(key); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return ParseOr(GetString(key), fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const { return ParseOr(GetString(key), fallback); }

void Preferences::SetString(const std::string& key, const std::string& value) {
  m_Values[key] = value;
  m_Unwritten.insert(key);
  WriteChanges();
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(const std::string& key) {
  m_Values.erase(key);
  m_Unwritten.insert(key);
  WriteChanges();
}

void Preferences::Flush() {
  WriteChanges();
  if (!m_Database) return;
  if (sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    Log::Error("The preference store could not be flushed: {}", sqlite3_errmsg(m_Database.get()));
  }
}

void Preferences::WriteChanges() {
  if (!m_Database) return;
  try {
    for (const std::string& key : m_Unwritten) {
      if (HasKey(key)) {
        Run(m_Database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", {key, m_Values.at(key)});
      } else {
        Run(m_Database.get(), "DELETE FROM prefs WHERE key = ?", {key});
      }
    }
    m_Unwritten.clear();
  } catch (const DatabaseError& error) {
    Log::Error("The preference store could not be written: {}", error.what());
  }
}

}  // namespace engine
