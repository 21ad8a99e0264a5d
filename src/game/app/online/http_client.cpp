/// The request queue, the common query and reply keys, and the dispatch of replies.
#include "game/app/online/http_client.h"

#include <algorithm>
#include <regex>
#include <thread>

#include "engine/platform/desktop.h"
#include "engine/platform/digest.h"
#include "engine/platform/http.h"
#include "game/app/game_component.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/app/online/server_reply.h"
#include "game/app/online/unsent_claims.h"
#include "game/app/prompts.h"
#include "game/app/update_demo.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/more_beautiful.h"

namespace game {
namespace {

const Registered<HttpClient> kTypes;

constexpr float kTimeoutSeconds = 10;
constexpr int kSecondsPerHour = 3600;

// Works on queued addresses, which do not hold the token yet, so only these three values need
// blanking. A key counts only right after "?" or "&": "?UserID=7&name=abc" becomes
// "?UserID=7&name=".
std::string WithoutSecrets(const std::string& url) {
  static const std::regex kSecretValue("([?&](?:CheckCode|name|idNum)=)[^&]*");
  return std::regex_replace(url, kSecretValue, "$1");
}

/// Nothing for a body that is no scrambled JSON object. The parser's own message is dropped, since it quotes the text
/// and so may quote the token.
std::optional<Data> Decode(const std::string& body) {
  try {
    Data reply = Data::ParseJson(ToolKit::XORDecrypt(body));
    // A list or a bare value parses as JSON too, yet it ends as nullopt, because every later step
    // looks up keys.
    if (reply.IsMap()) return reply;
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

/// Handlers log replies and show them to the player, so none of them ever gets the token.
std::string WithoutToken(const Data& reply) {
  // Only the top level is filtered. The reply itself stays unchanged, since ReadCommonKeys still
  // needs its token.
  Data rest = Data::Map();
  for (const Data& entry : reply.Entries()) {
    if (entry.Key() != "Token") rest.Append(entry.Key(), entry);
  }
  return rest.ToJson();
}

bool IsFlat(const Data& reply) {
  return std::ranges::none_of(reply.Entries(), [](const Data& value) { return value.IsList() || value.IsMap(); });
}

// Status 0 means that no answer came, and Finish uses it for requests it never sent. A 404 counts
// as settled, a 503 does not.
bool WasNotBooked(const HttpResponse& response) {
  constexpr int kFirstServerError = 500;
  return response.Status == 0 || response.Status >= kFirstServerError;
}

StoreManager* Store() { return GeneralManager::GetManager<StoreManager>(); }

void Dispatch(HttpResponseType responseType, const std::string& data) {
  using enum HttpResponseType;
  // clang-format off
  switch (responseType) {
    case None: return;
    // OnLoginSuccess comes first, so that the server's save and flags are in place when
    // GetPlayerSaveData runs. That call follows a refused login as well, just as Login makes it
    // when the server cannot be reached.
    case Login:
      GeneralManager::GetManager<LoginManager>()->OnLoginSuccess(data);
      return Player::Instance()->GetPlayerSaveData();
    case Save: return GeneralManager::GetManager<LoginManager>()->ReceiveSaveDataAfterSave(data);
    case BindData: return GeneralManager::GetManager<LoginManager>()->OnBindDateRsp(data);
    case Buy: return Store()->ReceiveBuy(data);
    case Diamond:
      // A reply without a verdict has booked nothing, so its change is kept for the bulk upload.
      Store()->OnSendDiamondRecord(ServerReply(data).Has("Result"));
      return Store()->ReceiveDiamondChange(data);
    case DiamondRecord: return Store()->ReceiveDiamondRecord(data);
    case RefreshGoods: return Store()->ReceiveRefresh(data);
    case Mail: return ServerExchangeManager::Instance()->ReceiveMails(data);
    case MailOperate: return ServerExchangeManager::Instance()->ReceiveMailItem(data);
    case Change: return ServerExchangeManager::Instance()->ReceiveChange(data);
    case Activity: return ServerExchangeManager::Instance()->ReceiveActivity(data);
    case TimeCheck: return ServerExchangeManager::Instance()->ReceiveCheckLocalTime(data);
    case Championship: return ServerExchangeManager::Instance()->ReceiveChampionShip(data);
    case Bind: return GameComponent::Instance()->BindAccountServerCallback(data);
    case SwitchAccount: return GameComponent::Instance()->SwitchAccountServerCallback(data);
    case RealName: return GameComponent::Instance()->RealNameVerifiedCallBack(data);
    case SelfCode: return GameComponent::Instance()->SelfAliPhoneCodeCallBack(data);
    case GetUserID: return GameComponent::Instance()->GetUserIdCallBack(data);
    case Teenager: return GameComponent::Instance()->TeenagerCheckCallBack(data);
    case MoreWonderFul: return MoreBeautifulrView::GetRefreshMoreWonderfulCallBack(data);
  }
  // clang-format on
}

}  // namespace

void HttpClient::Describe(Type<HttpClient>& type) {
  type.Static("ServerURL", &ServerURL);
  type.Static("NetWorking", &NetWorking);
}

// Once NetWorking is false, this answers without probing the server. Get, Post and Put do not ask
// it, so their requests still go out, and a reply with a token can set the flag again.
bool HttpClient::CheckNetworkReachability() { return NetWorking && http::IsReachable(ServerURL); }

int HttpClient::GetResVersion(const std::string& version) {
  return Parse<int>(ReplaceAll(version, ".", "")).value_or(0);
}

const std::string& HttpClient::ResoureceVersion() { return UpdateDemo::ResourceVersion; }

int HttpClient::GetCurResVersion() {
  // -1 marks a version not worked out yet. The number is then kept for the whole run, even the 0
  // of an unreadable text.
  if (m_CurResoureceVersion < 0) m_CurResoureceVersion = GetResVersion(ResoureceVersion());
  return m_CurResoureceVersion;
}

void HttpClient::Get(const std::string& url, HttpResponseType responseType) {
  Enqueue({url, "", HttpRequestType::Get, responseType});
}

void HttpClient::Post(const std::string& url, const std::string& data, HttpResponseType responseType,
                      bool immediately) {
  // Scrambled here and not in Prepare, so the queue and the immediate path carry the same form of
  // the body.
  HttpContent content{url, ToolKit::XOREncrypt(data), HttpRequestType::Post, responseType};
  if (immediately) {
    // This path passes by the queue: no handler runs, no claim is settled, and a failure does not
    // raise ErrorCount.
    http::Send(Prepare(content));
  } else {
    Enqueue(std::move(content));
  }
}

void HttpClient::Put(const std::string& url, const std::string& data, HttpResponseType responseType) {
  Enqueue({url, data, HttpRequestType::Put, responseType});
}

void HttpClient::Enqueue(HttpContent content) {
  // A request without an address is dropped silently, so no reply or failure will ever follow for
  // it.
  if (content.URL.empty()) return;
  const std::lock_guard lock(m_QueueLock);
  m_HttpQueue.push_back(std::move(content));
}

bool HttpClient::IsAwaiting(HttpResponseType responseType) const {
  const std::lock_guard lock(m_QueueLock);
  return std::ranges::count(m_HttpQueue, responseType, &HttpContent::ResponseType) > 0;
}

// Oldest takes m_QueueLock, which is not recursive, so this must not be called while holding it.
bool HttpClient::IsIdle() const { return !Oldest(); }

std::deque<HttpContent> HttpClient::Queued() const {
  const std::lock_guard lock(m_QueueLock);
  return m_HttpQueue;
}

// Returns a copy, because another thread may change the queue as soon as the lock is released.
std::optional<HttpContent> HttpClient::Oldest() const {
  const std::lock_guard lock(m_QueueLock);
  return m_HttpQueue.empty() ? std::nullopt : std::optional(m_HttpQueue.front());
}

void HttpClient::Init() { Start(Serve()); }

Routine HttpClient::Serve() {
  for (;;) {
    // Settling comes before sending, so the next request can leave in the same frame. The exchange
    // empties m_InFlight before any handler runs, so nothing called from there finds the finished
    // request still in flight; the temporary keeps the response alive until SettleOldest returns.
    if (m_InFlight && m_InFlight->IsDone) SettleOldest(*std::exchange(m_InFlight, nullptr));
    if (!m_InFlight && !IsIdle()) SendOldest();
    co_await NextFrame();
  }
}

// Compares ErrorCount to notice a failure. With three requests queued and the second failing, the
// first two are settled with their real outcome and the third with Status 0. Requests that
// handlers queue meanwhile are worked off by the same loops.
void HttpClient::Finish() {
  const int earlierErrors = ErrorCount;
  while (!IsIdle() && ErrorCount == earlierErrors) {
    // Serve may already have sent the oldest request; sending it again would make the server
    // handle it twice.
    if (!m_InFlight) SendOldest();
    while (!m_InFlight->IsDone) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // This loop blocks the frames, so the transfers have to be polled from here.
      http::Poll();
    }
    SettleOldest(*std::exchange(m_InFlight, nullptr));
  }
  while (!IsIdle()) SettleOldest({.IsDone = true, .Status = 0, .Body = "", .Error = "not sent"});
}

void HttpClient::SendOldest() {
  // Needs a queued request and nothing in flight; both callers check this first. The request stays
  // in the queue, where IsAwaiting and Queued still see it.
  const HttpContent content = *Oldest();
  Log::Info("Http Request {0}  {1}", EnumName(content.RequestType), WithoutSecrets(content.URL));
  // Prepared only now, after the log line, so the token stays out of the log and a request that
  // waited still carries the newest one.
  HttpRequest request = Prepare(content);
  request.TimeoutSeconds = kTimeoutSeconds;
  m_InFlight = http::Send(std::move(request));
}

void HttpClient::SettleOldest(const HttpResponse& response) {
  std::unique_lock lock(m_QueueLock);
  // The request leaves the queue before its reply is handled, so a handler that throws cannot
  // leave it at the front to be sent again.
  const HttpContent content = std::move(m_HttpQueue.front());
  m_HttpQueue.pop_front();
  // Handlers queue new requests, and Enqueue takes this same lock; holding it here would deadlock.
  lock.unlock();
  Guarded([&] {
    // Comes before Receive, because a token in the reply makes ReadCommonKeys resend the unsent
    // claims, and this one must have its outcome by then.
    SettleClaim(content, !WasNotBooked(response));
    Receive(content.ResponseType, response);
  });
}

// Only a GET gets the common suffix. It begins with "&", which is why the address must already
// hold a query. A POST body is percent-encoded on top of the scrambling, while a PUT body goes out
// as it was given.
HttpRequest HttpClient::Prepare(const HttpContent& content) const {
  if (content.RequestType == HttpRequestType::Get) return {HttpMethod::Get, content.URL + CommonSuffix()};
  if (content.RequestType == HttpRequestType::Put) return {HttpMethod::Put, content.URL, content.Data};
  return {HttpMethod::Post, content.URL, PercentEncode(content.Data), {"Content-Type: application/json;charset=utf-8"}};
}

std::string HttpClient::CommonSuffix() const {
  // Platform, channel and version go out under two names each. The time zone is sent in hours, so
  // an offset of 7200 seconds becomes 2.
  return Format(
      "&ID={0}&Token={1}&Platform_N=android&Channel_N={2}&Version_N={3}&Language={4}&TimeArea={5}"
      "&Platform=android&Channel={2}&Version={3}",
      PercentEncode(Player::Instance()->UserID), PercentEncode(m_Token), GameComponent::Channel, ResoureceVersion(),
      Localization::language(), WallClock::ZoneOffset() / kSecondsPerHour);
}

// An unreadable reply weighs differently by type. The body "[1]" counts as a failure for Diamond,
// which also tells the store, but for Mail it is only logged and leaves ErrorCount alone.
void HttpClient::Receive(HttpResponseType responseType, const HttpResponse& response) {
  if (!response.Succeeded()) return Fail(responseType, response.Error);

  const std::optional<Data> reply = Decode(response.Body);
  // Replies are paired with the pending diamond changes by order, so none of theirs may simply be dropped.
  if (responseType == HttpResponseType::Diamond && !(reply && IsFlat(*reply))) {
    return Fail(responseType, "the reply cannot be read");
  }
  if (!reply) return Log::Error("The {0} reply is not a scrambled JSON object", EnumName(responseType));

  const std::string data = WithoutToken(*reply);
  if (ZVGMTools::Instance()->IsActive) Log::Info(data);
  // Runs before the handler, so the new token is stored when the handler queues its next request.
  // Replies of type None pass through here too.
  ReadCommonKeys(*reply);
  Log::Info("content.ResponseType={0}", EnumName(responseType));
  Dispatch(responseType, data);
}

void HttpClient::Fail(HttpResponseType responseType, const std::string& error) {
  if (responseType == HttpResponseType::Diamond) Store()->OnSendDiamondRecord(false);
  // With a tolerance of 3, the third failure clears NetWorking. The rising count is also what
  // makes Finish stop sending.
  if (++ErrorCount >= Setting::Instance()->ServerErrorTolerance) NetWorking = false;
  Log::Error("发送消息出错:{0}", error);
  UIManager::Instance()->PopWarningView("NetworkError");
}

void HttpClient::ReadCommonKeys(const Data& reply) {
  if (reply["Token"].IsScalar()) {
    m_Token = reply["Token"].AsText();
    NetWorking = true;
    ResendUnsentClaims();
  }

  const Data& totalQuit = reply["TotalQuit"];
  const Data& warning = reply["Warning"];
  const Data& officialUrl = reply["OfficialUrl"];
  // All three keys must be there, and "True" must match in exactly this spelling.
  if (totalQuit.IsScalar() && totalQuit.AsText() == "True" && warning.IsScalar() && officialUrl.IsScalar()) {
    // Either answer ends the game; one opens the official address first. The address is captured
    // by value, since the reply is gone by the time the player answers.
    AskPlayer("提示", warning.AsText(), QuitGame, [url = officialUrl.AsText()] {
      Desktop::OpenAddress(url);
      QuitGame();
    });
  }
}

}  // namespace game
