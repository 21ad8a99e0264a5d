/// Reading a request and wording its refusal.
#include "server/call.h"

#include "server/numbers.h"

namespace server {

Call::Call(const Query& query, const Content& content, const Tables& tables, Store& store, Time now,
           std::string baseUrl)
    : Offer(content), Rules(tables), Accounts(store), Now(now), BaseUrl(std::move(baseUrl)), m_Query(query) {}

std::string Call::Optional(const std::string& key) const {
  const auto [first, end] = m_Query.equal_range(key);
  return first == end ? "" : first->second;
}

std::string Call::Required(const std::string& key) const {
  std::string value = Optional(key);
  if (value.empty()) throw Refusal{"BadRequest"};
  return value;
}

int Call::Number(const std::string& key) const { return WholeNumber<int>(Required(key)); }

Time Call::Stamp(const std::string& key) const { return WholeNumber<Time>(Required(key)); }

Account& Call::Player() { return m_Player ? *m_Player : Player(Required("UserID")); }

Account& Call::Player(const std::string& id) {
  if (id.empty()) throw Refusal{"BadRequest"};
  m_Player = Accounts.Find(id);
  if (!m_Player) {
    m_Player.emplace();
    m_Player->Id = id;
    m_Player->CreateTime = Now;
  }
  return *m_Player;
}

void Call::KeepAccount() {
  if (m_Player) Accounts.Keep(*m_Player);
}

void Call::Charge(int diamonds) {
  Account& player = Player();
  if (player.Diamonds < diamonds) {
    Refusal refusal{"NotEnoughDiamonds"};
    if (player.KnowsDiamonds) refusal.Details["Diamond"] = player.Diamonds;
    throw refusal;
  }
  player.AddDiamonds(-diamonds);
}

void Call::ReplyWithDiamonds() {
  // Any total overwrites the client's, so a total that may lack the player's earlier diamonds is never sent.
  if (Player().KnowsDiamonds) Reply["Diamond"] = Player().Diamonds;
}

Time Call::LastLocalHour(int hour, Time moment) const {
  const Time zone = Optional("TimeArea").empty() ? 0 : Number("TimeArea") * kHour;
  const Time sinceHour = (moment + zone - hour * kHour) % kDay;
  return moment - (sinceHour + kDay) % kDay;
}

Json Call::Refuse(const Refusal& refusal) const {
  Json reply = refusal.Details;
  reply["Result"] = "false";
  // Some of the client's handlers show the one key, some the other; none shows both.
  reply["Notice"] = reply["Code"] = Say(Offer.Notices.at(refusal.Notice));
  return reply;
}

}  // namespace server
