/// Accounts, booked diamond records and bound logins as three tables, and a fourth for accounts that could not be read.
#include "server/store.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/numbers.h"

namespace server {
namespace {

using Json = nlohmann::json;

/// Stored numbers pass the same checks as a request's, so that a damaged row shows as one.
template <std::integral Integer>
void ReadInto(const Json& value, Integer& into) {
  into = WholeNumber<Integer>(value);
}

// A bool is an integral type as well, and this plain overload wins over the template above, which
// would refuse JSON's true and false as no number.
void ReadInto(const Json& value, bool& into) { value.get_to(into); }

// Stored as its number, so a text or a fraction in its place counts as damage.
void ReadInto(const Json& value, MailStatus& into) { into = static_cast<MailStatus>(WholeNumber<int>(value)); }

// Takes what is left: texts, lists and the records declared below, whose from_json leads back to
// ReadField for each field. A wrong type throws a Json exception, which Find treats as damage just
// like NotANumber.
template <class Value>
void ReadInto(const Json& value, Value& into) {
  value.get_to(into);
}

/// Written as a list of key and value pairs.
template <class Value>
void ReadInto(const Json& value, std::map<int, Value>& into) {
  // nlohmann writes a map with int keys this way, for example [[3, x], [5, y]]. `at` throws when a
  // pair is too short.
  for (const Json& pair : value) ReadInto(pair.at(1), into[WholeNumber<int>(pair.at(0))]);
}

/// A missing field keeps its default.
template <class Value>
void ReadField(const Json& record, const char* key, Value& into) {
  // Without this check a damaged record would read as one with all its fields missing, and so
  // quietly become all defaults.
  if (!record.is_object()) throw NotANumber(fmt::format("a {} is no record", record.type_name()));
  if (const auto found = record.find(key); found != record.end()) ReadInto(*found, into);
}

}  // namespace

// Written as nlohmann writes a record, and read back through the checks above.
#define STORED_FIELD(field) ReadField(nlohmann_json_j, #field, nlohmann_json_t.field);
// The parameter names are fixed, because NLOHMANN_JSON_TO expands to code that uses them. The
// functions stay outside the unnamed namespace, since nlohmann finds them by argument-dependent
// lookup in the namespace of the types.
#define STORED_RECORD(Type, ...)                                              \
  inline void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))  \
  }                                                                           \
  inline void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STORED_FIELD, __VA_ARGS__))      \
  }

// Each field's name is its key in the stored JSON: after a renaming, existing rows would read as
// the default. An account's Id and Save are not listed, since they have columns of their own and
// Find fills them in.
STORED_RECORD(BoxCounter, Count, LastBuyTime)
STORED_RECORD(Mail, Id, Letter, Items, CreateTime, EndTime, Rank, Status)
STORED_RECORD(RankGroup, Number, EndTime, StartLevel)
STORED_RECORD(Account, CreateTime, Level, KnowsDiamonds, Diamonds, Boxes, GoodsRefreshes, LastGoodsRefreshTime,
              UsedGiftCodes, Mails, PlayerName, Group, IsVerified)

namespace {

constexpr int kFirstUserId = 10'000'001;
constexpr int kBusyTimeoutMs = 2000;

// Runs at each opening, hence IF NOT EXISTS. The key over id and record is what makes a second
// booking of the same record detectable. damaged_accounts has no key, so one id can be set aside
// several times.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, save TEXT NOT NULL, state TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS booked(id TEXT, record TEXT, PRIMARY KEY(id, record));
  CREATE TABLE IF NOT EXISTS logins(platform TEXT, login TEXT, id TEXT NOT NULL, PRIMARY KEY(platform, login));
  CREATE TABLE IF NOT EXISTS damaged_accounts(id, save, state, booked);
)";

constexpr const char* kIdIsTaken = "SELECT 1 FROM accounts WHERE id = ?";
constexpr const char* kFindAccount = "SELECT save, state FROM accounts WHERE id = ?";
// The WHERE at the end spares the write when neither the save nor the state has changed.
constexpr const char* kKeepAccount =
    "INSERT INTO accounts VALUES (?1, ?2, ?3) "
    "ON CONFLICT(id) DO UPDATE SET save = ?2, state = ?3 WHERE save != ?2 OR state != ?3";
// The booked records are folded into one JSON list, so that a single row holds all that is kept of
// the account. The order of the columns has to match damaged_accounts.
constexpr const char* kSetAsideAccount =
    "INSERT INTO damaged_accounts SELECT id, save, state, "
    "(SELECT json_group_array(record) FROM booked WHERE booked.id = accounts.id) FROM accounts WHERE id = ?";
constexpr const char* kRemoveAccount = "DELETE FROM accounts WHERE id = ?";
constexpr const char* kRemoveBooked = "DELETE FROM booked WHERE id = ?";
// In the three renaming statements the new id is the first parameter and the old one the second.
constexpr const char* kRenameAccount = "UPDATE accounts SET id = ? WHERE id = ?";
constexpr const char* kRenameBooked = "UPDATE booked SET id = ? WHERE id = ?";
constexpr const char* kRenameLogins = "UPDATE logins SET id = ? WHERE id = ?";
constexpr const char* kBook = "INSERT OR IGNORE INTO booked VALUES (?, ?)";
constexpr const char* kOwner = "SELECT id FROM logins WHERE platform = ? AND login = ?";
constexpr const char* kBind = "INSERT OR REPLACE INTO logins VALUES (?, ?, ?)";

/// Prepared once when the file is opened, so that a damaged schema shows before the first request.
constexpr const char* kStatements[] = {kIdIsTaken,     kFindAccount,  kKeepAccount,   kSetAsideAccount,
                                       kRemoveAccount, kRemoveBooked, kRenameAccount, kRenameBooked,
                                       kRenameLogins,  kBook,         kOwner,         kBind};

/// The rest is the machine's trouble (a full or read-only disk, a lock, memory): the same file serves again once it
/// passes.
bool BlamesTheFile(int code) {
  // SQLITE_ERROR is what preparing a statement gives for a missing table or column, so a schema
  // that does not fit these statements counts as damage too.
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_MISMATCH ||
         code == SQLITE_CONSTRAINT;
}

// Reads the connection's latest error, so it has to be called before anything else uses the
// connection. Damage is itself a runtime_error: a handler for it must stand before one for the
// base.
[[noreturn]] void Fail(sqlite3* database) {
  if (BlamesTheFile(sqlite3_errcode(database))) throw Store::Damage(sqlite3_errmsg(database));
  throw std::runtime_error(fmt::format("The server's database: {}", sqlite3_errmsg(database)));
}

}  // namespace

Store::Transaction::Transaction(Store& store) : m_Store(store) { m_Store.Run("BEGIN"); }

Store::Transaction::~Transaction() {
  sqlite3* database = m_Store.m_Database.get();
  // Autocommit is on again after a commit, or when SQLite has already rolled back by itself, as it
  // may on a full disk; then there is nothing to undo. Run is avoided because it throws, which a
  // destructor must not do.
  if (database && !sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() { m_Store.Run("COMMIT"); }

Store::Store(const std::filesystem::path& file) : m_File(file) {
  try {
    // Only damage leads to a new file. A lock or a full disk leaves the constructor as an
    // exception, and the file stays where it is.
    Open();
  } catch (const Damage& damage) {
    SetAside(damage);
  }
}

void Store::SetAside(const Damage& damage) {
  // Closing must not write into what is kept.
  if (m_Database) sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The connection has to be closed before the files are renamed, or SQLite would go on using them
  // under their new names. That needs every statement finalized, which Run sees to.
  m_Database.reset();
  // Grows until the name is free: for "a.db" first "a.db.damaged", the next time
  // "a.db.damaged.damaged". Earlier files are thus not overwritten.
  std::filesystem::path aside = m_File;
  while (std::filesystem::exists(aside)) aside += ".damaged";
  // SQLite finds the log by the database's name plus the suffix. All parts therefore move to the
  // same new name, and no old log is left beside the new file.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path part = m_File;
    part += suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside.string() + suffix);
  }
  spdlog::error("The server's database is unreadable ({}); it is kept as {}", damage.what(), aside.string());
  Open();
}

void Store::Open() {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(m_File.c_str(), &database);
  // Taken over before the status is checked: SQLite usually gives a handle even when opening
  // fails, and it holds the error message and still has to be closed.
  m_Database = {database, sqlite3_close};
  if (status != SQLITE_OK) Fail(database);
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  if (sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
  // A sound file gives the single row "ok"; otherwise the first row describes a problem.
  if (Run("PRAGMA quick_check") != Row{"ok"}) throw Damage("it fails the integrity check");
  for (const char* sql : kStatements) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) Fail(database);
    sqlite3_finalize(prepared);
  }
}

std::string Store::NewUserId() {
  // Takes the lowest free number: with 10000001 and 10000003 in use it gives 10000002. Nothing is
  // reserved, so a second call gives the same id until an account is kept under the first. The id
  // of a removed account can come back.
  for (int number = kFirstUserId;; ++number) {
    const std::string id = fmt::to_string(number);
    if (!Run(kIdIsTaken, {id})) return id;
  }
}

std::optional<Account> Store::Find(const std::string& id) {
  const std::optional<Row> row = Run(kFindAccount, {id});
  if (!row) return std::nullopt;
  try {
    // The conversion to Account runs the checked from_json above, so both unreadable JSON and a
    // number out of range end in the handlers below.
    Account account = Json::parse(row->at(1));
    account.Id = id;
    account.Save = row->at(0);
    return account;
  } catch (const Json::exception& damage) {
    SetAsideAccount(id, damage);
  } catch (const NotANumber& damage) {
    SetAsideAccount(id, damage);
  }
  return std::nullopt;
}

/// The client still holds its save, and its next upload fills the account again, as for an id of a lost database.
void Store::SetAsideAccount(const std::string& id, const std::exception& damage) {
  // The copy has to come first, as it selects from the very rows that Remove deletes.
  Run(kSetAsideAccount, {id});
  Remove(id);
  spdlog::error("The server's account {} is unreadable ({}); it is kept in damaged_accounts", id, damage.what());
}

// `dump` throws on a text that is not valid UTF-8, in which case nothing is written.
void Store::Keep(const Account& account) { Run(kKeepAccount, {account.Id, account.Save, Json(account).dump()}); }

// Bound logins stay, so after SetAsideAccount a login still leads to the id that the next upload
// fills.
void Store::Remove(const std::string& id) {
  Run(kRemoveAccount, {id});
  Run(kRemoveBooked, {id});
}

void Store::Rename(const std::string& oldId, const std::string& newId) {
  // Clears the way: if newId still had a row, the update would break the primary key, and Fail
  // would take that for damage to the whole file. The two ids must differ, since equal ones would
  // just delete the account.
  Remove(newId);
  Run(kRenameAccount, {newId, oldId});
  Run(kRenameBooked, {newId, oldId});
  Run(kRenameLogins, {newId, oldId});
}

bool Store::Book(const std::string& id, const std::string& record) {
  Run(kBook, {id, record});
  // An ignored insert counts as zero changes. The count belongs to the latest write on the
  // connection, so no other statement may come in between.
  return sqlite3_changes(m_Database.get()) > 0;
}

std::optional<std::string> Store::OwnerOf(int platform, const std::string& login) {
  const auto row = Run(kOwner, {fmt::to_string(platform), login});
  return row ? std::optional(row->at(0)) : std::nullopt;
}

// A login that is already bound moves to the new id. One id may have several logins.
void Store::Bind(int platform, const std::string& login, const std::string& id) {
  Run(kBind, {fmt::to_string(platform), login, id});
}

// Takes one step, which completes a write and is enough for a first row. Only the first statement
// in `sql` would be compiled, which is why the set-up script goes through sqlite3_exec instead.
std::optional<Store::Row> Store::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(m_Database.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail(m_Database.get());
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  for (int slot = 1; std::string_view value : parameters) {
    // SQLITE_STATIC means that SQLite makes no copy, so the texts must outlive the statement.
    // Temporaries in a caller's braces do, as they last until the whole call has ended.
    sqlite3_bind_text(prepared, slot++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  const int status = sqlite3_step(prepared);
  if (status == SQLITE_DONE) return std::nullopt;
  if (status != SQLITE_ROW) Fail(m_Database.get());
  Row row(sqlite3_column_count(prepared));
  for (int column = 0; std::string& cell : row) {
    // The text is fetched before its length, because fetching may convert the value and the length
    // then applies to the converted form. A NULL gives length zero and so an empty cell.
    const unsigned char* text = sqlite3_column_text(prepared, column);
    cell.assign(text, text + sqlite3_column_bytes(prepared, column++));
  }
  return row;
}

}  // namespace server
