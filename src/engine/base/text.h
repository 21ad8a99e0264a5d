/// Locale-free text: whole-text number parsing, splitting, UTF-8 and `{0}` formatting.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the empty text is one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The whole text must be the number, apart from blanks around it and a sign. Overflow, NaN and infinity fail.
/// T is int, std::int64_t, std::uint64_t, float, double, or bool ("true" and "false" in any case).
template <class T>
std::optional<T> Parse(std::string_view text);
template <>
std::optional<bool> Parse(std::string_view text);

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value for Format. Booleans print "True" and "False", enumerations their number, floats their shortest form,
/// an empty optional nothing, and a class its ToString().
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      m_Value = std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      m_Value = std::string(1, value);
    } else if constexpr (std::floating_point<T>) {
      m_Value = value;
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      m_Value = static_cast<std::int64_t>(value);
    } else if constexpr (requires { value.ToString(); }) {
      m_Value = std::string(value.ToString());
    } else if constexpr (requires { value.has_value(); }) {
      if (value) *this = FormatArgument(*value);
    } else {
      m_Value = std::string(value);
    }
  }

  /// `style` is empty, a letter with a digit count (N0, F3, D2, x2, X2, P1), or a picture such as "00" or "0.##".
  std::string ToText(std::string_view style = {}) const;

 private:
  std::variant<std::string, std::int64_t, float, double> m_Value;
};

/// Throws FormatError on a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills `{0}`, `{1:F2}` and so on, in any order; `{}` takes the next argument, `{{` and `}}` are braces.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
  return FormatArgument(value).ToText(style);
}

/// A type's name as it is written in the source, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
