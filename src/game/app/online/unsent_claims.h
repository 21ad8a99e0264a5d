/// Claims are the requests that report what the game has already handed over: a mission's award, a purchase. Only they
/// move its diamonds, so one without an answer waits in the preference store until the server is heard from again.
#pragma once

#include <string>

#include "game/app/online/http_response_type.h"

namespace game {

struct HttpContent;

/// Adds a "ClaimID", by which the server knows a repeat. The type is Activity or Buy.
void SendClaim(const std::string& url, HttpResponseType responseType);
/// Keeps a claim that the server has not answered, and forgets one that it has. Other requests are ignored.
void SettleClaim(const HttpContent& request, bool isAnswered);
bool HasUnsentClaims(HttpResponseType responseType);
/// Does nothing before the player has started.
void ResendUnsentClaims();
/// For a pause, which the phone may end without a word: the claims still queued or in flight wait as unanswered ones do,
/// until their answers come.
void KeepUnansweredClaims();

}  // namespace game
