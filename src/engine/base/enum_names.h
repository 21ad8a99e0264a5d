/// The names of a scoped enumeration's members, as the compiler spells them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

template <auto Member>
const char* SpellMember() {
  return __PRETTY_FUNCTION__;
}

/// Empty when the spelling is a cast, which is how a value without a member is shown.
std::string_view MemberNameIn(std::string_view spelling);
std::optional<int> IndexOfMember(std::span<const char* const> spellings, std::string_view name);

template <class Enum, int... Values>
std::span<const char* const> Spellings(std::integer_sequence<int, Values...>) {
  static const std::array spellings = {SpellMember<static_cast<Enum>(Values)>()...};
  return spellings;
}

}  // namespace detail

/// Members are known by name from 0 up to this; others travel as numbers.
inline constexpr int kNamedEnumValues = 32;

/// Empty for a value that has no member or lies outside [0, Limit).
template <class Enum, int Limit = kNamedEnumValues>
std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value);
  if (index < 0 || index >= Limit) return {};
  return detail::MemberNameIn(detail::Spellings<Enum>(std::make_integer_sequence<int, Limit>())[index]);
}

template <class Enum, int Limit = kNamedEnumValues>
std::optional<Enum> EnumFromName(std::string_view name) {
  const auto index = detail::IndexOfMember(detail::Spellings<Enum>(std::make_integer_sequence<int, Limit>()), name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace engine
