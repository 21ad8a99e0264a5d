/*
 * Builds the opening of a player request's address, escaping the user ID so that its characters
 * cannot break the query.
 */
#include "game/player/user_request.h"

#include "engine/platform/digest.h"
#include "game/app/online/http_client.h"
#include "game/player/player.h"

namespace game {

std::string UserRequest(std::string_view endpoint) {
  return Format("{0}/{1}?UserID={2}", HttpClient::ServerURL, endpoint, PercentEncode(Player::Instance()->UserID));
}

}  // namespace game
