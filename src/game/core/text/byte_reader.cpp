/// Splits a text asset into lines, comma-separated cells or "key = value" pairs.
#include "game/core/text/byte_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/base/text.h"

namespace game {
namespace {

// Walks once through a text held in memory, with mOffset as the shared cursor. ReadLine is the
// step under everything else: ReadCSV splits its line into cells and fetches further lines when a
// quoted cell runs on, and ReadDictionary takes lines until none is left. Each reader therefore
// continues where the last one stopped, and nothing rewinds.
constexpr std::size_t kNowhere = std::string::npos;

std::string WithLineBreaks(std::string_view text) { return engine::ReplaceAll(text, "\\n", "\n"); }

// The cast keeps bytes above 127, as in UTF-8 text, from counting as negative where char is
// signed.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace

std::optional<ByteReader> ByteReader::Open(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return ByteReader(std::string(std::istreambuf_iterator<char>(file), {}));
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  while (skipEmptyLines && canRead() && IsControl(mBuffer[mOffset])) ++mOffset;
  if (!canRead()) return std::nullopt;

  const std::size_t end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
  std::string line = mBuffer.substr(mOffset, end - mOffset);
  // May land one past the buffer's size, which canRead also takes as the end.
  mOffset = end + 1;
  return line;
}

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
  const auto firstLine = ReadLine();
  if (!firstLine) return std::nullopt;

  std::string line = WithLineBreaks(*firstLine);
  std::vector<std::string> cells;
  for (std::size_t position = 0; position < line.size();) {
    if (line[position] == '"') {
      auto cell = ReadQuotedCell(line, ++position);
      if (!cell) return std::nullopt;
      cells.push_back(std::move(*cell));
    } else {
      const std::size_t end = std::min(line.find(',', position), line.size());
      cells.push_back(line.substr(position, end - position));
      position = end;
    }
    // A comma at the very end opens no further cell: "a,,b" gives three cells, but "a," only one.
    if (position < line.size() && line[position] == ',') ++position;
  }
  return cells;
}

std::optional<std::string> ByteReader::ReadQuotedCell(std::string& line, std::size_t& position) {
  std::string cell;
  for (;;) {
    if (position == line.size()) {
      const auto nextLine = ReadLine(false);
      if (!nextLine) return std::nullopt;
      // The line break goes in as well, so even an empty line leaves a character to read at
      // `position`.
      line += '\n' + WithLineBreaks(*nextLine);
    }
    const char character = line[position++];
    if (character == '"') {
      const bool doubled = position < line.size() && line[position] == '"';
      if (!doubled) return cell;
      ++position;
    }
    cell += character;
  }
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
  std::map<std::string, std::string> entries;
  while (const auto line = ReadLine()) {
    const std::size_t equals = line->find('=');
    // Only the first equals sign divides, so "a = b = c" has the value "b = c". A line with
    // nothing before or after that sign is skipped.
    if (line->starts_with("//") || equals == kNowhere || equals == 0 || equals + 1 == line->size()) continue;
    entries[std::string(engine::Trim(line->substr(0, equals)))] =
        WithLineBreaks(engine::Trim(line->substr(equals + 1)));
  }
  return entries;
}

}  // namespace game
