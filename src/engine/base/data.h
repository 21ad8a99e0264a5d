/// A JSON or YAML document as a tree that remembers where each value was written.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Its text begins with "file:line: " where those are known.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Scalars keep their text, so 64-bit integers stay exact and a number may be read as text, or text as a number.
/// Asking a value for what it cannot be throws DataError.
class Data {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };

  Data() = default;
  Data(Kind kind, std::string text) : m_Kind(kind), m_Text(std::move(text)) {}
  Data(std::string text) : Data(Kind::Text, std::move(text)) {}
  Data(const char* text) : Data(std::string(text)) {}
  explicit Data(bool value);
  explicit Data(int value) : Data(std::int64_t{value}) {}
  explicit Data(std::int64_t value);
  /// NaN and infinity have no written form and throw.
  explicit Data(float value);
  explicit Data(double value);
  static Data List() { return Data(Kind::List, {}); }
  static Data Map() { return Data(Kind::Map, {}); }

  /// `source` names the document in errors.
  static Data ParseJson(std::string_view text, std::string_view source = {});
  static Data ParseYaml(std::string_view text, std::string_view source = {});
  /// Without blanks, keys in order.
  std::string ToJson() const;

  Kind GetKind() const { return m_Kind; }
  bool IsNull() const { return m_Kind == Kind::Null; }
  bool IsList() const { return m_Kind == Kind::List; }
  bool IsMap() const { return m_Kind == Kind::Map; }
  bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;

  /// The items of a list, or of a map, where each has a Key(). Null has none.
  const std::vector<Data>& Items() const;
  const std::vector<Data>& Entries() const;
  const std::string& Key() const { return m_Key; }
  /// A map's value; a null value when the key is absent or this is no map.
  const Data& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;

  void Add(Data item);
  /// Appends to a map, or replaces the key's value in place.
  void Set(std::string_view key, Data value);
  void Append(std::string_view key, Data value);

  /// "file:line", or as much of it as is known.
  std::string Where() const;
  void SetPlace(const std::string* source, int line);
  void SetPlaceOf(const Data& other) { SetPlace(other.m_Source, other.m_Line); }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void WriteJson(std::string& out) const;

  Kind m_Kind = Kind::Null;
  int m_Line = 0;
  const std::string* m_Source = nullptr;
  std::string m_Key;
  std::string m_Text;
  std::vector<Data> m_Items;
};

}  // namespace engine
