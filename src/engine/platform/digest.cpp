/// MD5 and Base64 on OpenSSL.
#include "engine/platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Compares ASCII ranges instead of asking the locale, so each byte of a non-ASCII character is
// encoded.
bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

std::string Md5Hex(std::string_view bytes) {
  const std::string digest = Md5(bytes);
  // Joined as unsigned bytes, because `char` would be formatted as a character or with a sign.
  return fmt::format("{:02x}", fmt::join(Bytes(digest), Bytes(digest) + digest.size(), ""));
}

std::string Base64Encode(std::string_view bytes) {
  // Three bytes become four digits, and OpenSSL adds a terminating zero: one byte needs 1 * 4 + 1
  // = 5 places, and the resize then keeps 4.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads '=' as zero bits wherever it stands, and counts it in the result.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  const bool paddedAtEnd = padding <= 2 && (padding == 0 || digits.back() == '=');
  // An empty text passes and decodes to no bytes.
  if (digits.size() % 4 != 0 || !paddedAtEnd) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // Also catches the -1 that OpenSSL returns for a character outside the alphabet.
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  // "TQ==" decodes to 3 bytes, of which the two padding signs account for 2, leaving "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (char c : text) {
    // A space becomes %20. Without the cast, a byte above 127 could be formatted as a negative
    // number.
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace engine
