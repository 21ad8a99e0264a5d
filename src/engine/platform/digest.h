/// MD5, Base64 and percent-encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The digest's 16 bytes.
std::string Md5(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);

/// Nothing for a text that is not standard, padded Base64. White space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// Makes any text safe as one value of a query.
std::string PercentEncode(std::string_view text);

}  // namespace engine
