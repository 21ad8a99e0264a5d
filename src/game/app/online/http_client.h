/// The one channel to the game server.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "game/app/online/http_response_type.h"
#include "game/core/mono_singleton.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

namespace game {

enum class HttpRequestType { Get, Post, Put };

struct HttpContent {
  std::string URL;
  std::string Data;  ///< Already scrambled for a POST.
  HttpRequestType RequestType = HttpRequestType::Get;
  HttpResponseType ResponseType = HttpResponseType::None;
};

/// Sends one request at a time, in order, and never answers inside the call that queued it. A handler gets the reply's
/// JSON text without its "Token". Requests may be queued from any thread.
class HttpClient : public MonoSingleton<HttpClient> {
 public:
  /// The base address, without a trailing slash.
  static inline std::string ServerURL;
  /// False from too many failures until the next reply with a token.
  static inline bool NetWorking = true;

  bool UrlReSetting = false;
  /// The resource version that the restored save was written with.
  std::string MaxResoureceVersion;
  int ErrorCount = 0;

  static void Describe(Type<HttpClient>& type);

  static bool CheckNetworkReachability();
  /// "1.1.70" is 1170; 0 for a text that is no version.
  static int GetResVersion(const std::string& version);
  static const std::string& ResoureceVersion();
  int GetCurResVersion();

  /// The address must already hold a query. Values that a player typed must be PercentEncoded.
  void Get(const std::string& url, HttpResponseType responseType);
  /// With `immediately` it goes out at once, and its reply is not read.
  void Post(const std::string& url, const std::string& data, HttpResponseType responseType, bool immediately = false);
  void Put(const std::string& url, const std::string& data, HttpResponseType responseType);
  void Enqueue(HttpContent content);

  /// Whether a request of this type is queued or in flight.
  bool IsAwaiting(HttpResponseType responseType) const;
  bool IsIdle() const;
  /// Oldest first, the one in flight too.
  std::deque<HttpContent> Queued() const;
  /// For quitting: blocks until the queue is empty. After one failure the rest fail unsent, so the wait is bounded.
  void Finish();

 private:
  void Init() override;
  Routine Serve();
  std::optional<HttpContent> Oldest() const;
  void SendOldest();
  void SettleOldest(const HttpResponse& response);
  HttpRequest Prepare(const HttpContent& content) const;
  std::string CommonSuffix() const;
  void Receive(HttpResponseType responseType, const HttpResponse& response);
  void Fail(HttpResponseType responseType, const std::string& error);
  void ReadCommonKeys(const Data& reply);

  mutable std::mutex m_QueueLock;
  std::deque<HttpContent> m_HttpQueue;  ///< A request stays at the front until it has been answered.
  std::shared_ptr<const HttpResponse> m_InFlight;
  std::string m_Token;
  int m_CurResoureceVersion = -1;
};

}  // namespace game
