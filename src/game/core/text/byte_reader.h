/// Splits a text asset into lines, comma-separated cells or "key = value" pairs.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ByteReader {
 public:
  explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
  /// None when the file cannot be read.
  static std::optional<ByteReader> Open(const std::string& path);

  bool canRead() const { return mOffset < mBuffer.size(); }
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  /// The cells of the next entry. A quoted cell may hold commas, doubled quotes and line breaks; "\n" is a line break.
  std::optional<std::vector<std::string>> ReadCSV();
  /// All remaining "key = value" lines; those that begin with "//" are comments.
  std::map<std::string, std::string> ReadDictionary();

 private:
  /// `position` is just past the opening quote, and is left past the cell. Further lines are appended to `line`.
  std::optional<std::string> ReadQuotedCell(std::string& line, std::size_t& position);

  std::string mBuffer;
  std::size_t mOffset = 0;
};

}  // namespace game
