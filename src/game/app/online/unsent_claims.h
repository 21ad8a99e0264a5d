/// Reports of mission awards that the server never answered. The mission counts as claimed by then, and only its report
/// pays its diamonds, so it waits in the preference store until the server is heard from again.
#pragma once

#include <string>

namespace game {

void KeepUnsentClaim(const std::string& url);
/// Does nothing before the player has started.
void ResendUnsentClaims();

}  // namespace game
