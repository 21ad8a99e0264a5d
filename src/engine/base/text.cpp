/*
 * Parses and prints numbers, converts UTF-8 and fills patterns, without consulting the locale.
 * FormatList walks a pattern and passes each slot's style to FormatArgument::ToText, which sends
 * numbers through Styled and returns strings as they are. Styled chooses between the shortest
 * form, a picture and a letter style, and throws FormatError for a style it does not know. Parse
 * serves outside callers and also reads slot indexes and digit counts here.
 */
#include "engine/base/text.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/base/enum_names.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass unchanged.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong form, and
  // leads above 0xF4 pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;
  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three trailing bytes.
  char32_t character = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The offending byte stays in the text and starts the next character: E2 41 gives U+FFFD, then
    // 'A'.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The least value that needs each number of trailing bytes; a smaller one was encoded overlong
  // and is refused.
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kLeast[trailing] || character > 0x10FFFF || isSurrogate ? kReplacementCharacter : character;
}

/// Rounds halves away from zero, as a player expects, where printf would round them to even.
std::string Fixed(double value, int decimals) {
  const double unit = std::pow(10.0, decimals);
  constexpr double kLargestWithFraction = 1e15;
  // Adding 0.0 turns a negative zero into a plain one, so -0.001 with two decimals prints "0.00",
  // not "-0.00".
  if (std::abs(value * unit) < kLargestWithFraction) value = std::round(value * unit) / unit + 0.0;
  return fmt::format("{:.{}f}", value, decimals);
}

std::string WithThousands(std::string number) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  // Works leftwards from the point, so earlier insertions do not move later ones: "1234567.89"
  // becomes "1234,567.89", then "1,234,567.89". Starting after the sign keeps "-123" from becoming
  // "-,123".
  for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) {
    number.insert(end - 3, ",");
  }
  return number;
}

std::string PadDigits(std::string number, std::size_t digits) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  const std::size_t present = std::min(number.find('.'), number.size()) - first;
  // Zeros go after the sign and only whole digits count: "-5" padded to two is "-05".
  return number.insert(first, digits > present ? digits - present : 0, '0');
}

/// "00" pads; in "0.0#" a '0' is a decimal that always shows and a '#' one that may.
std::string Pictured(double value, std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  std::string number = Fixed(value, static_cast<int>(decimals.size()));
  // At most one zero goes for each '#': with "0.0#", 2 is first "2.00" and then "2.0". With "0.##"
  // both go, and the bare point after them.
  for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && number.ends_with('0'); --optional) {
    number.pop_back();
  }
  if (number.ends_with('.')) number.pop_back();
  return PadDigits(number, std::ranges::count(whole, '0'));
}

template <class Number>
std::string Shortest(Number value) {
  if constexpr (std::floating_point<Number>) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  }
  // Adding 0 drops the sign of a negative zero without widening a float; the upper case turns
  // "1e+20" into "1E+20".
  return ToUpper(fmt::format("{}", value + 0));
}

template <class Number>
std::string Styled(Number value, std::string_view style) {
  const auto real = static_cast<double>(value);
  if (style.empty() || !std::isfinite(real)) return Shortest(value);
  if (style.find_first_not_of("0#.") == style.npos) return Pictured(real, style);

  constexpr int kMostDigits = 99;
  const std::optional<int> digits = Parse<int>(style.substr(1));
  // A lone letter takes its default count, so "F" means two decimals; "F100" exceeds the limit and
  // throws.
  if (style.size() == 1 || (digits && *digits >= 0 && *digits <= kMostDigits)) {
    const char letter = style.front();
    if (letter == 'F' || letter == 'f') return Fixed(real, digits.value_or(2));
    if (letter == 'N' || letter == 'n') return WithThousands(Fixed(real, digits.value_or(2)));
    if (letter == 'P' || letter == 'p') return WithThousands(Fixed(real * 100, digits.value_or(2))) + "%";
    // For a float or double, the D and X styles fall through to the exception.
    if constexpr (std::integral<Number>) {
      if (letter == 'D' || letter == 'd') return PadDigits(Shortest(value), digits.value_or(0));
      if (letter == 'x') return PadDigits(fmt::format("{:x}", value), digits.value_or(0));
      if (letter == 'X') return PadDigits(fmt::format("{:X}", value), digits.value_or(0));
    }
  }
  throw FormatError(fmt::format("Unknown number style '{}'", style));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // The result is a view into the caller's text and lives no longer than that text.
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Replacements are not searched again, so replacing "a" with "aa" ends. An empty `from` leaves
  // the text as it is.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t c : text) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The lead takes the highest bits and each later byte the next six: U+20AC becomes E2 82 AC.
    bytes += static_cast<char>(kLeads[trailing] | c >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
  }
  return bytes;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a plus sign, so one is dropped here; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end makes "12px" fail; the finite check refuses "inf" and "nan", which
  // from_chars reads for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <>
std::optional<bool> Parse(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// The template's body is visible only in this file, so another number type needs its own line here
// to link.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string FormatArgument::ToText(std::string_view style) const {
  if (const auto* integer = std::get_if<std::int64_t>(&m_Value)) return Styled(*integer, style);
  if (const auto* single = std::get_if<float>(&m_Value)) return Styled(*single, style);
  if (const auto* real = std::get_if<double>(&m_Value)) return Styled(*real, style);
  return std::get<std::string>(m_Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  const auto malformed = [&] { return FormatError(fmt::format("Cannot fill in \"{}\"", pattern)); };
  std::string result;
  // Only unnumbered slots advance this, so in "{1} {}" the second slot takes argument 0.
  int next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      result += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      result += pattern[++i];
    } else {
      const std::size_t close = pattern.find('}', i);
      if (c == '}' || close == pattern.npos) throw malformed();
      const std::string_view slot = pattern.substr(i + 1, close - i - 1);
      const std::string_view number = slot.substr(0, slot.find(':'));
      // An index that is not a number becomes -1 and is refused below with those out of range.
      const int index = number.empty() ? next++ : Parse<int>(number).value_or(-1);
      if (index < 0 || index >= std::ssize(arguments)) throw malformed();
      // For the slot "1:F2" the style starts at 2 and is "F2"; for "1" the start is clamped to the
      // slot's end and the style is empty.
      result += arguments[index].ToText(slot.substr(std::min(number.size() + 1, slot.size())));
      i = close;
    }
  }
  return result;
}

std::string ShortTypeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence free; it gives null on failure, and the raw name
  // then stands in.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  const std::string spelt = ReplaceAll(full ? full.get() : type.name(), "(anonymous namespace)::", "");
  std::string name;
  for (std::size_t i = 0; i < spelt.size(); ++i) {
    if (spelt.compare(i, 2, "::") != 0) {
      name += spelt[i];
      continue;
    }
    // Drops the qualifier just copied, back to the nearest bracket, comma or space:
    // "vector<engine" becomes "vector<". When none is found, npos + 1 wraps to 0 and the whole
    // name so far goes.
    name.erase(name.find_last_of("<(, ") + 1);
    ++i;
  }
  return name;
}

namespace detail {

std::string_view MemberNameIn(std::string_view spelling) {
  spelling = spelling.substr(0, spelling.rfind(']'));
  const std::string_view name = spelling.substr(spelling.find_last_of(": )") + 1);
  // A spelling that ends in a number, such as "(Color)7]", has no member name and yields an empty
  // one.
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

std::optional<int> IndexOfMember(std::span<const char* const> spellings, std::string_view name) {
  const auto match = std::ranges::find(spellings, name, MemberNameIn);
  // Unnamed spellings also yield an empty name, so an empty request would match them if it were
  // not refused.
  if (name.empty() || match == spellings.end()) return std::nullopt;
  return static_cast<int>(match - spellings.begin());
}

}  // namespace detail
}  // namespace engine
