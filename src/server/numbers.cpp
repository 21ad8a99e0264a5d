/// The one conversion of the server's numbers: nothing from outside reaches an int unchecked.
#include "server/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace server {
namespace {

/// Every double in this range is exact as an int64.
constexpr double kExactLimit = 0x1p53;
// Bounds how much of a request's text an error message repeats, as the message ends up in the log.
constexpr size_t kQuoted = 40;

template <std::integral Integer, class Number>
Integer Fitted(Number number, const nlohmann::json& value) {
  // Compares by value whatever the signs of the two types, so the cast below cannot wrap:
  // 3000000000 is refused for an int and passes for an int64.
  if (!std::in_range<Integer>(number)) throw NotANumber(fmt::format("{} is out of range", value.dump()));
  return static_cast<Integer>(number);
}

}  // namespace

template <std::integral Integer>
Integer WholeNumber(const std::string& text) {
  Integer number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // An empty text, a leading space or plus sign, and an overflow all set the error. "12abc" sets
  // none but stops after the 12, which the second test catches.
  if (error != std::errc() || stop != text.data() + text.size()) {
    throw NotANumber(fmt::format("\"{}\" is no whole number in range", text.substr(0, kQuoted)));
  }
  return number;
}

template <std::integral Integer>
Integer WholeNumber(const nlohmann::json& value) {
  // Has to come first: nlohmann counts unsigned numbers as integers too, and one above the int64
  // range would turn negative in the next line.
  if (value.is_number_unsigned()) return Fitted<Integer>(value.get<std::uint64_t>(), value);
  if (value.is_number_integer()) return Fitted<Integer>(value.get<std::int64_t>(), value);
  if (!value.is_number_float()) throw NotANumber(fmt::format("{} is no number", value.type_name()));
  const double number = value.get<double>();
  // Must precede the cast, which is undefined for a double outside int64. 1e3 passes as 1000 and
  // 1.5 fails; NaN fails the first test because it never equals itself, infinity the second.
  if (std::trunc(number) != number || std::abs(number) > kExactLimit) {
    throw NotANumber(fmt::format("{} is no whole number in range", value.dump()));
  }
  return Fitted<Integer>(static_cast<std::int64_t>(number), value);
}

template <std::integral Integer>
Integer WholeNumber(const nlohmann::json& record, const char* key, Integer otherwise) {
  // On anything but an object `find` reports nothing found, so a damaged record would pass as one
  // that lacks the key.
  if (!record.is_object()) throw NotANumber(fmt::format("{} is no record that could hold {}", record.type_name(), key));
  const auto found = record.find(key);
  return found == record.end() ? otherwise : WholeNumber<Integer>(*found);
}

// The templates are defined in this file, so other files can link only to the types listed here; a
// further type needs its own lines.
template int WholeNumber<int>(const std::string&);
template std::int64_t WholeNumber<std::int64_t>(const std::string&);
template int WholeNumber<int>(const nlohmann::json&);
template std::int64_t WholeNumber<std::int64_t>(const nlohmann::json&);
template int WholeNumber<int>(const nlohmann::json&, const char*, int);
template std::int64_t WholeNumber<std::int64_t>(const nlohmann::json&, const char*, std::int64_t);

}  // namespace server
