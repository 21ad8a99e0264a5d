/// The server's durable state, in SQLite.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "server/account.h"

struct sqlite3;

namespace server {

/// Failures are thrown as `std::runtime_error`.
class Store {
 public:
  /// Undoes every change made during its life unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    void Commit();

   private:
    Store& m_Store;
  };

  /// A damaged file is renamed and replaced: each player's next upload restores the save and the diamonds.
  explicit Store(const std::filesystem::path& file);

  std::string NewUserId();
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

  void Open(const std::filesystem::path& file);

  /// Runs one statement with bound parameters and gives its first row.
  std::optional<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database{nullptr, nullptr};
};

}  // namespace server
