/// The server's side of a script: its ledger, its absence, and the double tap that must not fool it.
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/player/player.h"
#include "playtest/hand.h"
#include "server/store.h"

namespace playtest {
namespace {

using namespace game;

constexpr char kNobodyListens[] = "http://127.0.0.1:1";

int Ledger() {
  const auto account = server::Store(GetOptions().Data / "server.sqlite").Find(Player::Instance()->UserID);
  if (!account) throw Failure("expected an account on the local server, found none");
  return account->Diamonds;
}

void SwitchServer(const Arguments& arguments) {
  static const std::string address = HttpClient::ServerURL;
  if (arguments[0] != "on" && arguments[0] != "off") throw Unusable("usage: server on|off");
  HttpClient::ServerURL = arguments[0] == "on" ? address : kNobodyListens;
  GeneralManager::GetManager<LoginManager>()->SetServerURL();
}

/// The second tap lands on whatever is there by then.
void DoubleTap(const Arguments& arguments) {
  SceneObject& widget = *FindWidget(arguments.From(0));
  const Vector2 point = CentreOf(widget);
  Tap(widget);
  TapAt(point);
}

const Word kWords[] = {
    {"server", "on|off", &SwitchServer},
    {"double-tap", "PATH...", &DoubleTap},
};

const Name kNames[] = {
    {"ledger", [] { return ToText(Ledger()); }},
    {"diamonds-off", [] { return ToText(Player::Instance()->Diamond() - Ledger()); }},
};

}  // namespace
}  // namespace playtest
