/// The preference store on SQLite.
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
/// No store is shorter than its header, and SQLite would take a shorter file for an empty store.
constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)), Code(sqlite3_errcode(database)) {}
  DatabaseError(const std::string& damage, int code) : std::runtime_error(damage), Code(code) {}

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

std::filesystem::path BackupOf(const std::filesystem::path& file) { return file.string() + ".backup"; }

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection Connect(const std::string& name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  Connection connection(database, sqlite3_close);
  if (status != SQLITE_OK) throw DatabaseError(database);
  return connection;
}

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int index = 0; index < count; ++index) value = value << 8 | bytes[index];
  return value;
}

/// Size of the page that the header gives; 0 for a header that SQLite itself refuses.
std::uint32_t PageBytes(const std::array<unsigned char, kHeaderBytes>& header) {
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return 0;
  const std::uint32_t bytes = BigEndian(&header[16], 2);
  if (bytes == 1) return 65536;
  return bytes >= 512 && bytes <= 32768 && std::has_single_bit(bytes) ? bytes : 0;
}

/// A write-ahead log beside the file holds the pages that a checkpoint may have been moving into it when the process
/// died: then the header can count pages that are only in the log so far.
bool HasLog(const std::filesystem::path& file) {
  std::error_code missing;
  return std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing;
}

/// A file shorter than a header counts as damaged, so that an emptied store is not taken for a new one; and so does one
/// that ends inside a page or before the pages that its header counts, which SQLite would read on as zeros.
void CheckLength(const std::filesystem::path& file) {
  const std::uintmax_t size = std::filesystem::file_size(file);
  const auto cut = [size] { return DatabaseError(fmt::format("it is cut to {} bytes", size), SQLITE_NOTADB); };
  if (size < kHeaderBytes) throw cut();

  std::array<unsigned char, kHeaderBytes> header{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), kHeaderBytes);
  const std::uint32_t pageBytes = PageBytes(header);
  if (pageBytes == 0) return;
  // The count is kept up only while the change counter agrees with the number beside it that validates the count.
  const std::uint32_t pages = std::memcmp(&header[24], &header[92], 4) == 0 ? BigEndian(&header[28], 4) : 0;
  if (size % pageBytes != 0 || (size < std::uintmax_t{pages} * pageBytes && !HasLog(file))) throw cut();
}

Connection ConnectExisting(const std::filesystem::path& file, int flags) {
  CheckLength(file);
  return Connect(file, flags);
}

/// Reading the rows alone would miss a damaged page of the index.
void CheckEveryPage(sqlite3* database) {
  const std::vector<Row> verdict = Run(database, "PRAGMA quick_check");
  if (verdict.size() != 1 || verdict[0][0] != "ok") {
    throw DatabaseError(verdict.empty() ? "it fails its check" : verdict[0][0], SQLITE_CORRUPT);
  }
}

/// A copy is written without syncing, which spares a sync for each of SQLite's steps, and then synced here once.
void SyncToDisk(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const int status = descriptor < 0 ? -1 : fsync(descriptor);
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (status != 0)
    throw DatabaseError(fmt::format("{} cannot be synced: {}", file, std::strerror(error)), SQLITE_IOERR);
}

/// Writes a copy of the database under a name of its own, and moves it to the file only once it is whole, checked and
/// on the disk. A process that dies meanwhile leaves the file as it was.
void CopyInto(sqlite3* source, const std::filesystem::path& file) {
  const std::string unfinished = file.string() + ".new";
  const auto removeUnfinished = [&] {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(unfinished + suffix);
  };
  removeUnfinished();
  try {
    const Connection copy = Connect(unfinished);
    sqlite3* database = copy.get();
    Run(database, "PRAGMA journal_mode = OFF");
    Run(database, "PRAGMA synchronous = OFF");
    sqlite3_backup* backup = sqlite3_backup_init(database, "main", source, "main");
    if (!backup) throw DatabaseError(database);
    const int copied = sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) throw DatabaseError(database);
    if (copied != SQLITE_DONE) throw DatabaseError(sqlite3_errstr(copied), copied);
    // The copy came in the write-ahead log mode of the source, which a file on its own does without.
    Run(database, "PRAGMA journal_mode = DELETE");
    CheckEveryPage(database);
  } catch (...) {
    removeUnfinished();
    throw;
  }
  SyncToDisk(unfinished);
  std::filesystem::rename(unfinished, file);
}

/// Puts a copy of the backup in the file's place. Throws when the backup cannot be read.
void Restore(const std::filesystem::path& backup, const std::filesystem::path& file) {
  const Connection database = ConnectExisting(backup, SQLITE_OPEN_READONLY);
  Run(database.get(), "SELECT key, value FROM prefs");
  CopyInto(database.get(), file);
}

void CreateEmpty(const std::filesystem::path& file) {
  const Connection empty = Connect(":memory:");
  Run(empty.get(), kCreateTable);
  CopyInto(empty.get(), file);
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
    m_File = file;
    return OpenOrRecover(file);
  } catch (const DatabaseError& error) {
    throw Unwritable(file, error.what());
  }
}

/// A readable file always wins over its backup. A loss is told in one line.
std::optional<std::filesystem::path> Preferences::OpenOrRecover(const std::filesystem::path& file) {
  std::optional<std::filesystem::path> aside;
  std::string loss;
  if (std::filesystem::exists(file)) {
    try {
      Load(file);
      return std::nullopt;
    } catch (const DatabaseError& error) {
      if (!error.BlamesTheFile()) throw;
      aside = SetAside(file);
      loss = fmt::format("The preference store is unreadable ({}); it is kept as {}", error.what(), aside->string());
    }
  }

  const std::filesystem::path backup = BackupOf(file);
  if (std::filesystem::exists(backup)) {
    if (loss.empty()) loss = "The preference store is missing";
    try {
      Restore(backup, file);
      Load(file);
      m_IsBackedUp = true;
      Log::Warning("{}, and its backup {} takes its place", loss, backup.string());
      return aside;
    } catch (const DatabaseError& error) {
      if (!error.BlamesTheFile()) throw;
      loss += fmt::format("; its backup is unreadable ({}) and kept as {}", error.what(), SetAside(backup).string());
    }
  }
  CreateEmpty(file);
  Load(file);
  if (!loss.empty()) Log::Error("{}; a new one begins", loss);
  return aside;
}

void Preferences::Load(const std::filesystem::path& file) {
  Connection connection = ConnectExisting(file, SQLITE_OPEN_READWRITE);
  sqlite3* database = connection.get();
  if (sqlite3_db_readonly(database, "main") == 1) throw Unwritable(file, "no permission");
  sqlite3_busy_timeout(database, kBusyTimeoutMs);

  // Until the file has proved readable, not even closing it may write to it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(database, kCreateTable);
  const std::vector<Row> rows = Run(database, "SELECT key, value FROM prefs");
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // A commit then costs no disk sync, so saving never drops a frame; Flush does the syncing.
  Run(database, "PRAGMA journal_mode = WAL");
  Run(database, "PRAGMA synchronous = NORMAL");

  m_Values.clear();
  m_Unwritten.clear();
  for (const Row& row : rows) m_Values[row[0]] = row[1];
  m_Database = std::move(connection);
  m_IsBackedUp = false;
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
  m_IsBackedUp = false;
  WriteChanges();
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(const std::string& key) {
  m_Values.erase(key);
  m_Unwritten.insert(key);
  m_IsBackedUp = false;
  WriteChanges();
}

void Preferences::Flush() {
  WriteChanges();
  if (!m_Database) return;
  if (sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    Log::Error("The preference store could not be flushed: {}", sqlite3_errmsg(m_Database.get()));
  }
  BackUp();
}

/// A copy taken at a flush, when the store holds what it should. A process that dies while it is written, or a store
/// that fails the copy's check, leaves the last backup as it was.
void Preferences::BackUp() {
  if (m_IsBackedUp) return;
  try {
    CheckLength(m_File);
    CopyInto(m_Database.get(), BackupOf(m_File));
    m_IsBackedUp = true;
  } catch (const std::runtime_error& error) {
    Log::Error("The preference store could not be backed up: {}", error.what());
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
