#include "game/app/online/unsent_claims.h"

#include "game/app/online/http_client.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"

namespace game {
namespace {

/// Its value has a path and its query on each line. The server's address may be another by the next run.
std::string Key() { return Player::Instance()->UserID + ".claims"; }

}  // namespace

void KeepUnsentClaim(const std::string& url) {
  ToolKit::SetString(Key(), ToolKit::GetString(Key()) + url.substr(url.rfind('/')) + '\n');
}

void ResendUnsentClaims() {
  if (!Player::Instance()->InitOver() || !ToolKit::HasKey(Key())) return;
  for (const std::string& path : Split(ToolKit::GetString(Key()), '\n')) {
    if (!path.empty()) HttpClient::Instance()->Get(HttpClient::ServerURL + path, HttpResponseType::Activity);
  }
  ToolKit::DeleteKey(Key());
}

}  // namespace game
