#include "game/app/online/unsent_claims.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "game/app/online/http_client.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"

namespace game {
namespace {

/// Awards come first, since they may have paid for a purchase.
constexpr std::array kClaimTypes{HttpResponseType::Activity, HttpResponseType::Buy};

/// Its value has a path and its query on each line. The server's address may be another by the next run.
std::string Key(HttpResponseType type) { return Format("{0}.claims.{1}", Player::Instance()->UserID, EnumName(type)); }

std::vector<std::string> UnsentPaths(HttpResponseType type) {
  std::vector<std::string> paths = Split(ToolKit::GetString(Key(type)), '\n');
  std::erase(paths, "");
  return paths;
}

}  // namespace

void SendClaim(const std::string& url, HttpResponseType responseType) {
  std::random_device source;  // The game's own stream may be seeded alike in another run.
  HttpClient::Instance()->Get(url + fmt::format("&ClaimID={:08x}{:08x}", source(), source()), responseType);
}

void SettleClaim(const HttpContent& request, bool isAnswered) {
  if (std::ranges::count(kClaimTypes, request.ResponseType) == 0) return;
  const std::string key = Key(request.ResponseType);
  const std::string line = request.URL.substr(request.URL.rfind('/')) + '\n';
  const std::string lines = ToolKit::GetString(key);
  const bool isKept = lines.find(line) != std::string::npos;
  if (isAnswered && isKept) ToolKit::SetString(key, ReplaceAll(lines, line, ""));
  if (!isAnswered && !isKept) ToolKit::SetString(key, lines + line);
}

bool HasUnsentClaims(HttpResponseType responseType) { return !UnsentPaths(responseType).empty(); }

void ResendUnsentClaims() {
  if (!Player::Instance()->InitOver()) return;
  HttpClient& client = *HttpClient::Instance();
  for (const HttpResponseType type : kClaimTypes) {
    if (!HasUnsentClaims(type) || client.IsAwaiting(type)) continue;
    // Diamonds won while the server was away have to be booked before it can charge them.
    GeneralManager::GetManager<StoreManager>()->SendDiamondRecord();
    for (const std::string& path : UnsentPaths(type)) client.Get(HttpClient::ServerURL + path, type);
  }
}

void KeepUnansweredClaims() {
  for (const HttpContent& request : HttpClient::Instance()->Queued()) SettleClaim(request, false);
}

}  // namespace game
