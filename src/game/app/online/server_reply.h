/// Reading the server's flat replies, and the reactions that several handlers share.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

/// A reply read as a map of texts. Nested records travel in it as JSON text.
class ServerReply {
 public:
  /// Throws DataError unless the text is one JSON object without nested values. A null counts as absent.
  explicit ServerReply(const std::string& json);

  bool Has(const std::string& key) const { return m_Values.contains(key); }
  bool Is(const std::string& key, const std::string& value) const { return Find(key) == value; }
  bool Succeeded() const { return Is("Result", "true"); }
  bool IsRefusal() const { return Has("Result") && !Succeeded(); }
  std::optional<std::string> Find(const std::string& key) const;
  /// Nothing when the key is absent or holds no integer.
  std::optional<int> FindInt(const std::string& key) const;

 private:
  std::map<std::string, std::string> m_Values;
};

/// Makes the reply's "Diamond", when it is a number, the player's total.
void TakeDiamondTotal(const ServerReply& reply);

/// Shows the key's text, when there is one, as a toast.
void ToastFrom(const ServerReply& reply, const std::string& key);

/// Shows a refusal's "Notice". With "Player" the game must restart: that record becomes the local save, provided that
/// it is a save of this user, and the notice's dialog quits.
void ShowRefusal(const ServerReply& reply);

}  // namespace game
