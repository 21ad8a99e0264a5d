/// The scrambling of bodies: each byte exclusive-or its position modulo a shared number, written as Base64.
#pragma once

#include <string>

namespace server {

std::string Scramble(const std::string& text, int modulus);

/// Empty for a body that is not Base64.
std::string Unscramble(const std::string& body, int modulus);

}  // namespace server
