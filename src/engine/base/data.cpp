/*
 * Reads, changes and writes the Data tree. Scalars are kept as text and parsed anew by each typed
 * getter, while lists and maps share m_Items, where a map's values carry their own keys. Lookups
 * walk the items in order and take the first match. A value asked for what it cannot be ends in
 * Fail, which puts the place and the key before the problem.
 */
#include "engine/base/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"

namespace engine {
namespace {

/// The shortest text that reads back exactly, and that still shows a real number to be one.
template <class T>
std::string NumberText(T value) {
  if (!std::isfinite(value)) throw DataError("NaN and infinity cannot be written");
  const std::string text = fmt::format("{}", value);
  // 2 becomes 2.0, while 1e+20 already shows what it is.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

template <class T>
T Convert(const Data& data, std::string_view expected) {
  if (const std::optional<T> value = Parse<T>(data.AsText())) return *value;
  data.Fail(Format("expected {0}, found '{1}'", expected, data.AsText()));
}

/// Malformed UTF-8 is mended on the way, since a reader would refuse the whole document for it.
void WriteQuoted(const std::string& text, std::string& out) {
  const bool isAscii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
  out += '"';
  for (const char c : isAscii ? text : EncodeUtf8(DecodeUtf8(text))) {
    if (c == '"' || c == '\\') {
      out.append({'\\', c});
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

Data::Data(bool value) : Data(Kind::Bool, value ? "true" : "false") {}
Data::Data(std::int64_t value) : Data(Kind::Number, std::to_string(value)) {}
Data::Data(float value) : Data(Kind::Number, NumberText(value)) {}
Data::Data(double value) : Data(Kind::Number, NumberText(value)) {}

const std::string& Data::AsText() const {
  if (!IsScalar()) Fail(IsNull() ? "expected a value" : "expected a single value");
  return m_Text;
}

bool Data::AsBool() const { return Convert<bool>(*this, "true or false"); }
float Data::AsFloat() const { return Convert<float>(*this, "a number"); }
double Data::AsDouble() const { return Convert<double>(*this, "a number"); }

std::int64_t Data::AsInt64() const {
  // Whole text is parsed directly, so large integers lose no digits. Only other spellings go
  // through double: 3.0 gives 3 and 2.5 fails. Beyond 2^53 a double can no longer hold every whole
  // number, so larger values are refused.
  if (const auto whole = Parse<std::int64_t>(AsText())) return *whole;
  constexpr double kLargestExact = 1LL << 53;
  const double real = Convert<double>(*this, "a whole number");
  if (real != std::trunc(real) || std::abs(real) > kLargestExact) Fail("expected a whole number, found " + m_Text);
  return static_cast<std::int64_t>(real);
}

int Data::AsInt() const {
  const std::int64_t wide = AsInt64();
  if (!std::in_range<int>(wide)) Fail("the number is out of range");
  return static_cast<int>(wide);
}

const std::vector<Data>& Data::Items() const {
  // Null passes as an empty list, so an optional key can be looped over without asking for it
  // first.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return m_Items;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values");
  return m_Items;
}

const Data& Data::operator[](std::string_view key) const {
  // One shared null answers every miss, which lets lookups be chained through absent keys. It has
  // no source, so an error raised on it names no place.
  static const Data kAbsent;
  const auto entry = std::ranges::find(m_Items, key, &Data::m_Key);
  return IsMap() && entry != m_Items.end() ? *entry : kAbsent;
}

bool Data::Has(std::string_view key) const {
  return IsMap() && std::ranges::find(m_Items, key, &Data::m_Key) != m_Items.end();
}

void Data::Add(Data item) {
  item.m_Key.clear();
  m_Items.push_back(std::move(item));
}

void Data::Append(std::string_view key, Data value) {
  // The key is not looked up, so the caller must know it is new or accept that lookups find the
  // earlier entry. Set does the search.
  value.m_Key = key;
  m_Items.push_back(std::move(value));
}

void Data::Set(std::string_view key, Data value) {
  const auto entry = std::ranges::find(m_Items, key, &Data::m_Key);
  if (entry == m_Items.end()) return Append(key, std::move(value));
  // The assignment below replaces the whole entry, key included, so the new value needs its key
  // first.
  value.m_Key = key;
  *entry = std::move(value);
}

std::string Data::Where() const {
  if (!m_Source) return {};
  return m_Line > 0 ? Format("{0}:{1}", *m_Source, m_Line) : *m_Source;
}

void Data::SetPlace(const std::string* source, int line) {
  m_Source = source;
  m_Line = line;
}

void Data::Fail(std::string_view problem) const {
  std::string message;
  // Empty parts are left out. With both known, a message reads "a.yaml:7: speed: expected a
  // number, found 'fast'".
  for (const std::string& part : {Where(), m_Key}) {
    if (!part.empty()) message += part + ": ";
  }
  throw DataError(message.append(problem));
}

std::string Data::ToJson() const {
  std::string out;
  WriteJson(out);
  return out;
}

void Data::WriteJson(std::string& out) const {
  if (m_Kind == Kind::Text) return WriteQuoted(m_Text, out);
  if (!IsList() && !IsMap()) {
    // Numbers and booleans go out as their stored text, unquoted and with their spelling
    // unchanged.
    out += IsNull() ? "null" : m_Text;
    return;
  }
  out += IsMap() ? '{' : '[';
  for (const Data& item : m_Items) {
    if (&item != &m_Items.front()) out += ',';
    if (IsMap()) {
      WriteQuoted(item.m_Key, out);
      out += ':';
    }
    item.WriteJson(out);
  }
  out += IsMap() ? '}' : ']';
}

}  // namespace engine
