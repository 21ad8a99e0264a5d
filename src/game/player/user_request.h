/// The address of a request about the player.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Further parameters follow with "&".
std::string UserRequest(std::string_view endpoint);

}  // namespace game
