/// Listens, routes each request to its endpoint and puts the reply on the wire.
#include "server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <random>
#include <thread>

#include "server/endpoints.h"
#include "server/numbers.h"
#include "server/scrambler.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 3;  // The game's one channel, and pictures beside it.
constexpr size_t kMaxBodyBytes = 16 << 20;

enum class Form {
  Texts,        // Every value is a text; nested records travel as JSON text.
  PostedTexts,  // The same, in answer to a scrambled body.
  Typed,        // Real numbers and lists.
  Ranking,      // Typed, and "Status" names the request.
};

struct Endpoint {
  const char* Name;
  void (*Handler)(Call&);
  Form Shape = Form::Texts;
};

constexpr Endpoint kEndpoints[] = {
    {"UserIdCheck", UserIdCheck},
    {"LoginHttpMessageProcessor", Login},
    {"SaveHttpMessageProcessor", Save, Form::PostedTexts},
    {"ServerData", ServerData},
    {"DeteHttpMessageProcessor", DeleteAccount},
    {"UserIdReplace", UserIdReplace},
    {"AdultCheck", AdultCheck},
    {"idCardCheck", IdCardCheck},
    {"BindAccount", BindAccount},
    {"PhoneBind", PhoneBind},
    {"SwitchAccount", SwitchAccount},
    {"SwitchPhone", SwitchPhone},
    {"DiamondChange", DiamondChange},
    {"PVEOfflineAdd", BookRecords, Form::PostedTexts},
    {"ShopBuy", ShopBuy},
    {"FreshBoxCount", FreshBoxCount},
    {"GetActivityReward", GetActivityReward},
    {"GetGiftCode", GetGiftCode},
    {"GetDataInfo", GetDataInfo, Form::Typed},
    {"OperMail", OperMail},
    {"GetMoreGame", GetMoreGame, Form::Typed},
    {"GetVersion", GetVersion},
    {"GetGroupRankState", GetGroupRankState, Form::Ranking},
    {"ChangeName", ChangeName, Form::Ranking},
    {"JoinGroupRank", JoinGroupRank, Form::Ranking},
    {"GetGroupRankList", GetGroupRankList, Form::Ranking},
    {"UpGroupRank", UpGroupRank, Form::Ranking},
    {"CheckTimeStamp", Acknowledge},
    {"BeginAds", Acknowledge},
    {"EndAds", Acknowledge},
    {"sendMsg", Acknowledge},
};

std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void TurnValuesIntoTexts(Json& reply) {
  for (Json& value : reply) {
    if (!value.is_string()) value = ToText(value);
  }
}

/// The client only needs some token in every reply; nothing on the player's own machine needs to check it.
std::string NewToken() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}", source(), source());
}

/// The game's own requests are always well formed and their numbers fit, so this one comes from somewhere else.
void Unreadable(const Endpoint& endpoint, const std::exception& error, httplib::Response& response) {
  spdlog::warn("The local server refused /{}: {}", endpoint.Name, error.what());
  response.status = 400;
}

}  // namespace

class LocalServer::Service {
 public:
  explicit Service(const Options& options);
  ~Service() { m_Http.stop(); }

  std::string Url;

 private:
  void Serve(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response);
  Json Answer(const Endpoint& endpoint, const httplib::Request& request);
  Json AnswerOnce(const Endpoint& endpoint, const httplib::Request& request);

  const Options m_Options;
  const Content m_Content;
  const Tables m_Tables;
  const std::string m_Token = NewToken();
  std::mutex m_StoreLock;
  Store m_Store;
  httplib::Server m_Http;
  std::jthread m_Listener;
};

LocalServer::Service::Service(const Options& options)
    : m_Options(options),
      m_Content(Content::Load(options.ContentFolder / "server.yaml")),
      m_Tables(options.TablesFolder),
      m_Store(options.DatabaseFile) {
  for (const Endpoint& endpoint : kEndpoints) {
    const auto serve = [this, &endpoint](const httplib::Request& request, httplib::Response& response) {
      Serve(endpoint, request, response);
    };
    const std::string path = fmt::format("/{}", endpoint.Name);
    m_Http.Get(path, serve).Post(path, serve);
  }
  m_Http.set_mount_point("/pictures", options.ContentFolder / "pictures");
  m_Http.set_payload_max_length(kMaxBodyBytes);
  m_Http.set_tcp_nodelay(true);
  m_Http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

  const int port = m_Http.bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("The local server found no free port");
  Url = fmt::format("http://{}:{}", kLoopback, port);
  m_Listener = std::jthread([this] { m_Http.listen_after_bind(); });
  while (!m_Http.is_running()) std::this_thread::yield();  // A stop before this would be lost.
}

void LocalServer::Service::Serve(const Endpoint& endpoint, const httplib::Request& request,
                                 httplib::Response& response) {
  try {
    Json reply = Answer(endpoint, request);
    reply["Token"] = m_Token;
    if (endpoint.Shape == Form::Ranking) reply["Status"] = endpoint.Name;
    if (endpoint.Shape == Form::Texts || endpoint.Shape == Form::PostedTexts) TurnValuesIntoTexts(reply);
    response.set_content(Scramble(ToText(reply), m_Options.ScrambleModulus), "text/plain");
  } catch (const Json::exception& error) {
    Unreadable(endpoint, error, response);
  } catch (const NotANumber& error) {
    Unreadable(endpoint, error, response);
  } catch (const std::exception& error) {
    // The server's own trouble, such as a full disk. An error status makes the client keep its change for later.
    spdlog::error("The local server failed on /{}: {}", endpoint.Name, error.what());
    response.status = 500;
  }
}

Json LocalServer::Service::Answer(const Endpoint& endpoint, const httplib::Request& request) {
  const std::lock_guard lock(m_StoreLock);
  try {
    return AnswerOnce(endpoint, request);
  } catch (const Store::Damage& damage) {
    // The game goes on with its own save, which its next upload brings back.
    m_Store.SetAside(damage);
    return AnswerOnce(endpoint, request);
  }
}

Json LocalServer::Service::AnswerOnce(const Endpoint& endpoint, const httplib::Request& request) {
  Call call(request.params, m_Content, m_Tables, m_Store, m_Options.Now(), Url);
  if (endpoint.Shape == Form::PostedTexts) {
    call.Body = Unscramble(httplib::detail::decode_url(request.body, false), m_Options.ScrambleModulus);
  }
  try {
    Store::Transaction transaction(m_Store);
    endpoint.Handler(call);
    call.KeepAccount();
    transaction.Commit();
    return call.Reply;
  } catch (const Refusal& refusal) {
    return call.Refuse(refusal);
  }
}

LocalServer::LocalServer(const Options& options) : m_Service(std::make_unique<Service>(options)) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const { return m_Service->Url; }

}  // namespace server
