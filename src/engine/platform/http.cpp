/// The HTTP client on libcurl.
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <thread>

namespace engine::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
// libcurl gives an IPv6 host in its brackets, so it is listed that way here.
constexpr std::array kOwnHosts = {"127.0.0.1", "localhost", "[::1]"};

// libcurl takes any count other than the one it passed as a failed write; its element size is
// always 1.
size_t Append(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

struct Progress {
  std::stop_token Stop;
  std::atomic<std::size_t>& Received;
};

// Runs on the worker's thread, hence the atomic counter. A result other than zero makes libcurl
// abort the transfer, which is how a stop request gets through.
int ReportAndAbortWhenStopped(void* state, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  Progress& progress = *static_cast<Progress*>(state);
  progress.Received = received;
  return progress.Stop.stop_requested();
}

void Describe(CURL* curl, const HttpRequest& request) {
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  // Keeps libcurl from using signals for time-outs, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
  if (request.Method == HttpMethod::Get) return;
  // An explicit size lets the body hold zero bytes. libcurl does not copy the body, so the request
  // must outlive the transfer.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.c_str());
  // The fields above already make it a POST with a body; this changes just the verb.
  if (request.Method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
}

HttpResponse Perform(const HttpRequest& request, Progress progress) {
  HttpResponse response;
  response.IsDone = true;
  curl_slist* headers = nullptr;
  for (const std::string& header : request.Headers) headers = curl_slist_append(headers, header.c_str());

  CURL* curl = curl_easy_init();
  Describe(curl, request);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportAndAbortWhenStopped);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
  // libcurl does not call the progress function unless this is switched off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode outcome = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);

  response.Status = static_cast<int>(status);
  // A transport error takes precedence over the status, which stays 0 if no reply came.
  if (outcome != CURLE_OK) {
    response.Error = curl_easy_strerror(outcome);
  } else if (status >= kFirstErrorStatus) {
    response.Error = fmt::format("HTTP status {}", status);
  }
  return response;
}

// One running request. The worker writes `Result`, and `Poll` moves it to `Published`, so the
// caller's response is never touched from another thread.
struct Transfer {
  std::shared_ptr<HttpResponse> Published = std::make_shared<HttpResponse>();
  HttpResponse Result;  // The worker's until HasEnded.
  std::atomic<std::size_t> Received = 0;
  std::atomic<bool> HasEnded = false;
  std::jthread Worker;  // Last, so that it is stopped and joined before the rest goes.
};

// A list, because workers hold references to their transfers, which must stay put as others come
// and go. libcurl is started here, before the first worker can exist.
std::list<Transfer>& Transfers() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  static std::list<Transfer> transfers;
  return transfers;
}

/// Empty when the address does not parse.
std::string PartOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // Without flags, an address that lacks a scheme is refused.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
  return text;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // Any running interface other than loopback will do; nothing is sent to find out whether the
    // address answers.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const HttpResponse> Send(HttpRequest request) {
  Transfer& transfer = Transfers().emplace_back();
  // The worker owns the request, which keeps the URL and body alive for libcurl.
  transfer.Worker = std::jthread([&transfer, request = std::move(request)](std::stop_token stop) {
    transfer.Result = Perform(request, {stop, transfer.Received});
    transfer.HasEnded = true;
    transfer.HasEnded.notify_all();
  });
  return transfer.Published;
}

void Poll() {
  Transfers().remove_if([](Transfer& transfer) {
    // Read once, so that a transfer ending during this call is not removed before its result is
    // published. The flag is set after `Result` is written, which makes the move below sound.
    const bool hasEnded = transfer.HasEnded;
    if (hasEnded) *transfer.Published = std::move(transfer.Result);
    // After the move, which would overwrite the count with the result's own.
    transfer.Published->BytesReceived = transfer.Received;
    return hasEnded;
  });
}

void WaitForTransfers() {
  // Publishes nothing itself; the responses change at the next `Poll`.
  for (Transfer& transfer : Transfers()) transfer.HasEnded.wait(false);
}

bool IsReachable(const std::string& url) {
  return std::ranges::count(kOwnHosts, PartOf(url, CURLUPART_HOST)) > 0 || HasNetwork();
}

bool IsWebAddress(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

}  // namespace engine::http
