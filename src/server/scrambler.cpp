/// The server's own half of the scrambling; it shares no code with the client, as a remote one would not.
#include "server/scrambler.h"

#include <openssl/evp.h>

#include <vector>

namespace server {
namespace {

using Bytes = std::vector<unsigned char>;

void Mask(Bytes& bytes, int modulus) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= i % modulus;
}

}  // namespace

std::string Scramble(const std::string& text, int modulus) {
  Bytes bytes(text.begin(), text.end());
  Mask(bytes, modulus);
  Bytes digits(bytes.size() / 3 * 4 + 5);
  const int length = EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {digits.begin(), digits.begin() + length};
}

std::string Unscramble(const std::string& body, int modulus) {
  if (body.empty()) return {};
  const Bytes digits(body.begin(), body.end());
  Bytes bytes(digits.size());
  const int padding = body.ends_with("=") + body.ends_with("==");
  const int length = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size())) - padding;
  if (length < 0) return {};
  bytes.resize(length);
  Mask(bytes, modulus);
  return {bytes.begin(), bytes.end()};
}

}  // namespace server
