/// Whole numbers as a request or a stored record brings them, checked against the type that is to hold them.
#pragma once

#include <concepts>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

namespace server {

/// A value that is no whole number, or one that its type cannot hold (such as 1e300 for an int).
struct NotANumber : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

/// Decimal digits after an optional minus sign, and nothing else.
template <std::integral Integer>
Integer WholeNumber(const std::string& text);

/// A JSON number without a fraction; a float such as 1e3 too, while it is exact (below 2^53).
template <std::integral Integer>
Integer WholeNumber(const nlohmann::json& value);

/// The number under `key`, or `otherwise` when the record has none.
template <std::integral Integer>
Integer WholeNumber(const nlohmann::json& record, const char* key, Integer otherwise);

}  // namespace server
