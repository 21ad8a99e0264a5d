/// What the server has to tell: mail, event windows and promoted games.
#include <fmt/format.h>

#include <algorithm>

#include "server/endpoints.h"

namespace server {
namespace {

constexpr int kReadMail = 1;
constexpr int kClaimMail = 2;

// The pointer leads into the player's own list, so a change through it changes the account. Null
// when no mail has this id.
Mail* FindMail(Account& player, const std::string& id) {
  const auto found = std::ranges::find(player.Mails, id, &Mail::Id);
  return found == player.Mails.end() ? nullptr : &*found;
}

Json MailList(Call& call) {
  Json list = Json::array();
  for (const Mail& mail : call.Player().Mails) {
    // Hidden mail stays in the account; it is merely not listed. A mail is over at the very moment
    // of its EndTime. The check for the letter also keeps the `at` below from throwing once a
    // letter has left the content.
    if (mail.EndTime <= call.Now || !call.Offer.Letters.contains(mail.Letter)) continue;
    const Letter& letter = call.Offer.Letters.at(mail.Letter);
    // The body is a format string from the content, with the rank as its one argument: "{}"
    // becomes the rank, a literal brace has to be doubled, and a malformed body throws.
    list.push_back({{"ID", mail.Id},
                    {"Title", call.Say(letter.Title)},
                    {"Body", fmt::format(fmt::runtime(call.Say(letter.Body)), mail.Rank)},
                    {"CreateTime", mail.CreateTime},
                    {"EndTime", mail.EndTime},
                    {"Items", mail.Items},
                    {"Status", mail.Status}});
  }
  return list;
}

/// Events count from each player's own first day, so that nobody installs the game too late for them.
Json ActivityList(Call& call) {
  // All four times of an event are whole days added to this one moment, so a BeginDay of 2 means
  // firstDay + 2 * kDay.
  const Time firstDay = call.LastLocalHour(0, call.Player().CreateTime);
  Json list = Json::array();
  for (const EventWindow& event : call.Offer.Events) {
    list.push_back({{"Sid", event.Sid},
                    {"ShowTime", firstDay + event.ShowDay * kDay},
                    {"BeginTime", firstDay + event.BeginDay * kDay},
                    {"EndTime", firstDay + event.EndDay * kDay},
                    {"EndShowTime", firstDay + event.EndShowDay * kDay}});
  }
  return list;
}

/// The client grants the items of every success that carries them, so only the first claim may be one.
void Claim(Call& call, Mail& mail) {
  // Thrown before anything changes. The refusal carries the id and the status, so that the client
  // can correct its own copy of the mail.
  if (mail.Status == MailStatus::Claimed) throw Refusal{"MailClaimed", {{"MailID", mail.Id}, {"Status", mail.Status}}};
  mail.Status = MailStatus::Claimed;
  call.Player().AddDiamonds(call.Rules.DiamondsIn(mail.Items));
  if (!mail.Items.empty()) call.Reply["Items"] = mail.Items;
  call.ReplyWithDiamonds();
}

}  // namespace

// Items are copied into the mail, so a later change of the content does not alter what was
// promised, while title and body are looked up by letter at each listing. Rank and Status keep
// their defaults. An unknown letter throws.
Mail& Deliver(Call& call, const std::string& id, const std::string& letter) {
  const Letter& words = call.Offer.Letters.at(letter);
  return call.Player().Mails.emplace_back(Mail{id, letter, words.Items, call.Now, call.Now + words.KeepDays * kDay});
}

void GetDataInfo(Call& call) {
  for (const std::string& letter : call.Offer.WelcomeLetters) {
    // A welcome letter's name doubles as its mail id, which is how a later request finds it and
    // does not deliver it twice. An expired one must therefore stay in the list.
    if (!FindMail(call.Player(), letter)) Deliver(call, letter, letter);
  }
  // Comes before the lists are built, so that whatever it changes for the player already shows in
  // this reply.
  SettleGroup(call);
  call.Reply["LastCheckTime"] = call.Now;
  call.Reply["MailList"] = MailList(call);
  call.Reply["ActivityList"] = ActivityList(call);
}

void OperMail(Call& call) {
  Mail* mail = FindMail(call.Player(), call.Required("MailID"));
  const int operation = call.Number("Type");
  if (!mail || (operation != kReadMail && operation != kClaimMail)) throw Refusal{"BadRequest"};
  if (operation == kClaimMail) Claim(call, *mail);
  // The status can only rise in the enum's order. Claimed has to rank above Read, or reading a
  // claimed mail would open it to a second claim.
  mail->Status = std::max(mail->Status, MailStatus::Read);
  call.Reply["MailID"] = mail->Id;
  call.Reply["Status"] = mail->Status;
}

void GetMoreGame(Call& call) {
  // Refers to the reply's own entry, so the client gets an empty list when there are no
  // promotions.
  Json& list = call.Reply["MoreGameList"] = Json::array();
  for (const Promotion& game : call.Offer.Promotions) {
    list.push_back({{"Icon", fmt::format("{}/pictures/{}", call.BaseUrl, game.Icon)},
                    {"BG", fmt::format("{}/pictures/{}", call.BaseUrl, game.Background)},
                    {"DownloadUrl", game.DownloadUrl},
                    {"Name", call.Say(game.Name)},
                    {"Tip", call.Say(game.Tip)}});
  }
}

/// There is never an update.
void GetVersion(Call& call) { call.Reply["VersionResult"] = ""; }

void Acknowledge(Call&) {}

}  // namespace server
