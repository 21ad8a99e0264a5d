/// The server's durable state, in SQLite.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "server/account.h"

struct sqlite3;

namespace server {

/// Failures are thrown as `std::runtime_error`.
class Store {
 public:
  /// What the file's contents are to blame for, unlike a full disk or a lock.
  struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Undoes every change made during its life unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    void Commit();

   private:
    Store& m_Store;
  };

  /// A damaged file is set aside and replaced: each player's next upload restores the save and the diamonds.
  explicit Store(const std::filesystem::path& file);

  /// Keeps the damaged file under a name of its own, with its write-ahead log, and starts an empty one.
  void SetAside(const Damage& damage);

  std::string NewUserId();
  /// An account whose state cannot be read is moved to `damaged_accounts`, with its save and booked records, and is
  /// missing from then on.
  std::optional<Account> Find(const std::string& id);
  void Keep(const Account& account);
  void Remove(const std::string& id);
  void Rename(const std::string& oldId, const std::string& newId);

  /// False when the account has had this diamond record booked before.
  bool Book(const std::string& id, const std::string& record);

  std::optional<std::string> OwnerOf(int platform, const std::string& login);
  void Bind(int platform, const std::string& login, const std::string& id);

 private:
  using Row = std::vector<std::string>;

  void Open();
  void SetAsideAccount(const std::string& id, const std::exception& damage);

  /// Runs one statement with bound parameters and gives its first row.
  std::optional<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

  std::filesystem::path m_File;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database{nullptr, nullptr};
};

}  // namespace server
