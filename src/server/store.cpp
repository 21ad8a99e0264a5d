/// Accounts, booked diamond records and bound logins as three tables.
#include "server/store.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoxCounter, Count, LastBuyTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mail, Id, Letter, Items, CreateTime, EndTime, Rank, Status)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RankGroup, Number, EndTime, StartLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, CreateTime, Level, KnowsDiamonds, Diamonds, Boxes,
                                                GoodsRefreshes, LastGoodsRefreshTime, UsedGiftCodes, Mails, PlayerName,
                                                Group, IsVerified)

namespace {

constexpr int kFirstUserId = 10'000'001;
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, save TEXT NOT NULL, state TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS booked(id TEXT, record TEXT, PRIMARY KEY(id, record));
  CREATE TABLE IF NOT EXISTS logins(platform TEXT, login TEXT, id TEXT NOT NULL, PRIMARY KEY(platform, login));
)";

struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedFile(sqlite3_errmsg(database));
  throw std::runtime_error(fmt::format("The server's database: {}", sqlite3_errmsg(database)));
}

}  // namespace

Store::Transaction::Transaction(Store& store) : m_Store(store) { m_Store.Run("BEGIN"); }

Store::Transaction::~Transaction() {
  sqlite3* database = m_Store.m_Database.get();
  if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() { m_Store.Run("COMMIT"); }

Store::Store(const std::filesystem::path& file) {
  try {
    Open(file);
  } catch (const DamagedFile& damage) {
    m_Database.reset();
    std::filesystem::path aside = file;
    while (std::filesystem::exists(aside)) aside += ".damaged";
    std::filesystem::rename(file, aside);
    spdlog::error("The server's database is unreadable ({}); it is kept as {}", damage.what(), aside.string());
    Open(file);
  }
}

void Store::Open(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  m_Database = {database, sqlite3_close};
  if (status != SQLITE_OK) Fail(database);
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  if (sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
  if (Run("PRAGMA quick_check") != Row{"ok"}) throw DamagedFile("it fails the integrity check");
}

std::string Store::NewUserId() {
  for (int number = kFirstUserId;; ++number) {
    const std::string id = fmt::to_string(number);
    if (!Run("SELECT 1 FROM accounts WHERE id = ?", {id})) return id;
  }
}

std::optional<Account> Store::Find(const std::string& id) {
  const std::optional<Row> row = Run("SELECT save, state FROM accounts WHERE id = ?", {id});
  if (!row) return std::nullopt;
  Account account = nlohmann::json::parse(row->at(1));
  account.Id = id;
  account.Save = row->at(0);
  return account;
}

void Store::Keep(const Account& account) {
  Run("INSERT INTO accounts VALUES (?1, ?2, ?3) "
      "ON CONFLICT(id) DO UPDATE SET save = ?2, state = ?3 WHERE save != ?2 OR state != ?3",
      {account.Id, account.Save, nlohmann::json(account).dump()});
}

void Store::Remove(const std::string& id) {
  Run("DELETE FROM accounts WHERE id = ?", {id});
  Run("DELETE FROM booked WHERE id = ?", {id});
}

void Store::Rename(const std::string& oldId, const std::string& newId) {
  Remove(newId);
  Run("UPDATE accounts SET id = ? WHERE id = ?", {newId, oldId});
  Run("UPDATE booked SET id = ? WHERE id = ?", {newId, oldId});
  Run("UPDATE logins SET id = ? WHERE id = ?", {newId, oldId});
}

bool Store::Book(const std::string& id, const std::string& record) {
  Run("INSERT OR IGNORE INTO booked VALUES (?, ?)", {id, record});
  return sqlite3_changes(m_Database.get()) > 0;
}

std::optional<std::string> Store::OwnerOf(int platform, const std::string& login) {
  const auto row = Run("SELECT id FROM logins WHERE platform = ? AND login = ?", {fmt::to_string(platform), login});
  return row ? std::optional(row->at(0)) : std::nullopt;
}

void Store::Bind(int platform, const std::string& login, const std::string& id) {
  Run("INSERT OR REPLACE INTO logins VALUES (?, ?, ?)", {fmt::to_string(platform), login, id});
}

std::optional<Store::Row> Store::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(m_Database.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail(m_Database.get());
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  for (int slot = 1; std::string_view value : parameters) {
    sqlite3_bind_text(prepared, slot++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  const int status = sqlite3_step(prepared);
  if (status == SQLITE_DONE) return std::nullopt;
  if (status != SQLITE_ROW) Fail(m_Database.get());
  Row row(sqlite3_column_count(prepared));
  for (int column = 0; std::string& cell : row) {
    const unsigned char* text = sqlite3_column_text(prepared, column);
    cell.assign(text, text + sqlite3_column_bytes(prepared, column++));
  }
  return row;
}

}  // namespace server
